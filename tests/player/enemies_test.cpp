/*
 * Checks how ninjas are kicked, shot, spawned and taken back. Enemies are placed on an empty tile
 * and the hero runs into them, past them or fires at them. The result is read from the chest
 * progress, the logged events and the enemies still under the manager's object.
 */
#include "player/enemies/enemy.h"
#include "player/enemies/enemy_manager.h"
#include "player/run_fixture.h"
#include "progression/economy/resource_manager.h"
#include "progression/record/player_data.h"

namespace tandril {
namespace {

class EnemyTest : public RunTest {
protected:
    void SetUp() override { StartRun(); }

    static EnemyManager& Manager() { return *EnemyManager::Manager; }
    static std::vector<Enemy*> OnTrack() { return Manager().Object().GetAllInChildren<Enemy>(); }
    // Each kill moves the chest progress on by one, which serves as the counter here.
    static int Kills() { return ResourceManager::Manager->CurrentChestProgress(); }

    // Calls OnSpawn directly and so bypasses the cooldown of SpawnEnemy. The half turn makes the
    // enemy face the oncoming hero.
    static Enemy& Place(Enemy& enemy, Vec3 point) {
        enemy.OnSpawn(InWorld(point), Euler(0, 180, 0));
        return enemy;
    }
};

// A kick or a laser's reach is found by the sweep of the frame, and spawns wait by its time, so both kinds are met at
// every pace.
class EnemyKickTest : public AtPace<EnemyTest> {
protected:
    void Lay() { AtPace::Lay({}); }
};

TEST_P(EnemyKickTest, RunningIntoEitherNinjaKillsItOnceAndReturnsItToThePool) {
    int kills = 0;
    for (Enemy* ninja : {Manager().enemies[0].Get(), Manager().enemies[1].Get()}) {
        Lay();
        Place(*ninja, {0, 0.6f, 0});
        RunTo(-5);
        // Placed at 0.6, the ninja has settled on the ground by the time the hero is near.
        EXPECT_NEAR(ninja->Object().Position().y, -0.05f, 0.001f);
        EXPECT_FALSE(ninja->isDying);
        EXPECT_TRUE(RunTo(5));
        EXPECT_EQ(Kills(), ++kills);
        EXPECT_EQ(CountEvents("Ninja_Hit"), kills);
        driver->Wait(1);
        EXPECT_TRUE(OnTrack().empty());
    }
}

TEST_P(EnemyKickTest, TheBigOneLeapsAheadAtTheFirstHitAndFallsToTheSecond) {
    Lay();
    BigEnemy& big = *Manager().bigEnemies[0];
    Place(big, {0, 0.6f, 0});
    ASSERT_TRUE(driver->WaitUntil([&] { return big.hitsTaken == 1; }, 5));
    // It leaps ahead of where the hero began the frame of the kick.
    const float leapStart = Where().z - UnitsPerSecond() / static_cast<float>(GetParam().framesPerSecond);
    EXPECT_LT(leapStart, -2.5f) << "kicked from afar, not when touched";
    driver->Wait(1);
    const Vec3 landed = big.Object().Position() - InWorld(kZero);
    EXPECT_EQ(Kills(), 0);
    // The leap is 40 units long, so one that starts at -2 lands at 38, which the run to 40 below
    // still reaches.
    EXPECT_NEAR(landed.z, leapStart + 40, 0.05f);
    EXPECT_NEAR(landed.y, -0.05f, 0.001f);

    // The landing may be in a side lane, and the hero has to change to it for the second hit.
    if (landed.x != 0) driver->Swipe(landed.x < 0 ? "left" : "right");
    EXPECT_TRUE(RunTo(40));
    EXPECT_EQ(Kills(), 1);
    EXPECT_EQ(CountEvents("Big_Ninja_Killed"), 1);
    EXPECT_EQ(CountEvents("Ninja_Hit"), 0);
}

TEST_P(EnemyKickTest, ALaserKillsFromFartherThanAKick) {
    PlayerData::SetLasers(1);
    Hero().LaserPress();
    Place(*Manager().enemies[0], {0, 0.6f, 0});
    // 6.5 units is well beyond the 2.5 within which the kick above has to happen.
    RunTo(-6.5f);
    driver->PressKey(Key::Space);
    EXPECT_EQ(Kills(), 1);
    EXPECT_TRUE(OnTrack().empty());
}

TEST_P(EnemyKickTest, SpawnsWaitForTheCooldownAndMissedEnemiesAreTakenBack) {
    const auto spawn = [] { return Manager().SpawnEnemy(InWorld({kLane, 0.6f, Where().z + 20}), kNoRotation, true); };
    driver->Wait(2.1f);
    EXPECT_TRUE(spawn());
    driver->Wait(1.9f);
    EXPECT_FALSE(spawn());
    // 1.9 + 0.2 = 2.1 seconds after the first spawn, so the refused attempt in between did not
    // restart the wait.
    driver->Wait(0.2f);
    EXPECT_TRUE(spawn());

    // The enemies stand in a side lane, so the hero passes them and they count as missed, not
    // killed.
    driver->Wait(6);
    EXPECT_TRUE(OnTrack().empty());
    EXPECT_EQ(CountEvents("Ninja_Missed"), 2);
    EXPECT_EQ(Kills(), 0);
}

INSTANTIATE_TEST_SUITE_P(, EnemyKickTest, EveryPace(), PaceName);

}  // namespace
}  // namespace tandril
