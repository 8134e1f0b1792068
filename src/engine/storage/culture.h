#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Number texts in the game's one culture, en-GB, whatever the locale of the machine. Dates are in date_time.h.
namespace tandril::Culture {

// The default text of a number: the shortest that reads back as the same value ("0.4", "12", "1E+20").
std::string Text(float value);
std::string Text(double value);
// With exactly that many decimals, a half rounded away from zero and never "-0.00": "1234.50".
std::string Fixed(double value, int decimals);
// The same with thousands separators, the formats "N0" to "N3": "1,234,567".
std::string Grouped(double value, int decimals = 0);
// "True" or "False".
std::string FlagText(bool value);

// The readers allow white space around the value and a leading sign, and give nothing for any other text.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
// These also allow thousands separators and an exponent. The result is always finite.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
// "true" or "false" in any letter case.
std::optional<bool> ParseBool(std::string_view text);

std::string_view Trim(std::string_view text);
bool EqualIgnoringCase(std::string_view a, std::string_view b);

}  // namespace tandril::Culture
