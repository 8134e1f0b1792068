/*
 * Lays out text in a single pass, with a pen that runs along the current line in ems. Colour tags
 * are taken off as they come and only mark the letters after them. A word is placed letter by
 * letter, and moves to a new line as a whole once it crosses the wrap width.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <charconv>

#include "engine/render/font.h"

namespace tandril::ui {
namespace {

// Outlined letters need a little more air than the font gives them.
constexpr float kTracking = 0.015f;

// Takes a colour tag off the front of the text, if there is one. Anything else in angle brackets is shown as it is.
bool TakeColorTag(std::string_view& text, std::optional<Color>& color) {
    constexpr std::string_view kOpen = "<color=#", kClose = "</color>";
    if (text.starts_with(kClose)) {
        text.remove_prefix(kClose.size());
        color.reset();
        return true;
    }
    if (!text.starts_with(kOpen)) return false;

    const std::string_view rest = text.substr(kOpen.size());
    std::uint32_t hex = 0;
    const std::size_t digits = std::from_chars(rest.data(), rest.data() + rest.size(), hex, 16).ptr - rest.data();
    if ((digits != 6 && digits != 8) || !rest.substr(digits).starts_with('>')) return false;
    // With eight digits the lowest byte is the opacity: FF800080 is the colour FF8000 at 128 /
    // 255, about 0.5.
    color = digits == 6 ? Rgb(hex) : Rgb(hex >> 8, (hex & 0xFF) / 255.0f);
    text = rest.substr(digits + 1);
    return true;
}

}  // namespace

void TextLayout::Set(std::string_view text, float wrapWidth) {
    Font& font = Font::Game();
    letters_.clear();
    // There is at least one line even for empty text, which Size relies on for its maximum.
    lineWidths_.assign(1, 0);

    std::optional<Color> color;
    char32_t previous = ' ';
    float pen = 0;
    std::size_t wordStart = 0;
    float widthBeforeWord = 0;
    while (!text.empty()) {
        // `previous` stays as it was, so a tag inside a word breaks neither the word nor its
        // kerning.
        if (TakeColorTag(text, color)) continue;
        const char32_t letter = TakeCodePoint(text);
        const char32_t before = std::exchange(previous, letter);
        if (letter == '\n') {
            lineWidths_.push_back(pen = 0);
        } else if (letter <= ' ') {
            // Spaces count only between words, so that centred lines are truly centred.
            if (pen > 0) pen += font.Advance(' ');
        } else {
            if (before <= ' ') {
                wordStart = letters_.size();
                widthBeforeWord = lineWidths_.back();
            }
            pen += font.Kerning(before, letter);
            letters_.push_back({letter, pen, LineCount() - 1, color});
            pen += font.Advance(letter);
            // A word that starts its line stays there however wide it is. Otherwise, at a wrap
            // width of 10, a word that began at 7 after a line of 6 and reaches 10.5 moves down:
            // the old line gets its 6 back and the pen goes to 3.5.
            if (pen > wrapWidth && widthBeforeWord > 0) {
                lineWidths_.back() = std::exchange(widthBeforeWord, 0);
                pen -= MoveToNewLine(wordStart);
            }
            // Taken before the tracking, so the width ends at the last letter.
            lineWidths_.back() = pen;
            pen += kTracking;
        }
    }
}

float TextLayout::MoveToNewLine(std::size_t firstLetter) {
    const float shift = letters_[firstLetter].x;
    for (std::size_t i = firstLetter; i < letters_.size(); ++i) {
        letters_[i].x -= shift;
        ++letters_[i].line;
    }
    lineWidths_.push_back(0);
    return shift;
}

Vec2 TextLayout::Size() const {
    return {std::ranges::max(lineWidths_), Font::Game().CapHeight() + (LineCount() - 1) * kLineHeight};
}

}  // namespace tandril::ui
