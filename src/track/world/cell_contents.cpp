// What the run controller puts on a cell: scenery, obstacles, coins, enemies and power-ups.

#include "engine/math/random.h"
#include "engine/scene/log.h"
#include "player/enemies/enemy_manager.h"
#include "player/game_player.h"
#include "track/world/cell_models.h"
#include "track/world/coin_manager.h"
#include "track/world/environment.h"
#include "track/world/game_data.h"
#include "track/world/run_controller.h"

namespace tandril {

// Random has no template and gives none, so CreatePowerups settles such a point on a concrete type
// before it asks here.
TemplatePtr csDrossel::Powerups::For(PowerUpType type) const {
    switch (type) {
        case PowerUpType::CoinMultiplier: return CoinMultiplier;
        case PowerUpType::Magnet: return Magnet;
        case PowerUpType::Shield: return Shield;
        default: return nullptr;
    }
}

// Obstacles are not built here. InitializeTileObstacles makes them under a flag of its own, so a
// cell can have scenery and coins while its obstacles are still to come.
void csDrossel::InitializeTile(stCell& cell) {
    if (!cell.HasInitialized) {
        // Marked first, so that the rebuild which a transition cell starts spares this one.
        cell.HasInitialized = true;
        CreateCellModel(cell);
        CreateCoins(cell);
        InitializeTilePowerups(cell);
    }
}

void csDrossel::InitializeTileObstacles(stCell& cell) {
    if (!cell.HasInitializedObstacles) {
        CreateObstacles(cell);
        cell.HasInitializedObstacles = true;
    }
}

// The flag is separate from HasInitialized, so a cell that already had its power-ups rolled by a
// direct call is not rolled again when InitializeTile reaches it.
void csDrossel::InitializeTilePowerups(stCell& cell) {
    if (!cell.HasInitializedPowerups) {
        CreatePowerups(cell);
        cell.HasInitializedPowerups = true;
    }
}

void csDrossel::CreateCellModel(stCell& cell) {
    TandrilRunCreateCellModels::_Instance->CreateCellModels(cell);
}

// Gives none when the pool yields no object. CreateObstacles checks for that and leaves the
// obstacle out.
ManagedObjectPtr csDrossel::CreateMeshForObstacleType(HLObstacleType type) {
    ManagedObjectPtr mesh = PoolingManager::Create((*Obstacles)[type]);
    if (mesh) {
        mesh->SetName(DrosselObstacles::ObjectName(type));
    }
    return mesh;
}

void csDrossel::CreateObstacles(stCell& cell) {
    if (!cell.TileDefinition) {
        return;
    }
    cell.m_ObstacleList.reserve(cell.TileDefinition->Obstacles.size());
    for (const HLObstacleDefinition& definition : cell.TileDefinition->Obstacles) {
        // A definition without a position is logged and skipped before a mesh is taken from the
        // pool, and its coins are dropped with it.
        if (definition.PositionNodes.empty()) {
            Log::Error("csDrossel.CreateObstacles: a {} of tile \"{}\" has no position", NameOf(definition.Type),
                       cell.TileDefinition->Name);
            continue;
        }
        const ManagedObjectPtr mesh = CreateMeshForObstacleType(definition.Type);
        if (!mesh) {
            continue;
        }
        cell.m_ObstacleList.emplace_back(mesh, definition, cell);
        // These locations are offsets from the mesh, not from the cell: each coin gets the mesh as
        // its parent and follows it if it moves.
        for (const Vec3& position : definition.CoinLocations) {
            CreateCoinsFromObstacle(cell, *mesh->sceneObject, position);
        }
    }
}

// The coin must also enter the cell's list, because the coin manager spins and repositions just
// the coins listed in the hero's cell.
void csDrossel::CreateCoinsFromObstacle(stCell& cell, SceneObject& parentObject, Vec3 position) {
    cell.m_Coins.emplace_back(m_CoinManager->SpawnCoin(position, &parentObject));
}

void csDrossel::CreateCoins(stCell& cell) {
    if (!cell.TileDefinition) {
        return;
    }
    const Quat facingPlayer = Euler(0.0f, 180.0f, 0.0f);
    for (const Vec3& location : cell.TileDefinition->CoinLocations) {
        const Vec3 point = cell.CellPosition + location;
        // The upper bound of the draw is exclusive, so a chanceOfEnemySpawn of 10 draws 0 to 9 and
        // tries an enemy at one point in ten. SpawnEnemy is reached on a draw of 0 alone, and
        // where it fails the point gets its coin after all.
        const bool holdsEnemy =
            Random::Range(0, chanceOfEnemySpawn) == 0 && EnemyManager::Manager->SpawnEnemy(point, facingPlayer, false);
        if (!holdsEnemy) {
            cell.m_Coins.emplace_back(m_CoinManager->SpawnCoin(point));
        }
    }

    // The boost is divided out of the run speed here and handed to the generator separately. At a
    // speed of 30 with a boost of 1.5, the length is worked out from 20.
    const float boost = m_GamePlayer->boostMult;
    const float length =
        m_GamePlayer->PlayerUpdateTimeMultiplier * (GameData::PlayerRunSpeed / boost) * CoinArc::kLengthPerRunSpeed;
    for (const BVCoinCurveDefinition& arc : cell.TileDefinition->CoinCurves) {
        CoinCurveGenerator::GenerateCurve(cell.CellPosition + arc.Position, length, cell, *m_CoinManager, arc.MinCoins,
                                          arc.MaxCoins, arc.JumpType, arc.FromCenter, boost);
    }
}

// The common chance falls as the run speeds up, because more points then go by in the same time.
bool csDrossel::RollPowerup(const BVPowerupDefinition& point) const {
    // Once the long wait is over, the next point succeeds whatever its own chance is.
    if (timeSincePowerupSpawned > GameConstants::TimeBeforePowerupSpawn) {
        return true;
    }
    // The floor caps the common chance while the run is slow. With a PowerUpChance of 300 and a
    // MinSpeed of 10, a speed of 30 gives 10, and a speed of 5 gives 30 rather than 60.
    const float speed = std::max(GameData::PlayerRunSpeed, GameConstants::MinSpeed);
    const float chance = point.UseGlobalChance ? GameConstants::PowerUpChance / speed : point.Chance;
    // Chances are in percent, compared with a whole draw from 0 to 99. The minimum gap also binds
    // points that bring their own chance.
    return chance >= static_cast<float>(Random::Range(0, 100)) &&
           timeSincePowerupSpawned > GameConstants::MinTimeBetweenPowerups;
}

void csDrossel::CreatePowerups(stCell& cell) {
    if (!cell.TileDefinition) {
        return;
    }
    for (const BVPowerupDefinition& point : cell.TileDefinition->Powerups) {
        if (RollPowerup(point)) {
            // The clock restarts before the next point is rolled. With time limits of zero or
            // more, the remaining points of this tile then fail both time tests, so one tile
            // yields at most one power-up.
            timeSincePowerupSpawned = 0.0f;
            const PowerUpType type = point.Type == PowerUpType::Random ? GetRandomPowerupIndexFromArray() : point.Type;
            cell.PowerUps.push_back(
                {PoolingManager::Create(PowerupTemplates.For(type), cell.CellPosition + point.Position), type});
        }
    }
}

// An empty list makes at() throw std::out_of_range instead of reading past the end.
PowerUpType csDrossel::GetRandomPowerupIndexFromArray() const {
    return randomPowerupsForSpawn.at(Random::Range(0, static_cast<int>(randomPowerupsForSpawn.size())));
}

void csDrossel::CreateInitialObstacles() {
    // The loop relies on the order of the enum: a type placed before GRINDSTART is made once and
    // handed straight back to the pool, while later ones and RAMP4 are left out.
    for (int kind = 0; kind < static_cast<int>(HLObstacleType::GRINDSTART); ++kind) {
        if (const auto type = static_cast<HLObstacleType>(kind); type != HLObstacleType::RAMP4) {
            PoolingManager::Recycle(CreateMeshForObstacleType(type));
        }
    }
}

void csDrossel::CreatePowerups() {
    PoolingManager::Recycle(PoolingManager::Create(PowerupTemplates.Magnet));
    // Coins holds the coins now on the track, so with none out the multiplier is passed over.
    if (!m_CoinManager->Coins.empty()) {
        PoolingManager::Recycle(PoolingManager::Create(PowerupTemplates.CoinMultiplier));
    }
    PoolingManager::Recycle(PoolingManager::Create(PowerupTemplates.Shield));
}

}  // namespace tandril
