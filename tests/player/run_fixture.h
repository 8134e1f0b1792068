#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/storage/json.h"
#include "player/game_player.h"
#include "player/hero/player_movement.h"
#include "support/game_fixture.h"
#include "track/level/tile_definition.h"
#include "track/world/game_data.h"

namespace tandril {

// One obstacle of a test track: `lane` is -1, 0 or 1, and `z` counts from the track's start line.
struct Placed {
    HLObstacleType type;
    float lane = 0;
    float z = 0;
};

// A run of the whole game, past the tutorial, on a track that the test lays itself.
class RunTest : public GameTest {
protected:
    static constexpr float kLane = GameConstants::TiltRange;
    static constexpr float kLowestSpeed = 0.4f;
    static constexpr float kHighestSpeed = 0.8f;

    // Leaves the hero running on an empty track.
    void StartRun(int framesPerSecond = 60, float speed = kLowestSpeed);
    void OpenMainMenu(int framesPerSecond = 60);
    void StartRunFromMenu(float speed = kLowestSpeed);

    // Puts the hero, alive and at a steady speed, `runUp` before the start line, where the first of the tiles begins.
    void Lay(const std::vector<TilePtr>& tiles, float speed, float lane, float runUp);
    // The same with one tile, which it returns.
    TilePtr Lay(const std::vector<Placed>& obstacles, float speed = kLowestSpeed, float lane = 0);
    static TilePtr MakeTile(const std::vector<Placed>& obstacles);

    // The speed at which a test lays its track.
    float speed = kLowestSpeed;

    static GamePlayer& Hero() { return *GamePlayer::m_GamePlayer; }
    static PlayerMovement& Movement() { return *Hero().playerMovement; }
    static bool IsDead() { return Hero().currentPlayerState == PlayerState::Dead; }
    // Between the track's coordinates, whose origin is the middle of the start line, and the world's.
    static Vec3 Where();
    static Vec3 InWorld(Vec3 point);
    static Vec3 InTile(Vec3 point);
    static float UnitsPerSecond() { return GameData::PlayerRunSpeed * GameConstants::CellSpacing; }

    // False when the hero dies on the way.
    bool RunTo(float z, const std::function<void()>& afterEachFrame = {});
    // Swipes when the hero is `seconds` short of `z`.
    void SwipeBefore(float z, float seconds, std::string_view direction);

    int CountEvents(std::string_view name) const;
    std::vector<JsonNode> events;

private:
    void LeaveOnlyEmptySegments();
};

// What the hero meets is met at the lowest and the highest speed, each at three frame rates.
struct Pace {
    int framesPerSecond;
    float speed;
};

inline auto EveryPace() {
    return testing::Values(Pace{30, 0.4f}, Pace{30, 0.8f}, Pace{60, 0.4f}, Pace{60, 0.8f}, Pace{120, 0.4f},
                           Pace{120, 0.8f});
}

std::string PaceName(const testing::TestParamInfo<Pace>& info);

// A run test of `Base` at every pace: the run starts at the pace's frame rate and speed, and the track is laid at that
// speed.
template <typename Base>
class AtPace : public Base, public testing::WithParamInterface<Pace> {
protected:
    void SetUp() override {
        this->speed = GetParam().speed;
        this->StartRun(GetParam().framesPerSecond, this->speed);
    }
    TilePtr Lay(const std::vector<Placed>& obstacles, float lane = 0) {
        return RunTest::Lay(obstacles, this->speed, lane);
    }
};

}  // namespace tandril
