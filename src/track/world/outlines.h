#pragma once

#include "engine/math/color.h"
#include "engine/math/math.h"

// Wire shapes that show an author the extent of something invisible. For a handler of the camera's OnPostRender.
namespace tandril {

void DrawBoxOutline(Vec3 from, Vec3 to, Color color);
// One circle about each axis.
void DrawSphereOutline(Vec3 centre, float radius, Color color);

}  // namespace tandril
