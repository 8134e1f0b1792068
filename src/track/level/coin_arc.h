#pragma once

#include <array>

#include "engine/math/math.h"
#include "track/level/enum_names.h"

namespace tandril {

class GameCoinManager;
class stCell;

// Lays coins along the path of a jump. The arc grows with the run speed, as the jump does.
struct CoinCurveGenerator {
    enum class JumpType { STANDARD, SPRING, RAMP };

    static inline float xPos = 0.0f;
    // The trims of the arc made last, as fractions of its length.
    static inline float curveStartOffset = 0.0f;
    static inline float curveEndOffset = 0.0f;

    // Spawns the coins of one arc and adds them to the cell.
    static void GenerateCurve(Vec3 Position, float length, stCell& cell, GameCoinManager& m_CoinManager, int minCoins,
                              int maxCoins, JumpType jumpType, bool fromCenter, float boostMult);
};

template <>
std::span<const std::string_view> NamesOf<CoinCurveGenerator::JumpType>();

// The geometry that the game's arcs and the editor's previews share.
namespace CoinArc {

inline constexpr float kLengthPerRunSpeed = 25.0f;
// No track holds as many; it keeps a mistyped number from exhausting memory.
inline constexpr int kMostCoins = 1000;

// The control points of a Bezier curve whose two inner points are raised above the straight line.
std::array<Vec3, 4> Arch(Vec3 start, Vec3 end, float firstRise, float secondRise);
std::array<Vec3, 4> ControlPoints(Vec3 position, float baseLength, CoinCurveGenerator::JumpType jumpType,
                                  bool fromCenter);

int CoinCount(float runSpeed, int minCoins, int maxCoins);
int LimitCount(double count);

// The gap between evenly spread coins, as a fraction of their span; 0 for a lone coin, which lies at the start.
float Step(int count);

}  // namespace CoinArc

}  // namespace tandril
