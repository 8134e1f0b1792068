#pragma once

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: x right, y up, z forward. Angles are degrees.
namespace tandril {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kLeft{-1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kDown{0, -1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Vec3 kBack{0, 0, -1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// Unlike std::clamp, an inverted range is allowed: the lower limit is tested first.
template <typename T>
constexpr T Clamp(T value, T low, T high) {
    return value < low ? low : (value > high ? high : value);
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

/// Every Lerp clamps t to 0..1.
constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * Clamp01(t);
}
/// The normalised linear blend, along the shorter arc.
Quat Lerp(Quat a, Quat b, float t);
Quat Slerp(Quat a, Quat b, float t);
/// Where value lies between a and b, clamped to 0..1.
float InverseLerp(float a, float b, float value);

/// Wraps value into [0, length).
float Repeat(float value, float length);
/// Runs from 0 to length and back again as value grows.
float PingPong(float value, float length);
/// The shorter turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);
float LerpAngle(float a, float b, float t);
float MoveTowards(float current, float target, float maxStep);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);
/// One step of a critically damped spring that reaches the target in about smoothTime seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

inline float SqrLength(Vec2 v) {
    return glm::dot(v, v);
}
inline float SqrLength(Vec3 v) {
    return glm::dot(v, v);
}
/// The unit vector, or zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);

/// Vectors closer than 0.00001 count as the same.
inline constexpr float kSameSqrDistance = 9.99999944e-11f;
inline bool NearlyEqual(Vec2 a, Vec2 b) {
    return SqrLength(a - b) < kSameSqrDistance;
}
inline bool NearlyEqual(Vec3 a, Vec3 b) {
    return SqrLength(a - b) < kSameSqrDistance;
}

/// Turns about z, then x, then y. Positive pitch looks down; positive yaw turns toward +x.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) {
    return Euler(Vec3{x, y, z});
}
/// The inverse of Euler, each angle in [0, 360).
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The rotation whose z axis points along forward.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

}  // namespace tandril
