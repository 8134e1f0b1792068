#pragma once

#include <string>
#include <string_view>

namespace tandril {

/// The text with the values of "token=" and "api-key=" starred out. Every address passes through it before it is
/// logged.
std::string MaskSecrets(std::string_view text);

}  // namespace tandril
