#pragma once

namespace tandril {
class SceneObject;
class ZOZCharaceBikeManager;
}  // namespace tandril

namespace tandril::content {

// Adds the characters with their registry, the economy, the video offers and the timed rewards to the scene "main".
// Call it before the run controller and the screens are built: they read all of these when they start.
ZOZCharaceBikeManager& BuildEconomy();

}  // namespace tandril::content
