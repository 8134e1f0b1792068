#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tandril {

// The member names of an enumeration that counts up from 0 without gaps, in order of value. Each enumeration that is
// stored or shown by name defines its own.
template <typename Enum>
std::span<const std::string_view> NamesOf();

// Empty for a value outside the enumeration.
template <typename Enum>
std::string_view NameOf(Enum value) {
    const auto names = NamesOf<Enum>();
    const auto index = static_cast<std::size_t>(value);
    return index < names.size() ? names[index] : std::string_view{};
}

// The member of exactly that name, letter case included.
template <typename Enum>
std::optional<Enum> ParseName(std::string_view name) {
    const auto names = NamesOf<Enum>();
    for (std::size_t index = 0; index < names.size(); ++index) {
        if (names[index] == name) {
            return static_cast<Enum>(index);
        }
    }
    return std::nullopt;
}

// Throws for any other text; `what` names the enumeration in the message.
template <typename Enum>
Enum RequireName(std::string_view name, std::string_view what) {
    if (const auto value = ParseName<Enum>(name)) {
        return *value;
    }
    throw std::runtime_error("unknown " + std::string(what) + " \"" + std::string(name) + '"');
}

}  // namespace tandril
