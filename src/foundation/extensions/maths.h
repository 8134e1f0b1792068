#pragma once

#include "engine/math/math.h"

/// Easing curves and absolute values.
namespace tandril::BVUtils::BVMaths {

/// For any vector, of integers or floats.
template <glm::length_t Size, typename T>
glm::vec<Size, T> Abs(glm::vec<Size, T> vector) {
    return glm::abs(vector);
}

/// Not clamped.
constexpr float SmootherStep(float t) {
    return t * t * t * (t * (6 * t - 15) + 10);
}
/// `t` passes through the curve `count` times, and at least once.
float SmootherStep(float a, float b, float t, int count = 1);
Vec3 SmootherStep(Vec3 a, Vec3 b, float t, int count = 1);

float PowerClamp(float t, float power);
float PowerClampMinus1(float t, float power);
bool RandomFiftyFifty();

}  // namespace tandril::BVUtils::BVMaths
