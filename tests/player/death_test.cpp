#include "drive/game_state.h"
#include "engine/animation/clip_player.h"
#include "engine/render/camera.h"
#include "menus/menu_manager.h"
#include "player/animation/player_animation.h"
#include "player/run_fixture.h"
#include "progression/record/player_data.h"
#include "track/world/run_controller.h"

namespace tandril {
namespace {

using enum HLObstacleType;

class DyingTest : public RunTest {
protected:
    void CrashAt(float z, HLObstacleType type = AVOID2) {
        Lay({{type, 0, z}}, speed);
        ASSERT_FALSE(RunTo(z + 3));
    }

    void Revive() {
        PlayerData::SetGems(5);
        GameData::SetGemsToSpend(5);
        Run("until MenuResurrection 2\nwait 0.6\npress ButtonSaveMe");
        ASSERT_TRUE(driver->WaitUntil([] { return !IsDead(); }, 1));
    }
};

// Where the hero falls, and how long the clips and the protection take, are met at every pace.
using DyingAtPaceTest = AtPace<DyingTest>;

// The revive is also met at a frame rate so coarse that a sweep from the place of death would span several cells.
class RevivedHeroTest : public DyingAtPaceTest {};

TEST_P(DyingAtPaceTest, ACrashIsBookedOnceAndOffersAReviveAfterItsClip) {
    CrashAt(20, JUMP1);
    EXPECT_TRUE(Hero().playerAnim->playerAnim->IsPlaying(PlayerAnimation::HIT_JUMP));
    EXPECT_EQ(GameData::DistanceThisRun, 25 + 12);
    // Only a hero who has run for a while has reached the highest speed.
    EXPECT_EQ(Hero().timesDiedEarly, speed == kLowestSpeed ? 1 : 0);
    ASSERT_EQ(CountEvents("Died"), 1);
    EXPECT_EQ(events.back()["params"]["deathtile"].Text(), "Test_Track_jump1");

    driver->Wait(1);
    GameData::GameState = GameState::Pause;
    driver->Wait(2);
    GameData::GameState = GameState::Playing;
    driver->Wait(0.5f);
    EXPECT_FALSE(IsScreenShowing("MenuResurrection"));
    driver->Wait(0.2f);
    EXPECT_TRUE(IsScreenShowing("MenuResurrection"));
}

TEST_P(RevivedHeroTest, AReviveGoesOnFromTheOriginFramedAsBefore) {
    const auto framing = [] { return Camera::Main()->Object().Position() - Hero().PlayerTransform->Position(); };
    driver->Wait(1);
    const Vec3 before = framing();
    CrashAt(8);
    const float score = GameData::ScoreThisRun;
    Revive();
    driver->Frame();
    EXPECT_EQ(GameData::PlayerCurrentCell->CellType, enCellType::Resurect);
    EXPECT_NEAR(Hero().previousPlayerPos.z, Hero().Position.z, 1) << "no sweep from the place of death";
    EXPECT_FALSE(GameData::IsResurrectionActive) << "revived early in its cell, it needs no protection";

    driver->Wait(3);
    EXPECT_FALSE(IsDead());
    EXPECT_GT(GameData::ScoreThisRun, score);
    EXPECT_TRUE(Hero().playerAnim->playerAnim->IsPlaying(PlayerAnimation::RUN));
    EXPECT_LT(glm::distance(framing(), before), 0.01f);
}

TEST_P(DyingAtPaceTest, ADeathInsideTheProtectionRevivesAtOnceAndQuittingStillCleansUp) {
    CrashAt(24);
    Revive();
    driver->Wait(0.1f);
    Hero().KillPlayer(false);
    ASSERT_TRUE(driver->WaitUntil([] { return !IsDead(); }, 1.7f));
    EXPECT_FALSE(IsScreenShowing("MenuResurrection"));
    driver->Wait(1.5f);
    EXPECT_EQ(GameData::ResurrectionsThisRun, 1);
    EXPECT_FALSE(GameData::IsResurrectionActive);

    ASSERT_TRUE(Hero().dead);
    GameData::CoinsCollectedOnRun = 9;
    NMenuManager::Manager->DisplayPauseMenu();
    Run("wait 0.5\npress HomeButton\nwait 0.5");
    EXPECT_EQ(GameData::GameState, GameState::MainMenu);
    EXPECT_FALSE(Hero().dead);
    EXPECT_FALSE(Hero().m_PlayerShadow);
    EXPECT_TRUE(Hero().particleHolder) << "it outlives the model";
    EXPECT_EQ(PlayerData::TotalCoins(), 0) << "a run that is left is not settled";
}

TEST_P(DyingAtPaceTest, DecliningTheReviveSettlesTheRun) {
    PlayerData::SetCoins(100);
    PlayerData::SetMostCoins(50);
    GameData::CoinsCollectedOnRun = 30;
    CrashAt(20);
    driver->WaitForScreen("MenuEndOfLevel", 6);

    EXPECT_EQ(GameData::GameState, GameState::Death);
    EXPECT_EQ(PlayerData::Coins(), 130);
    EXPECT_EQ(GameData::CoinsToSpend(), 130);
    EXPECT_EQ(PlayerData::TotalCoins(), 30);
    EXPECT_EQ(PlayerData::MostCoins(), 50);
    EXPECT_EQ(PlayerData::FurthestDistance(), 37);
    EXPECT_EQ(PlayerData::SavedNumberOfRuns(), 1);
    EXPECT_NEAR(PlayerData::BestScore(), GameData::ScoreThisRun, 1);
    EXPECT_EQ(CountEvents("new_highscore"), 1);
    EXPECT_FALSE(Hero().GetPlayerObject());
}

// The end of a run has several ways in (the revive menu, its advert, the rewarded break); a second one adds nothing.
TEST_F(DyingTest, ARunIsSettledOnce) {
    StartRun();
    PlayerData::SetCoins(100);
    GameData::CoinsCollectedOnRun = 30;
    CrashAt(20);
    driver->WaitForScreen("MenuEndOfLevel", 6);
    const int timesDied = PlayerData::TimesDied();

    Hero().SendToDeathMenu();
    driver->Wait(0.5f);
    EXPECT_EQ(PlayerData::Coins(), 130);
    EXPECT_EQ(PlayerData::TotalCoins(), 30);
    EXPECT_EQ(PlayerData::SavedNumberOfRuns(), 1);
    EXPECT_EQ(PlayerData::TimesDied(), timesDied) << "the end-of-run menu is not shown again";
    EXPECT_TRUE(IsScreenShowing("MenuEndOfLevel"));
}

TEST_F(DyingTest, TheRatingPromptComesBeforeTheEndOfRunMenuAfterEnoughRuns) {
    StartRun();
    PlayerData::SetNumTimesPlayed(3);
    PlayerData::SetTimesDied(6);
    CrashAt(20);
    driver->WaitForScreen("RateMeMenu", 6);
    EXPECT_FALSE(IsScreenShowing("MenuEndOfLevel"));
    EXPECT_EQ(PlayerData::NumTimesPlayed(), 0);
}

TEST_F(DyingTest, ThereIsNobodyToKillOutsideARun) {
    OpenMainMenu();
    Hero().KillPlayer(false);
    Hero().KillPlayer(true);
    driver->Wait(2);
    EXPECT_FALSE(Hero().dead);
    EXPECT_TRUE(Hero().GetPlayerObject()) << "the menu's model";
}

INSTANTIATE_TEST_SUITE_P(, DyingAtPaceTest, EveryPace(), PaceName);
INSTANTIATE_TEST_SUITE_P(, RevivedHeroTest, EveryPace(), PaceName);
// Only at the lowest speed: at the highest, a tenth of a second carries the hero past the point of its cell from which
// the protection holds.
INSTANTIATE_TEST_SUITE_P(Coarse, RevivedHeroTest, testing::Values(Pace{10, 0.4f}), PaceName);

}  // namespace
}  // namespace tandril
