/*
 * Works out where the coins along a jump lie and spawns them into a cell. GenerateCurve takes the
 * arc's shape from the jump type, its control points from ControlPoints and its number of coins
 * from the run speed, then samples the Bezier curve at even steps. The CoinArc functions keep no
 * state. GenerateCurve does leave its trims in the shared curve offsets, which the next arc
 * replaces.
 */
#include "track/level/coin_arc.h"

#include "engine/host/application.h"
#include "foundation/utility/utility.h"
#include "track/world/cell.h"
#include "track/world/coin_manager.h"
#include "track/world/game_data.h"

namespace tandril {

namespace {

// A test may start the game again in this process, which begins as a new process does.
[[maybe_unused]] const bool restoredAtReset =
    (Application::RestoreAtReset(CoinCurveGenerator::xPos, CoinCurveGenerator::curveStartOffset,
                                 CoinCurveGenerator::curveEndOffset),
     true);

}  // namespace

namespace {

struct ArcShape {
    float lengthFactor;
    float height;
    // The hero is off the ground before the first coin of a high arc and after its last.
    float startTrim;
    float endTrim;
};

const ArcShape& ShapeOf(CoinCurveGenerator::JumpType jumpType) {
    using C = GameConstants;
    // Rows follow the order of JumpType, so a new type needs a row in the same place; at() throws
    // for a value without one.
    static constexpr std::array<ArcShape, 3> kShapes{{
        {C::CoinCurveLengthJump, C::CoinCurveHeightJump, 0.0f, 0.0f},
        {C::CoinCurveLengthSpring, C::CoinCurveHeightSpring, C::CoinCurveOffsetStartSpring,
         C::CoinCurveOffsetEndSpring},
        {C::CoinCurveLengthRamp, C::CoinCurveHeightRamp, C::CoinCurveOffsetStartRamp, C::CoinCurveOffsetEndRamp},
    }};
    return kShapes.at(static_cast<std::size_t>(jumpType));
}

}  // namespace

// The curve does not reach its inner points: with level ends and both rises 4, its top is about 3
// above the line.
std::array<Vec3, 4> CoinArc::Arch(Vec3 start, Vec3 end, float firstRise, float secondRise) {
    const Vec3 span = end - start;
    return {start, start + span * 0.33f + kUp * firstRise, start + span * 0.66f + kUp * secondRise, end};
}

std::array<Vec3, 4> CoinArc::ControlPoints(Vec3 position, float baseLength, CoinCurveGenerator::JumpType jumpType,
                                           bool fromCenter) {
    const ArcShape& shape = ShapeOf(jumpType);
    const Vec3 span = kForward * (baseLength * shape.lengthFactor);
    // From the center, the arc begins half its span earlier, which puts position under its middle.
    const Vec3 start = fromCenter ? position - span * 0.5f : position;
    return Arch(start, start + span, shape.height, shape.height);
}

// For 6 to 12 coins, MinSpeed gives 6 + trunc(0.6) = 6 and MaxSpeed 6 + trunc(6.6) = 12. The head
// start makes the top reachable, but maxCoins is no cap: 10 to 30 gives 32 at MaxSpeed.
int CoinArc::CoinCount(float runSpeed, int minCoins, int maxCoins) {
    constexpr float kHeadStart = 0.1f;
    const float speedRange = GameConstants::MaxSpeed - GameConstants::MinSpeed;
    const float progress = speedRange != 0.0f ? (runSpeed - GameConstants::MinSpeed) / speedRange : 0.0f;
    const float extra = (progress + kHeadStart) * (static_cast<float>(maxCoins) - static_cast<float>(minCoins));
    return LimitCount(minCoins + static_cast<double>(std::trunc(extra)));
}

// Limited while still a double, because converting a value outside int's range is undefined. NaN
// fails the comparison and gives 0.
int CoinArc::LimitCount(double count) {
    return count > 0 ? static_cast<int>(std::min<double>(count, kMostCoins)) : 0;
}

float CoinArc::Step(int count) {
    return count > 1 ? 1.0f / static_cast<float>(count - 1) : 0.0f;
}

void CoinCurveGenerator::GenerateCurve(Vec3 Position, float length, stCell& cell, GameCoinManager& m_CoinManager,
                                       int minCoins, int maxCoins, JumpType jumpType, bool fromCenter,
                                       float boostMult) {
    curveStartOffset = ShapeOf(jumpType).startTrim;
    curveEndOffset = ShapeOf(jumpType).endTrim;

    const auto points = CoinArc::ControlPoints(Position, length, jumpType, fromCenter);
    // Dividing by boostMult counts the coins as for the unboosted speed.
    const int count = CoinArc::CoinCount(GameData::PlayerRunSpeed / boostMult, minCoins, maxCoins);
    // With trims 0.1 and 0.2, eight coins lie 0.7 / 7 = 0.1 apart, from 0.1 to 0.8 along the
    // curve.
    const float spacing = (1.0f - (curveStartOffset + curveEndOffset)) * CoinArc::Step(count);
    for (int i = 0; i < count; ++i) {
        Coin& coin = m_CoinManager.SpawnCoin(BVUtility::Bezier(points, spacing * i + curveStartOffset));
        coin.FromCurve = true;
        cell.m_Coins.push_back(coin);
    }
}

}  // namespace tandril
