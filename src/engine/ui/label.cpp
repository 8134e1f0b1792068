/*
 * Lays out text, shrinks it to its rectangle when asked, and draws it letter by letter. The layout
 * is measured in ems, so it is multiplied by the fitted font size to get canvas units. Fit must
 * run before that size or the layout is used, and it works again only when the text or its
 * constraints have changed.
 */
#include "engine/ui/label.h"

#include <limits>

#include "engine/render/font.h"
#include "engine/ui/batcher.h"

namespace tandril::ui {
namespace {

constexpr float kShrinkStep = 0.95f;
// As a share of the font size. A text that needs less than this overflows instead.
constexpr float kSmallestShrink = 0.35f;
constexpr int kLargestPixelSize = 256;

// Left and top are 0, right and bottom 1.
template <typename Alignment>
float Share(Alignment alignment) {
    return static_cast<float>(alignment) / 2;
}

}  // namespace

float Label::FittedFontSize() {
    Fit();
    return fittedFontSize_;
}

Vec2 Label::TextSize() {
    Fit();
    return layout_.Size() * fittedFontSize_;
}

void Label::Fit() {
    const Constraints now{Rectangle().Size(), fontSize, outline, wrap, shrinkToFit};
    if (now == fittedTo_ && text_ == fittedText_) return;
    fittedTo_ = now;
    fittedText_ = text_;

    // A size of 20 is tried as 20, 19, 18.05 and so on. The loop leaves the layout and the fitted
    // size matching each other, even when the text still overflows.
    for (fittedFontSize_ = fontSize;; fittedFontSize_ *= kShrinkStep) {
        // The outline takes room on both the left and the right.
        const Vec2 room = now.room / fittedFontSize_ - Vec2(2 * outline, 0);
        layout_.Set(text_, wrap ? room.x : std::numeric_limits<float>::infinity());
        const Vec2 size = layout_.Size();
        const float height = layout_.LineCount() == 1 ? size.y : layout_.LineCount() * TextLayout::kLineHeight;
        const bool fits = size.x <= room.x && height <= room.y;
        if (fits || !shrinkToFit || fittedFontSize_ <= fontSize * kSmallestShrink) return;
    }
}

void Label::Draw(Batcher& batcher) {
    if (text_.empty() || fontSize <= 0) return;
    Fit();
    // Back to front: shadow, outline, then faces, each pass over the whole text so that no outline
    // covers a neighbouring letter's face.
    if (outline > 0 && shadow > 0) DrawLetters(batcher, outline, shadow);
    if (outline > 0) DrawLetters(batcher, outline, 0);
    DrawLetters(batcher, 0, 0);
}

void Label::DrawLetters(Batcher& batcher, float outlineWidth, float drop) {
    Font& font = Font::Game();
    const float em = fittedFontSize_;
    const float wantedPixels = em * batcher.Resolution();
    const int pixelSize = Clamp(static_cast<int>(std::lround(wantedPixels)), 1, kLargestPixelSize);
    // Below the largest size one picture pixel covers one screen pixel. At the limit the picture
    // is stretched instead: 512 wanted pixels make each of the 256 cover two.
    const float unitsPerPixel = pixelSize < kLargestPixelSize ? 1 / batcher.Resolution() : em / pixelSize;
    // A thin outline or shadow still gets a pixel: 0.02 em at 20 pixels is 0.4, which would round
    // away.
    const auto wholePixels = [&](float ems) { return ems > 0 ? std::max(1.0f, std::round(ems * pixelSize)) : 0; };
    const int outlinePixels = static_cast<int>(wholePixels(outlineWidth));

    const Rect area = Rectangle().LocalRect();
    const float left = area.x + outline * em, width = area.width - 2 * outline * em;
    const float top = area.Max().y - (area.height - layout_.Size().y * em) * Share(verticalAlign);
    const Color shown = ShownColor();

    for (const TextLayout::Letter& letter : layout_.Letters()) {
        const Glyph& glyph = font.Picture(letter.codePoint, pixelSize, outlinePixels);
        // Skipping a letter does not move the others, as each pen position comes from the layout.
        if (!glyph.texture) continue;
        Vec2 pen(left + (width - layout_.LineWidth(letter.line) * em) * Share(align) + letter.x * em,
                 top - (font.CapHeight() + letter.line * TextLayout::kLineHeight) * em);
        // Only the baseline is snapped: whole pixels between letters would space small text unevenly.
        pen.y = batcher.Snapped(pen).y - wholePixels(drop) * unitsPerPixel;

        // A letter with its own colour still takes the label's opacity, so it fades along.
        const Color face = letter.color ? letter.color->WithAlpha(letter.color->a * shown.a) : shown;
        batcher.AddQuad({glyph.texture, glyph.uv},
                        Rect::FromCorners(pen + glyph.box.Min() * unitsPerPixel, pen + glyph.box.Max() * unitsPerPixel),
                        outlinePixels > 0 ? outlineColor.WithAlpha(outlineColor.a * face.a) : face);
    }
}

}  // namespace tandril::ui
