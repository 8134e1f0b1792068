/*
 * Sculpts the theme's props and buildings from simple shapes, drawn through a Model pen that the
 * caller has already placed, turned and scaled. Details face -z, toward the oncoming runner, or
 * the road, which lies on the -x side of a roadside prop. Flat panels stand slightly in front of
 * what they cover, since surfaces in one plane would flicker. Props that vary draw from the
 * caller's Dice, so the number and order of their draws affect whatever is built next.
 */
#include "content/worlds/wild_west/wild_west_props.h"

#include "content/worlds/props.h"

namespace tandril::content::wild_west {
namespace {

/// Weatherboards on the pen's xy plane, standing on its origin.
void Boards(const Model& m, Dice& dice, Vec2 size, Paint paint) {
    // Rounds the count down, then stretches the boards to fill the height exactly: 2.7 gives 6
    // boards of 0.45. The height must be at least 0.4, or the count is zero.
    const int count = static_cast<int>(size.y / 0.4f);
    const float board = size.y / count;
    for (int i = 0; i < count; ++i) {
        const Model strip = m.At(0, board * i, -0.02f);
        // The pen moves up with each strip, so the gradient starts afresh on every board and makes
        // the joints stand out.
        strip.Gradient(Shade(paint, 0.86f), 0, board)
            .Panel({0, board / 2, 0}, {size.x, board}, dice.Vary(Shade(paint, 1.05f), 0.03f));
    }
}

void SashWindow(const Model& m) {
    // Bar, pane and frame lie 0.02 apart, the smallest in front. The frame of 0.75 by 1 shows as a
    // 0.1 border around the pane.
    m.Panel({0, 0, -0.08f}, {0.6f, 0.06f}, kCream);
    m.Panel({0, 0, -0.06f}, {0.55f, 0.8f}, kLamplight);
    m.Panel({0, 0, -0.04f}, {0.75f, 1}, kCream);
}

void Star(const Model& m, float radius) {
    for (int point = 0; point < 5; ++point) {
        // Each point is a kite from the centre to a tip at 1. Its side corners lie about 36
        // degrees off the axis, half of the 72 between points, so neighbouring kites meet there.
        m.Roll(72.0f * point)
            .Scaled(radius)
            .Face({kZero, {-0.26f, 0.35f, 0}, {0, 1, 0}, {0.26f, 0.35f, 0}}, Glow(kBrass, 0.7f));
    }
}

void Horseshoe(const Model& m, float radius) {
    // The torus is made lying flat. Pitch stands it up to face -z, and the outer Roll then tilts
    // it within the sign's plane.
    m.Roll(25).Pitch(90).Torus(kZero, radius * 0.7f, radius * 0.2f, kCream, 7, 3, 230);
}

void Wheel(const Model& m, float radius, Paint paint) {
    // Puts the axle along x, with the pen's origin on the ground below the hub. Callers that want
    // the wheel's face toward the runner have to yaw it.
    const Model upright = m.At(0, radius, 0).Roll(90);
    upright.Torus(kZero, radius - 0.05f, 0.07f, paint, 8, 3);
    // Each strip crosses the whole wheel, so three of them make six spokes.
    for (const Model& spoke : upright.Ring(3))
        spoke.Sheet({{-0.04f, 0, -radius}, {-0.04f, 0, radius}, {0.04f, 0, radius}, {0.04f, 0, -radius}}, paint);
}

void LonghornSkull(const Model& m) {
    m.Prism({{-0.42f, 0.35f}, {0.42f, 0.35f}, {0.4f, -0.05f}, {0.17f, -0.65f}, {-0.17f, -0.65f}, {-0.4f, -0.05f}},
            0.25f, kCream);
    m.MirrorX().Panel({0.2f, 0.03f, -0.15f}, {0.16f, 0.18f}, kIron);
    m.MirrorX().Tube({{0.35f, 0.22f, 0}, {0.9f, 0.2f, 0}, {1.3f, 0.42f, 0}, {1.4f, 0.85f, 0}}, 0.15f, 0.02f, kCream, 5);
}

/// Four splayed legs with crossed braces toward the runner.
void Trestle(const Model& m, float foot, float head, float height, float thickness, Paint paint) {
    m.MirrorX().MirrorZ().Beam({foot, 0, foot}, {head, height, head}, thickness, paint);
    // A straight leg stands at the average of foot and head at half height, so the braces end on
    // the legs: for the water tower, at 1 when 1.7 up. The lower and upper braces form two
    // crosses.
    const float waist = (foot + head) / 2;
    m.MirrorX().Beam({foot, 0.1f, -foot}, {-waist, height / 2, -waist}, thickness / 2, paint);
    m.MirrorX().Beam({waist, height / 2, -waist}, {-head, height, -head}, thickness / 2, paint);
}

}  // namespace

void FalseFront(const Plot& plot, Dice& dice) {
    constexpr float kDepth = 3.4f, kPorch = 1.2f, kPorchHeight = 2.1f;
    // Leaves 0.65 open at each end of the plot, so houses on neighbouring plots don't touch. The
    // plot has to be longer than 1.3.
    const float length = plot.length - 1.3f;
    const bool tall = dice.Chance(0.6f);
    const float height = tall ? 4 : 2.7f;
    const Paint paint = dice.Pick({kTimber, kBarnRed, 0x4c9ca0, 0xe0b060, 0xc88858});
    const Model front = plot.m.At(kPorch, 0, 0);

    front.Block({kDepth / 2, 0, 0}, {kDepth, height, length}, paint);
    front.At(kDepth / 2, height, 0)
        .SidePrism({{-length / 2 - 0.2f, 0}, {0, 0.8f}, {length / 2 + 0.2f, 0}}, kDepth - 0.2f, kDarkTimber);
    // Just two walls get boards and windows: the near end, which the runner approaches, and the
    // front along the road.
    const Model gable = front.At(kDepth / 2, 0, -length / 2), facade = Roadward(front);
    Boards(gable, dice, {kDepth, height}, paint);
    Boards(facade, dice, {length, height}, paint);
    // Two steps of the parapet: the full width rises 0.7 above the walls, the middle 55 percent
    // about 1.29. That hides the roof, whose ridge is at 0.8, from the road.
    for (float step : {1.0f, 0.55f}) {
        const float top = height + 2 - 1.3f * step;
        front.Block({0.08f, height, 0}, {0.2f, top - height, length * step}, paint);
        front.Block({0.08f, top, 0}, {0.45f, 0.14f, length * step + 0.25f}, kCream);
    }
    front.Block({0, 0, -length / 2}, {0.2f, height, 0.2f}, kCream);
    facade.Panel({0, height + 0.3f, -0.05f}, {length * 0.6f, 0.6f}, kCream);
    facade.Panel({0, 0.95f, -0.05f}, {1, 1.5f}, 0x3c2418);
    // One row of windows per storey: a height of 4 gives rows at 1.25 and 3.1, a height of 2.7
    // just the first.
    for (float y = 1.25f; y < height - 0.6f; y += 1.85f) {
        for (const Model& window : gable.At(0, y, 0).Row(2, {1.5f, 0, 0})) SashWindow(window);
        for (const Model& window : facade.At(0, y, 0).Row(2, {length * 0.58f, 0, 0})) SashWindow(window);
    }

    const Model porch = plot.m.At(kPorch / 2, 0, 0);
    porch.Block(kZero, {kPorch, 0.25f, length}, Shade(kTimber, 1.15f));
    // On a tall house the porch roof lies flat, as the floor of a balcony; on a low one it slopes.
    porch.At(0, kPorchHeight + 0.1f, 0)
        .Roll(tall ? 0 : 14)
        .Box(kZero, {kPorch + 0.3f, 0.14f, length + 0.2f}, kDarkTimber);
    for (const Model& post : plot.m.At(0.1f, 0, 0).Row(3, {0, 0, length / 2 - 0.1f})) {
        // On a tall house the posts go on up to 2.95 to carry the balcony rail at 2.85.
        post.Block(kZero, {0.12f, kPorchHeight + (tall ? 0.85f : 0), 0.12f}, kCream);
    }
    if (tall) {
        plot.m.Box({0.1f, kPorchHeight + 0.75f, 0}, {0.08f, 0.08f, length}, kCream);
        porch.Box({0, kPorchHeight + 0.75f, 0.1f - length / 2}, {kPorch, 0.08f, 0.08f}, kCream);
    }
    const Model sign = porch.At(0.05f, 1.65f, -length / 2 - 0.05f);
    dice.Chance(0.5f) ? Star(sign.At(0, 0, -0.06f), 0.26f) : Horseshoe(sign.At(0, 0.03f, -0.06f), 0.26f);
    sign.Panel(kZero, {0.85f, 0.6f}, dice.Pick({kDarkTimber, 0x2c6468, 0x8c2c28}));
}

void WaterTower(const Model& m) {
    Trestle(m, 1.15f, 0.85f, 3.4f, 0.2f, kDarkTimber);
    m.Cylinder({0, 3.4f, 0}, 1.55f, 0.15f, kDarkTimber);
    m.Lathe({{1.3f, 3.5f}, {1.25f, 5.3f}}, kTimber);
    // The hoops have a radius of 1.32 to stay outside the tank, which is 1.3 at its widest.
    for (float y : {3.85f, 4.8f}) m.Lathe({{1.32f, y}, {1.32f, y + 0.12f}}, kIron);
    m.Cone({0, 5.3f, 0}, 1.55f, 0.95f, kRust);
}

void Barn(const Model& m) {
    m.Prism({{-1.9f, 0}, {-1.9f, 2.3f}, {-1.25f, 3.5f}, {0, 4.2f}, {1.25f, 3.5f}, {1.9f, 2.3f}, {1.9f, 0}}, 4.4f,
            kBarnRed);
    const Model half = m.MirrorX();
    half.Prism({{0, 4.15f}, {0, 4.42f}, {1.4f, 3.65f}, {2.2f, 2.15f}, {2, 2.05f}, {1.22f, 3.47f}}, 4.8f, kCream);
    // The mirrored pen turns one diagonal board into a cross. At 45 degrees its 2.3 length spans
    // about 1.63, which suits the door of 1.7.
    const Model door = half.At(0, 1, -2.22f);
    door.At(0, 0, -0.04f).Roll(45).Panel(kZero, {0.14f, 2.3f}, kCream);
    m.Panel({0, 1, -2.24f}, Vec2(1.7f), Shade(kBarnRed, 0.8f));
    // The larger cream panel lies behind the red one and shows as a 0.15 frame around it.
    m.Panel({0, 1, -2.22f}, Vec2(2), kCream);
    SashWindow(m.At(0, 3, -2.2f));
}

void Windmill(const Model& m) {
    Trestle(m, 0.75f, 0.12f, 4.6f, 0.12f, kDarkTimber);
    const Model hub = m.At(0, 4.7f, -0.35f);
    // Blades 0, 3, 6 and 9 are red, the other eight cream.
    for (int blade = 0; blade < 12; ++blade) {
        hub.Roll(30.0f * blade)
            .Sheet({{-0.04f, 0.2f, 0}, {-0.2f, 1.2f, 0}, {0.2f, 1.2f, 0}, {0.04f, 0.2f, 0}},
                   blade % 3 ? kCream : kBarnRed);
    }
    hub.Box(kZero, {0.36f, 0.36f, 0.5f}, kIron);
}

void Gate(const Model& m) {
    // In tiles.cpp, AddGateposts sets its colliders at the same place: an inner face at 3 plus
    // half of 0.8 makes x 3.4, and z is -0.3 as well. Move the two together.
    const Model side = m.MirrorX().At(3.4f, 0, -0.3f);
    side.Taper(kZero, Vec2(1.3f), Vec2(1), 1.3f, 0xb89478);
    side.Cylinder(kZero, 0.32f, kHeadroom + 2, kTimber, 7);
    side.Beam({0, kHeadroom - 1.3f, 0}, {-0.9f, kHeadroom + 0.2f, 0}, 0.24f, kDarkTimber);
    side.Box({-0.1f, 3.7f, -0.3f}, {1, 0.1f, 0.1f}, kIron);
    OilLamp(side.At(-0.5f, 3.7f, -0.3f).Scaled(1.2f));
    // Yaw turns the wheel's face toward the runner, and Pitch tilts it against the post.
    Wheel(side.At(0.3f, 0, -0.85f).Pitch(10).Yaw(90), 0.65f, kBarnRed);
    // What crosses the road must stay above kHeadroom. The lower pole, with its radius of 0.26,
    // clears it by 0.04.
    for (float y : {0.3f, 1.55f}) m.Rod({-4.4f, kHeadroom + y, -0.3f}, {4.4f, kHeadroom + y, -0.3f}, 0.26f, kTimber, 7);
    m.Box({0, kHeadroom + 0.9f, -0.55f}, {5.4f, 1.2f, 0.15f}, kDarkTimber);
    LonghornSkull(m.At(0, kHeadroom + 0.9f, -0.8f).Scaled(1.1f));
    Star(m.MirrorX().At(2.15f, kHeadroom + 0.85f, -0.66f), 0.42f);
}

void Barrel(const Model& m) {
    m.Lathe({{0.26f, 0}, {0.33f, 0.25f}, {0.33f, 0.5f}, {0.26f, 0.75f}, {0, 0.75f}}, kTimber, 6);
    // The hoops need the same six sides as the barrel, or its corners would poke through their
    // flat faces.
    for (float y : {0.18f, 0.5f}) m.Lathe({{0.345f, y}, {0.345f, y + 0.07f}}, kIron, 6);
}

void CoveredWagon(const Model& m) {
    m.Block({0, 0.55f, 0}, {1.4f, 0.5f, 2.6f}, 0x4c8c94);
    m.At(0, 1.35f, 0).Scaled({1, 1.15f, 1}).Rod({0, 0, -1.2f}, {0, 0, 1.2f}, 0.78f, kCream, 10);
    // A dark disc just in front of the cover's end passes for its opening, so the cover needs no
    // inside.
    m.At(0, 1.45f, -1.23f).Pitch(-90).Disc(kZero, 0.42f, 0x3c2418, 0x3c2418, 8);
    Wheel(m.MirrorX().MirrorZ().At(0.8f, 0, 0.85f), 0.52f, kBarnRed);
}

void Locomotive(const Model& m) {
    constexpr Paint kLivery = 0x2c7c5c;
    m.Block({0, 0.45f, 0.2f}, {1.5f, 0.3f, 4.2f}, kBarnRed);
    m.Smooth().Rod({0, 1.35f, -1.6f}, {0, 1.35f, 1}, 0.62f, kIron, 10);
    m.Smooth().Rod({0, 1.35f, -1.4f}, {0, 1.35f, -1.25f}, 0.66f, kBrass, 10);
    m.At(0, 1.35f, -1.62f).Pitch(-90).Disc(kZero, 0.24f, kLamplight, Glow(kBrass), 8);
    m.At(0, 1.9f, -1).Lathe({{0.2f, 0}, {0.2f, 0.4f}, {0.48f, 0.9f}, {0.3f, 1.1f}}, kIron, 7);
    m.Smooth().Dome({0, 1.9f, 0.1f}, {0.28f, 0.45f, 0.28f}, kBrass, 6);
    m.Block({0, 0.75f, 1.6f}, {1.55f, 1.75f, 1.3f}, kLivery);
    m.MirrorX().Panel({0.48f, 2.15f, 0.93f}, Vec2(0.38f), kLamplight);
    m.Block({0, 2.5f, 1.6f}, {1.85f, 0.14f, 1.7f}, kBarnRed);
    m.Taper({0, 0.12f, -1.9f}, {1.6f, 1.2f}, {1, 0.2f}, 0.6f, kBarnRed);
    // Wheels are put on the -x side alone, the one toward the road; the pen for the left side is
    // mirrored, so this holds there too.
    for (const Model& axle : m.At(-0.8f, 0.1f, 0.3f).Row(3, {0, 0, 1.15f})) Wheel(axle, 0.5f, kBrass);
    // The puffs grow as they rise and drift back from the chimney: the first is 0.35 in size at
    // height 3.3, the last 0.69 at 4.6.
    for (int puff = 0; puff < 3; ++puff) {
        m.Rock({0.15f * puff, 3.3f + 0.65f * puff, -0.8f + 0.7f * puff}, Vec3(0.35f + 0.17f * puff), Glow(kCream, 0.6f),
               puff);
    }
}

void MineCart(const Model& m, Dice& dice) {
    m.Taper({0, 0.2f, 0}, {0.7f, 1}, {0.95f, 1.3f}, 0.65f, 0x7c7c8c);
    m.Block({0, 0.8f, 0}, {1.05f, 0.1f, 1.4f}, kRust);
    m.Rock({0, 0.9f, 0}, {0.42f, 0.35f, 0.55f}, Glow(kBrass, 0.6f), dice.Seed());
    // One roller per axle stands in for a pair of wheels. Its radius equals its height, so it just
    // touches the ground.
    m.MirrorZ().Rod({-0.42f, 0.18f, 0.35f}, {0.42f, 0.18f, 0.35f}, 0.18f, kIron);
}

void TelegraphPole(const Model& m) {
    m.Block(kZero, {0.16f, 4.6f, 0.16f}, kDarkTimber);
    for (float y : {3.7f, 4.25f}) {
        m.Box({0, y, -0.1f}, {1.2f, 0.1f, 0.08f}, kDarkTimber);
        m.MirrorX().Panel({0.48f, y + 0.12f, -0.1f}, {0.09f, 0.15f}, Glow(0x9ce8dc));
    }
}

// Hangs from the pen's origin down to -0.76, so callers put the pen on a bracket, and scaling
// leaves the hook in place.
void OilLamp(const Model& m) {
    m.Lathe({{0.26f, -0.3f}, {0.03f, -0.12f}, {0.03f, 0}}, kIron, 4);
    m.Lathe({{0.14f, -0.65f}, {0.2f, -0.3f}}, kLamplight, 4);
    m.Lathe({{0, -0.76f}, {0.18f, -0.65f}}, kIron, 4);
}

void Cactus(const Model& pen, Dice& dice) {
    const Paint green = dice.Pick({0x4c9c50, 0x68ac50});
    const float height = dice.Range(2.0f, 3.1f);
    const Model m = pen.Gradient(Mix(green, 0xe8f090, 0.35f), 0.5f, height);
    m.Lathe({{0.24f, 0}, {0.29f, height - 0.3f}, {0.18f, height - 0.07f}, {0, height}}, green, 6);
    // A loop rather than a mirrored pen, so that each arm draws its own height and its own chance
    // of a flower.
    for (float side : {-1.0f, 1.0f}) {
        const float y = height * dice.Range(0.3f, 0.55f);
        m.Tube({{0, y, 0}, {side * 0.5f, y + 0.03f, 0}, {side * 0.66f, y + 0.25f, 0}, {side * 0.68f, y + 0.8f, 0}},
               0.17f, 0.18f, green, 5);
        m.At(side * 0.68f, y + 0.8f, 0)
            .Lathe({{0.18f, 0}, {0, 0.16f}}, dice.Chance(0.3f) ? Glow(0xff6ca0, 0.5f) : green, 5);
    }
}

void Cow(const Model& m, Paint hide) {
    m.Box({0, 0.85f, 0}, {1.4f, 0.75f, 0.7f}, hide, 0.14f);
    m.MirrorX().MirrorZ().Block({0.48f, 0, 0.2f}, {0.18f, 0.55f, 0.18f}, hide);
    m.At(0.15f, 0.92f, -0.36f).Pitch(-90).Disc(kZero, 0.22f, kDarkTimber, kDarkTimber, 6);
    // The body stands side-on, with the head at the -x end. The head's own front is -z, so after
    // this yaw the face can still be seen by the runner.
    const Model head = m.At(-0.85f, 1.15f, -0.1f).Yaw(35);
    head.Box(kZero, {0.46f, 0.5f, 0.45f}, hide);
    head.Box({0, -0.14f, -0.25f}, {0.42f, 0.24f, 0.16f}, 0xf4a8a0);
    head.MirrorX().Panel({0.12f, 0.1f, -0.24f}, Vec2(0.07f), kIron);
    head.MirrorX().Horn({0.2f, 0.2f, 0}, {0.62f, 0.42f, 0}, 0.07f, 0, kCream, 4);
}

// The radius is that of the body, not of the foot. The unit profile starts at 1.5, so a radius of
// 2 spreads 3 to the side and up to 3.9 along z; callers must leave room for that.
void Mesa(const Model& m, Dice& dice, float radius, float height) {
    constexpr Paint kStrata[] = {0xd8824c, 0xc05c38, 0xe89c64, 0xc8643c, 0xdc7c48};
    const Vec2 profile[] = {{1.5f, 0},     {1, 0.3f},     {0.92f, 0.55f}, {dice.Range(0.75f, 0.9f), 0.65f},
                            {0.8f, 0.88f}, {0.92f, 0.92f}};
    const Model rock = m.Scaled({radius, height, radius * dice.Range(1.0f, 1.3f)});
    // Each pair of neighbouring points forms a band with its own colour. The call after the loop
    // closes the top.
    for (int i = 0; i < 5; ++i) rock.Lathe({profile[i], profile[i + 1]}, kStrata[i], 7);
    rock.Lathe({profile[5], {0.85f, 1}, {0, 1}}, kStrata[2], 7);
}

}  // namespace tandril::content::wild_west
