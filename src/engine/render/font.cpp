/*
 * Turns UTF-8 text into code points, and code points into measures and pictures. Each Face opens
 * the font file twice: one handle stays at the measuring size for advances and kerning, the other
 * is resized for every letter drawn. Results are cached by code point, pair, or size and outline.
 * A new picture passes through DrawGlyph and Render into the shared atlas, and a change of the
 * atlas's generation empties the picture cache.
 */
#include "engine/render/font.h"

#include <bit>
#include <map>
#include <stdexcept>
#include <tuple>
#include <unordered_map>

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/render/atlas.h"
#include "engine/scene/resources.h"

namespace tandril {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
// The library measures in whole pixels, so measures are taken from very large letters.
constexpr int kMeasuringSize = 1000;

using FontHandle = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

struct Metrics {
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
};

// The call's result is not checked: where it fails without writing, the zeros stand.
Metrics Measure(TTF_Font* font, char32_t codePoint) {
    Metrics m;
    TTF_GlyphMetrics32(font, codePoint, &m.minX, &m.maxX, &m.minY, &m.maxY, &m.advance);
    return m;
}

FontHandle Open(const std::string& file, int hinting) {
    FontHandle font(TTF_Init() == 0 ? TTF_OpenFont(file.c_str(), kMeasuringSize) : nullptr, TTF_CloseFont);
    if (!font) throw std::runtime_error("The font " + file + " cannot be opened: " + TTF_GetError());
    TTF_SetFontHinting(font.get(), hinting);
    return font;
}

// What a rendered letter covers, with one clear pixel all round; `left` and `top` say where that was in its line.
struct Ink {
    TexturePtr picture;
    int left = 0, top = 0;
};

// The outline is a setting of the font itself, so it is put back to 0 for the next Measure.
Ink Render(TTF_Font* font, char32_t codePoint, int outline) {
    TTF_SetFontOutline(font, outline);
    const Surface line(TTF_RenderGlyph32_Blended(font, codePoint, {255, 255, 255, 255}), SDL_FreeSurface);
    TTF_SetFontOutline(font, 0);
    if (!line) return {};
    const auto alpha = [&](int x, int y) {
        const auto* row = static_cast<const char*>(line->pixels) + y * line->pitch;
        return static_cast<std::uint8_t>(reinterpret_cast<const Uint32*>(row)[x] >> 24);
    };

    // Both bounds start beyond the picture, so a letter without ink leaves high at -1 and counts
    // as blank.
    glm::ivec2 low(line->w, line->h), high(-1);
    for (int y = 0; y < line->h; ++y) {
        for (int x = 0; x < line->w; ++x) {
            if (alpha(x, y) == 0) continue;
            low = glm::min(low, {x, y});
            high = glm::max(high, {x, y});
        }
    }
    if (high.x < 0) return {};

    // Ink in columns 4 to 9 gives a width of 8 and a left of 3, so it lands in columns 1 to 6 with
    // 0 and 7 left over as the margin.
    Ink ink{std::make_shared<Texture>(high.x - low.x + 3, high.y - low.y + 3), low.x - 1, low.y - 1};
    const std::span<Color32> pixels = ink.picture->EditPixels();
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            pixels[(y - ink.top) * ink.picture->Width() + x - ink.left] = {255, 255, 255, alpha(x, y)};
        }
    }
    return ink;
}

Glyph DrawGlyph(TTF_Font* font, char32_t codePoint, int pixelSize, int outline) {
    TTF_SetFontSize(font, pixelSize);
    const Metrics metrics = Measure(font, codePoint);
    // The library shifts a letter that would stick out of its line, and makes room for the outline.
    const int penX = std::max(0, -metrics.minX) + outline;
    const int baseline = std::max(TTF_FontAscent(font), metrics.maxY) + outline;

    const Ink ink = Render(font, codePoint, outline);
    if (!ink.picture) return {};
    const Vec2 size(ink.picture->Width(), ink.picture->Height());
    // Rows run down but the box runs up from the baseline. With the baseline at row 30, the ink's
    // top at 10 and a height of 24, the box reaches from -4 to 20.
    const Vec2 topLeft(ink.left - penX, baseline - ink.top);
    const Atlas::Region region = Atlas::Add(ink.picture);
    return {region.texture, region.uv, {topLeft.x, topLeft.y - size.y, size.x, size.y}};
}

}  // namespace

// At least one byte is taken, so a loop over the text ends. A byte that breaks a sequence is left
// in place, to be read as the start of the next character.
char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones give the length in bytes; a single one marks a continuation byte, which
    // cannot lead. For C3 A9 the length is 2, the lead gives 3, and 3 << 6 | 0x29 is U+00E9.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    char32_t codePoint = lead & (0x7F >> length);
    for (int taken = 1; taken < length; ++taken) {
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        codePoint = codePoint << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return codePoint;
}

struct Font::Face {
    explicit Face(const std::string& file)
        : measuring(Open(file, TTF_HINTING_NONE)), drawing(Open(file, TTF_HINTING_LIGHT)) {}

    // These stay ahead of capHeight, whose initialiser already measures with the first of them.
    FontHandle measuring, drawing;
    float capHeight = Measure(measuring.get(), 'H').maxY / float{kMeasuringSize};
    std::unordered_map<char32_t, float> advances;
    std::map<std::pair<char32_t, char32_t>, float> kernings;
    std::map<std::tuple<char32_t, int, int>, Glyph> glyphs;
    int atlasGeneration = 0;
};

Font::Font(const std::string& file) : face_(std::make_unique<Face>(file)) {}
// Defined here, where Face is complete, since unique_ptr needs that to delete it.
Font::~Font() = default;

Font& Font::Game() {
    static Font font(Resources::Folder() / "fonts/LeagueSpartan-ExtraBold.otf");
    return font;
}

float Font::CapHeight() const {
    return face_->capHeight;
}

float Font::Advance(char32_t codePoint) {
    const auto [entry, isNew] = face_->advances.try_emplace(codePoint);
    if (isNew) entry->second = Measure(face_->measuring.get(), codePoint).advance / float{kMeasuringSize};
    return entry->second;
}

float Font::Kerning(char32_t left, char32_t right) {
    // Digits keep their distance, so that a running score does not shuffle.
    const auto isKerned = [](char32_t c) { return c > ' ' && c < kReplacement && (c < '0' || c > '9'); };
    if (!isKerned(left) || !isKerned(right)) return 0;

    const auto [entry, isNew] = face_->kernings.try_emplace({left, right});
    if (!isNew) return entry->second;
    // The font's pairs only show in shaped text. An upright letter on either side takes overhangs out of the width.
    const auto width = [&](auto... letters) {
        // Each letter must fit one 16-bit unit, which isKerned ensures by its upper limit.
        const Uint16 text[] = {'H', static_cast<Uint16>(letters)..., 'H', 0};
        int pixels = 0;
        TTF_SizeUNICODE(face_->measuring.get(), text, &pixels, nullptr);
        return pixels / float{kMeasuringSize};
    };
    // The letters' own widths cancel out and the pair's adjustment remains, provided H is not
    // kerned against either. If the four widths are 2.52, 2.0, 1.99 and 1.4, the kerning is -0.07.
    return entry->second = width(left, right) - width(left) - width(right) + width();
}

const Glyph& Font::Picture(char32_t codePoint, int pixelSize, int outlinePixels) {
    // Regions kept from an earlier generation no longer hold. The check comes before the lookup,
    // so a generation that changes while a letter is being added is noticed on the next call.
    if (std::exchange(face_->atlasGeneration, Atlas::Generation()) != Atlas::Generation()) face_->glyphs.clear();
    const auto [entry, isNew] = face_->glyphs.try_emplace({codePoint, pixelSize, outlinePixels});
    if (isNew) entry->second = DrawGlyph(face_->drawing.get(), codePoint, pixelSize, outlinePixels);
    return entry->second;
}

}  // namespace tandril
