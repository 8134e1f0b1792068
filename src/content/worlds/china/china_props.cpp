/*
 * Builds the scenery of the china world from simple solids and panels drawn through a Model pen,
 * which the caller moves, mirrors or scales to place a prop. Small props are stacks of shapes with
 * fixed sizes, while buildings combine Storey for the walls with Roof, which covers its sides by
 * way of Slope. No state is kept between calls. Variety comes from the Dice passed in, so a change
 * in the number or order of draws alters what the later draws decide. Fronts face -z, toward the
 * runner, and -x, toward the road, and detail is concentrated there.
 */
#include "content/worlds/china/china_props.h"

#include "content/worlds/props.h"

namespace tandril::content::china {
namespace {

/// One slope of a roof, on the pen's -z side. Each pair is half its width and its distance from the middle.
void Slope(const Model& m, Vec2 eave, Vec2 ridge, float height, Paint tiles) {
    constexpr float kRibs[] = {-1, -0.62f, -0.2f, 0.2f, 0.62f, 1};
    // Scales the corner lift down on low roofs: a height of 0.9 gives 0.405, and from about 0.94
    // upward the cap of 0.42 holds.
    const float lift = std::min(0.42f, height * 0.45f);
    const auto point = [&](float across, float climb) {
        const Vec2 half = Lerp(eave, ridge, climb);
        // Sweeps the eave row alone. The fourth power keeps the bend near the corners: full lift
        // at 1, about 0.15 of it at 0.62 and almost none at 0.2.
        const float sweep = climb == 0 ? lift * std::pow(across, 4.0f) : 0;
        // The height factor makes the slope sag: halfway in it has climbed 0.34 of the height, and
        // at climb 1 it reaches the full height.
        return Vec3(across * half.x, height * climb * (0.35f + 0.65f * climb) + sweep, -half.y);
    };
    const Vec3 fascia{0, -0.13f, 0};
    for (int i = 0; i < 5; ++i) {
        const float a = kRibs[i], b = kRibs[i + 1];
        const Paint paint = Shade(tiles, i % 2 ? 0.9f : 1);
        m.Face({point(a, 0), point(a, 0.5f), point(b, 0.5f), point(b, 0)}, paint);
        if (i == 1 || i == 3) continue;
        // The three middle ribs have one straight eave.
        const float left = i == 2 ? kRibs[1] : a, right = i == 2 ? kRibs[4] : b;
        m.Face({point(left, 0) + fascia, point(left, 0), point(right, 0), point(right, 0) + fascia}, Glow(kGold, 0.3f));
        // Closes the underside with a triangle from the edge to the middle of the roof, so that
        // the slopes together form a ceiling for anyone looking up from below.
        m.Face({point(right, 0) + fascia, {0, -0.1f, 0}, point(left, 0) + fascia}, Shade(kVermilion, 0.7f));
    }
    // On a square roof the two upper points coincide, and this face narrows to a triangle.
    m.Face({point(-1, 0.5f), point(-1, 1), point(1, 1), point(1, 0.5f)}, Shade(tiles, 1.06f));
}

// The layers step toward the viewer, frame, paper, then bars, at 0.02, 0.035 and 0.05 in front of
// the wall. Equal depths would make them fight for the same pixels.
void Lattice(const Model& m, Vec2 size) {
    m.Panel({0, 0, -0.05f}, {size.x, 0.06f}, kTimber);
    m.Panel({0, 0, -0.05f}, {0.06f, size.y}, kTimber);
    m.Panel({0, 0, -0.035f}, size, kPaper);
    m.Panel({0, 0, -0.02f}, size + 0.2f, kTimber);
}

/// Plastered walls between red corner posts, with lit windows toward the runner and the road.
void Storey(const Model& m, Vec3 size, Paint wall) {
    m.Block(kZero, size, wall);
    // The corner at +x, +z has no post, as it is turned away from both the runner and the road.
    for (Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1)}) {
        m.Block({corner.x * size.x / 2, 0, corner.y * size.z / 2}, {0.28f, size.y, 0.28f}, kVermilion);
    }
    const float sill = size.y * 0.52f;
    for (const Model& window : m.At(0, sill, -size.z / 2).Row(size.x > 2.6f ? 2 : 1, {size.x / 2.2f, 0, 0})) {
        Lattice(window, {0.65f, size.y * 0.38f});
    }
    for (const Model& window : Roadward(m.At(-size.x / 2, sill, 0)).Row(size.z > 3 ? 2 : 1, {size.z / 2.2f, 0, 0})) {
        Lattice(window, {size.z * 0.27f, size.y * 0.38f});
    }
}

void Finial(const Model& m) {
    m.Lathe({{0.08f, 0}, {0.22f, 0.25f}, {0.06f, 0.45f}, {0, 1}}, Glow(kGold, 0.4f), 4);
}

}  // namespace

// Insets the ridge by the shorter half side, which gives a line along the longer axis. A size of
// (4.9, 7.3) has eaves at (2.45, 3.65) and a ridge of (0, 1.2). The second Slope call works in a
// pen turned by 90 degrees, so its x and y are swapped to keep width and distance from the middle
// in their places.
void Roof(const Model& m, Vec2 size, float height, Paint tiles) {
    const Vec2 eave = size / 2.0f;
    const Vec2 ridge = eave - std::min(eave.x, eave.y);
    Slope(m.MirrorZ(), eave, ridge, height, tiles);
    Slope(m.MirrorX().Yaw(90), {eave.y, eave.x}, {ridge.y, ridge.x}, height, tiles);
    // A square roof ends in a point, so it gets no ridge beam.
    if (ridge != Vec2(0)) m.Box({0, height, 0}, {2 * ridge.x + 0.25f, 0.22f, 2 * ridge.y + 0.25f}, kGold);
}

void Lantern(const Model& m, Paint paper) {
    m.Smooth()
        .Gradient(Glow(Mix(paper, 0xffd060, 0.5f)), -0.2f, -0.62f)
        .Lathe({{0.12f, -0.62f}, {0.3f, -0.48f}, {0.3f, -0.26f}, {0.12f, -0.12f}}, Glow(paper, 0.8f), 6);
    // This gold core runs through the paper shell and shows beyond both ends, as a cap above and a
    // tassel below.
    m.Lathe({{0, -0.95f}, {0.13f, -0.6f}, {0.13f, -0.06f}}, Glow(kGold, 0.6f), 3);
}

void LanternPost(const Model& m) {
    m.Block(kZero, {0.3f, 0.45f, 0.3f}, kStone);
    m.Block(kZero, {0.13f, 2.9f, 0.13f}, kVermilion);
    m.Box({-0.15f, 2.7f, 0}, {0.8f, 0.09f, 0.09f}, kGold);
    Lantern(m.At(-0.42f, 2.7f, 0).Scaled(0.9f));
}

void StoneLantern(const Model& m) {
    m.Taper(kZero, {0.5f, 0.5f}, {0.2f, 0.2f}, 0.65f, kStone);
    m.Block({0, 0.65f, 0}, {0.52f, 0.1f, 0.52f}, kStone);
    m.Block({0, 0.75f, 0}, {0.32f, 0.3f, 0.32f}, kPaper);
    m.Lathe({{0, 1.05f}, {0.52f, 1.05f}, {0.18f, 1.22f}, {0, 1.5f}}, Shade(kStone, 0.85f), 4);
}

// Discs and floors lie flat, so the pen is pitched to stand them up, and their y offsets become
// layers toward the runner. Other sizes are fractions of the radius.
void Medallion(const Model& m, float radius) {
    const Model face = m.Pitch(-90).Scaled(radius);
    face.Yaw(45).Floor({0, 0.09f, 0}, {0.55f, 0.55f}, Glow(kGold));
    face.Disc({0, 0.06f, 0}, 0.78f, Glow(kJade, 0.5f), kJade, 10);
    face.Disc({0, 0.03f, 0}, 1, Glow(kGold, 0.6f), Glow(kGold, 0.6f), 10);
}

void Banner(const Model& m, Dice& dice, float height, Paint cloth) {
    m.Box(kZero, {0.85f, 0.08f, 0.08f}, kTimber);
    // The banner's length sets how many emblems fit, and each costs one draw: at height 1.3 they
    // sit at -0.35 and -0.8, and -1.25 is past the limit of -1.1.
    for (float y = -0.35f; y > 0.2f - height; y -= 0.45f) {
        m.At(0, y, -0.03f).Roll(dice.Chance(0.5f) ? 45 : 0).Panel(kZero, Vec2(0.22f), Glow(kGold));
    }
    m.Sheet({{-0.3f, 0, 0}, {0.3f, 0, 0}, {0.3f, -height, 0}, {0, -height - 0.25f, 0}, {-0.3f, -height, 0}},
            Glow(cloth, 0.5f));
}

void GuardianLion(const Model& m) {
    m.Block(kZero, {0.9f, 0.6f, 1.1f}, kStone);
    m.Taper({0, 0.6f, 0.05f}, {0.66f, 0.8f}, {0.46f, 0.4f}, 0.75f, kGold);
    m.MirrorX().Block({0.19f, 0.6f, -0.36f}, {0.18f, 0.5f, 0.22f}, kGold);
    m.Rock({0, 1.5f, -0.05f}, {0.48f, 0.46f, 0.36f}, kJade);
    m.Box({0, 1.48f, -0.3f}, {0.46f, 0.42f, 0.3f}, kGold);
    // The head's front is at -0.3 - 0.15 = -0.45, so mouth and eyes at -0.46 lie just clear of it.
    m.Panel({0, 1.37f, -0.46f}, {0.28f, 0.1f}, kVermilion);
    m.MirrorX().Panel({0.11f, 1.56f, -0.46f}, {0.08f, 0.08f}, kTimber);
}

void ShopHouse(const Plot& plot, Dice& dice) {
    constexpr float kDepth = 3.4f, kGroundFloor = 2.1f;
    const float length = plot.length - 1.5f;
    const Paint tiles = dice.Pick({kJade, kJade, kSlate, kAmber});
    const Paint wall = dice.Pick({kPlaster, kPlaster, 0xffdcb0, 0xf8c9b4});
    const Model m = plot.m.At(kDepth / 2 + dice.Range(0.0f, 0.5f), 0, 0);

    Storey(m, {kDepth, kGroundFloor, length}, wall);
    m.Block(kZero, {kDepth + 0.4f, 0.4f, length + 0.4f}, kStone);
    // The stone footing juts out 0.2 from the wall, so the door stands at 0.22 to stay in front of
    // it.
    Roadward(m.At(-kDepth / 2 - 0.22f, 0.8f, 0)).Panel(kZero, {0.9f, 1.6f}, kVermilion);
    if (dice.Chance(0.3f)) {
        Roof(m.At(0, kGroundFloor, 0), {kDepth + 1.5f, length + 1.3f}, 1.7f, tiles);
        return;
    }
    const float upper = dice.Range(2.0f, 2.6f);
    Roof(m.At(0, kGroundFloor, 0), {kDepth + 1.5f, length + 1.3f}, 1, tiles);
    // Starts 0.2 above the lower eaves, so its walls rise out through the lower roof, whose slopes
    // hide the joint.
    Storey(m.At(0, kGroundFloor + 0.2f, 0), {kDepth - 0.5f, upper, length - 0.7f}, wall);
    Roof(m.At(0, kGroundFloor + 0.2f + upper, 0), {kDepth + 1.1f, length + 0.8f}, 1.5f, tiles);
    Banner(m.At(-kDepth / 2 - 0.3f, kGroundFloor + upper - 0.1f, 0.2f - length / 2), dice, 1.3f,
           dice.Pick({kVermilion, kVermilion, kSlate, kJade}));
}

// Stacks narrowing storeys, with y carrying the height reached so far. Three storeys put eaves at
// 2, 3.7 and 5.4. Width shrinks by 0.35 a storey and stays positive up to eight storeys.
void Pagoda(const Model& m, int storeys, Paint tiles) {
    m.Block(kZero, {3.4f, 0.5f, 3.4f}, kStone);
    float y = 0.5f;
    for (int i = 0; i < storeys; ++i) {
        const float width = 2.5f - 0.35f * i;
        Storey(m.At(0, y, 0), {width, 1.5f, width}, kPlaster);
        y += 1.5f;
        Roof(m.At(0, y, 0), Vec2(width + 1.6f), i + 1 < storeys ? 0.9f : 1.3f, tiles);
        y += 0.2f;
    }
    // The last roof peaks 1.1 above y, so the finial's foot is sunk 0.2 into it.
    Finial(m.At(0, y + 0.9f, 0));
}

void Pavilion(const Model& m, Paint tiles) {
    m.Block(kZero, {3, 0.35f, 3}, kStone);
    m.MirrorX().MirrorZ().Block({1.1f, 0.35f, 1.1f}, {0.22f, 2.1f, 0.22f}, kVermilion);
    m.Box({0, 2.3f, 0}, {2.5f, 0.3f, 2.5f}, kVermilion);
    Lantern(m.At(0, 2.1f, 0));
    Roof(m.At(0, 2.45f, 0), Vec2(3.9f), 1.4f, tiles);
    Finial(m.At(0, 3.7f, 0));
}

void Watchtower(const Model& m) {
    constexpr Paint kBrick = 0xc9ab8c;
    // The foot reaches 7 below the pen, so the tower still meets ground that falls away. Its top
    // comes out at 2.6, where the parapet slab begins.
    m.Taper({0, -7, 0}, {4.2f, 4.2f}, {3, 3}, 9.6f, kBrick);
    m.Block({0, 2.6f, 0}, {3.4f, 0.3f, 3.4f}, Shade(kBrick, 0.85f));
    for (const Model& face : {m, Roadward(m)}) {
        // Four merlons at a spacing of 0.95 end at 1.425 + 0.275 = 1.7, flush with the slab's
        // edge.
        for (const Model& merlon : face.At(0, 2.9f, -1.55f).Row(4, {0.95f, 0, 0})) {
            merlon.Block(kZero, {0.55f, 0.4f, 0.3f}, kBrick);
        }
        // The wall leans inward and is about 1.61 out at this height, so 1.63 keeps the opening's
        // lower edge in front of it.
        face.At(0, 0.9f, -1.63f)
            .Face({{-0.35f, 0, 0}, {-0.35f, 0.8f, 0}, {0, 1.1f, 0}, {0.35f, 0.8f, 0}, {0.35f, 0, 0}}, kTimber);
    }
    Storey(m.At(0, 2.9f, 0), {2, 1.7f, 2}, kPlaster);
    Roof(m.At(0, 4.6f, 0), Vec2(3.7f), 1.3f, kAmber);
    Finial(m.At(0, 5.75f, 0));
}

void Gate(const Model& m) {
    const Model side = m.MirrorX();
    for (const auto& [x, height] : {std::pair(3.3f, 8.4f), std::pair(5.6f, 5.0f)}) {
        side.Smooth().Cylinder({x, 0, -0.3f}, 0.36f, height, kVermilion, 8);
        side.Block({x, 0, -0.3f}, {1, 1, 1}, kStone);
    }
    side.Box({4.5f, 4.4f, -0.3f}, {2.6f, 0.5f, 0.4f}, kJade);
    Roof(side.At(4.7f, 4.9f, -0.3f), {3.8f, 2}, 0.9f, kJade);
    Lantern(side.At(4.45f, 4.15f, -0.4f).Scaled(1.3f));
    GuardianLion(side.At(3.35f, 0, -1.7f));
    m.Box({0, kHeadroom + 0.3f, -0.3f}, {8, 0.5f, 0.5f}, kVermilion);
    m.Box({0, kHeadroom + 0.85f, -0.3f}, {7, 0.6f, 0.35f}, kJade);
    // Its lowest point, 0.7 - 0.65 = 0.05 above the headroom, is level with the underside of the
    // lower beam, so it does not hang into the runner's way.
    Medallion(m.At(0, kHeadroom + 0.7f, -0.6f), 0.65f);
    Roof(m.At(0, kHeadroom + 1.2f, -0.3f), {9.4f, 2.6f}, 1.3f, kJade);
}

void Bamboo(const Model& m, Dice& dice) {
    for (const Model& around : m.Ring(3)) {
        const Model cane = around.At(0, 0, 0.35f).Pitch(dice.Range(0.0f, 6.0f));
        const float joint = dice.Range(1.1f, 1.6f);
        const Paint green = dice.Pick({0x6fbe44, 0x8ccb4a, 0x55ac48});
        for (int i = 0; i < 4; ++i) {
            // A segment widens from 0.085 to 0.11 and the next starts narrow again, which leaves a
            // visible step at the joint.
            cane.At(0, i * joint, 0)
                .Smooth()
                .Gradient(0xd8e878, joint * 0.4f, joint * 1.3f)
                .Lathe({{0.085f, 0}, {0.11f, joint}}, green, 4);
            if (i == 0) continue;
            // Leaves grow from the top of segments 1 to 3. With a joint of 1.2 that is at 2.4, 3.6
            // and 4.8, with an extra leaf at the tip.
            const Model twig = cane.At(0, (i + 1) * joint, 0).Yaw(dice.Range(0.0f, 360.0f));
            for (const Model& leaf : twig.Ring(i == 3 ? 3 : 2)) {
                leaf.Sheet({kZero, {0, 0.36f, 0.45f}, {0, 0.1f, 1.05f}}, Glow(dice.Vary(0x4aa844, 0.15f), 0.4f));
            }
        }
    }
}

}  // namespace tandril::content::china
