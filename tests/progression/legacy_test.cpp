/*
 * Exercises parts that the tests have to build themselves: token counters, collectables, sales,
 * the monthly event, a turning wheel and the emblem picture. `Part` makes a component on a scene
 * object of its own, and the test then wires the references that the component needs. Most tests
 * start the game first, so that waiting gives the components their frames, and move the calendar
 * by hand where hours or days must pass. The token test needs no running game.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/storage/calendar.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "progression/legacy/collectable.h"
#include "progression/legacy/notice_popups.h"
#include "progression/legacy/sales.h"
#include "progression/legacy/weighted_rewards.h"
#include "progression/record/player_data.h"
#include "progression/reward_fixture.h"
#include "progression/rewards/prize_wheel.h"
#include "progression/rewards/reward_hooks.h"
#include "progression/rewards/timed_rewards.h"

namespace tandril {
namespace {

template <typename T>
T& Part() {
    // The component belongs to the new scene object, so the reference returned here does not own
    // it.
    return SceneObject::Create("Part").Add<T>();
}

TEST(TokenCounters, AFullCounterIsNeverDrawn) {
    ZerovToken zerov;
    SantaToken santa;
    TokenRewards likely(zerov, 3), unlikely(santa, 1);
    WeightedInterface* const rewards[] = {&unlikely, &likely};
    const auto drawsOfLikely = [&] {
        int count = 0;
        // The draw is recognised by its address, and the comparison adds 1 or 0.
        for (int i = 0; i < 1000; ++i) count += &GetRandomFromWeightedList::GetRandomItem(rewards) == &likely;
        return count;
    };

    zerov.SetCurrentTokens(1);
    // Weights of 3 and 1 should give 750 of 1000 draws. The standard deviation is about 14, so a
    // margin of 60 hardly ever fails by chance.
    EXPECT_NEAR(drawsOfLikely(), 750, 60);
    // The second token fills the counter, which takes its reward out of the draw whatever its
    // weight.
    zerov.SetCurrentTokens(2);
    EXPECT_EQ(drawsOfLikely(), 0);
    EXPECT_EQ(PlayerData::GetIntSecure("ZerovTokens"), 2);
}

using UnplacedPartsTest = RewardTest;

TEST_F(UnplacedPartsTest, ACollectableFillsWithTimeAndPaysOncePerPress) {
    Start();
    auto& row = Part<MKCollectableUI>();
    row.Collect = Part<ui::Button>();
    row.RunsToDo = Part<ui::Label>();
    row.AmountNeeded = SceneObject::Create("AmountNeeded");
    row.CollectableRun = std::make_shared<MKCollectableRun>();
    MKCollectableRun& run = *row.CollectableRun;
    run.RunsToDo = 10;
    run.RunsPerUpdate = 5;
    run.Reward = 40;
    run.Init();
    // Two updates of 5 make the 10 runs. The first 61 seconds bring one, the next 30 are too few,
    // and 31 more bring the second.
    for (const auto& [seconds, ready] : {std::pair{61, false}, {30, false}, {31, true}}) {
        Calendar::Advance(TimeSpan::FromSeconds(seconds));
        run.CheckUpdate();
        EXPECT_EQ(run.ReadyToCollect, ready);
    }

    // The row is refreshed twice on purpose: if each refresh added another handler to the button,
    // one press would pay 80 coins and not 40.
    row.UpdateInfo();
    row.UpdateInfo();
    row.Collect->onClick.Raise();
    EXPECT_EQ(row.RunsToDo->Text(), "0/10 Runs");
    ExpectBalance(kCoins + 40, kEmblems);
}

TEST_F(UnplacedPartsTest, SalesFollowOneAnotherAndAnEmptyListHasNone) {
    Start();
    auto& sales = Part<SalesSystem>();
    SaleCurrency& sale = sales.SaleCurrencies.emplace_back();
    sale.Days = 1, sale.Hours = 2, sale.Minutes = 3, sale.Seconds = 4;
    sale.CalculateTimeInSeconds();
    // 86400 + 7200 + 180 + 4 seconds.
    EXPECT_EQ(sale.Timer, 93784);
    Run("wait 0.5");
    // Half a second after the start, a fraction over three seconds is left in the last place. Ten
    // characters cut that fraction off.
    EXPECT_EQ(sales.CurrencySaleTimeLeftInspector.substr(0, 10), "1.02:03:03");
    EXPECT_FALSE(sales.CurrentSaleCharacter);

    // Two days outlast the sale of about 26 hours. An end more than a day ahead shows that the
    // only sale in the list has begun again.
    Calendar::Advance(TimeSpan::FromDays(2));
    Run("wait 0.5");
    EXPECT_GT(sales.CurrencyEndTime, Calendar::Now().AddDays(1));
}

TEST_F(UnplacedPartsTest, TheMonthlyEventCountsToTheEndOfTheMonth) {
    Start();
    // At ten past midnight, 30 days, 23 hours and 50 minutes are left. The hours are rounded up to
    // 24 and not carried into the days.
    Calendar::Set({2030, 3, 1, 0, 10, 0});
    auto& event = Part<MonthlyEventMenu>();
    event.TopEntryBttn = event.BotEntryBttn = Part<ui::Button>();
    event.PopupTimerText = Part<ui::Label>();
    Run("wait 0.1");
    EXPECT_EQ(event.PopupTimerText->Text(), "30d 24h");
}

TEST_F(UnplacedPartsTest, TheDecorativeWheelTurnsOnlyWhileItShows) {
    Start();
    SceneObject& wheel = SceneObject::Create("Wheel");
    Part<SpinWheel>().wheel = wheel;
    Run("wait 1");
    // The wheel turns about 30 degrees in the second it shows. Had it gone on while inactive, it
    // would stand near 60.
    wheel.SetActive(false);
    Run("wait 1");
    EXPECT_NEAR(wheel.LocalEulerAngles().y, 30, 1);
}

TEST_F(UnplacedPartsTest, TheEmblemPictureFollowsTheRung) {
    Start();
    auto& picture = Part<GemsAnim>();
    for (auto* gems : {&picture.gem1x, &picture.gems2x, &picture.gems3x, &picture.gems4x})
        *gems = SceneObject::Create("Gems");
    // All three rungs show the second picture. Going through them in turn on one component also
    // checks that no other picture is left on.
    for (int rung : {2, 0, 5}) {
        MKTimedRewards::Instance->currentReward = rung;
        picture.EnableGems();
        EXPECT_TRUE(picture.gems2x->ActiveSelf());
        EXPECT_FALSE(picture.gem1x->ActiveSelf() || picture.gems3x->ActiveSelf() || picture.gems4x->ActiveSelf());
    }
}

}  // namespace
}  // namespace tandril
