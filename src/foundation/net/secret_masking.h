#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

namespace tandril {

/// The text with the values of "token=" and "api-key=" starred out, in one pass. Every address passes through it before
/// it is logged.
std::string MaskSecrets(std::string_view text);

/// Formats as the masked text. The masking waits for the formatting, which a silent log channel never does, so that a
/// whole answer can be handed to a trace for nothing.
struct Masked {
    std::string_view text;
};

}  // namespace tandril

template <>
struct fmt::formatter<tandril::Masked> : fmt::formatter<std::string_view> {
    auto format(const tandril::Masked& masked, fmt::format_context& context) const {
        return fmt::formatter<std::string_view>::format(tandril::MaskSecrets(masked.text), context);
    }
};
