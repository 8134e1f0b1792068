// The obstacles that are ridden, run over or run through. They have one build in all themes, and take their posts,
// cars, emblem and paints from the theme's style.

#include "content/obstacles/obstacle_style.h"
#include "content/obstacles/parts.h"

namespace tandril::content {
namespace {

using namespace parts;
using enum HLObstacleType;

// Planks hangs this much below the height it is given, so a deck laid at kDeckHeight leaves
// kDeckHeight - kDeckThickness of room beneath it.
constexpr float kDeckThickness = 0.12f;
constexpr float kDeckWidth = 1.44f;
constexpr Paint kGo = 0x35e06b;

// Lies on the ground and points down the track.
void FloorArrow(const Model& m, Paint paint) {
    // The arrow is drawn upright, so the pitch lays it flat with its tip toward +z. The scale
    // works in the arrow's own axes: 1.3 across the track, 2.0 along it.
    UpArrow(m.Pitch(90).Scaled({1.3f, 2.0f, 1.0f}), paint);
}

// Ends at the pen's y = 0 and runs from its origin along z.
void Planks(const Model& m, float length, const ObstacleStyle& style) {
    const Model middle = m.At(0, 0, length / 2);
    middle.Block({0, -kDeckThickness, 0}, {kDeckWidth - 0.02f, kDeckThickness, length}, style.deck);
    // The edge trim spans from 0.15 below the walking height to 0.04 above it, and from 0.61 to
    // 0.73 out, so it wraps the side of the deck and leaves a low lip.
    middle.MirrorX().Block({kDeckWidth / 2 - 0.05f, -kDeckThickness - 0.03f, 0},
                           {0.12f, kDeckThickness + 0.07f, length + 0.02f}, style.trim);
    // Rounds the number of strips down, then widens the spacing to fill the deck: a length of 9
    // gives 6 strips, 1.5 apart. The length must be at least 1.3, or count is zero and the spacing
    // divides by it.
    const int count = static_cast<int>(length / 1.3f);
    for (const Model& plank : middle.Row(count, {0, 0, length / count})) {
        plank.Floor({0, 0.012f, 0}, {kDeckWidth - 0.2f, 0.5f}, Shade(style.deck, 0.86f));
    }
}

// Sets cars end to end from the pen along +z under one unbroken deck. Pass a multiple of
// kCarLength: cars are not shortened, so any other length gets a whole last car that reaches past
// the end of the deck.
void Cars(const Model& m, float length, const ObstacleStyle& style) {
    for (float z = 0; z < length; z += kCarLength) {
        // The car is placed by the middle of its slot. Only the first, nearest the runner, is told
        // that it leads.
        style.car(m.At(0, 0, z + kCarLength / 2), z == 0);
    }
    Planks(m.At(0, kDeckHeight, 0), length, style);
}

void Slope(const Model& m, const ObstacleStyle& style) {
    // A negative pitch lifts the far end. With the hypotenuse as the length of the planks, the
    // deck reaches exactly kDeckHeight at z = kRampLength, where Ramp's cars carry it on.
    const Model slope = m.Pitch(-std::atan2(kDeckHeight, kRampLength) * kRadToDeg);
    const float length = std::hypot(kDeckHeight, kRampLength);
    Planks(slope, length, style);
    // At 0.03 the arrows lie clear of the strips that Planks puts 0.012 above the deck.
    for (const Model& arrow : slope.At(0, 0.03f, length / 2).Row(4, {0, 0, length / 4})) {
        FloorArrow(arrow, kGo);
    }
}

void Ramp(const Model& m, const Footprint& footprint, const ObstacleStyle& style) {
    Slope(m, style);
    // The filling stops 0.15 under the deck line at the top, so that it does not break through the
    // planks.
    m.SidePrism({{0.5f, 0}, {kRampLength, kDeckHeight - 0.15f}, {kRampLength, 0}}, 1.3f, style.frame);
    // The ribs rise with the slope, but as if it began at z = 0.7, which keeps their tops under
    // the deck. They are 0.08 wider than the filling and so show on its sides.
    for (const float z : {3.0f, 5.4f, 7.8f}) {
        m.Block({0, 0, z}, {1.38f, (z - 0.7f) * kDeckHeight / kRampLength, 0.2f}, style.trim);
    }
    style.post(m.MirrorX().At(0.68f, 0, 0.3f), 0.6f);
    style.emblem(m.MirrorX().At(0.67f, 0.9f, 6.6f).Yaw(-90));
    // Whatever the footprint has beyond the slope becomes cars; a footprint of just kRampLength
    // gets none.
    if (footprint.length > kRampLength) {
        Cars(m.At(0, 0, kRampLength), footprint.length - kRampLength, style);
    }
}

// The same slope on open legs. It needs no footprint, because its length is fixed at kRampLength.
void ScaffoldRamp(const Model& m, const ObstacleStyle& style) {
    Slope(m, style);
    const Model side = m.MirrorX().At(0.68f, 0, 0);
    for (const float z : {4.0f, 7.8f}) {
        style.post(side.At(0, 0, z), z * kDeckHeight / kRampLength - 0.2f);
    }
    side.Beam({0, 0.1f, 4}, {0, 2.1f, 7.8f}, 0.08f, style.frame);
    side.Beam({0, 0.25f, 1.6f}, {0, 0.25f, 7.8f}, 0.08f, style.frame);
}

// The flags in footprint.parts are tested one by one, so one scaffold can combine several. The
// variable under is the height of the deck's underside.
void Scaffold(const Model& m, const Footprint& footprint, const ObstacleStyle& style) {
    const float length = footprint.length, under = kDeckHeight - kDeckThickness;
    const Model middle = m.At(0, 0, length / 2);
    Planks(m.At(0, kDeckHeight, 0), length, style);
    // The two frames stand 0.2 in from the ends. Posts are asked to reach under - 0.15 while the
    // beam starts at under - 0.16, so their tops end inside it.
    for (const Model& bent : middle.Row(2, {0, 0, length - 0.4f})) {
        style.post(bent.MirrorX().At(0.68f, 0, 0), under - 0.15f);
        bent.Box({0, under - 0.08f, 0}, {1.4f, 0.16f, 0.16f}, style.frame);
    }
    // Mirroring both ways turns one brace into four. Each climbs from 1.3 up a post to the deck,
    // 1.8 nearer the middle; on a scaffold shorter than 4 they would cross.
    middle.MirrorX().MirrorZ().Beam({0.68f, 1.3f, length / 2 - 0.2f}, {0.68f, under, length / 2 - 2}, 0.08f,
                                    style.frame);

    if (footprint.parts.sideWalls) {
        middle.MirrorX().Block({0.7f, 0.15f, 0}, {0.06f, 1.2f, length - 0.4f}, style.frame);
        middle.MirrorX().Box({0.7f, 1.38f, 0}, {0.1f, 0.1f, length - 0.4f}, style.trim);
    }
    if (footprint.parts.frontWall) {
        // Fills the space beneath the deck for nearly the whole length, not just at the front.
        middle.Block({}, {1.26f, under, length - 0.1f}, style.frame);
        Stripes(m.At(0, 0.3f, 0.05f), {1.24f, 0.4f}, kWarning, kDark);
        style.emblem(m.At(0, 1.35f, 0.02f));
    }
    if (footprint.parts.crossBar) {
        const Model bar = m.At(0, 0, 0.2f);
        // Closes everything from kArchBottom up to the deck, so the way through is a slide.
        bar.Block({0, kArchBottom, 0}, {1.36f, under - kArchBottom, 0.14f}, style.frame);
        Stripes(bar.At(0, kArchBottom + 0.12f, -0.04f), {1.38f, 0.26f}, kWarning, kDark);
        DownArrow(bar.At(0, 1.6f, -0.09f).Scaled(1.2f));
    }
    if (footprint.parts.load) {
        const Model top = middle.At(0, kDeckHeight, 0);
        Crate(top, {1.28f, 1.25f, 1.2f}, style.frame, style.trim);
        // Starts 1.22 up a crate that is 1.25 high; the overlap leaves no gap between the two.
        top.Block({0, 1.22f, 0}, {1.14f, 1.15f, 1.06f}, Shade(style.frame, 1.12f), 0.05f);
        style.emblem(top.At(0, 1.8f, -0.55f));
    }
}

void Rail(const Model& m, HLObstacleType type, const Footprint& footprint, const ObstacleStyle& style) {
    constexpr float kRadius = 0.14f;
    // The ends are points on the rail's axis, one radius down, so that its top surface meets the
    // heights in the footprint.
    const Vec3 start{0, footprint.startHeight - kRadius, 0};
    const Vec3 end{footprint.shift, footprint.height - kRadius, footprint.length};
    m.Smooth().Rod(start, end, kRadius, Glow(style.rail, 0.35f), 8);
    m.Smooth().Sphere(end, kRadius * 1.25f, style.trim, 6);
    for (const float along : {0.2f, 0.8f}) {
        const Vec3 top = Lerp(start, end, along);
        const Model foot = m.At(top.x, 0, top.z);
        // High up it rests on a frame, so that the lane below stays open.
        if (top.y > 1.5f) {
            style.post(foot.MirrorX().At(0.68f, 0, 0), top.y - 0.25f);
            foot.Box({0, top.y - 0.15f, 0}, {1.44f, 0.12f, 0.14f}, style.frame);
        } else {
            // Ends 0.04 under the axis, well inside the rail's radius of 0.14, so the foot and the
            // rail join without a gap.
            foot.Taper({}, {0.56f, 0.36f}, {0.14f, 0.2f}, top.y - 0.04f, style.frame);
        }
    }
    if (type == GRINDSTART) {
        // The lead-in curves up from the ground and ends at the rail's own start point with the
        // same radius. It and the arrow lie at negative z, ahead of the footprint.
        m.Smooth().Tube({{0, 0, -0.7f}, {0, start.y * 0.75f, -0.35f}, start}, kRadius, kRadius, Glow(style.rail, 0.35f),
                        8);
        m.Taper({0, 0, -0.65f}, {0.6f, 0.5f}, {0.4f, 0.3f}, 0.1f, style.trim);
        FloorArrow(m.At(0, 0.03f, -1.6f), style.rail);
    }
}

void Marker(const Model& m, HLObstacleType type, const ObstacleStyle& style) {
    // Mirroring gives a post on each side of the track, with both pennants pointing outward.
    const Model side = m.MirrorX().At(2.45f, 0, 0);
    style.post(side, 1.9f);
    side.Sheet({{0, 1.85f, 0}, {0.7f, 1.6f, 0}, {0, 1.35f, 0}}, type == SCAFFOLD_TRIGGER_START ? kGo : kWhite);
}

// A drum in the theme's paints; its pink rim and arrows say "spring" in every theme.
void Spring(const Model& m, const ObstacleStyle& style) {
    constexpr Paint kPink = 0xff3fa4;
    m.Frustum({}, 0.72f, 0.6f, 0.2f, style.frame, 10);
    m.Smooth().Torus({0, 0.24f, 0}, 0.58f, 0.09f, Glow(kPink, 0.4f), 10, 4);
    m.Disc({0, 0.27f, 0}, 0.58f, Glow(0xfff27a), Glow(style.trim, 0.6f), 10);
    // At a height of 0.09 the drum has narrowed from 0.72 to about 0.67, so the studs sit half
    // sunk in its side.
    for (const Model& stud : m.Ring(6)) stud.Box({0, 0.09f, 0.67f}, Vec3(0.11f), style.trim);
    // Laid on its back to face up, and thinned to 0.3 of its depth.
    style.emblem(m.At(0, 0.29f, 0).Pitch(90).Scaled({0.7f, 0.7f, 0.3f}));
    for (const float y : {0.75f, 1.15f}) {
        UpArrow(m.At(0, y, 0.6f).Scaled(0.9f), kPink);
    }
}

void TunnelBlock(const Model& m, const ObstacleStyle& style) {
    for (const Model& lane : m.At(0, 0.03f, 1.5f).Row(3, {1.5f, 0, 0})) {
        for (const Model& arrow : lane.Row(3, {0, 0, 1.1f})) {
            FloorArrow(arrow, 0x4de8ff);
        }
    }
    const Model wall = m.At(0, 0, kTunnelRunUp + 0.5f);
    constexpr Vec2 kStone{1.7f, 1.05f};
    wall.Block({}, {8.5f, 7.4f, 0.8f}, Shade(style.masonry, 0.45f));
    // Courses of five and four stones alternate, each centred, which shifts every second one by
    // half a stone. Five stones of 1.7 fill the width of 8.5, and seven courses of 1.05 reach 7.35
    // of the 7.4.
    for (int course = 0; course < 7; ++course) {
        // Starting two further on in each course moves the cycle of three shades along, so that
        // equal shades do not line up.
        int index = course * 2;
        for (const Model& stone :
             wall.At(0, kStone.y * (course + 0.5f), -0.42f).Row(5 - course % 2, {kStone.x, 0, 0})) {
            // The 0.1 taken off each stone lets the darker wall behind show as joints.
            stone.Panel({}, kStone - 0.1f, Shade(style.masonry, 0.84f + 0.08f * (index++ % 3)));
        }
    }
    Star(wall.At(0, 2, -0.46f), 9, 2.0f, 1.0f, Glow(0xffe27a));
    style.emblem(wall.At(0, 2, -0.55f).Scaled(1.7f));
}

// Hangs from the first hoop down to the height of a sliding hero, in the theme's two colours.
void Flaps(const Model& m, const ObstacleStyle& style) {
    constexpr float kInner = 0.54f, kBottom = 0.62f;
    for (int i = -2; i <= 2; ++i) {
        const float x = 0.2f * static_cast<float>(i);
        // Follows the inside of the hoop in Pipe: raised 0.2, stretched by 1.45, inner radius 0.62
        // - 0.08 = 0.54, less 0.05 of clearance. The middle flap ends at 0.93 and the outer ones
        // at 0.68. Keep x below kInner, or the root has no real value.
        const float top = 0.2f + 1.45f * std::sqrt(kInner * kInner - x * x) - 0.05f;
        // For i = -1 the remainder is -1, which still counts as true, so the colours match on both
        // sides.
        m.Block({x, kBottom, 0.05f}, {0.15f, top - kBottom, 0.02f}, i % 2 ? style.trim : style.frame);
    }
}

// Open hoops, so that the camera never loses the hero inside.
void Pipe(const Model& m, const Footprint& footprint, const ObstacleStyle& style) {
    const Model middle = m.At(0, 0, footprint.length / 2);
    const Paint slide = Glow(0x8fe6ff, 0.4f);
    middle.Block({}, {1.2f, 0.025f, footprint.length}, slide);
    // The kicker that lifts the hero off the end of the slide.
    const float end = footprint.length;
    m.SidePrism({{end - kKickerLength, 0.02f}, {end, 0.16f}, {end, 0.02f}}, 1.2f, slide);
    UpArrow(m.At(0, 0.7f, end - 0.1f).Yaw(180).Scaled(0.6f), kGo);
    Flaps(m.At(0, 0, 0.2f), style);
    middle.MirrorX().Block({0.62f, 0, 0}, {0.12f, 0.22f, footprint.length}, style.frame);
    style.emblem(m.At(0, 1.3f, 0.15f).Scaled(0.5f));
    bool odd = false;
    // Six hoops have five gaps, which puts the first at z = 0.2, where the flaps hang, and the
    // last 0.2 before the end.
    for (const Model& hoop : middle.At(0, 0.2f, 0).Row(6, {0, 0, (footprint.length - 0.4f) / 5})) {
        hoop.Smooth()
            .Scaled({1, 1.45f, 1})
            .Pitch(-90)
            .Torus({}, 0.62f, 0.08f, (odd = !odd) ? style.frame : style.trim, 7, 4, 180);
    }
    for (const Model& arrow : middle.At(0, 0.04f, 0).Row(3, {0, 0, 2.8f})) {
        FloorArrow(arrow, kGo);
    }
}

// Wet cement in a striped frame, which ends at the pen: a place where no foot may come down.
void RoadWorks(const Model& m, float length, const ObstacleStyle& style) {
    constexpr Paint kCement = 0xa7a39b;
    // The frame reaches back from the pen toward the runner, hence the negative z.
    const Model middle = m.At(0, 0, -length / 2);
    middle.Block({}, {1.2f, 0.03f, length}, kCement);
    for (const Model& trowel : middle.At(0, 0.032f, 0).Row(3, {0.32f, 0, length / 4})) {
        trowel.Floor({}, {0.3f, 0.16f}, Shade(kCement, 0.86f));
    }
    middle.MirrorX().Block({0.64f, 0, 0}, {0.1f, 0.12f, length + 0.1f}, style.frame);
    Stripes(m.At(0, 0.1f, -length - 0.06f), {1.38f, 0.2f}, kWarning, kDark);
    m.At(0.35f, 0.03f, -length * 0.4f).Beam({0, 0, 0}, {0.1f, 0.85f, 0.3f}, 0.05f, style.trim);
}

// Expects the pen at the middle of the lane, unlike the builders that start at the near edge.
void SpeedLane(const Model& m, float length, bool fast, const ObstacleStyle& style) {
    m.Block({}, {1.3f, 0.02f, length}, fast ? 0x14753c : 0x9c1c34);
    constexpr int kKerbStones = 8;
    bool odd = false;
    for (const Model& stone : m.MirrorX().At(0.62f, 0, 0).Row(kKerbStones, {0, 0, length / kKerbStones})) {
        stone.Block({}, {0.14f, 0.06f, length / kKerbStones}, (odd = !odd) ? style.trim : style.frame);
    }
    for (const Model& arrow : m.At(0, 0.035f, 0).Row(4, {0, 0, length / 4})) {
        FloorArrow(arrow.Yaw(fast ? 0 : 180), fast ? 0x7dff6b : 0xffa63a);
    }
}

// Gives the place of a type within its group. This holds only while a group's enumerators are
// consecutive and in the order of the style's lists. A type before first wraps round to a huge
// index.
std::size_t IndexFrom(HLObstacleType first, HLObstacleType type) {
    return static_cast<std::size_t>(type) - static_cast<std::size_t>(first);
}

}  // namespace

// Picks the builder by the footprint's shape. Themed walls, hurdles, arches and bars get a pen at
// the middle of the footprint; most of the shared builds start from its near edge.
void SculptObstacle(const Model& model, HLObstacleType type, const ObstacleStyle& style) {
    const Footprint& footprint = FootprintOf(type);
    const float length = footprint.length;
    const Model m = model.Grounded(0.5f, 0.2f);
    const Model middle = m.At(0, 0, length / 2);
    switch (footprint.shape) {
        case Shape::Wall:
            // The comparison relies on the one-lane walls coming before ONELANE1 in the enum.
            return type < ONELANE1 ? style.walls.at(IndexFrom(AVOID1, type))(middle, length)
                                   : style.twoLaneWalls.at(IndexFrom(ONELANE1, type))(middle, length);
        case Shape::Hurdle:
            style.hurdles.at(IndexFrom(JUMP1, type))(middle, length);
            if (footprint.worksLength > 0) RoadWorks(m.At(0, 0, -kWorksGap), footprint.worksLength, style);
            return;
        case Shape::Arch: return style.arches.at(IndexFrom(SLIDE1, type))(middle, length);
        case Shape::Bar: return style.bars.at(IndexFrom(JUMPSLIDE1, type))(middle, length);
        case Shape::Ramp: return type == SCAFFOLD_RAMP ? ScaffoldRamp(m, style) : Ramp(m, footprint, style);
        case Shape::Vehicle: return Cars(m, length, style);
        case Shape::Rail: return Rail(m, type, footprint, style);
        case Shape::Scaffold: return Scaffold(m, footprint, style);
        case Shape::Marker: return Marker(m, type, style);
        // Spring, Pipe and SpeedLane are given model itself rather than the pen from Grounded.
        case Shape::Spring: return Spring(model.At(0, 0, length / 2), style);
        case Shape::TunnelBlock: return TunnelBlock(m, style);
        case Shape::Pipe: return Pipe(model, footprint, style);
        case Shape::SpeedLane: return SpeedLane(model.At(0, 0, length / 2), length, type == FASTLANE, style);
        case Shape::Enemy: return;
    }
}

}  // namespace tandril::content
