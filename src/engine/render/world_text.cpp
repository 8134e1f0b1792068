/*
 * Draws a line of text as one textured quad per letter, with all outlines submitted before all
 * fills so that no outline covers a neighbouring letter.
 */
#include "engine/render/world_text.h"

#include "engine/render/draw_list.h"
#include "engine/render/font.h"
#include "engine/scene/scene_object.h"

namespace tandril {
namespace {

constexpr int kPixelsPerEm = 64;
constexpr int kOutlinePixels = 5;

// Calls `visit` with each letter and its pen position in ems, and returns the width of the line.
template <class Visit>
float ForEachLetter(std::string_view text, const Visit& visit) {
    Font& font = Font::Game();
    float pen = 0;
    for (char32_t previous = 0; !text.empty();) {
        const char32_t letter = TakeCodePoint(text);
        // Kerning moves the pen before the visit, so the position handed over is final.
        if (previous != 0) pen += font.Kerning(previous, letter);
        visit(letter, pen);
        pen += font.Advance(letter);
        previous = letter;
    }
    return pen;
}

}  // namespace

void WorldText::Submit(DrawList& list) {
    const Vec2 start = Vec2(ForEachLetter(text_, [](char32_t, float) {}), Font::Game().CapHeight()) / -2.0f;
    const glm::mat3 axes(Object().WorldMatrix());
    for (const int outline : {kOutlinePixels, 0}) {
        ForEachLetter(text_, [&](char32_t letter, float pen) {
            const Glyph& glyph = Font::Game().Picture(letter, kPixelsPerEm, outline);
            if (!glyph.texture) return;
            const auto corner = [&](float x, float y) {
                // Glyph boxes are in pixels, so 32 of 64 make half an em. The 3x3 matrix carries
                // no translation; BeginQuads gets the position.
                return axes * Vec3((start + Vec2(pen, 0) + Vec2(x, y) / float{kPixelsPerEm}) * size, 0);
            };
            const Vec2 low = glyph.box.Min(), high = glyph.box.Max();
            list.BeginQuads(*glyph.texture, Object().Position());
            list.AddQuad({corner(low.x, high.y), corner(high.x, high.y), corner(high.x, low.y), corner(low.x, low.y)},
                         glyph.uv, outline > 0 ? outlineColor : color);
        });
    }
}

}  // namespace tandril
