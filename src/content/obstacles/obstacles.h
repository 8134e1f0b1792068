#pragma once

#include "engine/scene/template.h"
#include "track/world/environment.h"

namespace tandril::content {

// One kind of obstacle as it looks in one theme. Its mesh is sculpted when it is first built.
const TemplatePtr& ObstacleTemplate(enCellTheme theme, HLObstacleType type);
DrosselObstacles BuildObstaclePack(enCellTheme theme);

// Sculpts a theme's meshes ahead of time, so that entering it causes no hitch.
void SculptObstacles(enCellTheme theme);

}  // namespace tandril::content
