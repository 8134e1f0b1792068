#pragma once

#include <concepts>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/storage/culture.h"

/// A record is a struct that can be written as JSON or XML because it lists its fields:
///
///     void Fields(auto&& visit) { visit("name", name); visit("scores", scores); }
///
/// A field is a bool, int, float, double, enumeration, std::string, another record, or a vector of those.
namespace tandril::Records {

struct AnyFieldVisitor {
    void operator()(std::string_view /*name*/, auto& /*field*/) const {}
};

template <typename T>
concept Record = requires(T record) {
    record.Fields(AnyFieldVisitor{});
};

template <typename T>
concept List = !std::same_as<T, std::string> && requires(T list, typename T::value_type element) {
    list.push_back(element);
};

/// For visitors that only read, so that a record need not list its fields twice.
template <Record T>
void ReadFields(const T& record, auto&& visit) {
    const_cast<T&>(record).Fields([&](std::string_view name, const auto& field) { visit(name, field); });
}

/// The text of a field that is neither a record nor a list.
template <typename T>
std::string ScalarText(const T& value) {
    if constexpr (std::same_as<T, std::string>) {
        return value;
    } else if constexpr (std::same_as<T, bool>) {
        return value ? "true" : "false";
    } else if constexpr (std::floating_point<T>) {
        return Culture::Text(value);
    } else {
        static_assert(sizeof(T) <= sizeof(int), "This type cannot be the field of a record");
        return std::to_string(static_cast<int>(value));
    }
}

/// Throws std::invalid_argument when the text is not a T.
template <typename T>
T ParseScalar(const std::string& text) {
    const auto parsed = [&] {
        if constexpr (std::same_as<T, std::string>) {
            return std::optional(text);
        } else if constexpr (std::same_as<T, bool>) {
            return text == "0" || text == "1" ? std::optional(text == "1") : Culture::ParseBool(text);
        } else if constexpr (std::same_as<T, float>) {
            return Culture::ParseFloat(text);
        } else if constexpr (std::same_as<T, double>) {
            return Culture::ParseDouble(text);
        } else {
            return Culture::ParseInt(text);
        }
    }();
    if (!parsed) throw std::invalid_argument("\"" + text + "\" is not a value of the field's type");
    return static_cast<T>(*parsed);
}

}  // namespace tandril::Records
