/*
 * Sculpts the Egyptian props from blocks, tapers, lathes and flat faces. A builder gets a Model as
 * its pen and moves, turns or scales it to place the parts, and small helpers for signs, heads,
 * arches and rooms are shared between the larger pieces. The statues face -z, so their flat
 * details lie at a slightly smaller z than the solid behind them, or they would be hidden. Random
 * choices come from the caller's dice, so adding or moving a draw changes what comes after it;
 * Gate has a fixed seed instead.
 */
#include "content/worlds/egypt/egypt_props.h"

#include "content/worlds/props.h"

namespace tandril::content::egypt {
namespace {

/// One sign, a unit square.
void Sign(const Model& m, int kind, Paint ink) {
    switch (kind) {
        case 0:  // a looped cross
            m.Panel({0, -0.2f, 0}, {0.16f, 0.5f}, ink);
            m.Panel({0, 0.02f, 0}, {0.66f, 0.14f}, ink);
            m.Face({{0, 0.05f, 0}, {-0.2f, 0.33f, 0}, {0, 0.48f, 0}, {0.2f, 0.33f, 0}}, ink);
            break;
        case 1:  // an eye
            m.At(0, 0, -0.04f).Roll(45).Panel(kZero, Vec2(0.2f), kLimewash);
            m.Face({{-0.46f, 0, 0}, {0, 0.26f, 0}, {0.46f, 0, 0}, {0, -0.24f, 0}}, ink);
            break;
        case 2:  // water
            // The waves are 0.32 wide and 0.29 apart, so they overlap a little and read as one
            // zigzag.
            for (const Model& wave : m.Row(3, {0.29f, 0, 0}))
                wave.Face({{-0.16f, -0.18f, 0}, {0, 0.2f, 0}, {0.16f, -0.18f, 0}}, ink);
            break;
        default:  // a bird
            m.Face({{-0.2f, 0.22f, 0}, {0.45f, -0.25f, 0}, {-0.2f, -0.18f, 0}}, ink);
            m.Face({{-0.46f, 0.24f, 0}, {-0.12f, 0.44f, 0}, {-0.08f, 0.1f, 0}}, ink);
            m.Panel({-0.06f, -0.3f, 0}, {0.08f, 0.3f}, ink);
    }
}

/// A face in a striped head cloth, about 1.2 wide, that stands on the pen.
void RoyalHead(const Model& m, Paint skin) {
    // Five bands need six widths, since band i runs from width i to width i + 1 and so meets its
    // neighbour without a step.
    constexpr float kWidths[] = {1, 1.3f, 1.2f, 1.05f, 0.9f, 0.6f};
    for (int i = 0; i < 5; ++i) {
        m.Taper({0, 0.22f * i, 0.1f}, {kWidths[i], 0.5f}, {kWidths[i + 1], 0.5f}, 0.22f, i % 2 ? kLapis : kGold);
    }
    m.Taper({0, 0.15f, -0.2f}, {0.42f, 0.3f}, {0.6f, 0.36f}, 0.68f, skin);
    // The beard hangs 0.15 below the pen, so a caller has to leave room for it or let it sink into
    // the chest. Its top, at 0.17, reaches just into the chin at 0.15.
    m.Block({0, -0.15f, -0.3f}, {0.14f, 0.32f, 0.14f}, kLapis);
    m.MirrorX().Face({{0.04f, 0.6f, -0.39f}, {0.14f, 0.67f, -0.39f}, {0.28f, 0.6f, -0.39f}, {0.14f, 0.55f, -0.39f}},
                     kBasalt);
    m.Panel({0, 0.32f, -0.38f}, {0.18f, 0.04f}, kOchre);
}

void Opening(const Model& m, Vec2 size) {
    // The arch rises from spring through one shoulder point on each side to the top. A window of
    // 0.45 by 0.8 springs at 0.575 and has its shoulders at about 0.73. The height must be more
    // than half the width, or the sides would go below the sill.
    const float x = size.x / 2, spring = size.y - x, shoulder = size.y - x * 0.3f;
    m.At(0, 0, -0.03f)
        .Face({{-x, 0, 0},
               {-x, spring, 0},
               {-x * 0.6f, shoulder, 0},
               {0, size.y, 0},
               {x * 0.6f, shoulder, 0},
               {x, spring, 0},
               {x, 0, 0}},
              0x4a3858);
}

void MudBrickRoom(const Model& m, Vec3 size, Paint wall, Paint trim) {
    m.Block(kZero, size, wall);
    m.Block({0, size.y - 0.3f, 0}, {size.x + 0.06f, 0.14f, size.z + 0.06f}, trim);
    // The parapet stands on top of the given height, so the room ends at size.y + 0.22.
    // BazaarHouse sets its roof at that level and has to follow a change here.
    m.Taper({0, size.y, 0}, {size.x, size.z}, {size.x + 0.3f, size.z + 0.3f}, 0.22f, Shade(wall, 1.05f));
    for (const Model& window : m.At(0, size.y * 0.3f, -size.z / 2).Row(2, {size.x / 2.3f, 0, 0}))
        Opening(window, {0.45f, 0.8f});
    Opening(Roadward(m.At(-size.x / 2, 0, 0)), {1, 1.3f});
}

void Stall(const Model& m, Dice& dice, float length) {
    m.Block(kZero, {0.8f, 0.5f, length}, kWood);
    for (const Model& heap : m.At(0, 0.5f, 0).Row(3, {0, 0, length / 3})) {
        heap.Lathe({{0.36f, 0}, {0, 0.42f}}, dice.Pick({0xe8442c, 0xffb420, 0x7cb83c, 0xf07c24, 0x9a48b8}), 6);
    }
    m.MirrorZ().Block({-0.45f, 0, length / 2}, {0.07f, 1.6f, 0.07f}, kWood);
}

void Rug(const Model& m, Paint field) {
    // The roll acts on the panel first and the stretch after it, which gives a diamond taller than
    // it is wide; swapped, they would give a slanted rectangle. The layers go gold, field, border
    // from front to back, 0.015 apart.
    m.At(0, 0, -0.08f).Scaled({1, 1.5f, 1}).Roll(45).Panel(kZero, Vec2(0.36f), kGold);
    m.Panel({0, 0, -0.065f}, {0.72f, 1.12f}, field);
    m.Panel({0, 0, -0.05f}, {0.9f, 1.3f}, kLimewash);
}

}  // namespace

void Glyphs(const Model& m, Dice& dice, int count, float size) {
    // The kind grows by a random step and is wrapped by % 4 when it is drawn, so a step that is no
    // multiple of 4 gives a different sign from the one above. From 2, a step of 3 leads to 5,
    // which is the eye. With a count of 0 nothing is drawn, though the first kind is still taken
    // from the dice.
    for (int i = 0, kind = dice.Range(0, 4); i < count; ++i, kind += dice.Range(1, 4)) {
        Sign(m.At(0, -size * (i + 0.5f), -0.03f).Scaled(size * 0.9f), kind % 4, dice.Pick({kLapis, kOchre, 0x1c9490}));
    }
}

void WingedSun(const Model& m, float span) {
    const Model sun = m.Scaled(span);
    // Sizes from here on are fractions of the span: at 3.1 this disc has a radius of about 0.4.
    // The pitch stands the disc up, and its y offset then points at the viewer, which puts it
    // before the gold rim and the wings.
    sun.Pitch(-90).Disc({0, 0.04f, 0}, 0.13f, Glow(0xff7040), Glow(kOchre), 10);
    sun.Pitch(-90).Disc({0, 0.03f, 0}, 0.17f, Glow(kGold), Glow(kGold), 10);
    constexpr Paint kFeathers[] = {kGold, kLapis, kFaience};
    const Model wings = sun.MirrorX().At(0, 0, -0.02f);
    for (int i = 0; i < 3; ++i) {
        // Rows of feathers start 0.08 lower each time, which is also their height, so they touch.
        // Their reach shrinks from 1 to 0.8 to 0.6.
        const float top = 0.12f - 0.08f * i, reach = 1 - 0.2f * i;
        wings.Face({{0, top, 0}, {reach, top, 0}, {reach - 0.1f, top - 0.08f, 0}, {0, top - 0.08f, 0}},
                   Glow(kFeathers[i], 0.5f));
    }
}

void LotusColumn(const Model& m, float height) {
    const Model round = m.Smooth();
    // The foot and the capital have fixed sizes and just the white shaft stretches, from 0.8 up to
    // the neck. The height must therefore be more than 2.1.
    const float neck = height - 1.3f;
    m.Block(kZero, {1.1f, 0.25f, 1.1f}, kSandstone);
    round.Lathe({{0.46f, 0.25f}, {0.46f, 0.8f}}, kOchre, 8);
    round.Lathe({{0.46f, 0.8f}, {0.38f, neck}}, kLimewash, 8);
    round.Lathe({{0.38f, neck}, {0.38f, neck + 0.2f}}, kLapis, 8);
    round.Lathe({{0.38f, neck + 0.2f}, {0.38f, neck + 0.35f}}, kGold, 8);
    m.Gradient(0xa8ecd0, neck + 0.3f, height)
        .Lathe({{0.38f, neck + 0.35f}, {0.46f, height - 0.55f}, {0.7f, height - 0.25f}}, kFaience, 8);
    m.Block({0, height - 0.25f, 0}, {1.3f, 0.25f, 1.3f}, kSandstone);
}

void Obelisk(const Model& m, Dice& dice, float height) {
    m.Block(kZero, {1.3f, 0.5f, 1.3f}, Shade(kSandstone, 0.92f));
    m.Taper({0, 0.5f, 0}, Vec2(0.9f), Vec2(0.6f), height - 1.1f, 0xf0c8a0);
    m.Taper({0, height - 0.6f, 0}, Vec2(0.6f), Vec2(0), 0.6f, Glow(kGold, 0.5f));
    // The shaft's half-width shrinks from 0.45 to 0.3 over height - 1.1, and the signs lean back
    // by that slope to lie along the face. At a height of 5.6 that is about 1.9 degrees, and (5.6
    // - 1.4) / 0.55 is cut down to 7 signs, which end at about 1.05, above the plinth.
    const float lean = std::atan(0.15f / (height - 1.1f)) * kRadToDeg;
    Glyphs(m.At(0, height - 0.7f, -0.3f).Pitch(lean), dice, static_cast<int>((height - 1.4f) / 0.55f), 0.55f);
}

void Pyramid(const Model& m, float width) {
    constexpr int kCourses = 8;
    const float rise = width * 0.68f / kCourses;
    // A lathe with four sides takes the distance to a corner, which is half the diagonal: 0.707 of
    // the width. A pyramid 5.5 wide starts at about 3.89, and course 8 gives 0, which closes the
    // tip.
    const auto radius = [&](int course) { return width * 0.707f * (kCourses - course) / kCourses; };
    for (int i = 0; i < kCourses; ++i) {
        const Paint paint = i + 1 == kCourses ? Glow(kGold, 0.5f) : Shade(0xe8b068, i % 2 ? 0.92f : 1);
        m.Lathe({{radius(i), rise * i}, {radius(i + 1), rise * (i + 1)}}, paint, 4);
    }
}

void Sphinx(const Model& m) {
    m.Block(kZero, {1.5f, 0.55f, 3.2f}, Shade(kSandstone, 0.92f));
    m.Panel({0, 0.36f, -1.62f}, {1.3f, 0.14f}, kLapis);
    m.Taper({0, 0.55f, 0.45f}, {1.1f, 2}, {0.75f, 1.6f}, 0.75f, kSandstone);
    m.Taper({0, 0.55f, -0.4f}, {0.95f, 0.8f}, {0.7f, 0.6f}, 1, kSandstone);
    m.MirrorX().Taper({0.38f, 0.55f, -1}, {0.36f, 1}, {0.26f, 0.85f}, 0.3f, kSandstone);
    // The chest ends at 1.55, so the head sinks 0.2 into it and leaves no gap at the neck.
    RoyalHead(m.At(0, 1.35f, -0.6f), 0xf4cc90);
}

void JackalStatue(const Model& m) {
    const Model half = m.MirrorX();
    m.Block(kZero, {1.1f, 0.4f, 1}, kSandstone);
    half.Block({0.17f, 0.4f, 0}, {0.22f, 0.8f, 0.26f}, kBasalt);
    m.Taper({0, 1.1f, 0}, {0.8f, 0.5f}, {0.5f, 0.36f}, 0.6f, kGold);
    m.Taper({0, 1.7f, 0}, {0.46f, 0.32f}, {0.85f, 0.4f}, 0.75f, kBasalt);
    m.Face({{-0.38f, 2.45f, -0.22f}, {0.38f, 2.45f, -0.22f}, {0.2f, 2.15f, -0.21f}, {-0.2f, 2.15f, -0.21f}},
           Glow(kGold, 0.4f));
    half.Beam({0.46f, 2.38f, 0}, {0.5f, 1.55f, -0.15f}, 0.17f, kBasalt);
    m.Block({-0.5f, 0.4f, -0.28f}, {0.06f, 2.8f, 0.06f}, kGold);
    m.Taper({0, 2.45f, 0.08f}, {0.68f, 0.34f}, {0.46f, 0.34f}, 0.55f, kLapis);
    m.Block({0, 2.52f, -0.08f}, {0.36f, 0.44f, 0.3f}, kBasalt);
    m.At(0, 2.68f, -0.2f).Pitch(-100).Taper(kZero, Vec2(0.26f), Vec2(0.12f), 0.42f, Shade(kBasalt, 1.4f));
    half.Taper({0.14f, 2.95f, -0.05f}, {0.2f, 0.12f}, Vec2(0), 0.55f, kBasalt);
    half.Panel({0.1f, 2.87f, -0.24f}, {0.09f, 0.05f}, Glow(kGold));
}

void Sarcophagus(const Model& m) {
    m.Prism({{-0.32f, 0}, {-0.55f, 1.6f}, {-0.35f, 1.9f}, {0.35f, 1.9f}, {0.55f, 1.6f}, {0.32f, 0}}, 0.5f, kGold);
    // The bands widen by 0.09 a step because the case does so by about 0.086 over the same 0.3,
    // which keeps an even gold margin beside them.
    for (int i = 0; i < 4; ++i)
        m.Panel({0, 0.3f + 0.3f * i, -0.27f}, {0.6f + 0.09f * i, 0.12f}, i % 2 ? kOchre : kLapis);
    RoyalHead(m.At(0, 1.7f, -0.15f).Scaled(0.8f), kGold);
}

void Gate(const Model& m) {
    // The signature has no dice, so a fixed seed picks the signs and the gate looks the same
    // wherever it is built.
    Dice dice(9);
    constexpr float kHeight = kHeadroom + 1.9f;
    const Model tower = m.MirrorX().At(5, 0, 0);
    tower.Taper(kZero, {4.2f, 2}, {3.3f, 2}, kHeight, kSandstone);
    tower.Taper({0, kHeight, 0}, {3.3f, 2}, {4, 2.6f}, 0.55f, kLapis);
    tower.Panel({0, 0.5f, -1.02f}, {4.1f, 0.35f}, kOchre);
    tower.Panel({0, kHeight - 0.7f, -1.02f}, {3.3f, 0.35f}, kOchre);
    for (const Model& column : tower.At(0, kHeight - 1.2f, -1).Row(3, {1, 0, 0})) Glyphs(column, dice, 5, 0.85f);
    JackalStatue(tower.At(-1.4f, 0, -1.6f).Scaled(1.15f));
    // The beam reaches 3.7 to each side, while the towers' inner faces are at most 3.35 from the
    // middle, so its ends are buried in them.
    m.Block({0, kHeadroom, 0}, {7.4f, 1.4f, 1.5f}, Shade(kSandstone, 1.06f));
    WingedSun(m.At(0, kHeadroom + 0.7f, -0.75f), 3.1f);
}

void BazaarHouse(const Plot& plot, Dice& dice) {
    constexpr float kDepth = 3.4f;
    const float length = plot.length - 1.2f, height = dice.Range(2.6f, 3.3f);
    const Paint wall = dice.Pick({kLimewash, kSandstone, 0xf8d8a8, 0xf4b890});
    const Paint trim = dice.Pick({kLapis, kFaience, kOchre});
    const Model m = plot.m.At(kDepth / 2, 0, 0);
    MudBrickRoom(m, {kDepth, height, length}, wall, trim);
    for (const Model& rafter : m.At(-kDepth / 2, height - 0.42f, 0).Row(4, {0, 0, length / 4})) {
        rafter.Box(kZero, {0.7f, 0.1f, 0.1f}, kWood);
    }

    const Model roof = m.At(0, height + 0.22f, 0);
    // About a third of the houses get a drum and a dome. The rest get a smaller upper room, set
    // back from the front, and a rug on the wall that faces -z.
    if (dice.Chance(0.35f)) {
        roof.Cylinder(kZero, 1.35f, 0.6f, wall, 10);
        roof.Smooth().Lathe({{1.3f, 0.6f}, {1.4f, 1.1f}, {1.05f, 1.8f}, {0.15f, 2.3f}, {0, 2.9f}},
                            dice.Pick({kFaience, kGold, kLapis}), 10);
    } else {
        MudBrickRoom(roof.At(0.2f, 0, 0.5f), {kDepth - 0.7f, dice.Range(1.7f, 2.5f), length * 0.6f}, wall, trim);
        Rug(m.At(-0.8f, height - 0.5f, -length / 2 - 0.1f), dice.Pick({kOchre, kLapis, 0x9a3878}));
    }
    Awning(plot.m.At(0, 2.25f, 0), length * 0.7f, 1.35f, dice.Pick({kOchre, kLapis, kFaience, 0xf09820}), kLimewash);
    Stall(plot.m.At(-0.85f, 0, 0), dice, length * 0.66f);
}

void Tent(const Model& m, Paint stripe) {
    int index = 0;
    // Ten panels take 36 degrees each, so they close up where the half-width is the distance times
    // tan 18, about 0.325: 1.54 needs 0.5 and 1.75 needs 0.57. Change the two together. An even
    // number of panels also lets the stripes alternate all the way round.
    for (const Model& panel : m.Ring(10)) {
        const Paint cloth = index++ % 2 ? stripe : kLimewash;
        panel.Face({{-0.5f, 0, -1.54f}, {-0.47f, 1.4f, -1.45f}, {0.47f, 1.4f, -1.45f}, {0.5f, 0, -1.54f}}, cloth);
        panel.Face({{-0.57f, 1.3f, -1.75f}, {-0.2f, 2.1f, -0.62f}, {0.2f, 2.1f, -0.62f}, {0.57f, 1.3f, -1.75f}}, cloth);
        panel.Face({{-0.2f, 2.1f, -0.62f}, {0, 2.9f, 0}, {0.2f, 2.1f, -0.62f}}, cloth);
    }
    m.Yaw(36).Face({{-0.45f, 0, -1.57f}, {0, 1.25f, -1.5f}, {0.45f, 0, -1.57f}}, kBasalt);
    m.Sheet({{0, 2.8f, 0}, {0, 3.3f, 0}, {-0.7f, 3.05f, 0}}, Glow(kGold));
}

void Camel(const Model& m, Paint blanket) {
    constexpr Paint kHide = 0xc08040;
    m.Rock({0, 1.35f, 0}, {0.85f, 0.45f, 0.42f}, kHide);
    m.Rock({0.05f, 1.75f, 0}, {0.4f, 0.42f, 0.32f}, kHide);
    m.Taper({0.05f, 1.15f, 0}, {0.75f, 0.95f}, {0.6f, 0.62f}, 0.68f, blanket);
    // The two mirrors turn this one leg into four.
    m.MirrorX().MirrorZ().At(0.5f, 0, 0.2f).Lathe({{0.1f, 0}, {0.07f, 0.55f}, {0.15f, 1.25f}}, kHide, 4);
    m.Tube({{-0.6f, 1.35f, 0}, {-1.05f, 1.35f, 0}, {-1.25f, 1.7f, 0}, {-1.25f, 2.15f, 0}}, 0.22f, 0.13f, kHide, 5);
    m.Rock({-1.4f, 2.2f, 0}, {0.34f, 0.17f, 0.16f}, kHide);
    m.MirrorZ().Panel({-1.36f, 2.25f, -0.17f}, Vec2(0.06f), kBasalt);
}

void Reeds(const Model& m, Dice& dice) {
    for (const Model& around : m.Ring(4)) {
        const float height = dice.Range(0.7f, 1.4f);
        const Model reed = around.At(0, 0, 0.1f).Pitch(dice.Range(4.0f, 16.0f));
        reed.Lathe({{0.04f, 0}, {0, height + 0.1f}}, kPalmLeaf, 3);
        reed.Lathe({{0, height - 0.1f}, {0.2f, height + 0.16f}, {0, height + 0.2f}}, Glow(0x9cd454, 0.4f), 3);
    }
}

void SailingBoat(const Model& m) {
    m.SidePrism({{-1, 0}, {-1.7f, 0.9f}, {-1.05f, 0.42f}, {1.05f, 0.42f}, {1.7f, 0.9f}, {1, 0}}, 0.8f, kWood);
    m.Block(kZero, {0.08f, 3.1f, 0.08f}, kWood);
    m.Sheet({{-1.1f, 0.9f, -0.1f}, {0.5f, 3.6f, -0.1f}, {1, 0.9f, -0.1f}}, Glow(kLimewash, 0.6f));
    // The stripe's corners lie on the sail's slanting edges at heights 1.3 and 1.6, so a new sail
    // shape needs new x values here.
    m.Sheet({{-0.86f, 1.3f, -0.13f}, {-0.68f, 1.6f, -0.13f}, {0.87f, 1.6f, -0.13f}, {0.93f, 1.3f, -0.13f}}, kOchre);
}

}  // namespace tandril::content::egypt
