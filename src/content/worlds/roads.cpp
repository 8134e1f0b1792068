/*
 * Lays the road surface, its kerbs and the land beside it along a Stretch. Flagstones, Bricks and
 * Mosaic leave joints between their pieces and finish with Bedding, which adds the lane lines and
 * a darker strip below that shows through. Planks draws a strip of its own, while Trails and
 * Asphalt cover the full width and then scatter flecks with Litter. Height keeps the layers apart:
 * the strip lies at -kJointDepth, surfaces at 0, flecks at about half of kMarkLift and dashes at
 * kMarkLift.
 */
#include "content/worlds/roads.h"

#include <array>

namespace tandril::content {
namespace {

constexpr float kLaneWidth = 1.5f;
constexpr float kLaneEdge = kLaneWidth / 2;
constexpr float kLanes[] = {-kLaneWidth, 0, kLaneWidth};
/// What shows in the joints lies this far down: enough that the bend never lifts it through.
constexpr float kJointDepth = 0.02f;

/// A slab with chipped corners, lighter toward its far edge.
void Slab(const Model& m, Dice& dice, Vec2 size, Paint paint) {
    const float x = size.x / 2, z = size.y / 2;
    const Paint near = Shade(paint, 0.97f), far = Shade(paint, 1.03f);
    // A fresh draw for each of the eight cuts makes the corners uneven. A side must be longer than
    // 0.32, twice the largest chip, or its two cuts could cross.
    const auto chip = [&] { return dice.Range(0.05f, 0.16f); };
    const Model::Corner corners[] = {{{-x + chip(), 0, -z}, near}, {{-x, 0, -z + chip()}, near},
                                     {{-x, 0, z - chip()}, far},   {{-x + chip(), 0, z}, far},
                                     {{x - chip(), 0, z}, far},    {{x, 0, z - chip()}, far},
                                     {{x, 0, -z + chip()}, near},  {{x - chip(), 0, -z}, near}};
    m.Polygon(corners);
}

/// The lines between the lanes, and what shows in the joints.
void Bedding(const Stretch& s, Paint stone, Paint inlay) {
    // A flagstone is 1.36 wide and ends 0.68 from its lane's middle. The inlay starts at 0.715, so
    // 0.035 of joint stays visible on each side of it.
    s.BothSides().Band(kLaneEdge - 0.035f, kLaneEdge + 0.035f, 0, inlay);
    s.Band(-kRoadEdge, kRoadEdge, -kJointDepth, Shade(stone, 0.82f));
}

}  // namespace

void Flagstones(const Stretch& s, Paint stone, Paint inlay) {
    for (float lane : kLanes) {
        // Each lane is cut by its own draws, so the cross joints do not line up over the road.
        for (const Plot& plot : s.Plots(lane, 1.3f, 2.3f)) {
            Slab(plot.m, s.dice, {kLaneWidth - 0.14f, plot.length - 0.08f}, s.dice.Vary(stone, 0.04f));
        }
    }
    Bedding(s, stone, inlay);
}

void Bricks(const Stretch& s, Paint brick, Paint inlay) {
    constexpr float kJoint = 0.045f, kWidth = kLaneWidth - 0.09f;
    int course = 0;
    for (const Plot& plot : s.Every(0.95f)) {
        // Courses alternate between two and three bricks per lane. In shares of kWidth, two bricks
        // are centred at -0.25 and 0.25 and meet at 0, while three are centred at -0.375, 0 and
        // 0.375 and meet at -0.25 and 0.25. The joints of one course therefore fall on the middles
        // of bricks in the next.
        const int bricks = 2 + course++ % 2;
        for (float lane : kLanes) {
            for (int i = 0; i < bricks; ++i) {
                // A course of three has a half brick at each end.
                const float middle = bricks == 2 ? (i - 0.5f) / 2 : (i - 1) * 0.375f;
                const float share = bricks == 3 && i != 1 ? 0.25f : 0.5f;
                plot.m.Floor({lane + middle * kWidth, 0, 0}, Vec2(share * kWidth, plot.length) - kJoint,
                             s.dice.Vary(brick, 0.04f));
            }
        }
    }
    Bedding(s, brick, inlay);
}

void Mosaic(const Stretch& s, Paint stone, Paint diamond, Paint inlay) {
    for (float lane : kLanes) {
        for (const Plot& plot : s.Every(2, lane)) {
            const Vec3 x{kLaneEdge - 0.07f, 0, 0}, z{0, 0, plot.length / 2 - 0.04f};
            const Paint paint = s.dice.Vary(stone, 0.025f);
            plot.m.Face({-x, z, x, -z}, s.dice.Vary(diamond, 0.025f));
            // Mirroring both ways repeats one triangle in the four corners around the diamond.
            // They share a single drawn paint, so they read as one slab.
            plot.m.MirrorX().MirrorZ().Face({z, x + z, x}, paint);
        }
    }
    Bedding(s, stone, inlay);
}

void Planks(const Stretch& s, Paint wood) {
    for (const Plot& plot : s.Every(0.8f)) {
        const Paint board = s.dice.Vary(wood, 0.05f);
        for (float lane : kLanes) {
            // The middle board reaches 0.71 and the outer ones run from 0.78 to 2.34, so a gap of
            // 0.07 marks the lanes without an inlay.
            plot.m.Floor({lane * 1.04f, 0, 0}, {lane == 0 ? 1.42f : 1.56f, plot.length - 0.06f},
                         s.dice.Vary(board, 0.03f));
        }
    }
    s.Band(-kRoadEdge, kRoadEdge, -kJointDepth, Shade(wood, 0.62f));
}

void Trails(const Stretch& s, Paint earth, Paint between) {
    // Across the road: the ragged edges of the three paths, and a crease down the middle of each.
    constexpr float kLines[] = {-kRoadEdge, -2.2f, -1.5f, -0.85f, -0.65f, 0, 0.65f, 0.85f, 1.5f, 2.2f, kRoadEdge};
    constexpr int kLineCount = std::size(kLines);
    const int steps = static_cast<int>(s.Length() / 1.3f);
    std::array<Vec3, kLineCount> previous, row;
    for (int step = 0; step <= steps; ++step) {
        for (int i = 0; i < kLineCount; ++i) {
            // The end rows and the two outermost lines stay exact, so that whatever adjoins them
            // can meet them without a crack.
            const bool pinned = step == 0 || step == steps || i == 0 || i == kLineCount - 1;
            const float sway = pinned ? 0 : (i % 3 == 2 ? 0.35f : 0.06f);
            row[i] = {kLines[i] + s.dice.Range(-sway, sway), 0,
                      s.from + s.Length() * step / steps + s.dice.Range(-sway, sway)};
        }
        for (int i = 1; step > 0 && i < kLineCount; ++i) {
            // Strips 1, 4, 7 and 10 lie beside the paths, strip 4 from -0.85 to -0.65, and take
            // `between` unvaried. The other triangles each draw their own tint.
            const auto paint = [&] { return i % 3 == 1 ? between : s.dice.Vary(earth, 0.025f); };
            s.m.Face({previous[i - 1], row[i - 1], row[i]}, paint());
            s.m.Face({previous[i - 1], row[i], previous[i]}, paint());
        }
        previous = row;
    }
    Litter(s, 3.5f, 0.08f, Shade(earth, 0.85f));
}

void Litter(const Stretch& s, float spacing, float size, Paint paint) {
    for (const Model& drift : s.Scatter(spacing, -1.8f, 1.8f)) {
        for (const Model& around : drift.Ring(3)) {
            const Model fleck = around.At(0, kMarkLift / 2, size * 1.3f + s.dice.Range(0.0f, 0.25f))
                                    .Scaled(size * s.dice.Range(0.6f, 1.2f));
            fleck.Face({{-1, 0, 0}, {-0.4f, 0, 0.8f}, {0.7f, 0, 0.6f}, {0.9f, 0, -0.4f}, {-0.1f, 0, -0.8f}},
                       s.dice.Vary(paint));
        }
    }
}

void Asphalt(const Stretch& s, Paint surface, Paint dashes) {
    for (const Plot& plot : s.BothSides().Every(4, kLaneEdge)) plot.m.Floor({0, kMarkLift, 0}, {0.09f, 2}, dashes);
    // Each lane is worn a little lighter down its middle.
    const Paint worn = Shade(surface, 1.07f), edge = Shade(surface, 0.95f);
    const Stretch both = s.BothSides();
    // Adjoining bands meet on the same paint, worn at 0 and 1.5 and edge at 0.75, so the shading
    // has no seams.
    both.Band(0, kLaneEdge, 0, worn, edge);
    both.Band(kLaneEdge, kLaneWidth, 0, edge, worn);
    both.Band(kLaneWidth, kRoadEdge, 0, worn, Shade(surface, 0.85f));
    Litter(s, 4, 0.05f, Shade(surface, 0.88f));
}

void Kerbs(const Stretch& s, Paint first, Paint second) {
    constexpr float kHeight = 0.16f;
    for (const Plot& pair : s.BothSides().Every(4)) {
        // The section starts below the road and 0.03 inside its edge, which covers the seam, then
        // climbs and runs outward. It has no outer face.
        const std::initializer_list<Vec2> section = {
            {kRoadEdge - 0.03f, -0.03f}, {kRoadEdge + 0.04f, kHeight}, {kKerbEdge + 0.02f, kHeight}};
        // A plot's pen is at its middle, so the pair splits at 0 in that pen's own coordinates. A
        // tile of 39.95 gets ten pairs of 3.995 and ends on `second`, ready for the next to start
        // on `first`.
        Stretch{pair.m, s.dice, -pair.length / 2, 0}.Sweep(section, first);
        Stretch{pair.m, s.dice, 0, pair.length / 2}.Sweep(section, second);
    }
}

void Land(const Stretch& s, float edge, float y, Paint near, Paint far) {
    constexpr float kBlendWidth = 4;
    s.BothSides().Band(edge, edge + kBlendWidth, y, near, far);
    // `edge` must stay below kLandEdge - kBlendWidth, which is 66, or this band would run
    // backward.
    s.BothSides().Band(edge + kBlendWidth, kLandEdge, y, far);
}

}  // namespace tandril::content
