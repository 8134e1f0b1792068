/*
 * Models the buildings, street furniture and park attractions of the city world out of basic
 * shapes drawn through a Model pen. Buildings dress just the two walls that can be seen: Walls
 * returns a pen and a width for each, and the same loop then lays out windows on both. Flat
 * details are stacked in thin layers, with the more negative z nearer the viewer, so their small
 * offsets decide what covers what. Randomness comes from the caller's Dice, whose draws are
 * consumed in the order the code makes them.
 */
#include "content/worlds/city/city_props.h"

#include <array>

#include "content/worlds/props.h"

namespace tandril::content::city {
namespace {

constexpr float kStorey = 1.45f;

// The gradient runs on past the pane to a full height above its centre, so the top edge gets two
// thirds of the way to the pale tint. A pane 1.2 tall runs from -0.6 to 0.6, and its gradient from
// -0.6 to 1.2.
void Pane(const Model& m, Vec2 size, Paint glass) {
    m.Gradient(Glow(Mix(glass, kWhite, 0.55f), 0.7f), -size.y / 2, size.y)
        .Panel({0, 0, -0.04f}, size, Glow(glass, 0.6f));
}

// The white backing is larger and set 0.03 lower, so it shows 0.08 above the glass and 0.14 below
// it, like a sill.
void FramedWindow(const Model& m, Vec2 size, Paint glass) {
    Pane(m, size, glass);
    m.Panel({0, -0.03f, -0.02f}, size + Vec2(0.16f, 0.22f), kWhite);
}

/// Pens on the two walls of a block that the runner sees, each with its width.
std::array<std::pair<Model, float>, 2> Walls(const Model& m, float depth, float length) {
    // The end wall comes first and spans the depth; the road wall spans the length. Both pens
    // stand at ground level in the middle of their wall, so callers can use the same offsets on
    // either.
    return {{{m.At(0, 0, -length / 2), depth}, {Roadward(m.At(-depth / 2, 0, 0)), length}}};
}

/// What a shop sells, as a sign a unit wide that sticks out over the pavement.
void TradeSign(const Model& m, int trade) {
    // Pitched so that rings and discs, which lie flat, face the runner. In this pen y points
    // toward the viewer and the third coordinate runs up the sign.
    const Model face = m.Pitch(-90);
    switch (trade) {
        case 0:  // a doughnut
            face.Smooth().Torus(kZero, 0.32f, 0.2f, Glow(0xff84b8, 0.5f), 9, 4);
            break;
        case 1:  // an ice cream
            m.Lathe({{0, -0.65f}, {0.28f, 0.1f}}, 0xf0b868, 6);
            m.Smooth().Sphere({0, 0.27f, 0}, 0.34f, Glow(0x8cf0c8, 0.4f), 6);
            break;
        default:  // a slice of pizza
            m.Face({{-0.42f, 0.36f, 0}, {0.42f, 0.36f, 0}, {0, -0.6f, 0}}, Glow(kTaxi));
            m.Box({0, 0.42f, 0}, {0.95f, 0.17f, 0.14f}, 0xd88838);
            for (Vec2 slice : {Vec2(-0.14f, 0.16f), Vec2(0.15f, 0.1f), Vec2(0, -0.2f)}) {
                face.Disc({slice.x, 0.03f, slice.y}, 0.1f, Glow(kRed), Glow(kRed), 5);
            }
    }
}

void Van(const Model& m, Paint paint) {
    m.Block({0, 0.15f, 0}, {2.3f, 0.55f, 1}, paint);
    m.Taper({0.1f, 0.7f, 0}, {1.6f, 0.95f}, {1.15f, 0.85f}, 0.45f, kGlass);
    m.Block({0.1f, 1.15f, 0}, {1.2f, 0.08f, 0.9f}, paint);
}

// The hands start slightly beyond the centre, by 0.04 and 0.03, so that they cross at the pivot.
// They lie in front of the dial, which in turn lies in front of the steel rim.
void Clock(const Model& m) {
    m.Panel({0, 0.18f, -0.08f}, {0.08f, 0.44f}, kSteel);
    m.Panel({0.13f, 0, -0.08f}, {0.32f, 0.08f}, kSteel);
    m.Pitch(-90).Disc({0, 0.05f, 0}, 0.52f, Glow(kWhite), Glow(kWhite), 12);
    m.Pitch(-90).Disc({0, 0.03f, 0}, 0.64f, kSteel, kSteel, 12);
}

}  // namespace

// The set-back of up to 0.5 breaks up the line of fronts along a street. The plot has to leave a
// wall of at least 1.15 after the 1.1 is taken off, or no window column fits.
void Shop(const Plot& plot, Dice& dice) {
    constexpr float kDepth = 3.6f, kShopFloor = 2.3f;
    const float length = plot.length - 1.1f;
    const int storeys = dice.Range(1, 4);
    // Two upper storeys give 2.3 + 2.9 + 0.2 = 5.4, which is where the upper ledge sits.
    const float height = kShopFloor + kStorey * storeys + 0.2f;
    const Paint trim = dice.Pick({kGreen, kRed, 0x3878d8, 0x9858c8});
    const Model m = plot.m.At(kDepth / 2 + dice.Range(0.0f, 0.5f), 0, 0);

    m.Block(kZero, {kDepth + 0.1f, kShopFloor, length + 0.1f}, trim);
    m.Block({0, kShopFloor, 0}, {kDepth, height - kShopFloor, length}, dice.Pick({kBrick, kBrick, 0xe88c58, 0xf4dcb0}));
    for (float y : {kShopFloor, height}) m.Block({0, y, 0}, {kDepth + 0.35f, 0.2f, length + 0.35f}, kWhite);
    for (const auto& [wall, width] : Walls(m, kDepth, length)) {
        // The shop floor is 0.1 larger than the block above and so stands 0.05 proud of the wall
        // pens; the -0.05 moves the panes out by as much.
        for (const Model& pane : wall.At(0, 1.15f, -0.05f).Row(3, {(width - 0.3f) / 3, 0, 0})) {
            FramedWindow(pane, {width / 3 - 0.45f, 1.2f}, dice.Pick({0xffdc88, kGlass}));
        }
        // Rounds down, then shares the width out evenly: a wall of 3.6 gets 3 columns 1.2 apart. A
        // count of zero would break the division below.
        const int columns = static_cast<int>(width / 1.15f);
        for (const Model& column : wall.Row(columns, {width / columns, 0, 0})) {
            for (int i = 0; i < storeys; ++i) {
                FramedWindow(column.At(0, kShopFloor + kStorey * (i + 0.65f), 0), {0.55f, 0.75f},
                             dice.Chance(0.2f) ? 0xffdc88 : kGlass);
            }
        }
    }
    Awning(m.At(-kDepth / 2, 2.25f, 0), length - 0.6f, 0.95f, trim, kWhite);
    // Hangs the sign at the end of the shop nearer the runner. The rod spans -0.25 to 0.65 from
    // here and the wall is at 0.6, so its end is buried.
    const Model bracket = m.At(-kDepth / 2 - 0.6f, 3.2f, 0.2f - length / 2);
    bracket.Box({0.2f, 0.55f, 0.1f}, {0.9f, 0.06f, 0.06f}, kSteel);
    TradeSign(bracket, dice.Range(0, 3));
    // Shops below three upper storeys carry a water tank, which stands on the ledge 0.2 thick and
    // has its cone start where the 1.1 tall cylinder ends.
    if (storeys < 3) {
        m.Cylinder({-0.5f, height + 0.2f, 0}, 0.6f, 1.1f, 0xa87850, 7);
        m.Cone({-0.5f, height + 1.3f, 0}, 0.72f, 0.5f, kSteel, 7);
    }
}

void GlassTower(const Plot& plot, Dice& dice) {
    constexpr float kDepth = 4;
    const float length = plot.length - 1.4f;
    const int storeys = dice.Range(6, 9);
    const Paint glass = dice.Pick({kGlass, 0x48c8d8, 0x4888e0});
    const Model m = plot.m.At(kDepth / 2 + 0.4f, 0, 0);
    m.Block(kZero, {kDepth, kStorey * storeys + 0.3f, length}, 0xe4ecf4);
    m.Block({0, kStorey * storeys + 0.3f, 0}, {kDepth - 1.4f, 1, length - 1.4f}, kSteel);
    m.Taper({0, kStorey * storeys + 1.3f, 0}, Vec2(0.2f), Vec2(0), 2.2f, kRed);
    m.Box({-kDepth / 2 - 0.4f, 1.6f, 0}, {1.1f, 0.16f, 2.2f}, kTaxi);
    for (const auto& [wall, width] : Walls(m, kDepth, length)) {
        // Panes are 0.1 narrower and 0.18 lower than their spacing, so the pale block shows
        // through as a grid. Each gets its own slight change of tint.
        for (const Model& column : wall.Row(3, {(width - 0.2f) / 3, 0, 0})) {
            for (int i = 0; i < storeys; ++i) {
                Pane(column.At(0, kStorey * (i + 0.55f), 0), {(width - 0.2f) / 3 - 0.1f, kStorey - 0.18f},
                     dice.Vary(glass, 0.1f));
            }
        }
    }
}

// Has a fixed footprint of 3.2 by 4 with its front at the pen; the dice choose one or two storeys
// and the colours.
void House(const Model& pen, Dice& dice) {
    constexpr float kDepth = 3.2f, kLength = 4;
    const bool twoStoreys = dice.Chance(0.5f);
    const float eaves = twoStoreys ? 3.3f : 1.9f;
    const Paint roof = dice.Pick({kBrick, 0x4c6494, 0x8c5c48});
    const Model m = pen.At(kDepth / 2, 0, 0);
    m.Prism({{-1.6f, 0}, {-1.6f, eaves}, {0, eaves + 1.3f}, {1.6f, eaves}, {1.6f, 0}}, kLength,
            dice.Pick({0xfff0c0, 0xa8dcf0, 0xffc4b0, 0xb8e8c0, kWhite}));
    // The gable rises 1.3 over a half width of 1.6, an angle of about 39 degrees, so the Roll has
    // to change if either does. The slab reaches 2.475 down a slope about 2.06 long, which leaves
    // an overhang at the eaves.
    m.MirrorX().At(0, eaves + 1.35f, 0).Roll(-39).Box({1.2f, 0, 0}, {2.55f, 0.2f, kLength + 0.6f}, roof);
    m.Block({-0.8f, eaves, 0.6f}, {0.5f, 1.7f, 0.5f}, kBrick);
    for (const auto& [wall, width] : Walls(m, kDepth, kLength)) {
        // Positions are shares of the wall width, so door and window stay apart on both walls: at
        // -0.8 and 0.64 on the one 3.2 wide, at -1 and 0.8 on the one 4 wide.
        wall.Panel({-width / 4, 0.7f, -0.04f}, {0.7f, 1.4f}, roof);
        FramedWindow(wall.At(width / 5, 1.1f, 0), {1, 0.7f}, kGlass);
        if (!twoStoreys) continue;
        for (const Model& window : wall.At(0, 2.5f, 0).Row(2, {width / 2.2f, 0, 0}))
            FramedWindow(window, {0.6f, 0.7f}, kGlass);
    }
    FramedWindow(m.At(0, eaves + 0.45f, -kLength / 2).Roll(45), Vec2(0.3f), kGlass);
}

void StreetLamp(const Model& m) {
    m.Taper(kZero, Vec2(0.26f), Vec2(0.12f), 0.6f, kSteel);
    m.Tube({{0, 0.6f, 0}, {0, 3.3f, 0}, {-0.12f, 3.65f, 0}, {-0.4f, 3.75f, 0}}, 0.07f, 0.05f, kSteel, 4);
    m.Taper({-0.45f, 3.6f, 0}, {0.5f, 0.36f}, {0.26f, 0.16f}, 0.2f, kSteel);
    // Widens upward and ends at 3.46 + 0.14 = 3.6, right where the hood begins.
    m.Taper({-0.45f, 3.46f, 0}, {0.22f, 0.16f}, {0.4f, 0.28f}, 0.14f, kLamplight);
}

void TrafficLight(const Model& m) {
    m.Block(kZero, {0.12f, 2.3f, 0.12f}, kSteel);
    m.Block({0, 2.2f, 0}, {0.46f, 1.15f, 0.3f}, kTaxi);
    float y = 2.42f;
    // Green is at the bottom and is the one lamp that glows; the other two are plain dark paints.
    for (Paint lamp : {Glow(0x30f070), Paint(0x806020), Paint(0x802828)}) {
        // The exchange hands over the current height and moves y on for the next lamp, giving
        // 2.42, 2.77 and 3.12. The depth of -0.17 clears the housing, whose front is at -0.15.
        m.At(0, std::exchange(y, y + 0.35f), -0.17f).Pitch(-90).Disc(kZero, 0.15f, lamp, lamp, 7);
    }
}

void Hydrant(const Model& m) {
    m.Smooth().Lathe({{0.17f, 0}, {0.12f, 0.1f}, {0.12f, 0.42f}, {0.17f, 0.46f}, {0, 0.64f}}, kRed, 6);
    m.Box({0, 0.32f, 0}, {0.42f, 0.1f, 0.1f}, kWhite);
}

void Mailbox(const Model& m, Paint paint) {
    m.Block(kZero, {0.08f, 0.85f, 0.08f}, kWhite);
    m.Block({0, 0.85f, 0}, {0.48f, 0.27f, 0.25f}, paint);
    m.Panel({0.12f, 1.17f, -0.14f}, {0.1f, 0.26f}, kTaxi);
}

void Bench(const Model& m) {
    constexpr Paint kSlats = 0xd89048;
    m.Box({0, 0.35f, 0}, {0.45f, 0.07f, 1.5f}, kSlats);
    m.Box({0.24f, 0.65f, 0}, {0.07f, 0.34f, 1.5f}, kSlats);
    m.MirrorZ().At(0, 0, 0.65f).Prism({{-0.22f, 0}, {-0.22f, 0.33f}, {0.3f, 0.5f}, {0.3f, 0}}, 0.08f, kSteel);
}

void GlobeLamp(const Model& m) {
    m.Lathe({{0.16f, 0}, {0.06f, 0.5f}, {0.05f, 2.2f}, {0.14f, 2.3f}}, 0x245c48, 5);
    // The globe's underside is at 2.24, below the collar's top at 2.3, so no gap shows.
    m.Smooth().Sphere({0, 2.5f, 0}, 0.26f, kLamplight, 7);
}

void Fountain(const Model& m) {
    constexpr Paint kWater = Glow(0x58c8f4), kSpray = Glow(0xd8f6ff);
    m.Lathe({{1.7f, 0}, {1.7f, 0.45f}, {1.45f, 0.45f}, {1.45f, 0.3f}}, kConcrete, 10);
    // A radius of 1.46 tucks the water's edge into the basin wall, whose inner side is at 1.45.
    m.Disc({0, 0.34f, 0}, 1.46f, kSpray, kWater, 10);
    m.Lathe({{0.35f, 0.3f}, {0.18f, 1.1f}, {0.8f, 1.45f}, {0.15f, 1.45f}, {0.1f, 2}}, kWhite, 8);
    for (const Model& jet : m.Smooth().Gradient(kSpray, 0.8f, 2.6f).Ring(6)) {
        // The jets start inside the column, which ends at 2, and come down at 1.25 from the centre
        // to just below the water at 0.34.
        jet.Tube({{0, 1.9f, 0}, {0, 2.6f, 0.25f}, {0, 2.65f, 0.6f}, {0, 1.9f, 1.05f}, {0, 0.3f, 1.25f}}, 0.09f, 0.05f,
                 kWater, 3);
    }
}

void BalloonCart(const Model& m, Dice& dice) {
    m.Block({0, 0.3f, 0}, {1.2f, 0.65f, 0.7f}, kWhite);
    m.Panel({0, 0.75f, -0.37f}, {1.2f, 0.16f}, kRed);
    m.MirrorX().Rod({0.35f, 0.25f, -0.42f}, {0.35f, 0.25f, -0.36f}, 0.25f, kSteel, 7);
    for (int i = 0; i < 5; ++i) {
        // Odd balloons float 0.5 higher so that neighbours overlap less. The braces fix the order
        // of the two draws, height before depth.
        const Vec3 top{0.28f * (i - 2), 2 + 0.5f * (i % 2) + dice.Range(0.0f, 0.3f), dice.Range(-0.3f, 0.3f)};
        constexpr Paint kBalloons[] = {kRed, kTaxi, kGlass, 0xd868f0, 0x48d878};
        m.Face({{0, 0.9f, 0}, top, top + Vec3(0.03f, 0, 0)}, kWhite);
        // The loop count has to match the five colours listed above.
        m.Smooth().Ellipsoid(top, {0.28f, 0.34f, 0.28f}, Glow(kBalloons[i], 0.3f), 6);
    }
}

void BigWheel(const Model& m) {
    constexpr float kRadius = 2.7f;
    constexpr Vec3 kAxle{0, kRadius + 1.1f, 0};
    constexpr Paint kCabins[] = {kRed, kTaxi, kGlass, kGreen};
    m.MirrorX().Beam({1.5f, 0, -0.3f}, kAxle - Vec3(0, 0, 0.2f), 0.2f, kRed);
    m.At(kAxle).Pitch(90).Torus(kZero, kRadius, 0.09f, kWhite, 16, 3);
    for (int i = 0; i < 8; ++i) {
        m.At(kAxle).Roll(45.0f * i).Panel({0, kRadius / 2, 0}, {0.09f, kRadius}, kWhite);
        // The position is turned around the axle but the pen is not, so the cabins hang upright
        // all the way round. The lowest sits at 3.8 - 2.7 = 1.1 and its floor 0.85 below, which
        // clears the ground by 0.25.
        const Model cabin = m.At(kAxle + Euler(0, 0, 45.0f * i) * Vec3(0, kRadius, -0.2f));
        cabin.Taper({0, -0.85f, 0}, Vec2(0.5f), Vec2(0.75f), 0.4f, kCabins[i % 4]);
        cabin.Taper({0, -0.25f, 0}, Vec2(0.8f), Vec2(0), 0.3f, kCabins[i % 4]);
    }
}

void ArrowSign(const Model& m, Vec2 size, Paint paint) {
    // Scaling both directions by the sign's height keeps the arrow's shape on wide signs. Depth
    // stays at 1 so that the arrow keeps its place in front of the board.
    const Model arrow = m.At(0, 0, -0.07f).Scaled({size.y, size.y, 1});
    arrow.Face({{-0.28f, 0.02f, 0}, {0, 0.36f, 0}, {0.28f, 0.02f, 0}}, Glow(kWhite));
    arrow.Panel({0, -0.16f, 0}, {0.2f, 0.36f}, Glow(kWhite));
    m.Panel({0, 0, -0.05f}, size - 0.14f, Glow(paint, 0.6f));
    m.Panel({0, 0, -0.03f}, size, kWhite);
}

void Flyover(const Model& m, Dice& dice) {
    m.Block({0, kHeadroom, 0}, {2 * kLandEdge, 0.9f, 3}, kConcrete);
    m.Panel({0, kHeadroom + 0.72f, -1.52f}, {2 * kLandEdge, 0.2f}, kTaxi);
    for (float x : {3.9f, 14.0f, 24.0f}) {
        // The pier flares out from a height of 6 up to the deck, so this shape relies on kHeadroom
        // being more than 6.
        m.MirrorX().At(x, 0, 0).Prism(
            {{-0.4f, 0}, {-0.4f, 6}, {-1.1f, kHeadroom}, {1.1f, kHeadroom}, {0.4f, 6}, {0.4f, 0}}, 1.2f, kConcrete);
    }
    // One draw shifts the whole row of vans, so their spacing of 5 is kept.
    for (const Model& spot : m.At(dice.Range(-1.5f, 1.5f), kHeadroom + 0.8f, -0.8f).Row(3, {5, 0, 0})) {
        Van(spot, dice.Pick({kTaxi, kTaxi, kRed, 0x3878d8}));
    }
}

void Gate(const Model& m) {
    const Model tower = m.MirrorX().At(3.8f, 0, -0.2f);
    tower.Block(kZero, {1.6f, 9, 1.6f}, kBrick);
    for (float y : {0.0f, 3.4f, 6.6f, 9.0f}) tower.Block({0, y, 0}, {1.85f, y == 0 ? 0.9f : 0.25f, 1.85f}, kConcrete);
    tower.Taper({0, 9.25f, 0}, Vec2(1.8f), Vec2(0), 1.5f, 0x48b49c);
    FramedWindow(tower.At(0, 2.1f, -0.8f), {0.6f, 1.2f}, kGlass);
    // Placed one by one on the plain pen, since a mirrored pen would flip the hands of one clock.
    // Their depth of -1 is the towers' front: -0.2 - 0.8.
    for (float x : {-3.8f, 3.8f}) Clock(m.At(x, 5.1f, -1));
    for (float y : {0.1f, 1.2f}) m.Box({0, kHeadroom + y, -0.2f}, {6.2f, 0.18f, 0.3f}, kSteel);
    // Signs 1.3 tall centred at 0.65 have their lower edge exactly at the headroom.
    for (const Model& sign : m.At(0, kHeadroom + 0.65f, -0.4f).Row(3, {1.9f, 0, 0}))
        ArrowSign(sign, {1.6f, 1.3f}, kGreen);
}

}  // namespace tandril::content::city
