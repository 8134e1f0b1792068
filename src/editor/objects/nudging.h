#pragma once

#include "engine/math/math.h"

/// The keys that edit whatever is placed on a tile.
namespace tandril::nudging {

/// How far W, S, A, D, R and F move it in this frame.
Vec3 Movement(float dt);
/// The position after this frame's bracket keys, each of which steps one lane.
Vec3 AfterLaneKeys(Vec3 position);
bool DuplicateAsked();

}  // namespace tandril::nudging
