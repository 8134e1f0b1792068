#pragma once

#include "engine/scene/template.h"
#include "track/level/track_enums.h"

// What the hero collects. Each is centred on its origin.
namespace tandril::content {

const TemplatePtr& CoinTemplate();
// Random has a model too, for the editor to mark the point with.
const TemplatePtr& PowerupTemplate(PowerUpType type);

}  // namespace tandril::content
