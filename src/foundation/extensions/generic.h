#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/scene_object.h"
#include "foundation/logging/editor_debug.h"
#include "foundation/records/record_json.h"

/// Odds and ends for objects, enumerations and time.
namespace tandril::BVUtils::Generic {

enum class UpdateMode { Normal, AnimatePhysics, UnscaledTime };

/// "01h02m03s"; whole days are dropped.
std::string SecondsToTimeFormat(double seconds);
/// Sets the direct children only.
void SetLayer(SceneObject& transform, int layer);
/// At the end of the frame.
void DestroyChildren(SceneObject* transform);
constexpr int Platform() {
    return 0;
}
/// Undoes the escaping of slashes in an address taken from JSON text.
std::string FixURL(std::string_view url);
float GetDT(UpdateMode updateMode);

namespace detail {

inline constexpr int kLowestEnumValue = -16;
inline constexpr int kEnumValueCount = 144;

/// The compiler spells a value without a name as a cast, "(Colour)7".
template <auto Value>
constexpr bool HasName() {
    constexpr std::string_view kSignature = __PRETTY_FUNCTION__;
    const char beforeNumber = kSignature[kSignature.find_last_not_of("-0123456789]")];
    return beforeNumber != ')';
}

template <typename T, int... Offsets>
std::vector<T> NamedValues(std::integer_sequence<int, Offsets...>) {
    constexpr bool kNamed[] = {HasName<static_cast<T>(kLowestEnumValue + Offsets)>()...};
    std::vector<T> values;
    for (int offset = 0; offset < kEnumValueCount; ++offset) {
        if (kNamed[offset]) values.push_back(static_cast<T>(kLowestEnumValue + offset));
    }
    return values;
}

}  // namespace detail

/// The members of an `enum class` whose values lie from -16 to 127, in ascending order.
template <typename T>
std::vector<T> GetEnumValues() {
    return detail::NamedValues<T>(std::make_integer_sequence<int, detail::kEnumValueCount>());
}

/// Looks the component up only while `member` is empty.
template <typename T>
T* GetComponentOfType(const Component& item, Ref<T>& member) {
    if (!member) member = item.Object().Get<T>();
    return member;
}

template <Records::Record T>
void PrintObject(const T& object) {
    EditorDebug::Log("Contents of type {0}:\n", TypeName(typeid(T)));
    Records::ReadFields(object, [](std::string_view name, const auto& field) {
        EditorDebug::Log("{0}: {1}", name, Records::ToJson(field));
    });
}

}  // namespace tandril::BVUtils::Generic
