// The run controller's chain of cells: growing it, trimming it, rebuilding it and moving it back to the origin.

#include "player/enemies/enemy_manager.h"
#include "player/game_player.h"
#include "player/rival/ai_chase.h"
#include "track/level/segment_manager.h"
#include "track/world/game_data.h"
#include "track/world/obstacle_components.h"
#include "track/world/run_controller.h"

namespace tandril {

namespace {

constexpr std::size_t kMaxCells = GameConstants::MaxCells;
constexpr int kMaxTopUpAttempts = 100;
// By the middle of a cell the one before is out of the camera's sight.
constexpr float kReleaseAfter = 0.5f;
// Farther out, single precision becomes too coarse for the hero's probes.
constexpr float kFarthestFromOrigin = 25000.0f;
constexpr Vec3 kCellStep = kForward * GameConstants::CellSpacing;

bool IsPlayerCell(const stCell& cell) {
    return &cell == GameData::PlayerCurrentCell.get();
}

}  // namespace

// Stops once either the queue or the chain exceeds kMaxCells. The limit on attempts ends the loop
// even if the segments added never bring it that far.
void csDrossel::TopUpTileQueue() {
    for (int attempt = 0; attempt < kMaxTopUpAttempts; ++attempt) {
        if (GameData::TileSpawnList.size() > kMaxCells || m_cells.size() > kMaxCells) {
            return;
        }
        HLSegmentManager::AddSegments(1);
    }
}

void csDrossel::CreateNewCellsIfNeeded(bool ForceCreate) {
    TopUpTileQueue();
    if (!ForceCreate) {
        const auto playerCell = std::ranges::find(m_cells, GameData::PlayerCurrentCell);
        // Nothing is done until the hero is past the middle of a cell that has others behind it.
        // The queue has been topped up by then all the same.
        if (playerCell == m_cells.end() || playerCell == m_cells.begin() || GameData::PlayerTimer <= kReleaseAfter) {
            return;
        }
        // Releases backwards from the cell just behind the hero: with him at index 2, cell 1 goes
        // first, then cell 0. The erase then makes his cell the first.
        std::for_each(std::make_reverse_iterator(playerCell), m_cells.rend(), std::mem_fn(&stCell::Release));
        m_cells.erase(m_cells.begin(), playerCell);
    }

    // Taken after the trimming, so it is the index of the first cell added below. A forced call
    // needs at least one cell to build on, since at() throws on an empty chain.
    const std::size_t firstNew = m_cells.size();
    CreateNextCell(m_cells.at(firstNew - 1));
    // By index: giving a transition cell its model rebuilds the cells after it.
    for (std::size_t index = 0; index < std::min(kMaxCells, m_cells.size()); ++index) {
        InitializeTile(*m_cells[index]);
    }
    for (std::size_t index = firstNew; index < m_cells.size(); ++index) {
        InitializeTileObstacles(*m_cells[index]);
    }
}

// Each tile goes one step beyond the last and is linked both ways, so two tiles after a cell at z
// = 0 stand at one and two spacings.
bool csDrossel::CreateNextCell(CellPtr previous) {
    const bool anyQueued = !GameData::TileSpawnList.empty();
    for (const TilePtr& tile : GameData::TileSpawnList) {
        auto cell =
            std::make_shared<stCell>(previous->CellPosition + kCellStep, enCellDir::North, tile->Type, previous);
        cell->TileDefinition = tile;
        cell->NeighbourS = previous;
        previous->NeighbourN = cell;
        m_cells.push_back(cell);
        previous = std::move(cell);
    }
    GameData::TileSpawnList.clear();
    return anyQueued;
}

void csDrossel::DiscardCells(bool (*shouldDiscard)(const stCell&)) {
    GameData::TileSpawnList.clear();
    HLTrashDumperManager::Release();
    // Going from the back means an erase shifts only cells that have already been checked.
    for (auto index = std::ssize(m_cells) - 1; index >= 0; --index) {
        if (shouldDiscard(*m_cells[index])) {
            m_cells[index]->Release();
            m_cells.erase(m_cells.begin() + index);
        }
    }
    if (!m_cells.empty()) {
        // The kept cell that is now last has no successor; CreateNextCell links it again when the
        // track grows.
        m_cells.back()->NeighbourN = nullptr;
    }
}

void csDrossel::DestroyAllCells() {
    DiscardCells([](const stCell&) { return true; });
    // The next track starts at the origin, so the hero would not pass the enemies that were still ahead on this one.
    if (EnemyManager::Manager) {
        EnemyManager::Manager->HideAllEnemies();
    }
}

void csDrossel::ClearUninitilized() {
    // The hero's cell stays whatever its state, so the chain keeps something to grow from.
    DiscardCells([](const stCell& cell) { return !IsPlayerCell(cell) && !cell.HasInitialized; });
    CreateNewCellsIfNeeded(true);
}

void csDrossel::DestroyAndCreate() {
    DiscardCells([](const stCell& cell) { return !IsPlayerCell(cell); });
    // Has to follow the discard, which empties the queue, and precede the rebuild, which tops it
    // up.
    GameData::TileSpawnList.push_back(BVTile::StraightEmpty);
    CreateNewCellsIfNeeded(true);
}

void csDrossel::CreateResurrectionCells() {
    DestroyAllCells();

    const auto first = std::make_shared<stCell>(kZero, enCellDir::North, enCellType::Resurect, nullptr);
    if (GameData::PlayerCurrentCell) {
        // The hero's old cell has left the chain but is still held here, so its theme can be read
        // until the last line replaces it.
        first->CellTheme = GameData::PlayerCurrentCell->CellTheme;
    }
    m_cells.push_back(first);
    GameData::TileSpawnList.push_back(BVTile::Resurect);
    CreateNewCellsIfNeeded(true);
    GameData::PlayerCurrentCell = first;
}

void csDrossel::ResetBackToOrigin() {
    if (m_GamePlayer->Position.z <= kFarthestFromOrigin || m_cells.empty()) {
        return;
    }
    // One offset serves the enemies, the rival and the hero, so their distances hold. With the
    // first cell at z = 25000, a hero at 25010 ends up at 10.
    const Vec3 offset = -m_cells.front()->CellPosition;
    Vec3 position = kZero;
    for (const CellPtr& cell : m_cells) {
        // Positions are counted up from zero instead of shifted, which keeps the rounding of large
        // coordinates out of the spacing.
        cell->MoveTo(position);
        position += kCellStep;
    }
    EnemyManager::Manager->MoveWithTrack(offset);
    aiChase->MoveWithTrack(offset);
    m_GamePlayer->MoveWithTrack(offset);
}

}  // namespace tandril
