/*
 * Builds the three shared tiles without content during static initialisation, each with a name and
 * a type and otherwise the defaults of BVTile.
 */
#include "track/level/tile_definition.h"

namespace tandril {

namespace {

TilePtr EmptyTile(std::string name, enCellType type) {
    return std::make_shared<BVTile>(BVTile{.Name = std::move(name), .Type = type});
}

}  // namespace

const TilePtr BVTile::StraightEmpty = EmptyTile("Straight empty", enCellType::RunA);
const TilePtr BVTile::Start = EmptyTile("Start", enCellType::StartTile);
const TilePtr BVTile::Resurect = EmptyTile("Resurect", enCellType::Resurect);

}  // namespace tandril
