/*
 * Builds the kit's shapes out of three primitives: flat faces, lathes and tubes of rings. Flat
 * shapes pass through Face to Polygon, and round ones compute rings of corners with normals and
 * hand them to Skin. Many shapes are others in disguise: a cone is a frustum, an ellipsoid a
 * scaled lathe, and a rod a frustum on an aimed pen. Winding decides which side is seen, so corner
 * order matters throughout. Shapes may pass in faces that have shrunk to a line or a point,
 * because Polygon and Skin drop them.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "content/kit/model.h"
#include "engine/math/random.h"

namespace tandril::content {
namespace {

// A full turn in radians.
constexpr float kTurn = 2 * kPi;

// Positive when `b` lies counterclockwise of `a`, with x to the right and y up.
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Half a step round, so that an even number of sides has flat faces toward the axes.
Vec2 Spoke(int index, int sides) {
    // With 4 sides the first spoke is at 45 degrees, so a radius of 1 puts the corners at 0.707 on
    // both axes.
    const float angle = kTurn * (index + 0.5f) / sides;
    return {std::cos(angle), std::sin(angle)};
}

// Adds a face of a convex solid, wound to look away from the solid's middle.
template <std::size_t N>
void OutwardFace(const Model& m, Vec3 middle, std::array<Vec3, N> corners, Paint paint) {
    // The corners are still relative to the middle, so one of them serves as the outward direction
    // to test the normal against. That is why `middle` is added only afterwards.
    if (glm::dot(glm::cross(corners[1] - corners[0], corners[2] - corners[0]), corners[0]) < 0) {
        std::ranges::reverse(corners);
    }
    for (Vec3& corner : corners) corner += middle;
    m.Face(corners, paint);
}

// Ear clipping of a clockwise outline.
ScratchList<std::array<int, 3>> Triangulate(const ScratchList<Vec2>& outline) {
    ScratchList<int> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    ScratchList<std::array<int, 3>> triangles;
    // `misses` counts the tries since the last clipped ear. A whole round without success ends the
    // loop, so an outline that crosses itself cannot keep it running.
    for (std::size_t i = 0, misses = 0; left.size() >= 3 && misses < left.size(); ++i) {
        const std::size_t tip = (i + 1) % left.size();
        const std::array ear{left[i % left.size()], left[tip], left[(i + 2) % left.size()]};
        const Vec2 a = outline[ear[0]], b = outline[ear[1]], c = outline[ear[2]];
        const auto inside = [&](int index) {
            const Vec2 p = outline[index];
            // Points at the same position as a corner of the ear do not block it; points on its
            // edges do.
            return p != a && p != b && p != c && Cross(b - a, p - a) <= 0 && Cross(c - b, p - b) <= 0 &&
                   Cross(a - c, p - c) <= 0;
        };
        const float turn = Cross(b - a, c - b);
        // In a clockwise outline a positive turn is a dent, which cannot be an ear. A turn of 0 is
        // a corner on a straight run, clipped without the inside test because its ear covers no
        // area.
        if (turn > 0 || (turn < 0 && std::ranges::any_of(left, inside))) {
            ++misses;
            continue;
        }
        triangles.push_back(ear);
        left.erase(left.begin() + tip);
        misses = 0;
    }
    return triangles;
}

ScratchList<Vec2> Clockwise(ScratchList<Vec2> outline) {
    float area = 0;
    // The sum is twice the signed area, positive for counterclockwise: (0, 0), (1, 0), (1, 1)
    // gives 1 and is reversed.
    for (std::size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    if (area > 0) std::ranges::reverse(outline);
    return outline;
}

ScratchList<Vec2> Inset(const ScratchList<Vec2>& clockwise, float distance) {
    const std::size_t count = clockwise.size();
    ScratchList<Vec2> inset;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 in = Normalized(clockwise[i] - clockwise[(i + count - 1) % count]);
        const Vec2 out = Normalized(clockwise[(i + 1) % count] - clockwise[i]);
        // Moving a corner along the mitre shifts both its edges by `distance`: a right angle moves
        // by that much along each axis. The floor of 0.3 limits the spike at corners sharper than
        // about 46 degrees, whose edges move less.
        const Vec2 mitre = (in + out) / std::max(1 + glm::dot(in, out), 0.3f);
        // (y, -x) points to the right of the direction of travel, which is the inside of a
        // clockwise outline. The result has one corner for each of the input, in the same order,
        // as Prism needs.
        inset.push_back(clockwise[i] + Vec2(mitre.y, -mitre.x) * distance);
    }
    return inset;
}

// An arc of the unit circle as (radius, y), between two latitudes given in quarter turns.
ScratchList<Vec2> Meridian(float from, float to, int steps) {
    ScratchList<Vec2> profile;
    for (int i = 0; i <= steps; ++i) {
        const float latitude = glm::mix(from, to, static_cast<float>(i) / steps);
        const float angle = latitude * kTurn / 4;
        // The cosine of a rounded quarter turn is not exactly 0, but the corners at a pole must
        // coincide for their quads to collapse into triangles.
        profile.emplace_back(std::abs(latitude) == 1 ? 0 : std::cos(angle), std::sin(angle));
    }
    return profile;
}

}  // namespace

void Model::Face(std::span<const Vec3> corners, Paint paint) const {
    if (corners.size() > 4) {
        ScratchList<Corner> painted;
        for (Vec3 corner : corners) painted.push_back({corner, paint});
        Polygon(painted);
        return;
    }
    // Nearly every face has four corners or fewer, and a tile has thousands: these stay off the heap.
    Corner painted[4];
    for (std::size_t i = 0; i < corners.size(); ++i) painted[i] = {corners[i], paint};
    Polygon({painted, corners.size()});
}

void Model::Face(std::initializer_list<Vec3> corners, Paint paint) const {
    Face(std::span(corners), paint);
}

void Model::Sheet(std::initializer_list<Vec3> corners, Paint paint) const {
    Face(corners, paint);
    // The reversed order winds clockwise from behind. The two sides are separate faces, each with
    // its own normal.
    Face(ScratchList<Vec3>(std::rbegin(corners), std::rend(corners)), paint);
}

void Model::Floor(Vec3 centre, Vec2 size, Paint paint) const {
    const Vec3 x(size.x / 2, 0, 0), z(0, 0, size.y / 2);
    // This order gives a normal of +y; reversing it would make the floor visible from below only.
    Face({centre - x - z, centre - x + z, centre + x + z, centre + x - z}, paint);
}

void Model::Panel(Vec3 centre, Vec2 size, Paint paint) const {
    const Vec3 x(size.x / 2, 0, 0), y(0, size.y / 2, 0);
    Face({centre - x - y, centre - x + y, centre + x + y, centre + x - y}, paint);
}

void Model::Disc(Vec3 centre, float radius, Paint middle, Paint rim, int sides) const {
    const auto onRim = [&](int i) {
        // The remainder brings the last corner back to exactly the first, so the disc closes.
        const Vec2 spoke = Spoke(i % sides, sides) * radius;
        return Corner{centre + Vec3(spoke.x, 0, spoke.y), rim};
    };
    // One triangle for each side, because the middle needs a paint of its own. Taking the later
    // rim corner first makes them face up.
    for (int i = 0; i < sides; ++i) Polygon(std::array{Corner{centre, middle}, onRim(i + 1), onRim(i)});
}

void Model::Box(Vec3 centre, Vec3 size, Paint paint, float bevel) const {
    const Vec3 half = glm::abs(size) / 2.0f;
    // The bevel may take up to 95% of the smallest half size, so the flat faces never turn inside
    // out. A plate 0.1 thick with a bevel of 0.1 gets 0.0475 and keeps an inner half of 0.0025.
    const Vec3 inner = half - std::min({bevel, half.x * 0.95f, half.y * 0.95f, half.z * 0.95f});
    // `u` is the axis that a face looks along, and `v` and `w` are the other two. Pairing `u` only
    // with `v` for the bevels visits each of the 12 edges once.
    for (int u = 0; u < 3; ++u) {
        const int v = (u + 1) % 3, w = (u + 2) % 3;
        const auto point = [&](float atU, float atV, float atW) {
            Vec3 p;
            p[u] = atU, p[v] = atV, p[w] = atW;
            return p;
        };
        for (float su : {-1.0f, 1.0f}) {
            const float out = su * half[u];
            OutwardFace<4>(*this, centre,
                           {point(out, -inner[v], -inner[w]), point(out, inner[v], -inner[w]),
                            point(out, inner[v], inner[w]), point(out, -inner[v], inner[w])},
                           paint);
            if (bevel <= 0) continue;
            for (float sv : {-1.0f, 1.0f}) {
                OutwardFace<4>(
                    *this, centre,
                    {point(out, sv * inner[v], -inner[w]), point(out, sv * inner[v], inner[w]),
                     point(su * inner[u], sv * half[v], inner[w]), point(su * inner[u], sv * half[v], -inner[w])},
                    paint);
            }
        }
    }
    for (int corner = 0; bevel > 0 && corner < 8; ++corner) {
        // The three bits of `corner` choose the signs: 5 is binary 101 and gives (1, -1, 1).
        const Vec3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        OutwardFace<3>(*this, centre,
                       {sign * Vec3(half.x, inner.y, inner.z), sign * Vec3(inner.x, half.y, inner.z),
                        sign * Vec3(inner.x, inner.y, half.z)},
                       paint);
    }
}

void Model::Block(Vec3 base, Vec3 size, Paint paint, float bevel) const {
    Box(base + Vec3(0, size.y / 2, 0), size, paint, bevel);
}

void Model::Taper(Vec3 base, Vec2 bottomSize, Vec2 topSize, float height, Paint paint) const {
    constexpr Vec2 kCorners[] = {{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}};
    std::array<Vec3, 4> low, high;
    for (int i = 0; i < 4; ++i) {
        low[i] = base + Vec3(kCorners[i].x * bottomSize.x, 0, kCorners[i].y * bottomSize.y);
        high[i] = base + Vec3(kCorners[i].x * topSize.x, height, kCorners[i].y * topSize.y);
    }
    // With a top of {0, 0} these quads become triangles and the top face vanishes. With {0, z} two
    // of them become gables and the top shrinks to a line.
    for (int i = 0; i < 4; ++i) Face({low[i], low[(i + 1) % 4], high[(i + 1) % 4], high[i]}, paint);
    Face(high, paint);
    // The bottom runs the other way round so that it looks down.
    Face({low[3], low[2], low[1], low[0]}, paint);
}

void Model::Beam(Vec3 from, Vec3 to, float thickness, Paint paint) const {
    // The aimed pen has its up axis along the beam, so the block's height is the distance between
    // the points.
    Aimed(from, to).Block(kZero, {thickness, glm::distance(from, to), thickness}, paint);
}

void Model::Prism(const Points<Vec2>& outlineXY, float depth, Paint paint, float bevel) const {
    const ScratchList<Vec2> outline = Clockwise(outlineXY);
    const float half = depth / 2;
    // The two bevels can at most meet in the middle. A depth of 0.2 with a bevel of 0.3 gets 0.1,
    // and the straight band between them has no height and is dropped.
    bevel = std::min(bevel, half);
    const ScratchList<Vec2> cap = Inset(outline, bevel);
    const auto band = [&](const ScratchList<Vec2>& near, float nearZ, const ScratchList<Vec2>& far, float farZ) {
        for (std::size_t i = 0; i < near.size(); ++i) {
            const std::size_t next = (i + 1) % near.size();
            Face({Vec3(near[i], nearZ), Vec3(far[i], farZ), Vec3(far[next], farZ), Vec3(near[next], nearZ)}, paint);
        }
    };
    band(outline, bevel - half, outline, half - bevel);
    if (bevel > 0) {
        band(cap, -half, outline, bevel - half);
        band(outline, half - bevel, cap, half);
    }
    // The full outline is triangulated and its indices are used on the inset cap, whose corners
    // match it one for one. The far cap is reversed to look away from the near one.
    for (const auto& [a, b, c] : Triangulate(outline)) {
        Face({Vec3(cap[a], -half), Vec3(cap[b], -half), Vec3(cap[c], -half)}, paint);
        Face({Vec3(cap[c], half), Vec3(cap[b], half), Vec3(cap[a], half)}, paint);
    }
}

void Model::SidePrism(const Points<Vec2>& outlineZY, float width, Paint paint, float bevel) const {
    // The turn carries the pen's x axis onto z, so the first coordinate of the outline runs along
    // the track.
    Yaw(-90).Prism(outlineZY, width, paint, bevel);
}

void Model::Lathe(const Points<Vec2>& profile, Paint paint, int sides) const {
    ScratchList<Corner> rings;
    rings.reserve(profile.size() * sides);
    for (std::size_t i = 0; i < profile.size(); ++i) {
        const Vec2 point = profile[i];
        // The sum of the directions before and after a point gives its smooth normal; the first
        // and last points have only one neighbour to count.
        const Vec2 slope = Normalized(point - profile[i == 0 ? 0 : i - 1]) +
                           Normalized(profile[std::min(i + 1, profile.size() - 1)] - point);
        for (int side = 0; side < sides; ++side) {
            const Vec2 spoke = Spoke(side, sides);
            rings.push_back({{spoke.x * point.x, point.y, spoke.y * point.x},
                             paint,
                             {spoke.x * slope.y, -slope.x, spoke.y * slope.y}});
        }
    }
    Skin(rings, sides);
}

void Model::Frustum(Vec3 base, float bottomRadius, float topRadius, float height, Paint paint, int sides) const {
    const Model pen = At(base);
    pen.Lathe({{bottomRadius, 0}, {topRadius, height}}, paint, sides);
    ScratchList<Vec3> bottom, top;
    for (int side = 0; side < sides; ++side) {
        // The top runs through the spokes backwards, so that it faces up while the bottom faces
        // down. Both caps are faces with corners of their own, so the rim stays hard even on a
        // smooth pen.
        const Vec2 low = Spoke(side, sides) * bottomRadius, high = Spoke(sides - 1 - side, sides) * topRadius;
        bottom.emplace_back(low.x, 0, low.y);
        top.emplace_back(high.x, height, high.y);
    }
    pen.Face(bottom, paint);
    pen.Face(top, paint);
}

void Model::Cylinder(Vec3 base, float radius, float height, Paint paint, int sides) const {
    Frustum(base, radius, radius, height, paint, sides);
}

void Model::Cone(Vec3 base, float radius, float height, Paint paint, int sides) const {
    Frustum(base, radius, 0, height, paint, sides);
}

void Model::Sphere(Vec3 centre, float radius, Paint paint, int sides) const {
    Ellipsoid(centre, Vec3(radius), paint, sides);
}

void Model::Ellipsoid(Vec3 centre, Vec3 radii, Paint paint, int sides) const {
    // A unit sphere scaled to size, so no radius may be 0. The default 10 sides give 6 steps from
    // pole to pole, 30 degrees each.
    At(centre).Scaled(radii).Lathe(Meridian(-1, 1, std::max(3, sides / 2 + 1)), paint, sides);
}

void Model::Dome(Vec3 base, Vec3 radii, Paint paint, int sides) const {
    // Starts at the equator with the full radius and has no cap, so the underside is open.
    At(base).Scaled(radii).Lathe(Meridian(0, 1, std::max(2, (sides + 2) / 4)), paint, sides);
}

void Model::Torus(Vec3 centre, float radius, float tubeRadius, Paint paint, int sides, int tubeSides, float arc) const {
    ScratchList<Corner> rings;
    for (int i = 0; i <= sides; ++i) {
        // On a full circle the last ring comes back to an angle of 0 instead of 360, so it matches
        // the first without rounding error. A shorter arc ends in open rings.
        const float angle = glm::radians(std::fmod(arc * i / sides, 360.0f));
        const Vec3 outward(std::cos(angle), 0, std::sin(angle));
        for (int side = 0; side < tubeSides; ++side) {
            const Vec2 spoke = Spoke(side, tubeSides);
            // The minus sign sets the direction in which the ring runs, and with it the side that
            // Skin's faces look toward.
            const Vec3 normal = outward * spoke.x - Vec3(0, spoke.y, 0);
            rings.push_back({centre + outward * radius + normal * tubeRadius, paint, normal});
        }
    }
    Skin(rings, tubeSides);
}

void Model::Rock(Vec3 centre, Vec3 radii, Paint paint, int seed) const {
    // The draws come in a fixed order, so a seed always gives the same rock. Adding, removing or
    // moving one changes the look of every seed.
    RandomStream random(seed);
    const float twist = random.Range(0.0f, kTurn);
    // Two staggered rings of five between two poles.
    std::array<Vec3, 10> ring;
    for (int i = 0; i < 10; ++i) {
        const float angle = twist + kTurn * i / 10;
        // Odd corners lie above the middle and even ones below, 36 degrees apart, so three in a
        // row form a facet of the zigzag band.
        const Vec3 direction(std::cos(angle) * 0.92f, i % 2 ? 0.47f : -0.47f, std::sin(angle) * 0.92f);
        ring[i] = direction * radii * random.Range(0.88f, 1.14f);
    }
    // The braces fix the order of the two draws from left to right, which parentheses would not.
    const Vec3 top = radii * Vec3{random.Range(-0.2f, 0.2f), 0.95f, random.Range(-0.2f, 0.2f)};
    for (int i = 0; i < 10; ++i) {
        const Vec3 a = ring[i], b = ring[(i + 1) % 10], c = ring[(i + 2) % 10];
        OutwardFace<3>(*this, centre, {a, b, c}, Shade(paint, random.Range(0.95f, 1.04f)));
        // `a` and `c` are on the same level, so this facet joins them to the pole on their side.
        // Ten of these and ten from the band make the 20.
        OutwardFace<3>(*this, centre, {a, c, i % 2 ? top : -top}, Shade(paint, random.Range(0.97f, 1.06f)));
    }
}

void Model::Rod(Vec3 from, Vec3 to, float radius, Paint paint, int sides) const {
    Horn(from, to, radius, radius, paint, sides);
}

void Model::Horn(Vec3 from, Vec3 to, float fromRadius, float toRadius, Paint paint, int sides) const {
    Aimed(from, to).Frustum(kZero, fromRadius, toRadius, glm::distance(from, to), paint, sides);
}

void Model::Capsule(Vec3 from, Vec3 to, float radius, Paint paint, int sides) const {
    const int steps = std::max(2, (sides + 2) / 4);
    ScratchList<Vec2> profile;
    // The equator occurs in both halves, the second time raised by the distance, and the band
    // between the two is the straight wall. The round ends reach `radius` beyond the points.
    for (Vec2 point : Meridian(-1, 0, steps)) profile.push_back(point * radius);
    for (Vec2 point : Meridian(0, 1, steps)) profile.push_back(point * radius + Vec2(0, glm::distance(from, to)));
    Aimed(from, to).Lathe(profile, paint, sides);
}

void Model::Tube(const Points<Vec3>& path, float fromRadius, float toRadius, Paint paint, int sides) const {
    // A single point has no direction. With more, the first two points must differ, and so must
    // the neighbours of each inner point, or there is nothing to normalize.
    if (path.size() < 2) return;
    const std::size_t last = path.size() - 1;
    ScratchList<Corner> rings;
    // Any axis will do to start with, as long as it is not nearly parallel to the first segment.
    Vec3 across = std::abs(glm::normalize(path[1] - path[0]).x) < 0.9f ? Vec3(1, 0, 0) : Vec3(0, 1, 0);
    for (std::size_t i = 0; i <= last; ++i) {
        // An inner ring is set square to the line between its neighbours, which shares the bend
        // between both segments; the end rings follow their only segment.
        const Vec3 along = glm::normalize(path[std::min(i + 1, last)] - path[i == 0 ? 0 : i - 1]);
        // Carrying one axis along the path keeps the skin from twisting.
        across = glm::normalize(across - along * glm::dot(across, along));
        // The radius changes by point, not by length: from 0.3 to 0.1 over three points, the
        // middle one has 0.2 however far apart they are.
        const float radius = glm::mix(fromRadius, toRadius, static_cast<float>(i) / last);
        for (int side = 0; side < sides; ++side) {
            const Vec2 spoke = Spoke(side, sides);
            const Vec3 normal = across * spoke.x + glm::cross(across, along) * spoke.y;
            rings.push_back({path[i] + normal * radius, paint, normal});
        }
    }
    Skin(rings, sides);

    ScratchList<Vec3> start, end;
    for (int side = 0; side < sides; ++side) {
        start.push_back(rings[side].position);
        // Reading the last ring backwards makes the end cap look away from the start cap.
        end.push_back(rings[rings.size() - 1 - side].position);
    }
    Face(start, paint);
    Face(end, paint);
}

}  // namespace tandril::content
