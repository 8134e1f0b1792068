/*
 * Waits for the rival to join the run and checks its arrival, its bombs, its way round obstacles
 * and its fall. It arrives only after about a minute of play, so each test first runs the frames
 * up to that moment and then lays a track or watches the bombs. The rival's place is given in the
 * same track coordinates as the hero's, so the two can be compared directly.
 */
#include "engine/scene/time.h"
#include "menus/menu_manager.h"
#include "player/rival/ai_chase.h"
#include "player/rival/ai_controller.h"
#include "player/rival/ai_movement.h"
#include "player/run_fixture.h"
#include "track/world/run_controller.h"

namespace tandril {
namespace {

using enum HLObstacleType;

// The rival runs, dodges and drops its bombs through the same frame loop as the hero, so it is met at every pace.
class RivalTest : public AtPace<RunTest> {
protected:
    static AIChase& Rival() { return *AIChase::instance; }
    static Vec3 RivalAt() { return Rival().AIObject->Position() - InWorld(kZero); }
    static bool IsOut() { return GameData::aiEnabled; }
    // Only active bombs count, so one that has gone off or been put away no longer does, even
    // while it is in the list.
    static int BombsOut() {
        return static_cast<int>(std::ranges::count_if(Rival().bombList, &SceneObject::ActiveSelf));
    }

    float WaitForRival() {
        const double start = Time::Now();
        // The limit of 70 seconds is above the expected arrival at about 62 seconds of the run.
        EXPECT_TRUE(driver->WaitUntil(IsOut, 70));
        return static_cast<float>(Time::Now() - start);
    }
};

TEST_P(RivalTest, ArrivesAfterAMinuteDropsBombsAndLeavesInEveryRun) {
    // The second pass goes through the pause menu into a new run, so the minute must be counted
    // afresh.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        // The run began a second ago.
        EXPECT_NEAR(WaitForRival() + 1, 62, 1.2f);
        driver->Swipe("left");
        EXPECT_NEAR(RivalAt().z - Where().z, 16.985f, 0.01f);
        EXPECT_NEAR(Rival().previousPlayerPos.z, Rival().AIPosition.z, 0.5f) << "no sweep from where it was made";

        int bombs = 0;
        const double start = Time::Now();
        // The comma first records the most bombs seen so far and then tests whether the rival has
        // gone, as they are all put away by then.
        driver->WaitUntil([&] { return bombs = std::max(bombs, BombsOut()), !IsOut(); }, 25);
        const double stay = Time::Now() - start;
        EXPECT_THAT(stay, testing::AllOf(testing::Gt(10), testing::Lt(21)));
        // The number follows from the length of the stay: 12 seconds give two bombs, 18 seconds
        // three.
        EXPECT_EQ(bombs, stay < 15.5 ? 2 : 3);
        EXPECT_EQ(BombsOut(), 0);
        driver->Wait(3.1f);
        EXPECT_FALSE(Rival().AIObject->ActiveSelf());

        NMenuManager::Manager->DisplayPauseMenu();
        Run("wait 0.5\npress HomeButton\nwait 0.5");
        StartRunFromMenu(GetParam().speed);
    }
}

TEST_P(RivalTest, ItsBombCanBeJumpedAndOtherwiseKills) {
    WaitForRival();
    // The count is of bombs lying out at once, so waiting for two relies on the jumped one still
    // being there. The rival's place at that moment stands for the bomb's.
    const auto nextBomb = [&](int count) {
        EXPECT_TRUE(driver->WaitUntil([&] { return BombsOut() == count; }, 6));
        return RivalAt().z;
    };
    const float first = nextBomb(1);
    SwipeBefore(first, 0.35f, "up");
    EXPECT_TRUE(RunTo(first + 10));
    EXPECT_FALSE(RunTo(nextBomb(2) + 2));

    driver->WaitForScreen("MenuResurrection", 2);
    driver->Wait(1.1f);
    EXPECT_FALSE(Rival().AIObject->ActiveSelf());
    EXPECT_EQ(BombsOut(), 1) << "the one that went off is gone";
}

TEST_P(RivalTest, GoesRoundWallsAndJumpsHurdles) {
    WaitForRival();
    // The hero runs into the same walls and must survive them for the rival to be watched.
    csDrossel::Instance->IsInvincible = true;
    const auto rivalAt = [&](float z) {
        driver->WaitUntil([&] { return RivalAt().z >= z; }, 5);
        return RivalAt();
    };

    Lay({{AVOID2, 0, 15}, {AVOID2, -1, 35}});
    EXPECT_EQ(rivalAt(15.5f).x, -kLane) << "the left wins a tie";
    EXPECT_EQ(rivalAt(35).x, 0);

    // Hidden in the middle of a swipe, the driver must not stay waiting for it to end.
    AIController::Instance->AISingleSwipe(Swipe::SwipeDirection::Down);
    AIController::Instance->Object().SetActive(false);
    AIController::Instance->Object().SetActive(true);
    // With walls on both sides the hurdle in the middle is the only way through, so the rival has
    // to jump and stay in its lane.
    Lay({{AVOID2, -1, 15}, {JUMP1, 0, 15}, {AVOID2, 1, 15}});
    EXPECT_GT(rivalAt(15).y, 0.7f);
    EXPECT_EQ(RivalAt().x, 0);
}

TEST_P(RivalTest, FallsAtOneSpeedWhateverTheFrameRate) {
    WaitForRival();
    driver->Wait(0.5f);
    Rival().OnSwipeReceived(nullptr, Swipe::SwipeDirection::Up);
    const AIMovement& movement = *Rival().AIMovement;
    ASSERT_TRUE(driver->WaitUntil([&] { return !movement.IsRising(); }, 1));
    const float top = movement.m_PlayerJumpHeight;
    const double start = Time::Now();
    // The time is read from the clock, not taken as 0.2, because the wait ends on a whole frame.
    driver->Wait(0.2f);
    const float speed = (top - movement.m_PlayerJumpHeight) / static_cast<float>(Time::Now() - start);
    EXPECT_NEAR(speed, 4.92f, 0.01f) << "as it has always fallen at 60 frames a second";
}

INSTANTIATE_TEST_SUITE_P(, RivalTest, EveryPace(), PaceName);

}  // namespace
}  // namespace tandril
