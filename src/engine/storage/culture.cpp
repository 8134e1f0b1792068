/*
 * Turns numbers into text and back without consulting the machine's locale. Writing goes through
 * ShortestText or Fixed, and Grouped adds separators to what Fixed gives. Reading goes through
 * ParseWhole, which demands that the whole text be used up; ParseReal first strips separators and
 * then relies on it.
 */
#include "engine/storage/culture.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace tandril::Culture {
namespace {

template <typename Number>
std::string ShortestText(Number value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Also catches negative zero, which would print as "-0".
    if (value == 0) return "0";
    std::string text = fmt::format("{}", value);
    std::ranges::replace(text, 'e', 'E');
    return text;
}

template <typename Number>
std::optional<Number> ParseWhole(std::string_view text) {
    text = Trim(text);
    // from_chars takes no leading plus, so it is removed here. It stays in "+-5", which therefore
    // fails instead of reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // Rejects trailing characters, as in "12x", and numbers out of the type's range.
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return value;
}

template <typename Number>
std::optional<Number> ParseReal(std::string_view text) {
    // A separator may stand only within the whole part, after a digit.
    std::string plain;
    // Without a point or exponent this is npos, and the whole text counts as the whole part.
    const std::size_t wholeEnd = text.find_first_of(".eE");
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool afterDigit = !plain.empty() && plain.back() >= '0' && plain.back() <= '9';
        // Group sizes are not checked: "1,234.5" reads as 1234.5, but "1,5" reads as 15. A comma
        // that is kept, as in ",5" or "1.2,3", makes the parse fail.
        if (text[i] != ',' || i > wholeEnd || !afterDigit) plain += text[i];
    }
    const std::optional<Number> value = ParseWhole<Number>(plain);
    // from_chars also accepts "inf" and "nan", which are turned away here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

}  // namespace

std::string Text(float value) {
    return ShortestText(value);
}
std::string Text(double value) {
    return ShortestText(value);
}

std::string Fixed(double value, int decimals) {
    if (!std::isfinite(value)) return Text(value);
    // Printing alone would round a half to the even neighbour.
    const double scale = std::pow(10.0, decimals);
    // For 0.125 and two decimals, 12.5 rounds to 13 and gives 0.13, where printing alone gives
    // 0.12.
    const double rounded = std::round(value * scale) / scale;
    return fmt::format("{:.{}f}", rounded == 0 ? 0.0 : rounded, decimals);
}

std::string Grouped(double value, int decimals) {
    std::string text = Fixed(value, decimals);
    if (!std::isfinite(value)) return text;
    const std::size_t firstDigit = text.starts_with('-') ? 1 : 0;
    // Works leftwards from the point, so insertions never shift a place still to come. "-1234567"
    // becomes "-1234,567" and then "-1,234,567". Counting from the first digit keeps "-123" from
    // becoming "-,123".
    for (std::size_t at = std::min(text.find('.'), text.size()); at > firstDigit + 3;) {
        at -= 3;
        text.insert(at, 1, ',');
    }
    return text;
}

std::string FlagText(bool value) {
    return value ? "True" : "False";
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseWhole<int>(text);
}
std::optional<std::int64_t> ParseLong(std::string_view text) {
    return ParseWhole<std::int64_t>(text);
}
std::optional<float> ParseFloat(std::string_view text) {
    return ParseReal<float>(text);
}
std::optional<double> ParseDouble(std::string_view text) {
    return ParseReal<double>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    if (EqualIgnoringCase(Trim(text), "true")) return true;
    if (EqualIgnoringCase(Trim(text), "false")) return false;
    return std::nullopt;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    // The result is a view into the caller's text and lives no longer than that.
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    // The characters are taken as unsigned because tolower is undefined for negative values.
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace tandril::Culture
