/*
 * Turns text into a float through Culture::ParseFloat and raises std::invalid_argument, with the
 * text quoted in the message, when that yields no value.
 */
#include "foundation/extensions/float_parse.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/storage/culture.h"

namespace tandril::BVExtensions::FloatExtensions {

float FloatForeignCharacterParse(std::string_view text) {
    if (const std::optional<float> value = Culture::ParseFloat(text)) return *value;
    throw std::invalid_argument(fmt::format("\"{}\" is not a number", text));
}

}  // namespace tandril::BVExtensions::FloatExtensions
