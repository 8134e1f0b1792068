/*
 * Checks the stored player record and the achievement table by calling them directly, without
 * starting the game. The tests write through a setter or straight into the store and then read
 * back through the record, which shows the defaults, the tamper check, the limits and the counting
 * rules. They count on starting from an empty record, and those about pacing set the calendar
 * themselves.
 */
#include <gtest/gtest.h>

#include "engine/storage/calendar.h"
#include "engine/storage/preferences.h"
#include "foundation/utility/utility.h"
#include "progression/record/achievements.h"
#include "progression/record/player_data.h"

namespace tandril {
namespace {

const Achievements& Row(int index) {
    // Rows are found by their place in the list, so reordering the table changes what these tests
    // look at.
    return Achievements::AchievementList()[index];
}

TEST(PlayerRecord, ANewPlayerHasCoinsHelmetsAndVibration) {
    EXPECT_EQ(PlayerData::Coins(), 200);
    EXPECT_EQ(PlayerData::Helmet(), 6);
    EXPECT_EQ(PlayerData::Gems(), 0);
    EXPECT_EQ(PlayerData::Sensitivity(), 0.5f);
    EXPECT_TRUE(PlayerData::VibrationsAllowed());
    EXPECT_FALSE(PlayerData::CompletedTutorial());
}

TEST(PlayerRecord, EditedEmblemsReadAsNoneUntilWrittenAgain) {
    PlayerData::SetGems(37);
    EXPECT_EQ(PlayerData::Gems(), 37);
    // This writes past the setter, under the scrambled key. The value no longer agrees with what
    // `SetGems` stored along with it, so it reads as 0 until the setter is used again.
    Preferences::SetInt(BVUtility::ScrambleStringFlip("GemValue"), 99);
    EXPECT_EQ(PlayerData::Gems(), 0);
    PlayerData::SetGems(99);
    EXPECT_EQ(PlayerData::Gems(), 99);
}

TEST(PlayerRecord, ScoresAreStoredWholeAndNeverWrapAround) {
    PlayerData::SetBestScore(1234.9f);
    EXPECT_EQ(Preferences::GetInt("BestScore"), 1234);
    // This is beyond the largest 32-bit integer, 2147483647. A wrapped value would come back
    // negative.
    PlayerData::SetTotalScore(3e9f);
    EXPECT_GT(PlayerData::TotalScore(), 2e9f);
}

TEST(PlayerRecord, AKindIsCountedOnceAlsoAcrossLaunches) {
    // The first two lines imitate an earlier launch that already counted the helmet. Using it
    // again counts for this launch only.
    PlayerData::SetBoolSecure("HelmetUsed", true);
    PlayerData::SetIntSecure("NumDiffConsumablesUsed", 1);
    PlayerData::SetHelmetUsed(true);
    EXPECT_EQ(PlayerData::LocalNumDiffConsumablesUsed(), 1);

    // The repeated `true` must not count again, and the `false` must not take the use back. The
    // lasting count goes from 1 to 2.
    for (bool value : {true, true, false}) PlayerData::SetSuperBoostUsed(value);
    EXPECT_TRUE(PlayerData::SuperBoostUsed());
    EXPECT_EQ(PlayerData::NumDiffConsumablesUsed(), 2);
    EXPECT_EQ(PlayerData::LocalNumDiffConsumablesUsed(), 2);
    EXPECT_EQ(PlayerData::NumDiffPowerupsUsed(), 0);
}

TEST(PlayerRecord, PacesGemVideosAndFriendUpdatesByTheClock) {
    Calendar::Set({2030, 3, 4});
    PlayerData::GemVideoWatched();
    EXPECT_TRUE(PlayerData::TimeForFriendUpdate());
    // The first question was answered with yes and starts the pause, so ten seconds later the
    // answer is no.
    Calendar::Advance(TimeSpan::FromSeconds(10));
    EXPECT_FALSE(PlayerData::TimeForFriendUpdate());
    Calendar::Set({2030, 3, 5});
    EXPECT_TRUE(PlayerData::TimeForFriendUpdate());
    // Exactly 24 hours after the video is still too early; one second more is enough.
    EXPECT_FALSE(PlayerData::CanShowGemVideo());
    Calendar::Advance(TimeSpan::FromSeconds(1));
    EXPECT_TRUE(PlayerData::CanShowGemVideo());
}

TEST(AchievementTable, ACompletedRowIsStoredAtOnceAndOutlastsTheEndOfTheRun) {
    // The points pass the goal of 500000. The completed row is stored at its goal, while row 2
    // goes on counting to 600000.
    Achievements::AddProgressToAchievements(AchievementType::ScorePoints, 600000);
    EXPECT_TRUE(PlayerData::GetBoolSecure("CompletedAchieveThe Best There Is"));
    EXPECT_EQ(PlayerData::GetIntSecure("AchievThe Best There Is"), 500000);
    EXPECT_EQ(Row(2).Progress(), 600000);

    Achievements::AddProgressToAchievements(AchievementType::SpendCoins, 40000);
    // The reset clears row 2, which counts within one run. The completed row 1 and the coins spent
    // in row 6 stay.
    Achievements::ResetOneRunAchievements();
    EXPECT_EQ(Row(1).Progress(), 500000);
    EXPECT_EQ(Row(2).Progress(), 0);
    EXPECT_EQ(Row(6).Progress(), 40000);
}

TEST(AchievementTable, ExactCoinsMustMatch) {
    // 435 is one coin more than row 8 asks for, and going past the number must not complete it.
    Achievements::AddExactProgressToAchievements(AchievementType::CollectExactCoins, 435);
    EXPECT_FALSE(Row(7).isComplete || Row(8).isComplete);
    Achievements::AddExactProgressToAchievements(AchievementType::CollectExactCoins, 434);
    EXPECT_FALSE(Row(7).isComplete);
    EXPECT_TRUE(Row(8).isComplete);
}

TEST(AchievementTable, ProgressGoesOnFromTheLastLaunch) {
    // The earlier progress is stored before the table is used here, so one more crash must make 42
    // and not 1.
    PlayerData::SetIntSecure("AchievCrash Test Dummy", 41);
    Achievements::AddProgressToAchievements(AchievementType::Crash, 1);
    Achievements::SaveAll();
    EXPECT_EQ(PlayerData::GetIntSecure("AchievCrash Test Dummy"), 42);
}

}  // namespace
}  // namespace tandril
