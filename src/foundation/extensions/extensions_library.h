#pragma once

#include <cmath>
#include <concepts>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/math.h"

namespace tandril {

class Body;
class Component;
class SceneObject;

/// The publisher's small helpers for vectors, ranges, lists, layer masks and objects.
namespace Moskel::Extensions::ExtensionsLibrary {

template <typename T>
concept Vector = std::same_as<T, Vec2> || std::same_as<T, Vec3>;

/// Also true for NaN.
inline bool IsZero(float value) {
    return value == 0 || std::isnan(value);
}
bool IsZero(Vector auto v) {
    return SqrLength(v) < 1e-10f;
}
template <Vector V>
bool IsEqual(V a, V b) {
    return IsZero(a - b);
}
template <Vector V>
bool IsLowerThan(V first, V second) {
    return SqrLength(first) < SqrLength(second);
}
template <Vector V>
bool IsHigherThan(V first, V second) {
    return SqrLength(first) > SqrLength(second);
}
/// With a margin of 1 % on the squared length.
bool IsExceeding(Vector auto v, float magnitude) {
    return SqrLength(v) > magnitude * magnitude * 1.01f;
}
bool IsNaN(Vector auto v) {
    return glm::any(glm::isnan(v));
}

inline Vec2 xy(Vec3 v) {
    return {v.x, v.y};
}
inline Vec2 yz(Vec3 v) {
    return {v.y, v.z};
}
inline Vec2 xz(Vec3 v) {
    return {v.x, v.z};
}
inline Vec3 OnlyX(Vec3 v) {
    return {v.x, 0, 0};
}
inline Vec3 OnlyY(Vec3 v) {
    return {0, v.y, 0};
}
inline Vec3 OnlyZ(Vec3 v) {
    return {0, 0, v.z};
}
inline Vec3 OnlyXZ(Vec3 v) {
    return {v.x, 0, v.z};
}
inline Vec2 WithX(Vec2 v, float x) {
    return {x, v.y};
}
inline Vec2 WithY(Vec2 v, float y) {
    return {v.x, y};
}
inline Vec3 WithX(Vec3 v, float x) {
    return {x, v.y, v.z};
}
inline Vec3 WithY(Vec3 v, float y) {
    return {v.x, y, v.z};
}
Vec3 WithZ(Vector auto v, float z) {
    return {v.x, v.y, z};
}
inline Color WithA(Color colour, float a) {
    return colour.WithAlpha(a);
}

inline float Pow(float f, float power) {
    return std::pow(f, power);
}
inline float Dot(Vec3 a, Vec3 b) {
    return glm::dot(a, b);
}
inline Vec3 Cross(Vec3 a, Vec3 b) {
    return glm::cross(a, b);
}
/// The direction of `vector` along the surface that has that normal.
Vec3 Tangent(Vec3 vector, Vec3 normal);
Vec3 ProjectPointOnPlane(Vec3 point, Vec3 planeOrigin, Vec3 planeNormal);
/// Ties go to the even neighbour.
float Round(float f, int places);
/// One frame's step toward `target`, the shorter way round. The caller keeps `derivative` between frames.
Quat SmoothDamp(Quat rotation, Quat target, Vec4& derivative, float time);

/// `chance` is a percentage.
bool RandomChance(float chance);
// The ends are neither between nor outside.
inline bool IsBetween(float value, float min, float max) {
    return min < value && value < max;
}
inline bool IsBetween(float value, Vec2 range) {
    return IsBetween(value, range.x, range.y);
}
inline bool IsOutside(float value, float min, float max) {
    return value < min || value > max;
}
inline bool IsOutside(float value, Vec2 range) {
    return IsOutside(value, range.x, range.y);
}

/// Throws std::out_of_range, and changes nothing, when either index is outside the list.
template <typename T>
void Move(std::vector<T>& list, int oldIndex, int newIndex) {
    const int count = static_cast<int>(list.size());
    if (oldIndex < 0 || oldIndex >= count || newIndex < 0 || newIndex >= count) {
        throw std::out_of_range("Move: an index lies outside the list");
    }
    T item = std::move(list[oldIndex]);
    list.erase(list.begin() + oldIndex);
    list.insert(list.begin() + newIndex, std::move(item));
}

/// Adds to the horizontal speed and replaces the vertical one.
void ApplyImpulse(Body& body, float impulse, Vec3 direction);
void ApplyUpwardImpulse(Body& body, float impulse);

/// Takes the layer "Ignore Raycast" out of the mask, and tells its number.
void SetLayerMask(int& mask, int& ignoreLayer);
constexpr bool Contains(int mask, int layer) {
    return layer >= 0 && layer < 32 && (mask >> layer & 1) != 0;
}

void ResetTransform(SceneObject& transform);
/// At once, not at the end of the frame.
void DestroyChildren(SceneObject& transform);
/// Logs an error and quits when the component is missing.
void CheckComponent(const Component* component, std::string_view typeName, std::string_view objectName);
void Quit();

}  // namespace Moskel::Extensions::ExtensionsLibrary
}  // namespace tandril
