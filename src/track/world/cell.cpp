/*
 * Runs one placed cell of the track: it updates, moves, silences and finally empties what stands
 * on it. The cell owns lists of obstacles, power-ups and coins next to its scenery model, and most
 * operations simply pass through these lists. Release gives the contents back and leaves an empty
 * cell.
 */
#include "track/world/cell.h"

#include <ranges>

#include "engine/scene/log.h"
#include "player/enemies/enemy_manager.h"
#include "track/world/coin_manager.h"
#include "track/world/game_data.h"
#include "track/world/obstacle_components.h"

namespace tandril {

using std::views::reverse;

namespace {

// An object without a mesh is skipped.
void Shift(const ManagedObjectPtr& managed, Vec3 offset) {
    if (managed) {
        managed->sceneObject->SetPosition(managed->sceneObject->Position() + offset);
    }
}

}  // namespace

// The direction is accepted but not used. The theme is the one current at construction, so a later
// change of theme does not reach this cell.
stCell::stCell(Vec3 position, enCellDir, enCellType type, const CellPtr& previous)
    : CellPosition(position), CellType(type), CellTheme(GameData::CurrentTheme), previous_(previous) {}

// The link given at construction comes first; the south neighbour is asked once that cell is gone
// or if there was none.
CellPtr stCell::Previous() const {
    const CellPtr previous = previous_.lock();
    return previous ? previous : NeighbourS.lock();
}

void stCell::SetCellModel(ManagedObjectPtr model) {
    model_ = std::move(model);
    if (model_) {
        for (HLBreakableObject* piece : model_->sceneObject->GetAllInChildren<HLBreakableObject>()) {
            piece->ResetPosition();
        }
    }
}

// An obstacle that cannot carry out its movement would fail every frame and, with the frame, the growing of the track:
// it says so once and stands where it is.
void stCell::OnUpdate() {
    for (HLObstacle& obstacle : m_ObstacleList | reverse) {
        // The try is inside the loop, so one failing obstacle does not keep the rest from
        // updating.
        try {
            obstacle.OnUpdate();
        } catch (const std::exception& error) {
            Log::Error("stCell.OnUpdate: {}, on tile \"{}\"; it stands still", error.what(),
                       TileDefinition ? TileDefinition->Name : "");
            obstacle.StopMovement();
        }
    }
}

void stCell::Release() {
    // Must come before the flags are cleared and the model goes, while the cell still counts as
    // filled.
    RemoveObstacles();
    if (EnemyManager::Manager) {
        EnemyManager::Manager->CleanUpEnemies();
    }
    // The member is emptied before the pool gets the model, so the cell no longer refers to
    // something that may be reused.
    PoolingManager::Recycle(std::exchange(model_, nullptr));
    HasInitialized = false;
    HasInitializedObstacles = false;
}

// Objects are given back before their list is cleared, because the list is how they are reached. A
// second call finds empty lists.
void stCell::RemoveObstacles() {
    for (PowerUpObject& powerUp : PowerUps | reverse) {
        powerUp.Release();
    }
    PowerUps.clear();
    for (HLObstacle& obstacle : m_ObstacleList | reverse) {
        obstacle.Release();
    }
    m_ObstacleList.clear();
    for (Coin* coin : m_Coins | reverse) {
        GameCoinManager::RecycleCoin(coin, CoinDestroyReason::RECYCLING_TILE);
    }
    m_Coins.clear();
}

void stCell::MoveTo(Vec3 position) {
    // Taken before CellPosition changes, or it would be zero. Moving from z 10 to z 4 gives -6, so
    // a coin at z 12 lands at 6, as far from the centre as before.
    const Vec3 offset = position - CellPosition;
    CellPosition = position;
    if (model_) {
        model_->sceneObject->SetPosition(position);
    }
    for (const HLObstacle& obstacle : m_ObstacleList) {
        Shift(obstacle.ObjectMesh, offset);
    }
    for (const PowerUpObject& powerUp : PowerUps) {
        Shift(powerUp.mesh, offset);
    }
    for (Coin* coin : m_Coins) {
        coin->MoveBy(offset);
    }
}

void stCell::StopSounds() {
    std::ranges::for_each(m_ObstacleList | reverse, &HLObstacle::StopIdleSounds);
}

void stCell::StopMovement() {
    std::ranges::for_each(m_ObstacleList | reverse, &HLObstacle::StopMovement);
}

void stCell::Mute(bool mute) {
    // Both choices are member functions of one type, so a single pass serves either direction.
    std::ranges::for_each(m_ObstacleList | reverse, mute ? &HLObstacle::Mute : &HLObstacle::UnMute);
}

void stCell::Pause(bool paused) {
    std::ranges::for_each(m_ObstacleList | reverse, paused ? &HLObstacle::Pause : &HLObstacle::UnPause);
}

// Searches from the end, so where obstacles overlap the one last in the list is reported; null
// means that none was hit.
SceneObject* stCell::CheckIfCollideWithAnObstacle(Vec3 point) const {
    for (const HLObstacle& obstacle : m_ObstacleList | reverse) {
        if (SceneObject* hit = obstacle.CheckIfCollides(point)) {
            return hit;
        }
    }
    return nullptr;
}

}  // namespace tandril
