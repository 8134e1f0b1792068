#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/math/math.h"
#include "track/level/coin_arc.h"
#include "track/level/track_enums.h"

namespace tandril {

// One obstacle of a tile. Positions are relative to the cell's centre, carried coins to the obstacle.
struct HLObstacleDefinition {
    enum class AnimationType { HIT_LARGE, HIT_MOVING, HIT_DUCK, HIT_JUMP, DEFAULT, HIT_BANANA, SWIM };
    enum class HitSound { DEFAULT, HIT_BUS, HIT_WOOD, HIT_SIGN };
    enum class IdleSound { DEFAULT, BUS_STATIONARY, BUS_MOVING };

    HLObstacleType Type = HLObstacleType::AVOID1;
    std::vector<Vec3> PositionNodes;
    std::vector<Vec3> RotationNodes;
    WrapMode NodeWrapMode = WrapMode::Default;
    float MovementSpeed = 0.0f;
    float RotationSpeed = 0.0f;
    float MovementActivationDistance = 0.0f;
    float RotationActivationDistance = 0.0f;
    std::vector<Vec3> CoinLocations;
    AnimationType animationToPlay = AnimationType::DEFAULT;
    HitSound hitSoundToPlay = HitSound::DEFAULT;
    IdleSound idleSoundToPlay = IdleSound::DEFAULT;
};

template <>
std::span<const std::string_view> NamesOf<HLObstacleDefinition::AnimationType>();
template <>
std::span<const std::string_view> NamesOf<HLObstacleDefinition::HitSound>();
template <>
std::span<const std::string_view> NamesOf<HLObstacleDefinition::IdleSound>();

struct BVCoinCurveDefinition {
    CoinCurveGenerator::JumpType JumpType = CoinCurveGenerator::JumpType::STANDARD;
    Vec3 Position{0.0f};
    int MinCoins = 0;  // at the lowest run speed
    int MaxCoins = 0;  // at the highest
    bool FromCenter = false;
};

struct BVPowerupDefinition {
    PowerUpType Type = PowerUpType::CoinMultiplier;
    Vec3 Position{0.0f};
    float Chance = 100.0f;  // percent; ignored with UseGlobalChance
    bool UseGlobalChance = false;
};

struct CoinDefinition {
    std::vector<Vec3> PositionNodes;
    WrapMode NodeWrapMode = WrapMode::Default;
    float MovementSpeed = 0.0f;
    float ActivationDistance = 0.0f;
};

struct HLCoinSpawnDefinition {
    bool Curved = false;
    bool Diagonal = false;
    Vec3 StartLocation{0.0f};
    float SpawnChance = 100.0f;
};

struct BVTile;
using TilePtr = std::shared_ptr<BVTile>;

// The authored content of one track cell. The tile loader makes one for each name, and every segment and cell that uses
// the tile shares it.
struct BVTile {
    // Of the segment through which the tile was last queued.
    float MinSpawn = 0.0f;
    float MaxSpawn = 0.0f;
    std::string Segment;

    std::string Name;
    enCellType Type = enCellType::StartTile;
    std::vector<Vec3> CoinLocations;
    std::vector<BVCoinCurveDefinition> CoinCurves;
    std::vector<BVPowerupDefinition> Powerups;
    std::vector<HLObstacleDefinition> Obstacles;
    std::string CameraEffect;

    // Tiles without content, for the stretches that the run controller lays itself.
    static const TilePtr StraightEmpty;
    static const TilePtr Start;
    static const TilePtr Resurect;
};

}  // namespace tandril
