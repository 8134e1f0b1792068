#pragma once

#include <memory>
#include <vector>

#include "track/level/tile_definition.h"
#include "track/world/obstacle.h"
#include "track/world/pooling_manager.h"

namespace tandril {

class Coin;
class stCell;
using CellPtr = std::shared_ptr<stCell>;

// One placed tile of the track, with everything that stands on it. The run controller owns the live cells; a released
// one is empty and lasts for as long as something still names it.
class stCell {
public:
    stCell(Vec3 position, enCellDir direction, enCellType type, const CellPtr& previous);
    stCell(const stCell&) = delete;
    stCell& operator=(const stCell&) = delete;

    // None for the first cell of a track, and once the cell before is gone.
    CellPtr Previous() const;

    const ManagedObjectPtr& CellModel() const { return model_; }
    // Also puts the model's breakable pieces back in place.
    void SetCellModel(ManagedObjectPtr model);

    void OnUpdate();
    void Release();
    // Takes away power-ups, obstacles and coins, and leaves the scenery.
    void RemoveObstacles();
    // Takes along everything that stands on it.
    void MoveTo(Vec3 position);

    void StopSounds();
    void StopMovement();
    void Mute(bool mute);
    void Pause(bool paused);
    SceneObject* CheckIfCollideWithAnObstacle(Vec3 point) const;

    TilePtr TileDefinition;  // none for the home and revive cells
    Vec3 CellPosition;       // of its centre
    enCellType CellType;
    enCellTheme CellTheme;
    // Set on a transition cell: the sub-theme that it leads into.
    enCellSubTheme ToTheme = enCellSubTheme::InnerCity;
    enCellSubTheme cellSubTheme = enCellSubTheme::InnerCity;

    // Only the forward link owns, so a chain of cells forms no cycle.
    CellPtr NeighbourN;
    std::weak_ptr<stCell> NeighbourS;

    std::vector<Ref<Coin>> m_Coins;
    std::vector<HLObstacle> m_ObstacleList;
    std::vector<PowerUpObject> PowerUps;

    bool Visited = false;
    bool RezUsedOnCell = false;
    bool HasInitialized = false;  // has its model, coins and power-ups
    bool HasInitializedObstacles = false;
    bool HasInitializedPowerups = false;

private:
    std::weak_ptr<stCell> previous_;
    ManagedObjectPtr model_;
};

}  // namespace tandril
