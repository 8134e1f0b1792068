#pragma once

#include <memory>
#include <string_view>

#include "engine/math/geometry.h"
#include "engine/render/texture.h"

namespace tandril {

// Takes the first character off a UTF-8 text that is not empty. A malformed one reads as U+FFFD.
char32_t TakeCodePoint(std::string_view& text);

// The white picture of one letter.
struct Glyph {
    TexturePtr texture;  // nothing for a blank
    Rect uv;             // 0 to 1 from the texture's top left
    Rect box;            // in pixels from the pen on the baseline, y up
};

// A typeface: its measures, in ems, and its letters, drawn into the shared atlas as they are asked for. It needs no
// window.
class Font {
public:
    // The game's typeface, opened on first use.
    static Font& Game();
    ~Font();

    float CapHeight() const;
    float Advance(char32_t codePoint);
    float Kerning(char32_t left, char32_t right);

    // The letter at `pixelSize` pixels to the em. With an outline it is that many pixels fatter all round, to be drawn
    // dark beneath the plain one. The reference lasts until the next call.
    const Glyph& Picture(char32_t codePoint, int pixelSize, int outlinePixels = 0);

private:
    struct Face;

    explicit Font(const std::string& file);

    std::unique_ptr<Face> face_;
};

}  // namespace tandril
