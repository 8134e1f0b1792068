/*
 * Provides a flat rectangle, a box and a ray as plain values, with tests for what lies inside or
 * overlaps. Edges count differently: Rect leaves out its far edges, while Bounds includes its
 * faces.
 */
#pragma once

#include "engine/math/math.h"

namespace tandril {

/// An upright rectangle, given by its corner of least x and y.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    // Of two rectangles side by side, only one contains a point on the shared edge. A width or
    // height of zero or less contains nothing.
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool operator==(const Rect&) const = default;
};

/// A box aligned with the axes.
struct Bounds {
    // The default is a single point at the origin, so Include on a fresh Bounds keeps the origin
    // inside.
    Vec3 min{0}, max{0};

    static Bounds Around(Vec3 center, Vec3 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    Vec3 Extents() const { return (max - min) * 0.5f; }
    bool Contains(Vec3 p) const { return Intersects({p, p}); }
    bool Intersects(const Bounds& other) const {
        return min.z <= other.max.z && max.z >= other.min.z && min.x <= other.max.x && max.x >= other.min.x &&
               min.y <= other.max.y && max.y >= other.min.y;
    }
    void Include(Vec3 p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    /// The smallest upright box around this one after the transformation.
    Bounds Transformed(const Mat4& matrix) const {
        const Vec3 center = matrix * Vec4(Center(), 1);
        const Vec3 half = Extents();
        // The absolute columns add up to the farthest reach on each axis, without visiting eight
        // corners. Half sizes of 1, turned 45 degrees about y, reach about 1.41 in x and z.
        const Vec3 reach = glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y +
                           glm::abs(Vec3(matrix[2])) * half.z;
        return {center - reach, center + reach};
    }
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction = kForward;

    // The distance counts in lengths of direction, which nothing here normalises.
    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

}  // namespace tandril
