/*
 * Plays the ways a player earns something, namely the prize wheel, the daily login, the timed
 * rewards, the free coins and the flight of a reward icon, through the running game. A test writes
 * the saved state first, calls Start, then alternates script text with checks on the game's
 * objects. Checks that restart the game come last, because nothing of it can be inspected in this
 * process afterwards.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/services/remote_config.h"
#include "engine/storage/calendar.h"
#include "engine/storage/preferences.h"
#include "menus/menu_manager.h"
#include "menus/widgets/reward_collection.h"
#include "progression/record/player_data.h"
#include "progression/reward_fixture.h"
#include "progression/rewards/more_games_free_coins.h"
#include "progression/rewards/prize_wheel.h"
#include "progression/rewards/timed_rewards.h"

namespace tandril {
namespace {

class WheelTest : public RewardTest {
protected:
    static TandrilHeroWheel& Wheel() { return *NMenuManager::Manager->m_MenuWheelSpin; }

    void StartWithPrizes(const std::string& prizes) {
        // The prizes go into a JSON string as they are, so they must hold no quotes or
        // backslashes. They are activated before Start, so that they are in force when the menu
        // comes up.
        RemoteConfig::Activate(JsonNode::Parse(fmt::format(R"({{"Wheel_Prizes": "{}"}})", prizes)));
        Start();
    }

    // The segment whose picture is highest, which is where the pointer is.
    static int SegmentAtPointer() {
        const auto& segments = Wheel().wheelSegments;
        const auto height = [](const auto& segment) { return segment->Child(0).Position().y; };
        return static_cast<int>(std::ranges::max_element(segments, {}, height) - segments.begin());
    }
};

TEST_F(WheelTest, ItStopsOnThePrizeThatItPays) {
    struct Payout {
        int coins, emblems, chests;
    };
    // Listed in the order of wheelRewards, which is also that of the segments.
    const Payout payouts[] = {{1600, 16, 1}, {0, 5, 0}, {500, 0, 0}, {0, 10, 0},
                              {100, 0, 0},   {0, 0, 1}, {0, 1, 0},   {1000, 0, 0}};
    Start();
    Run("press WheelButton\nwait 0.5");
    for (int segment = 0; segment < 8; ++segment) {
        SCOPED_TRACE(segment);
        // Each prize passed over adds one to the draw, so the chosen one must outweigh any draw of 0 to 99 plus
        // all of those; a chance of 100 would hand the jackpot over whenever the draw came near the top.
        for (int i = 0; i < 8; ++i) Wheel().wheelRewards[i].rewardChance = i == segment ? 200 : -1;
        const Payout before{PlayerData::Coins(), PlayerData::Gems(), Economy().extraChests};
        // Offers the free spin again without waiting out the cooldown between rounds.
        Economy().hasSpunWheel = false;
        Run("wait 0.1\npress freeSpinBtn");
        EXPECT_FALSE(CanPress("freeSpinBtn") || CanPress("adSpinBtn"));
        Run("wait 4.5");

        EXPECT_EQ(SegmentAtPointer(), segment);
        // The highest picture could still lean to one side, so it must also sit within 5 units of
        // the spinner's middle.
        EXPECT_NEAR(Wheel().wheelSegments[segment]->Child(0).Position().x, Wheel().spinner->Position().x, 5);
        ExpectBalance(before.coins + payouts[segment].coins, before.emblems + payouts[segment].emblems);
        EXPECT_EQ(Economy().extraChests, before.chests + payouts[segment].chests);
    }
    // The sums of the table: 1600 + 500 + 100 + 1000 coins and 16 + 5 + 10 + 1 emblems.
    ExpectKeptBalance(kCoins + 3200, kEmblems + 32);
}

TEST_F(WheelTest, AdvertsSpinItDuringTheCooldownAndTheFreeSpinComesBack) {
    // The cooldown must be unfinished when the menu opens and over by the last check, some 23
    // seconds of scripted waiting later (0.5 + 6.4 + 4.5 + 12).
    Preferences::SetFloat("WheelTimer", 1180);
    StartWithPrizes("{Yellow,Coins,70}");
    Run("press WheelButton\nwait 0.5");
    EXPECT_FALSE(CanPress("freeSpinBtn"));
    WatchVideo("adSpinBtn");
    Run("wait 4.5");
    ExpectBalance(kCoins + 70, kEmblems);
    Run("wait 12");
    EXPECT_TRUE(CanPress("freeSpinBtn"));
}

TEST_F(WheelTest, BadGroupsAreSkippedAndTheOthersKeepTheirSegments) {
    StartWithPrizes("{Yellow,Coins}{Orange,Emblems,x}{Red,Chest,1}{Purple,Coins,-5}{Pink,Gold,7}");
    const auto& prizes = Wheel().wheelRewards;
    ASSERT_EQ(prizes.size(), 2u);
    // {Red,Chest,1} is the third group, so it keeps segment 2 although it is the first prize to
    // survive.
    EXPECT_EQ(prizes[0].wheelSegment, Wheel().wheelSegments[2]);
    EXPECT_EQ(prizes[1].rewardColour, TandrilHeroWheel::WheelColours::Orange);
    EXPECT_EQ(prizes[1].rewardType, TandrilHeroWheel::Rewards::Coins);
}

TEST_F(WheelTest, TheDefaultPrizesServeWhenNoneIsLeft) {
    StartWithPrizes("{nothing}");
    EXPECT_EQ(Wheel().wheelRewards.size(), 8u);
}

class DailyLoginTest : public RewardTest {
protected:
    void ClaimDay(int day) {
        // Written before Start, and already past on 4 March 2030, the day on which these tests
        // play, so that a reward is due.
        PlayerData::SetNextRewardDeadline("25/02/2030 23:59:59");
        PlayerData::SetCurrentDay(day);
        Start("MenuDailyLogin");
        // Days count from 0 in the record and from 1 on screen: ClaimDay(6) looks for Day7Caption.
        EXPECT_EQ(Label(fmt::format("Day{}Caption", day + 1)), "TODAY");
        Run("press claimButton");
    }
};

TEST_F(DailyLoginTest, AnAdvertDoublesTheLastDayAndTheWeekStartsOver) {
    ClaimDay(6);
    WatchVideo("doubleButton");
    Run("until MenuMain2 3");
    EXPECT_EQ(PlayerData::CurrentDay(), 0);
    EXPECT_EQ(PlayerData::GetRewardCollected(6), 1);
    EXPECT_EQ(PlayerData::NextRewardDeadline(), "04/03/2030 23:59:59");
    ExpectKeptBalance(kCoins, kEmblems + 30);
}

TEST_F(DailyLoginTest, ADoubledChestIsStillOneChest) {
    ClaimDay(3);
    WatchVideo("doubleButton");
    Run("until MenuMain2 3");
    EXPECT_EQ(Economy().extraChests, 1);
}

TEST_F(DailyLoginTest, TheBackKeyDuringTheFlightDoesNotEarnASecondDay) {
    ClaimDay(0);
    // The escape lands while the reward is still flying, and the second claim must find nothing to
    // give: one day and 250 coins in all.
    Run("press collectButton\nkey escape\nwait 0.3\npress claimButton");
    EXPECT_FALSE(CanPress("collectButton"));
    Run("until MenuMain2 3");
    EXPECT_EQ(PlayerData::CurrentDay(), 1);
    ExpectKeptBalance(kCoins + 250, kEmblems);
}

class TimedRewardsTest : public RewardTest {
protected:
    static MKTimedRewards& Ladder() { return *MKTimedRewards::Instance; }

    void StartAtRung(int rung, float seconds, const char* lastPlayed) {
        Save({{"CurrentReward", rung}});
        Preferences::SetFloat("TimedRewardsTimer", seconds);
        Preferences::SetFloat("TimedRewardsResetTimer", 0);
        Preferences::SetString("TimeOfLastCheckReward", lastPlayed);
        Preferences::SetString("TimeOfLastResetCheckReward", lastPlayed);
        Start();
    }
};

TEST_F(TimedRewardsTest, OnlyRunningCountsAndARungGoesOnFromTheLastLaunch) {
    StartAtRung(1, 119, "04/03/2030 09:00:00");
    // The menu's waiting adds nothing to the 119 seconds, and a second or so of running completes
    // the rung.
    EXPECT_EQ(Ladder().timer, 119);
    Run("press TapToPlay\nwait 1.5");
    EXPECT_EQ(Ladder().currentReward, 2);
    // Two from the rung and one from the run's display.
    EXPECT_EQ(PlayerData::Gems(), kEmblems + 3);
}

TEST_F(TimedRewardsTest, ANewDayStartsTheLadderOver) {
    StartAtRung(2, 30, "03/03/2030 23:00:00");
    EXPECT_EQ(Ladder().currentReward, 0);
    EXPECT_EQ(Ladder().timer, 0);
}

TEST_F(TimedRewardsTest, TimeAwayCountsTowardTheReset) {
    // The reset timer was saved as 0, so it is the time since lastPlayed that brings the reset
    // within the 20 seconds waited.
    StartAtRung(3, 0, "04/03/2030 08:00:20");
    EXPECT_TRUE(Ladder().IsLadderDone());
    Run("wait 20");
    EXPECT_EQ(Ladder().currentReward, 0);
    EXPECT_FALSE(Ladder().timedRewards[0].given);
}

using FreeCoinsTest = RewardTest;

TEST_F(FreeCoinsTest, OneClaimLocksTheButtonForEightHours) {
    Start();
    Run("press MoreGames\nwait 0.5\npress button\npress back\npress MoreGames\nwait 0.3");
    EXPECT_FALSE(CanPress("button"));
    Run("wait 1");
    // Cut before the seconds, which depend on how long the script has waited.
    EXPECT_EQ(Label("timerText").substr(0, 6), "07:59:");
    EXPECT_FALSE(Scenes::FindFirst<MoreGamesFreeCoins>()->coinAnim.rewardAnimationObject->Object().ActiveSelf());
    ExpectBalance(kCoins + 200, kEmblems);

    Calendar::Advance(TimeSpan::FromHours(8));
    Run("wait 0.1\npress button\nwait 1");
    ExpectKeptBalance(kCoins + 400, kEmblems);
}

using RewardFlightTest = RewardTest;

TEST_F(RewardFlightTest, ItBendsAwayFromTheLineAndLandsOnItsTarget) {
    Start();
    SceneObject& icon = SceneObject::Create("Icon");
    auto& flight = icon.Add<RewardCollection>();
    flight.endPosition = {0, 400};
    flight.endSize = Vec2(0.25f);
    flight.curveStrength = 100;
    int landings = 0;
    flight.onExit.Subscribe([&landings] { ++landings; });
    flight.PerformAnimation();

    Run("wait 0.5");
    // The straight line from the icon's start to the target has x at 0, so the 50 here is all
    // bend, half of curveStrength.
    EXPECT_NEAR(icon.Position().x, 50, 1);
    EXPECT_EQ(landings, 0);
    Run("wait 0.6");
    EXPECT_EQ(icon.Position(), Vec3(0, 400, 0));
    EXPECT_EQ(icon.LocalScale().x, 0.25f);
    EXPECT_EQ(landings, 1);
}

}  // namespace
}  // namespace tandril
