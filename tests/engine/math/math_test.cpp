/*
 * Pins down the conventions for angles and random ranges with values worked out by hand.
 */
#include "engine/math/math.h"

#include <gtest/gtest.h>

#include "engine/math/random.h"

namespace tandril {
namespace {

TEST(Math, EulerAnglesAreLeftHandedAndAppliedZThenXThenY) {
    const struct {
        Vec3 angles, from, to;
    } cases[] = {
        {{90, 0, 0}, kForward, kDown}, {{0, 90, 0}, kForward, kRight},  {{0, 0, 90}, kRight, kUp},
        {{90, 90, 0}, kUp, kRight},    {{90, 0, 90}, kRight, kForward},
    };
    // The cases with two angles fix the order: for (90, 90, 0), X takes up to forward and Y then
    // takes forward to right.
    for (const auto& [angles, from, to] : cases) EXPECT_LT(glm::distance(Euler(angles) * from, to), 1e-5f);

    // At a pitch of 90, yaw and roll turn about the same axis; the roll is expected back as 0.
    for (const Vec3& angles : {Vec3{6.45f, 272.5f, 0}, Vec3{340, 10, 200}, Vec3{90, 30, 0}}) {
        EXPECT_LT(glm::distance(EulerAngles(Euler(angles)), angles), 0.05f);
    }
    EXPECT_LT(glm::distance(EulerAngles(LookRotation({1, -1, 0})), Vec3(45, 90, 0)), 0.01f);
    // Goes the short way, 20 degrees up from 350, and does not wrap the result to 0.
    EXPECT_FLOAT_EQ(LerpAngle(350, 10, 0.5f), 360);
}

TEST(Random, WholeNumberRangesLeaveOutTheirUpperEnd) {
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(Random::Range(-1, 2));
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
    EXPECT_EQ(Random::Range(0, 0), 0);
}

}  // namespace
}  // namespace tandril
