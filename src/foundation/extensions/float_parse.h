#pragma once

#include <string_view>

namespace tandril::BVExtensions::FloatExtensions {

/// Throws std::invalid_argument when the text is not a number.
float FloatForeignCharacterParse(std::string_view text);

}  // namespace tandril::BVExtensions::FloatExtensions
