/*
 * Blends values along an easing curve, raises clamped fractions to a power and tosses a coin.
 */
#include "foundation/extensions/maths.h"

#include <cmath>

#include "engine/math/random.h"

namespace tandril::BVUtils::BVMaths {

float SmootherStep(float a, float b, float t, int count) {
    for (int pass = std::max(count, 1); pass > 0; --pass) t = SmootherStep(t);
    return a + (b - a) * t;
}

Vec3 SmootherStep(Vec3 a, Vec3 b, float t, int count) {
    // Running the scalar overload from 0 to 1 yields the eased fraction, which then scales all
    // three components alike.
    return a + (b - a) * SmootherStep(0, 1, t, count);
}

float PowerClamp(float t, float power) {
    return std::pow(Clamp01(t), power);
}

float PowerClampMinus1(float t, float power) {
    return 1 - Clamp01(PowerClamp(t, power));
}

bool RandomFiftyFifty() {
    // The draw is 0 or 1, as the upper bound is exclusive.
    return Random::Range(0, 2) == 0;
}

}  // namespace tandril::BVUtils::BVMaths
