#include <algorithm>
#include <stdexcept>

#include "foundation/utility/unicode.h"
#include "foundation/utility/utility.h"

namespace tandril::BVUtility {
namespace {

// Every saved game depends on these. Nothing from ' ' to 'z' is clamped, so distinct keys and numbers stay distinct.
constexpr int kEvenAddend = 4;
constexpr int kOddAddend = 1;
constexpr int kPlainAddend = 3;
constexpr int kLowest = ' ';
constexpr int kHighest = '~';

char Shift(int unit, int addend) {
    if (unit + addend > 0xFFFF) throw std::overflow_error("BVUtility: a character is too high to be scrambled");
    return static_cast<char>(std::clamp(unit + addend, kLowest, kHighest));
}

/// Odd positions end up reversed in the first half, even ones in order in the second.
std::string Flip(const auto& units) {
    const std::size_t middle = units.size() / 2;
    std::string scrambled(units.size(), ' ');
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (i % 2 == 0) {
            scrambled[middle + i / 2] = Shift(units[i], kEvenAddend);
        } else {
            scrambled[middle - 1 - i / 2] = Shift(units[i], kOddAddend);
        }
    }
    return scrambled;
}

}  // namespace

std::string ScrambleStringFlip(std::string_view src) {
    // Keys are scrambled on every read, and being ASCII they need no converted copy.
    const bool ascii = std::ranges::all_of(src, [](unsigned char byte) { return byte < 0x80; });
    return ascii ? Flip(src) : Flip(Unicode::ToUtf16(src));
}

std::string ScrambleString(std::string_view src) {
    std::string scrambled;
    for (char16_t unit : Unicode::ToUtf16(src)) scrambled += Shift(unit, kPlainAddend);
    return scrambled;
}

}  // namespace tandril::BVUtility
