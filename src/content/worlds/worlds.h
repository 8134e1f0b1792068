#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/scene/template.h"
#include "track/level/track_enums.h"
#include "track/world/environment.h"

namespace tandril {
class MeshRenderer;
}

/// The scenery of the five themes, and the hub behind the main menu.
namespace tandril::content {

/// A theme's four sets of tile templates. A tile's mesh is sculpted when it is first shown.
TandrilRunEnvironments BuildTileSets(enCellTheme theme);
/// A theme's backdrop, light and fog.
MaterialPtr SkyMaterial(enCellTheme theme);
/// Adds the object that carries the sky, at first that of China, and that bends the world.
MeshRenderer& BuildSkyPlane();
/// A tile that is whole from every side, for the editor to orbit.
TemplatePtr EditorTileTemplate();

/// Its first WorldText shows the gem-machine level; the renderer at child 0, 5, 0 is the picture in its portal.
TemplatePtr HubTemplate();
/// What the hub's portal shows of each theme, by biome id.
std::vector<MaterialPtr> BiomePreviewMaterials();

}  // namespace tandril::content
