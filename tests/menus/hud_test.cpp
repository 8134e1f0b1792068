/*
 * Covers what the player sees during a run and while it is paused: score and rival, kill count,
 * powerup bars, timed rewards, game speed and the resume countdown. Tests write straight into the
 * game's shared state, let a frame or more pass, and then read labels or the HUD's own fields. The
 * pause tests also follow the time scale and the render resolution, both of which depend on
 * whether the run is in progress. The last test uses PauseController alone, without a started
 * game.
 */
#include "menus/run/hud.h"

#include "engine/render/rendering.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "menus/menu_fixture.h"
#include "menus/run/pause_controller.h"
#include "progression/rewards/timed_rewards.h"

namespace tandril {
namespace {

using testing::ElementsAre;
using PauseTest = MenuTest;

class HudTest : public MenuTest {
protected:
    static MenuPlay& Hud() { return *Menus().m_MenuPlay; }
};

TEST_F(HudTest, PassingARivalStoresTheScoreAndNamesTheNext) {
    StartRun();
    const auto& ranks = MultiplayerManager::Instance->ranks;
    // A score equal to the second rank already counts as passing it, so the next rival is the
    // first.
    GameData::ScoreThisRun = ranks[1].score;
    Run("wait 0.02");
    EXPECT_GE(PlayerData::BestScore(), ranks[1].score);
    EXPECT_EQ(Hud().rank, ranks[0]);

    GameData::ScoreThisRun = 1'234'000;
    // The last digits are left out because the score may grow during the frame.
    Run("wait 0.02\nexpect labels lacks ScoreToChase\nexpect labels.ScoreText has 1,234,0");
}

TEST_F(HudTest, TheKillThatEarnsAChestShowsTheFullCount) {
    // One kill short of a chest: the next shows 30/30 and not 0/30, and the one after starts again
    // at 1/30.
    Preferences::SetInt("EnemyKills", 29);
    Start();
    Run("press TapToPlay\nexpect labels.enemyKillsText == 29/30");
    for (const char* expected : {"30/30", "1/30"}) {
        ResourceManager::Manager->AddEnemyKill();
        Hud().UpdateBadguyKills(false);
        EXPECT_EQ(Hud().enemyKillsText->Text(), expected);
    }
}

TEST_F(HudTest, EachPowerupKeepsOneBarThatStandsStillInDeath) {
    StartRun();
    const PowerupFill& magnet = Hud().PowerupFills[0];
    Hud().ActivatePowerup(PowerUpType::Magnet, 2);
    Hud().ActivatePowerup(PowerUpType::Shield, 30);
    Run("wait 1");
    EXPECT_NEAR(magnet.PowerupFillImage->fillAmount, 0.5f, 0.01f);
    // Half of the 2 seconds has gone. Activating the magnet again refills its own bar, so with the
    // shield there are still two active and not three.
    Hud().ActivatePowerup(PowerUpType::Magnet, 2);
    EXPECT_EQ(PowerupFill::ActivePowerups.size(), 2u);
    Hud().DeactivatePowerup(PowerUpType::Shield);
    EXPECT_THAT(PowerupFill::ActivePowerups, ElementsAre(&magnet));

    Hud().ActivatePowerup(PowerUpType::CoinMultiplier, 30);
    CrashAndDecline();
    // No time has passed in the run since the magnet was refilled, so 0 means that the bar did not
    // move during the crash and the decline.
    EXPECT_EQ(magnet.curTime, 0);
    WaitForTally();
    Run("press playButton");
    for (const PowerupFill& slot : Hud().PowerupFills) EXPECT_FALSE(slot.Active || slot.Holder->ActiveSelf());
}

TEST_F(HudTest, RepeatedEarlyDeathsSlowTheGameToAFloor) {
    StartRun();
    GamePlayer::m_GamePlayer->timesDiedEarly = 7;
    Hud().Show();
    EXPECT_NEAR(Time::Scale(), 0.967f, 1e-4f);
    // Each Show takes off about 0.033. After 21 of them the scale would be near 0.31 without a
    // floor; it stops near 0.82. At 6 early deaths the next Show restores full speed.
    for (int i = 0; i < 20; ++i) Hud().Show();
    EXPECT_NEAR(Time::Scale(), 0.82f, 0.02f);
    GamePlayer::m_GamePlayer->timesDiedEarly = 6;
    Hud().Show();
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(HudTest, ATimedRewardAddsAnEmblemToItsOwnPrize) {
    StartRun();
    MKTimedRewards& ladder = *MKTimedRewards::Instance;
    // A ladder of one step makes the sums plain: 90 - 24.5 leaves 65.5 seconds, shown as 01:05. At
    // 90 the prize of 2 plus one emblem gives 3, and the label turns to a wait of just under four
    // hours.
    ladder.timedRewards = {{.reward = MKTimedRewards::RewardType::Gems, .amount = 2, .time = 90}};
    ladder.timer = 24.5f;
    Run("wait 0.02\nexpect labels.timerText == 01:05");
    ladder.timer = 90;
    Run("wait 0.1\nexpect Gems == 3\nexpect labels.timerText == 03:59:59");
}

TEST_F(HudTest, TheFirstLaserComesWithItsTipsAndSpendsACharge) {
    PlayerData::SetLasers(1);
    Start();
    // Set between Start and Play, so that the run begins in this section.
    GameData::tutorialSection = TutorialSection::kFirstLaser;
    Play();
    EXPECT_TRUE(Hud().taptip->ActiveInHierarchy());
    Run("expect tutorialSection == 11\nexpect controls lacks invisibility\npress lazers\nexpect controls lacks lazers");
    EXPECT_EQ(PlayerData::Lasers(), 0);
}

TEST_F(PauseTest, TheCountdownKeepsTheRunFrozenAndCannotBePausedAgain) {
    StartRun();
    Run("key escape\nexpect labels.nextChestText == Chest Available!");
    const float score = GameData::ScoreThisRun;
    // The first escape here starts the countdown; the second, and leaving the app, must neither
    // restart it nor open the pause screen again. After about 2.1 seconds the label is at 1 and
    // the game still stands.
    Run(R"(key escape
           expect labels.ResumeCountdownLabel == 3
           key escape
           background
           wait 0.1
           foreground
           wait 2
           expect labels.ResumeCountdownLabel == 1
           expect GameState == Pause)");
    EXPECT_THAT(Stack(), ElementsAre("MenuMain2", "MenuPlay"));
    // An exact match shows that not one frame of the run was played during the countdown.
    EXPECT_EQ(GameData::ScoreThisRun, score);
    Run("wait 0.4\nexpect GameState == Playing\nexpect controls has PauseButton");
}

TEST_F(PauseTest, LeavingTheAppPausesAndHomeCountsAnEndedRun) {
    Preferences::SetInt("ChestsReceived", 1);
    StartRun();
    Run("background\nwait 1\nforeground\nwait 0.5\nexpect labels.nextChestText == Next Chest\nexpect labels lacks "
        "chestQtyText");
    Run("press HomeButton\nwait 3\nexpect GameState == MainMenu");
    EXPECT_THAT(Stack(), ElementsAre("MenuMain2"));
    // Going home from the pause skips the end-of-run menu but still counts as a death.
    EXPECT_EQ(PlayerData::TimesDied(), 1);
}

TEST_F(PauseTest, APauseLetsTheResolutionComeBackUpUnseen) {
    StartRun();
    Run("wait 3");  // the run's first frames are not judged
    Rendering::PinSmoothing(std::nullopt);
    const auto draw = [](float seconds, float milliseconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            // Stands in for a real renderer: drawing at the lower resolution is taken to cost half
            // the time.
            const bool lower = Rendering::CurrentSmoothing() == Smoothing::LowerResolution;
            Rendering::FrameDrawn(lower ? milliseconds / 2 : milliseconds, 60);
        }
    };
    // 30 ms is far over the 16.7 ms that a 60 Hz frame allows, so the resolution drops. At 4 ms
    // there is time to spare, but the way back up waits for the pause.
    draw(5, 30);
    ASSERT_EQ(Rendering::CurrentSmoothing(), Smoothing::LowerResolution);
    draw(30, 4);
    EXPECT_EQ(Rendering::CurrentSmoothing(), Smoothing::LowerResolution) << "changed in sight, mid-run";

    Run("key escape\nexpect GameState == Pause");
    draw(10, 4);
    EXPECT_NE(Rendering::CurrentSmoothing(), Smoothing::LowerResolution);
}

TEST(PauseControllerTest, CountsOutstandingRequests) {
    PauseController::SetTimeScale(0.5f);
    // An Unpause with nothing outstanding must not go below zero, or the two pauses and one
    // release that follow would add up to a running game.
    PauseController::Unpause(false);
    PauseController::Pause();
    PauseController::Pause();
    PauseController::Unpause(false);
    EXPECT_EQ(Time::Scale(), 0);
    PauseController::Pause();
    // Passing true drops both outstanding requests at once and restores the scale set at the
    // start, 0.5 and not 1.
    PauseController::Unpause(true);
    EXPECT_EQ(Time::Scale(), 0.5f);
}

}  // namespace
}  // namespace tandril
