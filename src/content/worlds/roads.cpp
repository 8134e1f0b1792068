#include "content/worlds/roads.h"

namespace tandril::content {
namespace {

constexpr float kLaneWidth = 1.5f;
constexpr float kLaneEdge = kLaneWidth / 2;
constexpr float kLanes[] = {-kLaneWidth, 0, kLaneWidth};
/// What shows in the joints lies this far down: enough that the bend never lifts it through.
constexpr float kJointDepth = 0.02f;
constexpr float kMarkLift = 0.008f;

/// A slab with chipped corners, lighter toward its far edge.
void Slab(const Model& m, Dice& dice, Vec2 size, Paint paint) {
    const float x = size.x / 2, z = size.y / 2;
    const Paint near = Shade(paint, 0.97f), far = Shade(paint, 1.03f);
    const auto chip = [&] { return dice.Range(0.05f, 0.16f); };
    const Model::Corner corners[] = {{{-x + chip(), 0, -z}, near}, {{-x, 0, -z + chip()}, near},
                                     {{-x, 0, z - chip()}, far},   {{-x + chip(), 0, z}, far},
                                     {{x - chip(), 0, z}, far},    {{x, 0, z - chip()}, far},
                                     {{x, 0, -z + chip()}, near},  {{x - chip(), 0, -z}, near}};
    m.Polygon(corners);
}

}  // namespace

void Flagstones(const Stretch& s, Paint stone, Paint inlay) {
    for (float lane : kLanes) {
        for (const Plot& plot : s.Plots(lane, 1.3f, 2.3f)) {
            Slab(plot.m, s.dice, {kLaneWidth - 0.14f, plot.length - 0.08f}, s.dice.Vary(stone, 0.04f));
        }
    }
    s.BothSides().Band(kLaneEdge - 0.035f, kLaneEdge + 0.035f, 0, inlay);
    s.Band(-kRoadEdge, kRoadEdge, -kJointDepth, Shade(stone, 0.8f));
}

void Planks(const Stretch& s, Paint wood) {
    for (const Plot& plot : s.Every(0.8f)) {
        const Paint board = s.dice.Vary(wood, 0.05f);
        for (float lane : kLanes) {
            plot.m.Floor({lane * 1.04f, 0, 0}, {lane == 0 ? 1.42f : 1.56f, plot.length - 0.06f},
                         s.dice.Vary(board, 0.03f));
        }
    }
    s.Band(-kRoadEdge, kRoadEdge, -kJointDepth, Shade(wood, 0.62f));
}

void Trails(const Stretch& s, Paint earth, Paint between) {
    for (float lane : kLanes) {
        const Stretch path = s.With(s.m.At(lane, 0, 0)).BothSides();
        path.Band(0, 0.6f, 0, Shade(earth, 1.04f), Shade(earth, 0.97f));
        for (const Model& spot : path.With(s.m.At(lane, kMarkLift, 0)).Scatter(2.6f, -0.35f, 0.35f)) {
            const Paint patch = Shade(earth, s.dice.Chance(0.5f) ? 0.92f : 1.1f);
            spot.Scaled({1, 1, 0.7f}).Disc(kZero, s.dice.Range(0.08f, 0.24f), patch, patch, 6);
        }
    }
    const Stretch both = s.BothSides();
    both.Band(0.6f, kLaneEdge, 0, Shade(earth, 0.97f), between);
    both.Band(kLaneEdge, 0.9f, 0, between, Shade(earth, 0.97f));
    both.Band(2.1f, kRoadEdge, 0, Shade(earth, 0.97f), between);
}

void Asphalt(const Stretch& s, Paint surface, Paint dashes) {
    for (const Plot& plot : s.BothSides().Every(4, kLaneEdge)) plot.m.Floor({0, kMarkLift, 0}, {0.09f, 2}, dashes);
    s.BothSides().Band(0, kRoadEdge, 0, surface, Shade(surface, 0.9f));
}

void Kerbs(const Stretch& s, Paint first, Paint second) {
    constexpr float kHeight = 0.16f;
    for (const Plot& pair : s.BothSides().Every(4)) {
        const std::initializer_list<Vec2> section = {
            {kRoadEdge - 0.03f, -0.03f}, {kRoadEdge + 0.04f, kHeight}, {kKerbEdge + 0.02f, kHeight}};
        Stretch{pair.m, s.dice, -pair.length / 2, 0}.Sweep(section, first);
        Stretch{pair.m, s.dice, 0, pair.length / 2}.Sweep(section, second);
    }
}

void Land(const Stretch& s, float edge, float y, Paint near, Paint far) {
    constexpr float kBlendWidth = 4;
    s.BothSides().Band(edge, edge + kBlendWidth, y, near, far);
    s.BothSides().Band(edge + kBlendWidth, kLandEdge, y, far);
}

}  // namespace tandril::content
