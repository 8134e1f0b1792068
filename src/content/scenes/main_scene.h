#pragma once

#include "engine/scene/scenes.h"

namespace tandril::content {

/// The game itself: the track, the runners, the economy and every screen.
SceneDefinition MainScene();

}  // namespace tandril::content
