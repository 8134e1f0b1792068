#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/records/record_json.h"

/// Arrays of records as the document {"Items": [...]}, or in the batch forms as a bare array.
namespace tandril::JsonHelper {

template <typename T>
struct Wrapper {
    std::vector<T> Items;

    void Fields(auto&& visit) { visit("Items", Items); }
};

/// Nothing, and no message, when the text cannot be read.
template <typename T>
std::optional<std::vector<T>> FromJson(std::string_view json) {
    try {
        return Records::FromJson<Wrapper<T>>(json).Items;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

/// Throws when the text cannot be read.
template <typename T>
std::vector<T> FromJsonBatch(std::string_view jsonString) {
    return Records::FromJson<std::vector<T>>(jsonString);
}

template <typename T>
std::string ToJson(const std::vector<T>& array, bool prettyprint = false) {
    return Records::ToJson(Wrapper<T>{array}, prettyprint);
}

template <typename T>
std::string ToJsonBatch(const std::vector<T>& list) {
    return Records::ToJson(list);
}

}  // namespace tandril::JsonHelper

/// Reads the publisher's catalogues, {"slots": [...]}.
namespace tandril::Moskel::JsonHelper {

template <typename T>
struct Wrapper {
    std::vector<T> slots;

    void Fields(auto&& visit) { visit("slots", slots); }
};

/// Throws when the text cannot be read.
template <typename T>
std::vector<T> FromJson(std::string_view json) {
    return Records::FromJson<Wrapper<T>>(json).slots;
}

}  // namespace tandril::Moskel::JsonHelper

namespace tandril::Moskel::Extensions {

/// Lets a bare list be written as a record.
template <typename T>
struct ListWrapper {
    std::vector<T> list;

    void Fields(auto&& visit) { visit("list", list); }
};

}  // namespace tandril::Moskel::Extensions
