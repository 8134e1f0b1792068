/*
 * Checks how the run state in GameData takes from the saved record and feeds the achievements.
 */
#include "track/world/game_data.h"

#include <gtest/gtest.h>

#include "progression/record/achievements.h"
#include "progression/record/player_data.h"

namespace tandril {
namespace {

// A missing achievement gives NAN, which equals nothing, so the caller's EXPECT_EQ fails.
float ProgressOf(AchievementType type) {
    const auto all = Achievements::AchievementList();
    const auto found = std::ranges::find(all, type, &Achievements::m_Type);
    return found == all.end() ? NAN : found->Progress();
}

TEST(RunState, OnlyAFallingBalanceCountsAsSpending) {
    // The fall from 500 to 400 counts as 100 spent; the rise to 450 takes nothing back.
    GameData::SetCoinsToSpend(500);
    GameData::SetCoinsToSpend(400);
    GameData::SetCoinsToSpend(450);
    EXPECT_EQ(ProgressOf(AchievementType::SpendCoins), 100);
}

TEST(RunState, AResetTakesUpTheSavedRecord) {
    PlayerData::SetHelmet(2);
    PlayerData::SetCoinDoubler(1);
    GameData::CoinsCollectedOnRun = 99;
    GameConstants::MinSpeed = 0.4f;
    GameData::ResetData();
    EXPECT_FALSE(PlayerData::HelmetUsed());
    EXPECT_EQ(GameData::PlayerSpawnSpeed, 0.4f);

    GameData::CoinMultiplier = 2;
    // 3 coins, times multiplier 2, times 2 for the doubler, make 12, which also shows that the
    // reset dropped the 99.
    GameData::AddCoinsToRun(3);
    EXPECT_EQ(GameData::CoinsCollectedOnRun, 12);

    PlayerData::SetHelmet(1);
    GameData::ResetData();
    EXPECT_TRUE(PlayerData::HelmetUsed());
}

}  // namespace
}  // namespace tandril
