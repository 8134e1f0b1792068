/*
 * Turns packaged files and downloaded bytes into textures, and moves their pixels between memory
 * and the graphics card. SDL_image decodes into a surface, FromSurface copies that into a Texture,
 * and Source then records which file could draw it again. Load, LoadUndrawn and LoadAll share one
 * cache of weak pointers, so a picture lives only as long as somebody holds it. Bind uploads what
 * has changed and lets go of pixels that can be had again; reading them later goes through Redraw.
 * Edits cut the tie to the file, which is why Source must come after the pixels are filled in.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>

#include "engine/scene/log.h"
#include "engine/scene/resources.h"
#include "engine/scene/side_by_side.h"

namespace tandril {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

struct Size {
    std::uint32_t width, height;
};

// The stream reads the caller's bytes without copying them, so they must outlive it. Callers pass
// a temporary stream, which closes only at the end of the full expression, after the decoder has
// finished.
Stream Open(std::string_view bytes) {
    return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

// Takes over the surface.
TexturePtr FromSurface(SDL_Surface* loaded) {
    // Ownership is taken before anything can return, so the surface is freed even when the
    // conversion fails.
    const Surface source(loaded, SDL_FreeSurface);
    if (!source) return nullptr;
    const Surface rgba(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return nullptr;
    auto texture = std::make_shared<Texture>(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        // Surface rows lie `pitch` bytes apart and may be padded, while the texture's rows are
        // packed, so each row is copied by itself.
        const auto* row = reinterpret_cast<const Color32*>(static_cast<const char*>(rgba->pixels) + y * rgba->pitch);
        std::copy_n(row, rgba->w, texture->EditPixels().begin() + y * rgba->w);
    }
    return texture;
}

// Reads `count` bytes, at most four, with the highest first: the bytes 1 and 2 give 1 * 256 + 2 =
// 258. The cast to unsigned keeps a byte above 127 from setting all the higher bits.
std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint32_t value = 0;
    for (char byte : bytes.substr(at, count)) value = value << 8 | static_cast<unsigned char>(byte);
    return value;
}

// Reads the size from the header without decoding. After the 8 signature bytes come a 4-byte
// length and the chunk name at 12, then the width at 16 and the height at 20, hence the 24 bytes
// needed.
std::optional<Size> PngSize(std::string_view bytes) {
    if (bytes.size() < 24 || !bytes.starts_with("\x89PNG\r\n\x1a\n") || bytes.substr(12, 4) != "IHDR") return {};
    return Size{BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4)};
}

// Walks the segments up to the frame header.
std::optional<Size> JpegSize(std::string_view bytes) {
    if (!bytes.starts_with("\xff\xd8")) return {};
    // Nine bytes must remain because the furthest read, the width, covers the bytes at + 7 and at
    // + 8.
    for (std::size_t at = 2; at + 9 <= bytes.size() && bytes[at] == '\xff';) {
        const std::uint32_t marker = BigEndian(bytes, at + 1, 1);
        // These three markers lie within the range of the frame headers but carry no picture size.
        const bool isTable = marker == 0xc4 || marker == 0xc8 || marker == 0xcc;
        if (marker >= 0xc0 && marker <= 0xcf && !isTable) {
            // Marker, length and sample precision take the first five bytes; the height is stored
            // before the width.
            return Size{BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2)};
        }
        // The decoder reads no length after these, so skipping by one could hide the true header from us.
        if (marker < 0xc0 || (marker >= 0xd0 && marker <= 0xd9)) return {};
        // A repeated 0xff is padding and is passed one byte at a time. Otherwise the length counts
        // its own two bytes but not the marker's: from 2, a segment of length 16 leads to 2 + 2 +
        // 16 = 20.
        at += marker == 0xff ? 1 : 2 + BigEndian(bytes, at + 2, 2);
    }
    return {};
}

// No size means the header was not understood, which is refused. The comparison is unsigned, so a
// huge stored side cannot pass as a negative one.
bool IsAcceptable(std::optional<Size> size, int maxSide) {
    return size && std::max(size->width, size->height) <= static_cast<std::uint32_t>(maxSide);
}

// The width or height in pixels that the root element gives, which is the picture's own; 0 when it gives none or uses
// units.
float DeclaredLength(std::string_view svg, std::string_view attribute) {
    const std::size_t root = svg.find("<svg");
    // Without a root element both searches end at npos, the tag comes out empty and the result is
    // 0.
    const std::string_view tag = svg.substr(0, svg.find('>', root)).substr(std::min(root, svg.size()));
    // The leading space keeps "width" from matching inside "stroke-width".
    const std::string key = fmt::format(" {}=\"", attribute);
    const std::size_t at = tag.find(key);
    if (at == std::string_view::npos) return 0;
    const std::string_view value = tag.substr(at + key.size());
    float length = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), length);
    // The number must run right up to the closing quote: "64" gives 64, while "64px" and "50%"
    // give 0.
    const bool read = error == std::errc() && end != value.data() + value.size() && *end == '"';
    return read && length > 0 && length <= Texture::kMaxSide ? length : 0;
}

float DeclaredWidth(std::string_view svg) {
    return DeclaredLength(svg, "width");
}

// Draws at `scale` times the picture's own width and leaves the height to the decoder, which keeps
// the proportions when given 0. A declared width of 33 at scale 0.5 gives 16.5, drawn 17 pixels
// wide. When no width is declared, the picture is first drawn at scale 1; that inner call returns
// at once, so the recursion is one level deep.
TexturePtr DrawSvg(std::string_view text, float scale) {
    if (text.empty()) return nullptr;
    if (scale == 1) return FromSurface(IMG_LoadSVG_RW(Open(text).get()));
    // Drawing it at its own size is the sure way to learn that size, but takes as long as the drawing wanted.
    float naturalWidth = std::ceil(DeclaredWidth(text));
    if (naturalWidth == 0) {
        const TexturePtr natural = DrawSvg(text, 1);
        if (!natural) return nullptr;
        naturalWidth = static_cast<float>(natural->Width());
    }
    // A width is never negative, so adding a half rounds it.
    const int width = static_cast<int>(naturalWidth * scale + 0.5f);  // NOLINT(bugprone-incorrect-roundings)
    return FromSurface(IMG_LoadSizedSVG_RW(Open(text).get(), width, 0));
}

// A write callback for SDL: the target string travels in the stream's user data, and the result
// counts items, not bytes.
size_t AppendToString(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
}

Color32 Premultiplied(Color32 c) {
    // Adding 127 rounds to the nearest: 200 at alpha 128 is (25600 + 127) / 255 = 100. Alpha 0
    // turns every channel to 0, so filtering cannot bleed the colour of unseen pixels into their
    // neighbours.
    const auto scale = [&](std::uint8_t channel) { return static_cast<std::uint8_t>((channel * c.a + 127) / 255); };
    return {scale(c.r), scale(c.g), scale(c.b), c.a};
}

using Key = std::pair<std::string, float>;

// What has been loaded, by path and scale, for as long as anyone holds it.
std::map<Key, std::weak_ptr<Texture>>& Loaded() {
    static std::map<Key, std::weak_ptr<Texture>> loaded;
    return loaded;
}

TexturePtr Held(const Key& key) {
    const auto found = Loaded().find(key);
    return found != Loaded().end() ? found->second.lock() : nullptr;
}

}  // namespace

// The sides are cut at 0 for the allocation only, so that a negative one does not ask for a huge
// list; the constructor delegated to then throws for it.
Texture::Texture(int width, int height, Color32 fill)
    : Texture(width, height, std::vector(static_cast<std::size_t>(std::max(width, 0)) * std::max(height, 0), fill)) {}

Texture::Texture(int width, int height, std::vector<Color32> pixels)
    : width_(width), height_(height), pixels_(std::move(pixels)) {
    if (width < 0 || height < 0 || pixels_.size() != static_cast<std::size_t>(width) * height) {
        throw std::invalid_argument("A texture needs width x height pixels");
    }
}

// Shares its cache key with Load at scale 1, so either finds what the other made. The width and
// height must both be declared, else this is a plain Load. The size set here has to equal what the
// decoder later produces, since Redraw replaces a picture of another size with a blank.
TexturePtr Texture::LoadUndrawn(std::string_view path) {
    Key key(std::string(path), 1.0f);
    if (TexturePtr held = Held(key)) return held;
    const auto svg = Resources::LoadText(key.first + ".svg");
    // Drawn at its own size, it would be as large as it says, rounded up.
    const float width = svg ? std::ceil(DeclaredWidth(*svg)) : 0;
    const float height = svg ? std::ceil(DeclaredLength(*svg, "height")) : 0;
    if (width == 0 || height == 0) return Load(path);
    // An empty texture passes the constructor's check of the pixel count; the real size is set
    // afterwards, and `released_` makes the first reader draw it.
    auto texture = std::make_shared<Texture>(0, 0);
    texture->width_ = static_cast<int>(width);
    texture->height_ = static_cast<int>(height);
    Source(*texture, key.first, 1, true);
    texture->released_ = true;
    Loaded()[std::move(key)] = texture;
    return texture;
}

TexturePtr Texture::Load(std::string_view path, float svgScale) {
    Key key(std::string(path), svgScale);
    if (TexturePtr held = Held(key)) return held;
    TexturePtr texture = Draw(key.first, svgScale);
    // A failure is not remembered, so the next call tries the file again.
    if (texture) Loaded()[std::move(key)] = texture;
    return texture;
}

std::vector<TexturePtr> Texture::LoadAll(std::span<const std::pair<std::string, float>> wanted) {
    // Full length from the start: the threads below write to separate elements, and the list never
    // moves under them.
    std::vector<TexturePtr> textures(wanted.size());
    // By their place in the list.
    std::vector<std::pair<std::size_t, std::string>> svgs;
    // A picture asked for twice is drawn once, by the place it was first asked for at.
    std::map<Key, std::size_t> firsts;
    std::vector<std::pair<std::size_t, std::size_t>> repeats;
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        // For a, b, a at equal scales, the third finds place 0 taken and is noted as the repeat
        // (2, 0).
        if (const auto [first, isFirst] = firsts.try_emplace(wanted[i], i); !isFirst) {
            repeats.emplace_back(i, first->second);
            continue;
        }
        textures[i] = Held(wanted[i]);
        if (textures[i]) continue;
        if (auto svg = Resources::LoadText(wanted[i].first + ".svg")) {
            svgs.emplace_back(i, std::move(*svg));
        } else {
            textures[i] = Load(wanted[i].first, wanted[i].second);
        }
    }

    // The largest first, each to the next thread that is free, so that the small ones fill in around the large ones.
    const auto area = [&](const std::pair<std::size_t, std::string>& svg) {
        // The square of the drawn width stands in for the area, as only the order matters. A
        // picture that declares no usable width counts as 0 and comes last.
        const float width = DeclaredWidth(svg.second) * wanted[svg.first].second;
        return width * width;
    };
    std::ranges::sort(svgs, std::greater(), area);
    SideBySide(svgs.size(), [&](std::size_t k) {
        const auto& [i, text] = svgs[k];
        textures[i] = DrawSvg(text, wanted[i].second);
    });

    // Marked and cached only after all the drawing is done; one that failed stays null and is not
    // cached.
    for (const auto& [i, text] : svgs) {
        if (!textures[i]) continue;
        Source(*textures[i], wanted[i].first, wanted[i].second, true);
        Loaded()[wanted[i]] = textures[i];
    }
    // This comes last because a first occurrence may have been filled in only by the drawing
    // above.
    for (const auto& [repeat, first] : repeats) textures[repeat] = textures[first];
    return textures;
}

// An SVG wins over a PNG of the same path, and one that fails to draw does not fall back to the
// PNG. A PNG keeps its own size whatever the scale.
TexturePtr Texture::Draw(const std::string& path, float svgScale) {
    TexturePtr texture;
    if (const auto svg = Resources::LoadText(path + ".svg")) {
        texture = DrawSvg(*svg, svgScale);
        if (texture) Source(*texture, path, svgScale, true);
    } else if (const auto png = Resources::FindFile(path, {".png"})) {
        texture = FromSurface(IMG_Load(png->c_str()));
        if (texture) Source(*texture, path, svgScale, false);
    }
    return texture;
}

// An edit later clears `fileSource_` but leaves `vectorSource_`, so an edited picture can still
// name the SVG to load at another scale.
void Texture::Source(Texture& texture, const std::string& path, float svgScale, bool isVector) {
    if (isVector) texture.vectorSource_ = path;
    texture.fileSource_ = path;
    texture.svgScale_ = svgScale;
}

void Texture::ReleasePixels() const {
    // Pixels with neither a file nor an owner to make them again would be lost for good, so they
    // stay.
    if ((fileSource_.empty() && !cardOnly_) || released_) return;
    // The card does not have them all yet.
    if (cardOnly_ && (stale_ || !changed_.Empty())) return;
    released_ = true;
    // Assigning an empty list would keep the storage.
    pixels_ = std::vector<Color32>();
}

// If an upload is still due, the release here does nothing, and Upload repeats it once the card
// has the pixels.
void Texture::KeepOnCardOnly() {
    cardOnly_ = true;
    fileSource_.clear();
    ReleasePixels();
}

void Texture::Redraw() const {
    released_ = false;
    if (cardOnly_) return pixels_.assign(static_cast<std::size_t>(width_) * height_, Color32{0, 0, 0, 0});
    // Draw bypasses the cache and returns a texture nobody else holds, so its pixels can be moved
    // out.
    const TexturePtr drawn = Draw(fileSource_, svgScale_);
    if (drawn && drawn->width_ == width_ && drawn->height_ == height_) {
        pixels_ = std::move(drawn->pixels_);
        return;
    }
    // The packaged file was readable a moment ago; a blank keeps every reader within bounds.
    Log::Error("Texture: \"{}\" could not be drawn again at its size", fileSource_);
    pixels_.assign(static_cast<std::size_t>(width_) * height_, Color32{0, 0, 0, 0});
}

// The size is checked from the header first, so an oversized picture is refused before it is
// decoded. A side of exactly `maxSide` passes. The result has no file source and therefore keeps
// its pixels.
TexturePtr Texture::Decode(std::string_view bytes, int maxSide) {
    if (IsAcceptable(PngSize(bytes), maxSide)) return FromSurface(IMG_LoadPNG_RW(Open(bytes).get()));
    if (IsAcceptable(JpegSize(bytes), maxSide)) return FromSurface(IMG_LoadJPG_RW(Open(bytes).get()));
    return nullptr;
}

const TexturePtr& Texture::White() {
    static const TexturePtr white = std::make_shared<Texture>(1, 1, Color32{});
    return white;
}

std::string Texture::EncodePng() const {
    // The surface borrows the pixels without copying them, so it must not outlive them.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(Pixels().data()), width_, height_, 32,
                                                             width_ * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    std::string bytes;
    SDL_RWops stream{};
    stream.write = AppendToString;
    stream.hidden.unknown.data1 = &bytes;
    // The 0 tells the encoder not to close the stream, which lives on the stack and has no close
    // callback.
    if (!surface || IMG_SavePNG_RW(surface.get(), &stream, 0) != 0) return {};
    return bytes;
}

bool Texture::SavePng(const std::string& file) const {
    const std::string bytes = EncodePng();
    std::ofstream out(file, std::ios::binary);
    // Flushing before the test makes a failed write of buffered bytes show in the result.
    return !bytes.empty() && out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())).flush().good();
}

std::span<Color32> Texture::EditPixels() {
    // Redrawing must come before the source is cleared, since it needs the path and `cardOnly_` to
    // know what to restore.
    if (released_) Redraw();
    fileSource_.clear();
    cardOnly_ = false;
    stale_ = true;
    return pixels_;
}

// Returns the whole picture, not the area, so a writer indexes by the full width. The area is cut
// to the picture: 20 columns from 90 in a picture 100 wide become 90 to 100.
std::span<Color32> Texture::EditArea(int x, int y, int width, int height) {
    if (released_) Redraw();
    fileSource_.clear();
    cardOnly_ = false;
    const Area area{std::clamp(x, 0, width_), std::clamp(y, 0, height_), std::clamp(x + width, 0, width_),
                    std::clamp(y + height, 0, height_)};
    if (area.Empty()) return pixels_;
    // Several edits merge into one enclosing box: 0 to 10 and 50 to 60 upload as 0 to 60,
    // including what lies between.
    changed_ = changed_.Empty() ? area
                                : Area{std::min(changed_.left, area.left), std::min(changed_.top, area.top),
                                       std::max(changed_.right, area.right), std::max(changed_.bottom, area.bottom)};
    return pixels_;
}

TexturePtr Texture::Cropped(int x, int y, int width, int height) const {
    // The right edge is clamped from the left one, so a part wholly outside comes out empty rather
    // than negative.
    const int left = std::clamp(x, 0, width_), right = std::clamp(x + width, left, width_);
    const int top = std::clamp(y, 0, height_), bottom = std::clamp(y + height, top, height_);
    const std::span<const Color32> pixels = Pixels();
    std::vector<Color32> part;
    for (int row = top; row < bottom; ++row) {
        part.insert(part.end(), pixels.begin() + row * width_ + left, pixels.begin() + row * width_ + right);
    }
    return std::make_shared<Texture>(right - left, bottom - top, std::move(part));
}

void Texture::Bind() const {
    // Using |= keeps an upload that was already due when the card's object did not have to be
    // made.
    stale_ |= object_.Ensure();
    glBindTexture(GL_TEXTURE_2D, object_.Id());
    if (stale_) {
        Upload({0, 0, width_, height_});
        // Filtering and wrapping are set only along with a whole upload, so changing `repeat`
        // later has no effect until the next one.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    } else if (!changed_.Empty()) {
        Upload(changed_);
    }
}

// Sends that area to the bound texture; the whole picture creates the texture anew.
void Texture::Upload(Area area) const {
    // Both marks are cleared before the release below, which refuses a card-only picture while an
    // upload is pending.
    const bool whole = std::exchange(stale_, false);
    changed_ = {};
    const int width = area.right - area.left, height = area.bottom - area.top;
    // This may redraw released pixels, as happens when the card's object had to be made again.
    const std::span<const Color32> pixels = Pixels();
    std::vector<Color32> premultiplied(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        const auto row = pixels.subspan(static_cast<std::size_t>(area.top + y) * width_ + area.left, width);
        std::ranges::transform(row, premultiplied.begin() + static_cast<std::ptrdiff_t>(y) * width, Premultiplied);
    }
    if (whole) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, premultiplied.data());
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, 0, area.left, area.top, width, height, GL_RGBA, GL_UNSIGNED_BYTE,
                        premultiplied.data());
    }
    // The driver keeps its own copy; only a new context needs the pixels again.
    ReleasePixels();
    // A partial upload needs this too, or the smaller levels would still show the old picture.
    if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace tandril
