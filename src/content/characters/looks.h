#pragma once

#include "content/characters/rig.h"

namespace tandril::content {

/// Throws for an id outside the roster.
const Look& PlayableLook(int id);

Look NinjaLook(int kind);
Look BigNinjaLook();
Look RivalLook();

}  // namespace tandril::content
