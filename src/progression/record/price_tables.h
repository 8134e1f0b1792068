/*
 * Constants alone, with no state or functions: prices, lengths and distances that callers index by
 * upgrade level. The price tables hold seven entries and the length and distance tables eleven, so
 * an index that is valid for a length can run past the end of a price table.
 */
#pragma once

#include <array>

// Prices, durations and distances by upgrade level. They belong to the player record, though no screen sells upgrades.
namespace tandril::PlayerData {

inline constexpr std::array MagnetPrices{1000, 2000, 4000, 10000, 25000, 50000, 75000};
inline constexpr std::array DoubleJumpPrices{500, 1000, 2000, 5000, 15000, 30000, 45000};
inline constexpr std::array ScoreDoublerPrices{750, 1500, 3000, 7500, 20000, 40000, 60000};
// Takes its value from the table above, so a change to the score doubler's prices moves the
// glider's as well.
inline constexpr auto GliderPrices = ScoreDoublerPrices;

inline constexpr int ResurrectionPrice = 2000;
inline constexpr int SuperBoostPrice = 2500;
inline constexpr int MysteryCardPrice = 500;
inline constexpr int HelmetPrice = 500;
inline constexpr int DeathRockePrice = 2500;

inline constexpr bool hadFreeDailySpin = false;
inline constexpr std::array DailyRewards{200, 500, 1000, 1500, -5};

// The element type is spelled out, because deduction would make an int array of these whole
// numbers and would reject the mixed lists below.
inline constexpr std::array<float, 11> TimeSlowLengths{5, 6, 7, 8, 10, 12, 14, 16, 18, 20, 22};
inline constexpr std::array<float, 11> CoinMultiplierLengths{5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16};
inline constexpr std::array<float, 11> DoubleJumpLengths{10, 11.5f, 13.5f, 16, 19, 22.5f, 26.5f, 32, 14, 15, 16};
inline constexpr auto ScoreDoublerLengths = DoubleJumpLengths;
inline constexpr std::array<float, 11> MagnetLengths{8, 9, 10.5f, 12.5f, 15, 18, 21.5f, 25.5f, 14, 15, 16};

inline constexpr std::array SprintDistances{100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100};
inline constexpr auto InvincibilityDistances = SprintDistances;
inline constexpr auto TripleValueDistances = SprintDistances;
inline constexpr int BoostDistance = 1000;
inline constexpr int SuperBoostDistance = 2500;

}  // namespace tandril::PlayerData
