/*
 * Converts between UTF-8 and whole code points, and from there to UTF-16, where a character above
 * 0xFFFF takes two units.
 */
#include "foundation/utility/unicode.h"

#include "engine/render/font.h"

namespace tandril::Unicode {

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCodePoint(text);
    return characters;
}

std::string Encode(std::u32string_view characters) {
    constexpr char32_t kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (char32_t character : characters) {
        int following = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
        // The lead byte carries the bits left above six for each following byte: U+00E9 has one,
        // giving 0xC3 0xA9.
        text += static_cast<char>(kLeadMarks[following] | character >> (6 * following));
        while (following-- > 0) text += static_cast<char>(0x80 | (character >> (6 * following) & 0x3F));
    }
    return text;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    for (char32_t character : Decode(text)) {
        if (character < 0x10000) {
            units += static_cast<char16_t>(character);
        } else {
            // Each half of the pair holds ten bits: U+1F600 becomes 0xD83D 0xDE00.
            units += static_cast<char16_t>(0xD800 + ((character - 0x10000) >> 10));
            units += static_cast<char16_t>(0xDC00 + (character & 0x3FF));
        }
    }
    return units;
}

}  // namespace tandril::Unicode
