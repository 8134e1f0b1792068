#pragma once

#include <string>

#include "track/level/track_enums.h"

namespace tandril {

/// The packaged model that the editor shows for an obstacle in a segment of that theme. A path that ends in a slash
/// names only a folder.
std::string ObstacleModelPath(HLObstacleType type, enCellTheme theme);

}  // namespace tandril
