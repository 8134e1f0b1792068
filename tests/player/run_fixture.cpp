/*
 * Brings the game from its launch to a running hero on a track that the test lays itself. Opening
 * the menu, starting the run and laying the track follow in that order, and a track can be laid
 * again during the same run, which also revives a dead hero. Tests speak in track coordinates,
 * whose zero is the start line in the middle lane; the helpers here convert these to the world and
 * to the inside of a tile.
 */
#include "player/run_fixture.h"

#include <fmt/core.h>

#include "engine/scene/event.h"
#include "engine/scene/scenes.h"
#include "engine/services/analytics.h"
#include "menus/menu_manager.h"
#include "platform/startup/remote_defaults.h"
#include "player/enemies/enemy_manager.h"
#include "support/saves.h"
#include "track/level/segment_manager.h"
#include "track/world/run_controller.h"

namespace tandril {
namespace {

constexpr float kCell = GameConstants::CellSpacing;
// The run-up is a cell of its own, clear of the limit below which the hero cannot stand.
constexpr float kRunUpCellZ = 2 * kCell;
// A cell's position is its middle, so the run-up cell ends half a cell further on, and there the
// first laid tile begins.
constexpr float kStartLine = kRunUpCellZ + kCell / 2;

}  // namespace

// Without the loader, which would sculpt all five worlds for a test that needs one.
void RunTest::OpenMainMenu(int framesPerSecond) {
    // A new game starts with no revive bought; an earlier test's run, never ended, would otherwise raise the price.
    GameData::BoughtResurrectionsThisRun = 0;
    Launch(framesPerSecond);
    WriteReturningPlayer();
    // The save and the defaults are in place before the scene loads, so the game starts up with
    // them.
    RegisterRemoteDefaults();
    Scenes::Load("main");
    driver->WaitForScreen("MenuMain2", 5);
    driver->Wait(0.1f);
    // The menu is up before this subscription, so what was logged while loading is not among the
    // recorded events.
    Analytics::Logged().Subscribe(&Hero(), [this](const JsonNode& record) { events.push_back(record); });
}

void RunTest::StartRun(int framesPerSecond, float speed) {
    OpenMainMenu(framesPerSecond);
    StartRunFromMenu(speed);
}

void RunTest::StartRunFromMenu(float speed) {
    NMenuManager::Manager->PlayGame();
    driver->WaitUntil([] { return !GameData::InCutscene; }, 2);
    Lay({}, speed);
}

void RunTest::LeaveOnlyEmptySegments() {
    const auto empty = std::make_shared<HLSegment>();
    // All the lists share one bare segment, so the track that grows after the laid tiles has
    // nothing on it.
    empty->Definitions = {BVTile::StraightEmpty};
    HLSegmentManager::Segments = {};
    for (const auto location : {SegmentSpawnLoc::InnerCity, SegmentSpawnLoc::OuterCity, SegmentSpawnLoc::Park,
                                SegmentSpawnLoc::Tunnel, SegmentSpawnLoc::FromInnerCity, SegmentSpawnLoc::FromOuterCity,
                                SegmentSpawnLoc::FromPark, SegmentSpawnLoc::FromTunnel}) {
        HLSegmentManager::Segments.ListFor(location)->push_back(empty);
    }
    HLSegmentManager::HasSortedLists = false;
}

void RunTest::Lay(const std::vector<TilePtr>& tiles, float speed, float lane, float runUp) {
    GamePlayer& hero = Hero();
    if (IsDead()) {
        // A frame outside the run ends the death sequence.
        GameData::GameState = GameState::Death;
        driver->Frame();
        GameData::GameState = GameState::Playing;
        hero.dead = false;
    }
    hero.currentPlayerState = PlayerState::Running;
    hero.m_Stumble = 0;
    hero.inPipe = hero.checkSides = hero.TunnelBoost = false;

    // So long a ramp that the speed stays where it is put.
    GameConstants::TimeTillMaxSpeed = 1e7f;
    // The run time is set to the point of the ramp that belongs to the speed. Halfway between the
    // limits gives five million seconds, and a test of 100 seconds moves it by only a
    // hundred-thousandth of the range.
    hero.timeRunning =
        InverseLerp(GameConstants::MinSpeed, GameConstants::MaxSpeed, speed) * GameConstants::TimeTillMaxSpeed;
    GameData::PlayerRunSpeed = GameData::PlayerSpawnSpeed = GameData::UnaffectedPlayerRunSpeed = speed;

    csDrossel& track = *csDrossel::Instance;
    // The lists are emptied before new cells are made, or the cells after the laid tiles could
    // bring obstacles of their own.
    LeaveOnlyEmptySegments();
    EnemyManager::Manager->HideAllEnemies();
    track.DestroyAllCells();
    track.m_cells = {std::make_shared<stCell>(kForward * kRunUpCellZ, enCellDir::North, enCellType::RunA, nullptr)};
    GameData::PlayerCurrentCell = track.m_cells.front();
    // The timer is the part of the run-up cell already behind the hero: half a cell of run-up
    // gives 0.5 and none gives 1. A run-up longer than a cell would make it negative.
    GameData::PlayerTimer = 1 - runUp / kCell;
    // The tiles must be in the spawn list before cells are created from it in the next step.
    GameData::TileSpawnList = tiles;
    track.CreateNewCellsIfNeeded(true);

    // A fresh movement state drops any jump, slide or lane change left from the last case. Setting
    // both the tilt and its target keeps the hero from drifting to its lane.
    Movement() = {};
    Movement().m_tilt = Movement().m_TargetTilt = lane * kLane;
    // MoveWithTrack takes an offset, so the hero's present place is subtracted from the wanted
    // one.
    hero.MoveWithTrack(Vec3{lane * kLane, 0, -runUp} - Where());
    driver->Frame();
}

TilePtr RunTest::MakeTile(const std::vector<Placed>& obstacles) {
    const auto tile = std::make_shared<BVTile>();
    tile->Name = "Test Track";
    tile->Type = enCellType::RunA;
    for (const Placed& placed : obstacles) {
        HLObstacleDefinition& definition = tile->Obstacles.emplace_back();
        definition.Type = placed.type;
        // The test counts z from the near edge of the tile, but the node counts from its middle,
        // so half a cell is taken off.
        definition.PositionNodes = {InTile({placed.lane * kLane, 0, placed.z})};
    }
    return tile;
}

TilePtr RunTest::Lay(const std::vector<Placed>& obstacles, float speed, float lane) {
    const TilePtr tile = MakeTile(obstacles);
    // The hero gets 20 units of run-up, which is the room for swipes that must come before z zero.
    Lay({tile}, speed, lane, 20);
    return tile;
}

Vec3 RunTest::Where() {
    return Hero().PlayerTransform->Position() - InWorld(kZero);
}
Vec3 RunTest::InWorld(Vec3 point) {
    return point + kForward * kStartLine;
}
Vec3 RunTest::InTile(Vec3 point) {
    return point - kForward * (kCell / 2);
}

bool RunTest::RunTo(float z, const std::function<void()>& afterEachFrame) {
    const auto isOver = [&] {
        // The callback runs before the check, so it also sees the frame in which the hero arrives
        // or dies.
        if (afterEachFrame) afterEachFrame();
        return IsDead() || Where().z >= z;
    };
    // True means that the hero got there alive; a death or 60 seconds without arriving gives
    // false.
    return driver->WaitUntil(isOver, 60) && !IsDead();
}

void RunTest::SwipeBefore(float z, float seconds, std::string_view direction) {
    // The seconds become a distance at the present speed: at 16 units a second, 0.35 seconds
    // before zero is at -5.6. If the hero is already past that point, the swipe comes late.
    RunTo(z - seconds * UnitsPerSecond());
    driver->Swipe(direction);
}

std::string PaceName(const testing::TestParamInfo<Pace>& info) {
    // The name has the speed and the frame rate, as in Slowest30Fps, so each pace gets a name of
    // its own.
    return fmt::format("{}{}Fps", info.param.speed < 0.5f ? "Slowest" : "Fastest", info.param.framesPerSecond);
}

int RunTest::CountEvents(std::string_view name) const {
    return static_cast<int>(
        std::ranges::count_if(events, [&](const JsonNode& record) { return record["event"].Text() == name; }));
}

}  // namespace tandril
