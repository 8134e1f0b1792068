#pragma once

#include "engine/storage/json.h"
#include "foundation/records/record.h"

namespace tandril::Records {

template <typename T>
JsonNode ToNode(const T& value) {
    if constexpr (Record<T>) {
        JsonNode object = JsonNode::Object();
        ReadFields(value, [&](std::string_view name, const auto& field) { object.Set(name, ToNode(field)); });
        return object;
    } else if constexpr (List<T>) {
        JsonNode array = JsonNode::Array();
        for (const auto& element : value) array.Add(ToNode(element));
        return array;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<int>(value);
    } else {
        return value;
    }
}

/// What is absent or null keeps the value it has. Throws when the node is of another shape than the value.
template <typename T>
void ReadNode(const JsonNode& node, T& value) {
    if (!node.Exists() || node.Type() == JsonNode::Kind::Null) return;
    if (node.IsObject() != Record<T> || node.IsArray() != List<T>) {
        throw JsonError("The JSON value \"" + node.Key() + "\" is not of the expected kind");
    }
    if constexpr (Record<T>) {
        value.Fields([&](std::string_view name, auto& field) { ReadNode(node[name], field); });
    } else if constexpr (List<T>) {
        value.clear();
        for (const JsonNode& child : node) {
            typename T::value_type element{};
            ReadNode(child, element);
            value.push_back(std::move(element));
        }
    } else {
        value = ParseScalar<T>(node.Text());
    }
}

template <typename T>
std::string ToJson(const T& value, bool indented = false) {
    return ToNode(value).ToJson(indented);
}

/// Throws when the text is not JSON or does not describe a T.
template <typename T>
T FromJson(std::string_view json) {
    T value{};
    ReadNode(JsonNode::Parse(json), value);
    return value;
}

}  // namespace tandril::Records
