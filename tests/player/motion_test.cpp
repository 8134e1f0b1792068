/*
 * Drives the hero with swipes and keys on a prepared track and measures the resulting motion in
 * positions, speeds and seconds of game time. The basic moves run at 30, 60 and 120 frames a
 * second, because their height and duration must hardly depend on the step. The later tests take
 * one run each through stumbling, pace, the tutorial, the camera, a restart, debug keys and the
 * move back to the origin, and the last plays a run for each of several top speeds. They start a
 * run first and then change the shared static game state, since starting a run lays a track and
 * sets the pace itself.
 */
#include <cmath>

#include <fmt/format.h>

#include "engine/animation/clip_player.h"
#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/services/remote_config.h"
#include "menus/menu_manager.h"
#include "player/animation/player_animation.h"
#include "player/run_fixture.h"
#include "player/shortcut_manager.h"
#include "progression/record/achievements.h"
#include "progression/record/player_data.h"
#include "track/level/segment_manager.h"
#include "track/world/run_controller.h"

namespace tandril {
namespace {

// The parameter is the frame rate, and SetUp starts the run with it, so a test body begins with
// the hero already running.
class MotionTest : public RunTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override { StartRun(GetParam()); }
    float FrameTime() const { return 1.0f / static_cast<float>(GetParam()); }

    // From the start of the swipe's frame until the condition holds.
    float TimeSwipe(std::string_view direction, const std::function<bool()>& isDone) {
        const double start = Time::Now();
        driver->Swipe(direction);
        // If the condition does not hold within five seconds the test fails here, but the time is
        // still returned and compared.
        EXPECT_TRUE(driver->WaitUntil(isDone, 5));
        return static_cast<float>(Time::Now() - start);
    }

    static bool IsPlaying(std::string_view clip) { return Hero().playerAnim->playerAnim->IsPlaying(clip); }
};

TEST_P(MotionTest, AJumpHasItsHeightAndItsTimeInTheAir) {
    float peak = 0;
    const float airTime = TimeSwipe("up", [&] {
        // The condition also records the peak, so it sees the height at each check. It would hold
        // at once on the ground, so the measurement relies on the swipe having lifted the hero
        // before the first check.
        peak = std::max(peak, Where().y);
        return Where().y < 0.001f;
    });
    // Shorter steps come nearer to the exact parabola, which peaks at 1.69.
    EXPECT_NEAR(peak, GetParam() > 60 ? 1.73f : 1.76f, 0.01f);
    // The tolerance of 0.04 leaves room for one frame at 30 a second, which is 0.033.
    EXPECT_NEAR(airTime, 0.87f, 0.04f);
    EXPECT_NEAR(Achievements::AchievementList()[Achievements::kAirTimeIndex].Progress(), 0.85f, 0.1f);
    driver->Wait(0.8f);
    EXPECT_TRUE(IsPlaying(PlayerAnimation::RUN));
}

TEST_P(MotionTest, ALaneChangeStartsInTheFrameOfItsSwipeAndTakesFourUnitsOfTrack) {
    driver->Swipe("left");
    // No wait comes between the swipe and this check, so the sideways motion must show right after
    // the swipe's own frame.
    EXPECT_LT(Where().x, 0);

    for (const auto& [speed, seconds] : {std::pair{kLowestSpeed, 0.25f}, {kHighestSpeed, 0.125f}}) {
        Lay({}, speed);
        // Four units in 0.25 seconds are 16 units a second, and in 0.125 seconds 32, so the change
        // takes the same stretch of track at both speeds. One frame of tolerance covers the check
        // coming only at the end of a frame.
        EXPECT_NEAR(TimeSwipe("right", [] { return Where().x > kLane - 0.001f; }), seconds, FrameTime());
    }
}

TEST_P(MotionTest, ASlideLastsItsTimeAndPullsTheHeroOutOfTheAir) {
    EXPECT_NEAR(TimeSwipe("down", [] { return !Movement().IsSliding(); }), 0.92f, 0.05f);

    driver->Swipe("up");
    driver->Wait(0.4f);
    // The velocity 0.4 seconds into the jump is the mark: if the second swipe up started a new
    // jump, the velocity would rise above it instead of falling further.
    const float velocity = Movement().m_PlayerJumpVelocity;
    driver->Swipe("up");
    EXPECT_LT(Movement().m_PlayerJumpVelocity, velocity) << "there is no second jump in the air";
    // 0.04 seconds is little more than one frame at 30 a second, so the swipe down must bring the
    // hero to the ground almost at once, and the slide follows there.
    EXPECT_LE(TimeSwipe("down", [] { return Where().y < 0.001f; }), 0.04f);
    EXPECT_TRUE(IsPlaying(PlayerAnimation::SLIDE));
}

// The prefix is empty and each instance is named after its value, such as 30.
INSTANTIATE_TEST_SUITE_P(, MotionTest, testing::Values(30, 60, 120), testing::PrintToStringParamName());

TEST_F(RunTest, ASwipeAgainstTheEdgeStumblesAndSlowsTheHero) {
    StartRun();
    // The hero starts in the left lane, so a swipe to the left has no lane to go to.
    Lay({}, kLowestSpeed, -1);
    const float start = Where().z;
    driver->Swipe("left");
    EXPECT_NEAR(Movement().m_TargetTilt, -kLane, 0.001f);
    driver->WaitUntil([] { return Hero().m_Stumble == 0; }, 1);
    // The stumble costs speed, not a stop: half a second at the normal speed divided by 1.3 covers
    // about 77 percent of the usual distance.
    EXPECT_NEAR(Where().z - start, 0.5f * UnitsPerSecond() / 1.3f, 0.4f);
    EXPECT_EQ(Where().x, -kLane);
}

TEST_F(RunTest, SpeedScoreAndDistanceGrowWithTheRun) {
    StartRun();
    // Starting the run stretched the speed ramp to ten million seconds to hold the pace. A ramp of
    // 20 seconds, begun again from zero, is half done after 10 seconds and past its end after 25,
    // where the speed must stay at the highest.
    GameConstants::TimeTillMaxSpeed = 20;
    Hero().timeRunning = 0;
    driver->Wait(10);
    EXPECT_NEAR(GameData::PlayerRunSpeed, 0.6f, 0.001f);
    EXPECT_EQ(GameData::DistanceThisRun, 125);
    driver->Wait(15);
    EXPECT_EQ(GameData::PlayerRunSpeed, kHighestSpeed);

    // Tripling the multiplier turns 80 points a second into 81.7, so it acts on a small part of
    // the score and not on the whole.
    for (const auto& [multiplier, perSecond] : {std::pair{1, 80.0f}, {3, 81.7f}}) {
        GameData::SetScoreMultiplier(multiplier);
        GameData::ScoreThisRun = 0;
        driver->Wait(1);
        EXPECT_NEAR(GameData::ScoreThisRun, perSecond, 0.01f);
    }
}

TEST_F(RunTest, TheTutorialAllowsOnlyTheSwipeThatItAsksFor) {
    // The test goes through the menu by itself, because StartRun would lay an empty track over the
    // tutorial's.
    OpenMainMenu();
    PlayerData::SetCompletedTutorial(false);
    NMenuManager::Manager->PlayGame();
    driver->Wait(2.5f);
    const std::vector<std::string_view> prompts{"left", "right", "up", "down"};
    for (int section = 0; section < std::ssize(prompts); ++section) {
        const Vec3 before = Where();
        // The three wrong swipes come first and must leave the section, lane, height and slide as
        // they were; then the right one is made, with 1.2 seconds to reach the next section.
        for (const std::string_view other : prompts) {
            if (other != prompts[section]) driver->Swipe(other);
        }
        EXPECT_EQ(GameData::tutorialSection, section);
        // Taking Vec2 drops z, which goes on growing while the hero runs.
        EXPECT_EQ(Vec2(Where()), Vec2(before));
        EXPECT_FALSE(Movement().IsSliding());
        driver->Swipe(prompts[section]);
        driver->Wait(1.2f);
    }
    EXPECT_EQ(GameData::PlayerRunSpeed, kLowestSpeed);

    ASSERT_TRUE(driver->WaitUntil(PlayerData::CompletedTutorial, 4)) << "the enemy stands in the hero's way";
    EXPECT_EQ(CountEvents("Tutorial_Steps"), 5);
    EXPECT_FALSE(csDrossel::Instance->IsInvincible);
    driver->Swipe("right");
    EXPECT_GT(Where().x, 0);
}

TEST_F(RunTest, TheCameraKeepsTheWholeHeroAndAllLanesInView) {
    StartRun();
    const auto inView = [](Vec3 point) {
        // Points are given in track coordinates, with zero at the start line, and are moved into
        // the world before the camera projects them.
        const Vec2 onScreen = Camera::Main()->WorldToScreenPoint(InWorld(point));
        return Rect{0, 0, Screen::Size().x, Screen::Size().y}.Contains(onScreen);
    };
    const auto check = [&] {
        // The points are the feet, 0.3 to either side, and the head at 1.1. A failed ASSERT leaves
        // only this lambda, so the run itself goes on.
        for (const Vec3& corner : {Vec3{-0.3f, 0, 0}, {0.3f, 0, 0}, {0, 1.1f, 0}}) {
            ASSERT_TRUE(inView(Where() + corner))
                << "the hero at " << Where().x << ", " << Where().y << ", " << Where().z;
        }
        for (const float x : {-kLane, kLane}) ASSERT_TRUE(inView({x, 0, Where().z + 10}));
    };
    Lay({MakeTile({{HLObstacleType::RAMP4, 1, 20}}), MakeTile({{HLObstacleType::SPRING_PLATFORM, 1, 20}})},
        kLowestSpeed, 0, 35);
    // The swipes take the hero to the left lane, back to the middle and then to the right one,
    // where the ramp and the spring stand. Five legs of 8 units from -35 end near 5, ahead of the
    // ramp at 20.
    for (const std::string_view swipe : {"left", "up", "right", "down", "right"}) {
        driver->Swipe(swipe);
        RunTo(Where().z + 8, check);
    }
    EXPECT_TRUE(RunTo(90, check));
}

TEST_F(RunTest, ANewRunDoesNotSweepFromWhereTheLastOneEnded) {
    StartRun(10);
    NMenuManager::Manager->DisplayPauseMenu();
    Run("wait 0.5\npress HomeButton\nwait 0.5");
    NMenuManager::Manager->PlayGame();
    // No frame has run since PlayGame, so the points from which the next step is measured must
    // already be reset by it.
    EXPECT_EQ(Hero().previousPlayerPos, kZero);
    EXPECT_EQ(Hero().m_PreviousPositionForCoinCalc.z, GameConstants::StartPosZ);
}

TEST_F(RunTest, TheDebugKeysSetThePaceProtectAndKill) {
    StartRun();
    SceneObject::Create("Shortcuts").Add<ShortcutManager>().shortcuts = {
        {"Slow", Key::F6, ShortcutType::TimeScale, 0.25f},
        {"Fast", Key::F6, ShortcutType::TimeScale, 2},
        {"Protect", Key::F7, ShortcutType::Invincibility},
        {"Die", Key::F8, ShortcutType::InstaDeath},
    };
    driver->PressKey(Key::F6);
    EXPECT_EQ(Time::Scale(), 2) << "both run, in their order";
    // The key toggles: the first press lets the hero run through the wall at zero, and the second
    // makes the same wall deadly again.
    for (const bool invincible : {true, false}) {
        driver->PressKey(Key::F7);
        Lay({{HLObstacleType::AVOID2}});
        EXPECT_EQ(RunTo(5), invincible);
    }
    // Laying a track revives the hero whom the last wall killed, so the death checked below comes
    // from the key.
    Lay({});
    driver->PressKey(Key::F8);
    EXPECT_TRUE(IsDead());
}

// With the old sample points, one slow frame would sweep the whole track that lies between the two places.
TEST_F(RunTest, TheMoveBackToTheOriginCrossesNothingOnTheWay) {
    StartRun(10);
    Lay({MakeTile({}), MakeTile({{HLObstacleType::AVOID1, 0, 30}})}, kLowestSpeed, 0, 20);
    // The cells and the hero are shifted by the same offset, which puts the hero at 24995 and
    // leaves the distance to the wall unchanged.
    const Vec3 farAway = kForward * (24995 - Hero().Position.z);
    for (const CellPtr& cell : csDrossel::Instance->m_cells) cell->MoveTo(cell->CellPosition + farAway);
    Hero().MoveWithTrack(farAway);

    ASSERT_TRUE(driver->WaitUntil([] { return Hero().Position.z < 100; }, 1));
    EXPECT_NEAR(Hero().previousPlayerPos.z, Hero().Position.z, 1);
    EXPECT_NEAR(Camera::Main()->Object().Position().z, Hero().Position.z, 8);
    // The wall stands one cell and 30 units past the start line, so an early death would mean that
    // the hero had hit it during the move back.
    EXPECT_FALSE(driver->WaitUntil(IsDead, 4));
    EXPECT_TRUE(driver->WaitUntil(IsDead, 2)) << "the wall came along";
}

// Cells are added only in a frame that ends with the hero past the middle of one, and what stands on them takes part
// only after the hero's next step; a hero that passed a whole cell in a frame would outrun the track and run through
// what stands on the new cells. So at any top speed that the tuning takes, boosting through the longest frame, it meets
// them.
TEST_F(RunTest, AtTheTopSpeedThatTheTuningTakesTheHeroStillMeetsWhatStandsOnNewCells) {
    for (const std::string_view remote : {"4.9", "9", "24.9"}) {
        SCOPED_TRACE(remote);
        // The frame rate is the inverse of the longest step that the clock allows, so the hero
        // covers as much track in a frame as it can.
        StartRun(static_cast<int>(std::lround(1 / Time::kMaxDelta)));
        RemoteConfig::Activate(JsonNode::Parse(fmt::format(R"({{"Max_Speed":{}}})", remote)));
        GameConstants::MaxSpeed = static_cast<float>(RemoteConfig::GetDouble("Max_Speed"));
        // This must follow the change of MaxSpeed, which Lay uses to place the speed on the ramp.
        // It also fills the segment lists with empty segments, which the row below then replaces.
        Lay({}, GameConstants::MaxSpeed);
        const auto row = std::make_shared<HLSegment>();
        // Buses in all three lanes leave no gap, so a hero who survives must have passed a cell
        // before its obstacles took part.
        row->Definitions = {
            MakeTile({{HLObstacleType::BUSLONG4, -1}, {HLObstacleType::BUSLONG4, 0}, {HLObstacleType::BUSLONG4, 1}})};
        HLSegmentManager::Segments = {};
        HLSegmentManager::Segments.InnerCitySegments = {row};
        HLSegmentManager::HasSortedLists = false;
        // A boost of its own, without the invisibility that comes with one, so that a hit still counts.
        GameData::IsBoosting = true;
        // 100 seconds outlast the 5 of the wait, so the boost cannot run out before the hit.
        GameData::BoostingTimeRemaining = 100;
        Hero().boostMult = GamePlayer::kBoostFactor;

        EXPECT_TRUE(driver->WaitUntil(IsDead, 5));
        // The boost is static state, so it is ended before the next speed starts a game of its
        // own.
        GameData::IsBoosting = false;
        Quit();
    }
}

}  // namespace
}  // namespace tandril
