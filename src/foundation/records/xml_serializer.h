#pragma once

#include <filesystem>
#include <optional>

#include "engine/storage/xml.h"
#include "foundation/records/record.h"

/// Keeps one record in an XML file: the root is named after its type, and each field is an element.
namespace tandril::XmlSerializer {
namespace detail {

std::string RootName(const std::type_info& type);
bool WriteDocument(const XmlElement& root, const std::filesystem::path& path);
std::optional<XmlElement> ReadDocument(const std::filesystem::path& path);

template <typename T>
XmlElement ToElement(std::string_view name, const T& value) {
    XmlElement element{std::string(name)};
    if constexpr (Records::Record<T>) {
        Records::ReadFields(value, [&](std::string_view fieldName, const auto& field) {
            element.children.push_back(ToElement(fieldName, field));
        });
    } else if constexpr (Records::List<T>) {
        for (const auto& item : value) element.children.push_back(ToElement("Item", item));
    } else {
        element.text = Records::ScalarText(value);
    }
    return element;
}

template <typename T>
void ReadElement(const XmlElement& element, T& value) {
    if constexpr (Records::Record<T>) {
        value.Fields([&](std::string_view name, auto& field) {
            if (const XmlElement* child = element.Child(name)) ReadElement(*child, field);
        });
    } else if constexpr (Records::List<T>) {
        value.clear();
        for (const XmlElement& child : element.children) {
            typename T::value_type item{};
            ReadElement(child, item);
            value.push_back(std::move(item));
        }
    } else {
        value = Records::ParseScalar<T>(element.text);
    }
}

}  // namespace detail

/// False, with the old file left whole, when the record cannot be written. Throws when no file can be made at `path`.
template <typename T>
bool Serialize(const T& data, const std::filesystem::path& path) {
    XmlElement root;
    try {
        root = detail::ToElement(detail::RootName(typeid(T)), data);
    } catch (const std::exception&) {
        return false;
    }
    return detail::WriteDocument(root, path);
}

/// Nothing when the file is missing, is not XML, or holds another type.
template <typename T>
std::optional<T> Deserialize(const std::filesystem::path& path) {
    const std::optional<XmlElement> root = detail::ReadDocument(path);
    if (!root || root->name != detail::RootName(typeid(T))) return std::nullopt;
    try {
        T data{};
        detail::ReadElement(*root, data);
        return data;
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

}  // namespace tandril::XmlSerializer
