/*
 * Tests obstacles, the object pool, no-jump zones and coins against one fixture, which sets up a
 * pool, a coin manager, a box template and a cell at z 100, level with the player. Place takes a
 * box from the pool and wraps it in an obstacle, and Advance steps that obstacle through time
 * without running whole application frames. The tests steer the code through the static GameData
 * values and the fixture's definition, so a value has to be set before the step that reads it.
 */
#include <gmock/gmock.h>

#include "engine/host/application.h"
#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "track/world/cell.h"
#include "track/world/coin_manager.h"
#include "track/world/game_data.h"
#include "track/world/obstacle_components.h"

namespace tandril {
namespace {

using Definition = HLObstacleDefinition;
using JumpType = CoinCurveGenerator::JumpType;

class TrackObjects : public testing::Test {
protected:
    // Members are initialised before this body runs, so coins can be used here although it is
    // declared further down.
    TrackObjects() {
        SceneObject::Create("Pools").Add<PoolingManager>();
        coins.CoinPrefab = MakeTemplate("Coin", [](SceneObject& root) {
            auto& look = root.Add<CoinCheck>();
            look.Coin1 = root.AddChild("One");
            look.Coin2 = root.AddChild("Two");
        });
        GameData::PlayerRunSpeed = 0.5f;
        GameData::PlayerPosition = {0, 0, 100};
    }

    // The obstacle goes on reading the fixture's definition after it is made;
    // AnObstacleTurnsOnlyOnce changes the wrap mode afterwards and expects it to notice.
    HLObstacle Place() { return {PoolingManager::Create(box), definition, *cell}; }
    static SceneObject& ObjectOf(const HLObstacle& obstacle) { return *obstacle.ObjectMesh->sceneObject; }

    // Gives the obstacle's z in its cell afterwards.
    float Advance(HLObstacle& obstacle, float seconds) {
        // A sixteenth is exact in binary, so one second is exactly 16 steps, the time left ends at
        // exactly 0, and the tests can compare positions with EXPECT_EQ.
        constexpr float kStep = 1.0f / 16;
        for (float left = seconds; left > 0; left -= kStep) {
            Time::BeginFrame(kStep);
            obstacle.OnUpdate();
        }
        return ObjectOf(obstacle).Position().z - cell->CellPosition.z;
    }

    const TemplatePtr box = MakeTemplate("Box", [](SceneObject& root) {
        root.Add<ObstacleOverride>().DefaultHitSoundToPlay = Definition::HitSound::HIT_WOOD;
        root.Add<SmashObstacle>().OnStart({root.AddChild("Collider").Add<BoxCollider>()});
    });
    Definition definition{.PositionNodes = {kZero, {0, 0, 2}},
                          .NodeWrapMode = WrapMode::Once,
                          .MovementSpeed = 1,
                          .MovementActivationDistance = 50};
    CellPtr cell = std::make_shared<stCell>(Vec3(0, 0, 100), enCellDir::North, enCellType::RunA, nullptr);
    GameCoinManager& coins = SceneObject::Create("Coins").Add<GameCoinManager>();
};

TEST_F(TrackObjects, APoolHandsOutItsOldestFreeObjectUntilItIsEmptied) {
    const auto first = PoolingManager::Create(box);
    const auto second = PoolingManager::Create(box);
    PoolingManager::Recycle(first);
    // Recycling twice must count once. Otherwise the pool would hold first, first, second, and the
    // second Create below would give out first again.
    PoolingManager::Recycle(first);
    PoolingManager::Recycle(second);
    EXPECT_FALSE(first->sceneObject->ActiveSelf());
    EXPECT_EQ(PoolingManager::Create(box, {1, 2, 3}), first);
    EXPECT_EQ(first->sceneObject->Position(), Vec3(1, 2, 3));
    EXPECT_EQ(PoolingManager::Create(box), second);
    EXPECT_FALSE(PoolingManager::GetIsOneInPool(box));

    PoolingManager::_NUKE();
    Application::Frame(0.01f);
    EXPECT_FALSE(first->sceneObject);
    // The object behind first is gone, so recycling it must not put it back for the next Create to
    // hand out.
    PoolingManager::Recycle(first);
    EXPECT_NE(PoolingManager::Create(box), first);
}

TEST_F(TrackObjects, AnObstacleShowsAndThenMovesAsTheHeroNears) {
    HLObstacle obstacle = Place();
    GameData::PlayerPosition.z = -100;
    Advance(obstacle, 1);
    EXPECT_FALSE(ObjectOf(obstacle).ActiveSelf());

    // The cell is at z 100, so the box is hidden at a distance of 200 and shown at 199.9, which is
    // still far beyond the 50 at which it starts to move.
    GameData::PlayerPosition.z = -99.9f;
    EXPECT_EQ(Advance(obstacle, 1), 0);
    EXPECT_TRUE(ObjectOf(obstacle).ActiveSelf());

    // At a distance of 40 it moves 1 * 0.5 units in a second. Ten more seconds would take it to
    // 5.5, but WrapMode::Once stops it at the last node, 2.
    GameData::PlayerPosition.z = 60;
    EXPECT_EQ(Advance(obstacle, 1), 0.5f);
    EXPECT_EQ(Advance(obstacle, 10), 2);
}

TEST_F(TrackObjects, RepeatingObstaclesIgnoreTheRunSpeedUntilStopped) {
    definition.PositionNodes = {kZero, {0, 0, 1}, {0, 0, -1}};
    // Both modes cover 1 unit a second and agree for six seconds. At that point Loop is passing 0
    // on its way from 1 to -1, while PingPong has come back through its nodes to the first and
    // turns, so the seventh values differ.
    const std::pair<WrapMode, std::vector<float>> cases[] = {{WrapMode::Loop, {1, 0, -1, 0, 1, 0, -1}},
                                                             {WrapMode::PingPong, {1, 0, -1, 0, 1, 0, 1}}};
    for (const auto& [mode, path] : cases) {
        definition.NodeWrapMode = mode;
        HLObstacle obstacle = Place();
        for (const float z : path) EXPECT_EQ(Advance(obstacle, 1), z);
        obstacle.StopMovement();
        EXPECT_EQ(Advance(obstacle, 1), path.back());
    }
}

TEST_F(TrackObjects, AnObstacleTurnsOnlyOnce) {
    definition.RotationNodes = {kZero, {0, 90, 0}};
    definition.RotationSpeed = 60;
    definition.RotationActivationDistance = 50;
    HLObstacle obstacle = Place();
    Advance(obstacle, 1);
    // 60 degrees a second times the run speed of 0.5 gives 30.
    EXPECT_NEAR(ObjectOf(obstacle).EulerAngles().y, 30, 0.01f);

    definition.NodeWrapMode = WrapMode::Loop;
    EXPECT_THAT([&] { obstacle.OnUpdate(); },
                testing::ThrowsMessage<std::runtime_error>("Wrap mode not set correctly for obstacle (Box)"));
}

TEST_F(TrackObjects, AReusedObstacleKeepsNothingOfItsLastUse) {
    definition.hitSoundToPlay = Definition::HitSound::HIT_BUS;
    HLObstacle first = Place();
    // This reference serves both halves of the test: Release returns the object to the pool, and
    // the second Place gets the same one.
    SceneObject& object = ObjectOf(first);
    first.OnUpdate();
    EXPECT_EQ(object.Get<ObstacleOverride>()->hitSoundToPlay, Definition::HitSound::HIT_BUS);
    object.Get<SmashObstacle>()->OnHit(true);
    EXPECT_FALSE(first.CheckIfCollides(cell->CellPosition));
    first.Release();

    definition.hitSoundToPlay = Definition::HitSound::DEFAULT;
    HLObstacle second = Place();
    second.OnUpdate();
    EXPECT_EQ(object.Get<ObstacleOverride>()->hitSoundToPlay, Definition::HitSound::HIT_WOOD);
    EXPECT_EQ(second.CheckIfCollides(cell->CellPosition), &object.Child(0));
    object.SetActive(false);
    EXPECT_FALSE(second.CheckIfCollides(cell->CellPosition));
}

TEST_F(TrackObjects, NoJumpZonesCountOnlyWhileTheyAreThere) {
    SceneObject& zone = SceneObject::Create("Zone").Add<NoJumpZone>().Object();
    Application::Frame(0.01f);
    EXPECT_TRUE(NoJumpZone::IsInNoJumpZone({0.99f, 0, 0}));
    EXPECT_FALSE(NoJumpZone::IsInNoJumpZone({1, 0, 0}));
    DestroyNow(&zone);
    EXPECT_FALSE(NoJumpZone::IsInNoJumpZone(kZero));
}

TEST_F(TrackObjects, TheCoinPoolGrowsOnDemandAndParksACoinOnce) {
    coins.CreateCoins(1);
    Coin& first = coins.SpawnCoin(kZero);
    EXPECT_EQ(coins.SpawnCoin(kZero).rotationOffset, 20);
    coins.DestroyCoin(first);
    coins.DestroyCoin(first);
    EXPECT_EQ(coins.Coins.size(), 1u);
    EXPECT_EQ(coins.InactiveCoins.size(), 1u);
    EXPECT_EQ(first.Object().Position().y, -10000);
}

TEST_F(TrackObjects, ACoinFromThePoolLooksLikeWhatItPays) {
    // 2 comes first so that the coin goes back to the pool showing "Two" and has to be changed for
    // the next spawn.
    for (const int multiplier : {2, 1}) {
        GameData::CoinMultiplier = multiplier;
        Coin& coin = coins.SpawnCoin(kZero);
        EXPECT_EQ(coin.Object().Find("Two")->ActiveSelf(), multiplier == 2);
        coins.DestroyCoin(coin);
    }
}

TEST_F(TrackObjects, ACarriedCoinFollowsUntilTheMagnetTakesIt) {
    SceneObject& carrier = SceneObject::Create("Carrier");
    Coin& coin = coins.SpawnCoin(kUp, &carrier);
    cell->m_Coins.emplace_back(coin);
    GameData::PlayerCurrentCell = cell;
    Time::BeginFrame(0.05f);

    carrier.SetPosition({0, 0, 5});
    coins.OnUpdate();
    EXPECT_EQ(coin.Object().Position(), Vec3(0, 1, 5));
    EXPECT_NEAR(coin.Object().EulerAngles().y, 9, 0.01f);

    coin.Magnetised = true;
    carrier.SetPosition({0, 0, 9});
    coins.OnUpdate();
    EXPECT_EQ(coin.Position.z, 5);
}

TEST_F(TrackObjects, ArcsTakeTheirShapeFromTheJumpAndTheirCountFromTheSpeed) {
    struct Case {
        JumpType jump;
        bool fromCenter;
        float speed, boost;
        int minCoins, maxCoins;
        std::size_t count;
        float firstZ, lastZ;
    };
    const Case cases[] = {
        {JumpType::STANDARD, true, 0.6f, 1, 6, 16, 17, -5, 5},
        {JumpType::STANDARD, false, 0.975f, 2, 6, 12, 9, 0, 10},
        {JumpType::SPRING, false, 0.375f, 1, 6, 10, 6, 4.95f, 19.93f},
        {JumpType::STANDARD, false, 0.375f, 1, 1, 1, 1, 0, 0},
    };
    for (const Case& c : cases) {
        GameData::PlayerRunSpeed = c.speed;
        CoinCurveGenerator::GenerateCurve(kZero, 10, *cell, coins, c.minCoins, c.maxCoins, c.jump, c.fromCenter,
                                          c.boost);
        // ASSERT, because front() and back() on an empty list would be undefined.
        ASSERT_EQ(cell->m_Coins.size(), c.count);
        EXPECT_NEAR(cell->m_Coins.front()->Position.z, c.firstZ, 0.02f);
        EXPECT_NEAR(cell->m_Coins.back()->Position.z, c.lastZ, 0.02f);
        cell->RemoveObstacles();
    }
    // A negative count places nothing; Coins is empty only if RemoveObstacles also gave back the
    // coins of each case above.
    CoinCurveGenerator::GenerateCurve(kZero, 10, *cell, coins, -2, -2, JumpType::RAMP, false, 1);
    EXPECT_TRUE(coins.Coins.empty());
}

}  // namespace
}  // namespace tandril
