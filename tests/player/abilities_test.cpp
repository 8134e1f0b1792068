/*
 * Checks the hero's power-ups and abilities: what each does, how long it lasts and what it leaves
 * behind. A test lays a tile, adds coins or a power-up at points relative to it, and lets the hero
 * run to a given z or for a given time. Durations are probed from both sides, shortly before and
 * shortly after the end. Tests of PowerUpTest repeat at every pace, and those of AbilityTest run
 * once.
 */
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "menus/menu_manager.h"
#include "menus/run/hud.h"
#include "player/animation/ghost_controller.h"
#include "player/run_fixture.h"
#include "progression/characters/character_data.h"
#include "progression/record/player_data.h"
#include "track/world/coin_manager.h"
#include "track/world/obstacle_components.h"
#include "track/world/run_controller.h"

namespace tandril {
namespace {

using enum HLObstacleType;

class AbilityTest : public RunTest {
protected:
    void SetUp() override { StartRun(); }

    // Lay puts the tile under test into the second cell. Coins are therefore added after Lay, and
    // the cell is looked up anew on each call.
    static stCell& TestCell() { return *csDrossel::Instance->m_cells.at(1); }
    static void AddCoin(Vec3 point) {
        TestCell().m_Coins.emplace_back(GameCoinManager::m_Instance->SpawnCoin(InWorld(point)));
    }
    static const CharacterData& Character() { return CharacterData::GetDataForType(PlayerData::CharacterSelected()); }

    // Leaves the hero just past the power-up, at the start of a tile with these obstacles.
    void PickUp(PowerUpType type, const std::vector<Placed>& obstacles = {}, float x = 0) {
        const TilePtr tile = MakeTile(obstacles);
        tile->Powerups = {{.Type = type, .Position = InTile({x, 0.8f, 3})}};
        // Pretends that the last power-up was a minute ago, so that two pick-ups in a row are not
        // held apart by the spacing between power-ups.
        csDrossel::Instance->timeSincePowerupSpawned = 60;
        Lay({tile}, speed, 0, 2);
        RunTo(2);
    }

    // Returns the shared material itself, so comparing two results asks whether it is the same
    // object and not whether it looks alike. Skins go first, and plain meshes serve a model that
    // has none.
    static MaterialPtr Look() {
        const GhostController& ghosts = *Hero().ghosts;
        return (ghosts.skins.empty() ? ghosts.meshes : ghosts.skins).at(0)->SharedMaterial();
    }

    void Tap() { driver->PressKey(Key::Space); }
};

// Coins are taken at the sample points of the frame, and power-ups count down by its time, so both are met at every
// pace.
using PowerUpTest = AtPace<AbilityTest>;

TEST_P(PowerUpTest, CoinsAreTakenWithinReachAndNotThroughTheFloor) {
    Lay({});
    for (const Vec3& taken : {Vec3{0, 0.9f, 2}, {0.9f, 0.6f, 4}}) AddCoin(taken);
    // Each missed coin breaks one limit: 1.1 is too high where 0.9 was taken, 1.1 is too far aside
    // where 0.9 was taken, and -0.1 lies below the floor. Those three must remain in the cell.
    for (const Vec3& missed : {Vec3{0, 1.1f, 6}, {1.1f, 0.6f, 8}, {0, -0.1f, 10}}) AddCoin(missed);
    RunTo(14);
    EXPECT_EQ(GameData::CoinsCollectedOnRun, 2);
    EXPECT_EQ(TestCell().m_Coins.size(), 3u);
}

TEST_P(PowerUpTest, TheMagnetPullsCoinsFromOtherLanesForTheCharactersTime) {
    PickUp(PowerUpType::Magnet, {}, 1.1f);
    EXPECT_LE(GameData::MagnetTimeRemaining, 0) << "out of reach";

    PickUp(PowerUpType::Magnet);
    EXPECT_TRUE(TestCell().PowerUps.empty());
    AddCoin({kLane, 0.6f, 20});
    AddCoin({-kLane, 3, 22});
    // Checks 0.3 seconds before the magnet ends, and the next wait of 0.4 goes 0.1 beyond it.
    driver->Wait(Character().Seconds_Magnet - 0.3f);
    EXPECT_EQ(GameData::CoinsCollectedOnRun, 2);
    EXPECT_TRUE(Hero().PowerupParticles->ActiveSelf());

    driver->Wait(0.4f);
    EXPECT_FALSE(Hero().PowerupParticles->ActiveSelf());
    Lay({});
    // The same side lane as before, but without the magnet the coin has to stay where it is and
    // the count at 2.
    AddCoin({kLane, 0.6f, 2});
    RunTo(10);
    EXPECT_EQ(GameData::CoinsCollectedOnRun, 2);
}

TEST_P(PowerUpTest, TheMagnetPullsCoinsAtOneSpeedWhateverTheFrameRate) {
    PickUp(PowerUpType::Magnet);
    AddCoin({kLane, 0.6f, 11});
    const Coin& coin = *TestCell().m_Coins.back();
    const Vec3 from = coin.Position;
    const double start = Time::Now();
    driver->Wait(0.1f);
    // Divides by the time that really passed, since whole frames need not add up to exactly 0.1
    // seconds. At 20 units per second the coin moves about 2 units, so it is still on its way when
    // measured.
    const float unitsPerSecond = glm::distance(coin.Position, from) / static_cast<float>(Time::Now() - start);
    EXPECT_NEAR(unitsPerSecond, 20, 0.2f);
}

TEST_P(PowerUpTest, TheMultiplierDoublesCoinsUntilItRunsOut) {
    PickUp(PowerUpType::CoinMultiplier);
    AddCoin({0, 0.6f, 10});
    driver->Wait(Character().Seconds_DoubleCoins - 0.3f);
    EXPECT_EQ(GameData::CoinsCollectedOnRun, 2);
    EXPECT_EQ(GameData::CoinMultiplier, 2);
    driver->Wait(0.4f);
    EXPECT_EQ(GameData::CoinMultiplier, 1);
}

TEST_P(PowerUpTest, TheShieldAbsorbsOneHitAndClearsItsCell) {
    PickUp(PowerUpType::Shield, {{BUSLONG4, 0, 10}, {AVOID2, 0, 30}});
    EXPECT_TRUE(csDrossel::Instance->equippedShield->ActiveSelf());
    // RunTo returns whether the hero is still alive on arrival. The hit at 10 uses up the shield
    // but also clears the cell, so the wall at 30 is gone; the fresh wall laid below then kills.
    EXPECT_TRUE(RunTo(38));
    EXPECT_FALSE(Hero().isShielded);
    EXPECT_FALSE(csDrossel::Instance->equippedShield->ActiveSelf());
    Lay({{AVOID2}});
    EXPECT_FALSE(RunTo(5));
}

TEST_P(PowerUpTest, ASecondShieldRestartsTheThirtySecondsAndAPauseStopsThem) {
    PickUp(PowerUpType::Shield);
    driver->Wait(10);
    PickUp(PowerUpType::Shield);
    driver->Wait(15);
    GameData::GameState = GameState::Pause;
    driver->Wait(20);
    GameData::GameState = GameState::Playing;
    // 15 + 14.5 = 29.5 seconds of play since the second shield, so it still holds, and one more
    // second ends it. Had the pause counted, or the first shield's clock gone on, it would be over
    // by now.
    driver->Wait(14.5f);
    EXPECT_TRUE(Hero().isShielded);
    driver->Wait(1);
    EXPECT_FALSE(Hero().isShielded);
    EXPECT_FALSE(csDrossel::Instance->equippedShield->ActiveSelf());
}

TEST_P(PowerUpTest, AShieldTakenWhileABrokenOneEndsLasts) {
    PickUp(PowerUpType::Shield, {{AVOID2, 0, 10}});
    const SceneObject& wall = *TestCell().m_ObstacleList.front().ObjectMesh->sceneObject;
    RunTo(8);
    ASSERT_TRUE(driver->WaitUntil([&] { return !wall.ActiveSelf(); }, 1));
    // The new shield starts while the broken one is still winding down, and the end of the old one
    // must not take the new one away.
    Hero().StartShield();
    driver->Wait(1);
    EXPECT_TRUE(Hero().isShielded);
}

TEST_P(PowerUpTest, LasersCostAChargeBlastWhatIsAheadAndProtectForTwentySeconds) {
    Hero().LaserPress();
    EXPECT_FALSE(Hero().superMode) << "no charge";
    PlayerData::SetLasers(2);
    Hero().LaserPress();
    const double pressed = Time::Now();
    // A press while the lasers are already on must not cost a charge: 2 - 1 leaves 1, which the
    // last press of this test needs.
    Hero().LaserPress();
    EXPECT_EQ(PlayerData::Lasers(), 1);

    Lay({{AVOID2}, {AVOID2, 0, 20}});
    const SceneObject& wall = *TestCell().m_ObstacleList.front().ObjectMesh->sceneObject;
    // 12 units from the wall is out of reach and 6 is within it.
    RunTo(-12);
    Tap();
    EXPECT_TRUE(wall.ActiveSelf()) << "out of reach";
    RunTo(-6);
    Tap();
    EXPECT_FALSE(wall.ActiveSelf());
    EXPECT_TRUE(Hero().lasers->lasers->ActiveSelf());
    // The second wall, at 20, is never shot at, so the hero gets past it by the protection alone.
    EXPECT_TRUE(RunTo(25));
    EXPECT_FALSE(Hero().lasers->lasers->ActiveSelf());

    driver->Swipe("down");
    Tap();
    // Still the two shots fired before the walls; the miss at 12 units was counted as well.
    EXPECT_EQ(CountEvents("Laser_Used"), 2) << "no shot from a slide";
    // The run to the wall takes longer the slower the hero, so the twenty seconds are counted from the press.
    driver->Wait(19.5f - static_cast<float>(Time::Now() - pressed));
    EXPECT_TRUE(Hero().superMode);
    driver->Wait(1);
    EXPECT_FALSE(Hero().superMode);
    const ui::Image& flash = *NMenuManager::Manager->m_MenuPlay->superWoosh;
    EXPECT_FALSE(flash.Object().ActiveSelf());

    Hero().LaserPress();
    EXPECT_EQ(flash.ShownColor().a, 1) << "the last blink left it faded out";
}

TEST_F(AbilityTest, APressOnARailStartsNothingAndLeavesTheButtons) {
    PlayerData::SetLasers(1);
    PlayerData::SetInvis(1);
    NMenuManager::Manager->m_MenuPlay->ShowAbilityButtons();
    Lay({{GRINDSTART}, {GRINDSTRAIGHT, 0, 4}, {GRINDSTRAIGHT, 0, 12}});
    RunTo(10);
    ASSERT_EQ(Hero().currentPlayerState, PlayerState::Grinding);
    Run("press lazers\npress invisibility");
    EXPECT_FALSE(Hero().superMode || Hero().invisMode);
    // Both charges are still there, so the refused presses cost nothing.
    EXPECT_EQ(PlayerData::Lasers() + PlayerData::Invis(), 2);

    RunTo(30);
    Run("press invisibility\nexpect controls lacks lazers");
    EXPECT_TRUE(Hero().invisMode);
}

TEST_F(AbilityTest, ALaserLeavesAnObjectWithoutAParentAlone) {
    PlayerData::SetLasers(1);
    Hero().LaserPress();
    SceneObject& lone = SceneObject::Create("Lone");
    lone.Add<BoxCollider>();
    // Five units ahead is nearer than the wall that a laser hit from six, so the shot does reach
    // this object, and without a parent it must stay active.
    lone.SetPosition(InWorld(Where() + Vec3{0, 0.5f, 5}));
    Tap();
    EXPECT_EQ(CountEvents("Laser_Used"), 1);
    EXPECT_TRUE(lone.ActiveSelf());
}

TEST_P(PowerUpTest, InvisibilityBoostsThroughEverythingAndGivesTheHeroItsLookBack) {
    const MaterialPtr ownLook = Look();
    PlayerData::SetInvis(1);
    Lay({{BUSLONG4}, {SLIDE1, 0, 20}});
    Hero().InvisPress();
    EXPECT_EQ(PlayerData::Invis(), 0);
    EXPECT_NE(Look(), ownLook);

    // Nobody steers, so the hero survives the bus and the barrier only by running through them. 19
    // seconds is inside the effect's time and 20.5 is past it.
    driver->Wait(19);
    EXPECT_FALSE(IsDead());
    EXPECT_NEAR(GameData::PlayerRunSpeed, 2 * speed, 0.01f);
    EXPECT_NEAR(Camera::Main()->fieldOfView, 75, 0.1f);

    driver->Wait(1.5f);
    EXPECT_FALSE(Hero().invisMode);
    EXPECT_EQ(Look(), ownLook);
    EXPECT_NEAR(GameData::PlayerRunSpeed, speed, 0.001f);
}

TEST_F(AbilityTest, InvisibilityThatOutlastsItsRunLeavesTheNextHeroItsOwnLook) {
    const MaterialPtr ownLook = Look();
    PlayerData::SetInvis(1);
    Hero().InvisPress();
    NMenuManager::Manager->DisplayPauseMenu();
    Run("wait 0.5\npress HomeButton\nwait 0.5");
    StartRunFromMenu();
    // The effect began in the run that was left and ends in this one, where it must not put the
    // earlier hero's changed material on the new model.
    ASSERT_TRUE(driver->WaitUntil([] { return !Hero().invisMode; }, 20));
    EXPECT_EQ(Look(), ownLook);
}

TEST_P(PowerUpTest, ASuperBoostDashesThroughEverythingForFourSeconds) {
    Lay({{AVOID1}});
    AddCoin({0, 0.6f, 10});
    GameData::IsSuperBoosting = true;
    driver->Wait(1);
    driver->Swipe("up");
    EXPECT_EQ(Where().y, 0);
    // 1 + 2.8 = 3.8 seconds, just before the dash ends; at 4.1 the hero runs again. The swipe and
    // the coin on the way must both have had no effect.
    driver->Wait(2.8f);
    EXPECT_EQ(Hero().currentPlayerState, PlayerState::SuperBoost);
    EXPECT_EQ(GameData::CoinsCollectedOnRun, 0);

    driver->Wait(0.3f);
    EXPECT_EQ(Hero().currentPlayerState, PlayerState::Running);
    EXPECT_NEAR(GameData::ScoreThisRun, 2500, 10);
    // The protection outlasts the dash, so the hero does not come out of it into an obstacle, and
    // it is gone by 5.7 seconds.
    EXPECT_TRUE(GameData::IsInvincible);
    driver->Wait(1.6f);
    EXPECT_FALSE(GameData::IsInvincible);
}

INSTANTIATE_TEST_SUITE_P(, PowerUpTest, EveryPace(), PaceName);

}  // namespace
}  // namespace tandril
