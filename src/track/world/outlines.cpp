/*
 * Builds wire shapes from single line segments, handling the three axes alike by stepping their
 * indices modulo 3. Nothing is kept between calls, so a shape must be drawn again for each frame.
 */
#include "track/world/outlines.h"

#include <cmath>

#include "engine/render/rendering.h"

namespace tandril {

void DrawBoxOutline(Vec3 from, Vec3 to, Color color) {
    for (int axis = 0; axis < 3; ++axis) {
        const int second = (axis + 1) % 3;
        const int third = (axis + 2) % 3;
        for (int edge = 0; edge < 4; ++edge) {
            Vec3 start = from;
            // The two bits of edge pick one of four parallel edges. For axis 0, edge 2 starts at
            // from.x, from.y, to.z.
            start[second] = edge & 1 ? to[second] : from[second];
            start[third] = edge & 2 ? to[third] : from[third];
            Vec3 end = start;
            end[axis] = to[axis];
            Rendering::DrawLine(start, end, color);
        }
    }
}

void DrawSphereOutline(Vec3 centre, float radius, Color color) {
    constexpr int kSides = 24;
    for (int axis = 0; axis < 3; ++axis) {
        const auto corner = [&](int side) {
            const float angle = 2.0f * kPi * static_cast<float>(side) / kSides;
            Vec3 point = centre;
            point[(axis + 1) % 3] += radius * std::cos(angle);
            point[(axis + 2) % 3] += radius * std::sin(angle);
            return point;
        };
        for (int side = 0; side < kSides; ++side) {
            // Each side spans 15 degrees, and corner(24) meets corner(0) to close the circle.
            Rendering::DrawLine(corner(side), corner(side + 1), color);
        }
    }
}

}  // namespace tandril
