/*
 * Works out blending, wrapping, steps toward a goal and rotations on top of GLM. Nothing is kept
 * between calls, so the caller of SmoothDamp must hold the velocity and pass it in again at each
 * step. The angle functions build on Repeat, and LookRotation and AngleAxis on Normalized, which
 * gives zero instead of dividing by a vanishing length.
 */
#include "engine/math/math.h"

namespace tandril {
namespace {

template <typename Vector>
Vector UnitOrZero(Vector v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : Vector{0};
}

}  // namespace

Quat Lerp(Quat a, Quat b, float t) {
    t = Clamp01(t);
    // A quaternion and its negative are the same rotation; the flip picks the one on the shorter
    // arc.
    if (glm::dot(a, b) < 0) b = -b;
    return glm::normalize(a * (1 - t) + b * t);
}

Quat Slerp(Quat a, Quat b, float t) {
    return glm::normalize(glm::slerp(a, b, Clamp01(t)));
}

float InverseLerp(float a, float b, float value) {
    // The ends may also fall: from 10 to 0, a value of 2.5 gives -7.5 / -10 = 0.75.
    return a == b ? 0 : Clamp01((value - a) / (b - a));
}

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can carry a tiny negative value up to length itself, and a length of zero gives
    // NaN. Both fail this test and become 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float PingPong(float value, float length) {
    // With a length of 3, a value of 4 gives 3 - |4 - 3| = 2.
    return length - std::abs(Repeat(value, length * 2) - length);
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it is 340, which becomes
    // -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float MoveTowards(float current, float target, float maxStep) {
    if (std::abs(target - current) <= maxStep) return target;
    return target > current ? current + maxStep : current - maxStep;
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
    const float distance = glm::distance(current, target);
    if (distance == 0 || distance <= maxStep) return target;
    return current + (target - current) / distance * maxStep;
}

// Solves the spring exactly for a target at rest, so two short steps end where one long step does,
// apart from rounding.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-stiffness * deltaTime);
    const float offset = current - target;
    const float drift = (velocity + stiffness * offset) * deltaTime;
    velocity = (velocity - stiffness * drift) * decay;
    return target + (offset + drift) * decay;
}

Vec2 Normalized(Vec2 v) {
    return UnitOrZero(v);
}
Vec3 Normalized(Vec3 v) {
    return UnitOrZero(v);
}

Quat Euler(Vec3 degrees) {
    const Vec3 radians = degrees * kDegToRad;
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(glm::normalize(rotation));
    const Vec3 forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    Vec3 radians{std::atan2(-forward.y, level), 0, 0};
    if (level > 1e-4f) {
        radians.y = std::atan2(forward.x, forward.z);
        radians.z = std::atan2(axes[0].y, axes[1].y);
    } else {
        // Looking straight up or down, yaw and roll are the same turn; yaw takes all of it.
        radians.y = std::atan2(-axes[0].z, axes[0].x);
    }
    const Vec3 degrees = radians * kRadToDeg;
    // Pitch comes out of atan2 between -90 and 90, so 30 degrees upward is returned as 330.
    return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(degrees * kDegToRad, Normalized(axis));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == kZero) return kNoRotation;
    Vec3 x = Normalized(glm::cross(up, z));
    // An up that is zero or parallel to forward gives no x axis, so another axis, one that cannot
    // be parallel to z, takes its place.
    if (x == kZero) x = Normalized(glm::cross(std::abs(z.z) < 0.9f ? kForward : kUp, z));
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

}  // namespace tandril
