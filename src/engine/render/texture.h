#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/color32.h"
#include "engine/render/gl.h"

namespace tandril {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// A picture in memory, top row first. It is shared by whatever shows it and reaches the graphics card, premultiplied,
/// when first bound. One that Load drew from a file lets go of its pixels once they are on the card or copied, and
/// draws them again when anything reads them.
class Texture {
public:
    /// The longest side that is accepted from a download.
    static constexpr int kMaxSide = 4096;

    Texture(int width, int height, Color32 fill = {0, 0, 0, 0});
    Texture(int width, int height, std::vector<Color32> pixels);

    /// The packaged picture at a path without its extension ("art/coin" is assets/art/coin.svg or .png), or nothing. An
    /// SVG is drawn at `svgScale` times its own size. Everyone gets the same texture while anyone holds it.
    static TexturePtr Load(std::string_view path, float svgScale = 1);
    /// The same at its own size, but an SVG that declares that size is drawn only when something reads its pixels, as
    /// if they had been let go. For a picture that is wanted for its size and source, and drawn at other sizes.
    static TexturePtr LoadUndrawn(std::string_view path);
    /// Several at once, each as Load would give it; the SVGs that nobody holds are drawn side by side on a few threads.
    static std::vector<TexturePtr> LoadAll(std::span<const std::pair<std::string, float>> wanted);
    /// A PNG or JPEG file's bytes; nothing for any other format, a damaged file or a side above `maxSide`.
    static TexturePtr Decode(std::string_view bytes, int maxSide = kMaxSide);
    static const TexturePtr& White();

    std::string EncodePng() const;
    bool SavePng(const std::string& file) const;

    /// The path it was loaded by when it was drawn from an SVG, and so can be loaded at another scale; else empty.
    const std::string& VectorSource() const { return vectorSource_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    /// Reading one pixel may draw the whole picture again: read many through Pixels.
    Color32 Pixel(int x, int y) const { return Pixels()[static_cast<std::size_t>(y) * width_ + x]; }
    std::span<const Color32> Pixels() const {
        if (released_) Redraw();
        return pixels_;
    }
    /// The pixels for writing; the next Bind uploads them again. They no longer match the file, so they are kept.
    std::span<Color32> EditPixels();
    /// The same, for a writer that changes only that area of them: while the rest is on the card, the next Bind
    /// uploads the area alone.
    std::span<Color32> EditArea(int x, int y, int width, int height);
    /// Lets go of the pixels of a picture that Load drew from a file, or that lives on the card only; any other keeps
    /// them.
    void ReleasePixels() const;
    /// For a picture that its owner makes afresh when the card loses it, as the atlas does its full pages: the pixels
    /// are let go once they are on the card, and read back blank. An edit keeps them again from then on.
    void KeepOnCardOnly();
    /// False from a release until something reads the pixels again.
    bool HoldsPixels() const { return pixels_.capacity() > 0; }
    /// A copy of a part, which is cut to the picture's edges.
    TexturePtr Cropped(int x, int y, int width, int height) const;

    /// Binds it to the active texture unit.
    void Bind() const;

    /// Both are read when the texture is uploaded.
    bool repeat = false;
    bool mipmaps = false;

private:
    // Edges in pixels, from the top left; empty when left meets right.
    struct Area {
        int left = 0, top = 0, right = 0, bottom = 0;
        bool Empty() const { return right <= left || bottom <= top; }
    };

    // Draws the packaged picture afresh, without the cache.
    static TexturePtr Draw(const std::string& path, float svgScale);
    // Marks a picture drawn from the packaged file as what it is.
    static void Source(Texture& texture, const std::string& path, float svgScale, bool isVector);
    void Redraw() const;
    void Upload(Area area) const;

    int width_;
    int height_;
    mutable std::vector<Color32> pixels_;
    std::string vectorSource_;
    // The file it was drawn from, while its pixels still match it; else empty.
    std::string fileSource_;
    float svgScale_ = 1;
    bool cardOnly_ = false;
    mutable bool released_ = false;
    // The whole picture must go to the card again; or only the changed area, when that is not empty.
    mutable bool stale_ = true;
    mutable Area changed_;
    mutable gl::Object object_{gl::Kind::Texture};
};

}  // namespace tandril
