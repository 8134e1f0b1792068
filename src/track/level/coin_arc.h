#pragma once

#include "engine/math/math.h"
#include "track/level/enum_names.h"

#include <array>

namespace tandril {

class GameCoinManager;
class stCell;

// Lays coins along the path of a jump. The arc grows with the run speed, as the
// jump does.
struct CoinCurveGenerator {
  enum class JumpType { STANDARD, SPRING, RAMP };

  // The trims of the arc made last, as fractions of its length.
  static inline float curveStartOffset = 0.0f;
  static inline float curveEndOffset = 0.0f;

  // Spawns the coins of one arc and adds them to the cell.
  static void GenerateCurve(Vec3 Position, float length, stCell &cell,
                            GameCoinManager &m_CoinManager, int minCoins,
                            int maxCoins, JumpType jumpType, bool fromCenter,
                            float boostMult);
};

template <>
std::span<const std::string_view> NamesOf<CoinCurveGenerator::JumpType>();

// The geometry that the game's arcs and the editor's previews share.
namespace CoinArc {

inline constexpr float kLengthPerRunSpeed = 25.0f;

std::array<Vec3, 4> ControlPoints(Vec3 position, float baseLength,
                                  CoinCurveGenerator::JumpType jumpType,
                                  bool fromCenter);

// Never negative.
int CoinCount(float runSpeed, int minCoins, int maxCoins);

// The gap between evenly spread coins, as a fraction of their span; 0 for a
// lone coin, which lies at the start.
float Step(int count);

} // namespace CoinArc

} // namespace tandril
