/*
 * Models the Aztec props from simple shapes drawn with a pen, the Model. Moving, turning or
 * scaling gives a new pen and leaves the old one as it was, so parts are placed relative to their
 * prop. Flat decoration faces -z and is layered by small steps in z, since surfaces at equal depth
 * would flicker. Mask, Fret and Plumes decorate the larger props, and Gate also takes in the sun
 * stone, the serpent head and the vines. Block stands on its point, while Box and Panel are
 * centred on theirs.
 */
#include "content/worlds/aztec/aztec_props.h"

#include "content/worlds/props.h"

namespace tandril::content::aztec {
namespace {

/// Climbs from the pen toward +z, between two painted balustrades.
void Stairs(const Model& m, float width, float run, float rise) {
    // Rounded down, after which run and rise are divided by the count, so the flight ends exactly
    // at the top: a rise of 3.15 gives 8 steps of about 0.39. The rise must be at least 0.38 to
    // give a step.
    const int steps = static_cast<int>(rise / 0.38f);
    const Vec2 step{run / steps, rise / steps};
    for (int i = 0; i < steps; ++i) {
        // step.x is a step's depth and so goes into z, while step.y is its height.
        const Vec3 foot{0, step.y * i, step.x * i};
        m.Panel(foot + Vec3(0, step.y / 2, 0), {width, step.y}, Shade(kTerracotta, i % 2 ? 1.05f : 0.9f));
        m.Floor(foot + Vec3(0, step.y, step.x / 2), {width, step.x}, Shade(kStone, 1.15f));
    }
    m.MirrorX()
        .At(width / 2, 0, 0)
        .SidePrism({{-0.25f, 0}, {run, 0}, {run, rise + 0.2f}, {-0.25f, 0.3f}}, 0.24f, 0xe4d4a8);
}

/// A fan of feathers that spreads up from the pen.
void Plumes(const Model& m, float length) {
    constexpr Paint kFeathers[] = {kTerracotta, kGold, kTurquoise, kJungle};
    // Seven feathers, 24 degrees apart, fan out to 72 degrees on either side. The distance from
    // the middle one picks the colour, hence four paints, and sets outer feathers further back so
    // that overlapping ones never share a plane.
    for (int i = -3; i <= 3; ++i) {
        m.Roll(24.0f * i)
            .At(0, 0, 0.02f * std::abs(i))
            .Scaled(length)
            .Sheet({kZero, {-0.16f, 0.72f, 0}, {0, 1, 0}, {0.16f, 0.72f, 0}}, Glow(kFeathers[std::abs(i)], 0.5f));
    }
}

}  // namespace

void Fret(const Model& m, float width, float height, Paint ground, Paint pattern) {
    // One motif for about 2.2 heights of width, stretched to fill the band: 9.6 by 0.7 gives 6
    // motifs, 1.6 apart. The minimum of 1 keeps the division below valid on a narrow band.
    const int count = std::max(1, static_cast<int>(width / (height * 2.2f)));
    for (const Model& step : m.At(0, 0, -0.035f).Row(count, {width / count, 0, 0})) {
        step.Panel({0, -height * 0.2f, 0}, {height * 1.3f, height * 0.34f}, pattern);
        step.Panel({0, height * 0.14f, 0}, {height * 0.5f, height * 0.34f}, pattern);
    }
    m.Panel({0, 0, -0.02f}, {width, height}, ground);
}

void Mask(const Model& m, Paint face, Paint eyes) {
    const Model half = m.MirrorX();
    // Drawn through the mirrored pen, so eyes and teeth need only one side. The small dark square
    // lies 0.02 in front of the eye.
    half.Panel({0.23f, 0.14f, -0.05f}, {0.1f, 0.1f}, kShadow);
    half.Panel({0.23f, 0.14f, -0.03f}, {0.28f, 0.2f}, Glow(eyes));
    half.Panel({0.13f, -0.22f, -0.05f}, {0.12f, 0.11f}, 0xfff8e0);
    m.Panel({0, -0.28f, -0.03f}, {0.56f, 0.22f}, kShadow);
    m.Taper({0, -0.1f, -0.04f}, {0.24f, 0.3f}, {0.1f, 0.08f}, 0.36f, Shade(face, 0.85f));
    m.Box({0, 0.33f, -0.04f}, {0.9f, 0.12f, 0.2f}, Shade(face, 0.8f));
}

void SunStone(const Model& m, float radius) {
    const Model sun = m.Scaled(radius);
    Mask(sun.At(0, 0, -0.1f).Scaled(0.85f), kGold, 0xffffff);
    // Discs are made lying flat, so the pen is pitched to stand them up. Their y offset then
    // becomes depth: the small disc at 0.1 lies before the wider one at 0.07, and the rays at 0.04
    // come behind both.
    sun.Pitch(-90).Disc({0, 0.1f, 0}, 0.58f, Glow(kGold, 0.6f), Glow(kGold, 0.6f), 12);
    sun.Pitch(-90).Disc({0, 0.07f, 0}, 0.74f, Glow(kTurquoise, 0.5f), Glow(kTurquoise, 0.5f), 12);
    // Twelve rays at 30 degrees close the circle, and the even number keeps the two colours
    // alternating all the way round.
    for (int ray = 0; ray < 12; ++ray) {
        sun.Roll(30.0f * ray)
            .Face({{-0.22f, 0.65f, -0.04f}, {0, 1.1f, -0.04f}, {0.22f, 0.65f, -0.04f}},
                  Glow(ray % 2 ? kTerracotta : kGold, 0.6f));
    }
}

void CarvedHead(const Model& m, Dice& dice) {
    const Paint stone = dice.Vary(kStone);
    m.Block(kZero, {1.9f, 0.4f, 1.7f}, kDarkStone);
    m.Gradient(kMoss, 1.7f, 2.5f).Block({0, 0.4f, 0}, {1.5f, 1.75f, 1.4f}, stone, 0.2f);
    // -0.7 is half the block's depth of 1.4, which puts the mask on its front.
    Mask(m.At(0, 1.15f, -0.7f).Scaled(1.3f), stone, kTurquoise);
    m.Block({0, 1.75f, 0}, {1.66f, 0.28f, 1.56f}, kTerracotta);
    m.MirrorX().Rod({0.88f, 1, -0.3f}, {0.88f, 1, 0}, 0.24f, kGold);
    Plumes(m.At(0, 1.95f, 0), 1.35f);
}

void Totem(const Model& m, Dice& dice) {
    const int blocks = dice.Range(2, 4);
    m.Block(kZero, {1.15f, 0.35f, 1.15f}, kDarkStone);
    for (int i = 0; i < blocks; ++i) {
        const Paint paint = i % 2 ? dice.Pick({kTerracotta, kTurquoise}) : kStone;
        // The box is centred and 1 high, so the first one rests on the 0.35 foot: 0.85 - 0.5. The
        // spacing of 1.1 leaves room for the dark slab between blocks, and three blocks put the
        // flame at 3.65.
        const Model block = m.At(0, 0.85f + 1.1f * i, 0);
        block.Box(kZero, {0.9f, 1, 0.9f}, paint);
        block.Box({0, 0.55f, 0}, {1.05f, 0.12f, 1.05f}, kDarkStone);
        Mask(block.At(0, 0, -0.45f).Scaled(0.9f), paint, i % 2 ? kGold : kTurquoise);
    }
    Flame(m.At(0, 0.35f + 1.1f * blocks, 0).Scaled(1.3f));
}

void SerpentHead(const Model& m) {
    m.Block({0, 0, -0.1f}, {0.8f, 0.25f, 1.3f}, kJungle);
    m.Block({0, 0.25f, 0.1f}, {0.66f, 0.35f, 0.8f}, kTerracotta);
    m.Taper({0, 0.6f, -0.1f}, {0.86f, 1.4f}, {0.66f, 0.9f}, 0.45f, kTurquoise);
    // The snout's underside reaches forward to z = -0.8, so these fangs hang just behind its edge.
    // Their tips at 0.28 stop short of the jaw's top at 0.25.
    m.MirrorX().Face({{0.15f, 0.6f, -0.78f}, {0.37f, 0.6f, -0.78f}, {0.26f, 0.28f, -0.78f}}, Glow(0xfff8e0));
    m.MirrorX().Box({0.28f, 1.08f, -0.25f}, Vec3(0.2f), Glow(kGold));
    Plumes(m.At(0, 0.6f, 0.45f), 1.05f);
}

void Temple(const Model& m, Dice& dice, float width, int tiers) {
    constexpr float kTierHeight = 1.05f, kTop = 2;
    // Spreads the narrowing evenly over the tiers, of which there must be at least one: a width of
    // 5.2 with 4 tiers gives 0.8, so the feet measure 5.2, 4.4, 3.6 and 2.8.
    const float inset = (width - kTop) / tiers;
    const Paint stone = dice.Pick({kStone, 0xd8c8a0, 0xb0b898});
    const Paint band = dice.Pick({kTurquoise, kTerracotta});
    for (int i = 0; i < tiers; ++i) {
        const Model tier = m.At(0, kTierHeight * i, 0);
        const float top = width - inset * i - 0.35f;
        tier.Gradient(Mix(stone, kMoss, 0.7f), 0.6f, 0).Taper(kZero, Vec2(top + 0.35f), Vec2(top - 0.1f), 0.65f, stone);
        tier.Block({0, 0.65f, 0}, {top, kTierHeight - 0.65f, top}, Shade(stone, 1.08f));
        // Only the sides toward the runner and the road get a band. The tiers are square, so the
        // same offsets fit once the pen is turned.
        for (const Model& face : {tier, Roadward(tier)}) {
            face.Panel({0, 0.85f, -top / 2 - 0.02f}, {top - 0.2f, 0.18f}, i % 2 ? kGold : band);
        }
    }
    const float height = kTierHeight * tiers;
    const Model shrine = m.At(0, height, 0);
    shrine.Block(kZero, {1.7f, 1.2f, 1.7f}, stone);
    shrine.Block({0, 1.2f, 0}, {2.05f, 0.5f, 2.05f}, stone);
    Plumes(shrine.At(0, 1.6f, 0), 0.95f);
    for (const Model& face : {m, Roadward(m)}) {
        // The flight starts 0.35 in front of the lowest tier and climbs to the shrine's floor.
        Stairs(face.At(0, 0, -width / 2 - 0.35f), 1.1f, (width - kTop) / 2, height);
        // The shrine's wall is at -0.85, so the doorway sits 0.02 in front of it; the fret below
        // likewise starts from the roof's edge at -1.025.
        face.Panel({0, height + 0.45f, -0.87f}, {0.7f, 0.9f}, kShadow);
        Fret(face.At(0, height + 1.45f, -1.025f), 2, 0.36f, band, kGold);
    }
}

void Gate(const Model& m) {
    Dice dice(5);
    const Model side = m.MirrorX().At(3.75f, 0, -0.2f);
    // Blocks of 1.65 and slabs of 0.2 make the step of 1.85, so four of them rise to 7.4.
    for (int i = 0; i < 4; ++i) {
        const Paint paint = i % 2 ? kTerracotta : kStone;
        side.Block({0, 1.85f * i, 0}, {1.5f, 1.65f, 1.5f}, paint);
        side.Block({0, 1.85f * i + 1.65f, 0}, {1.75f, 0.2f, 1.75f}, kDarkStone);
        // The lowest block goes without a mask, as the serpent head stands in front of it.
        if (i > 0) Mask(side.At(0, 1.85f * i + 0.8f, -0.75f).Scaled(1.4f), paint, i % 2 ? kGold : kTurquoise);
    }
    SerpentHead(side.At(-0.1f, 0, -1.5f).Scaled(1.25f));
    Brazier(side.At(2, 3.3f, 0.6f), kStone, kGold);
    m.Block({0, kHeadroom + 0.1f, -0.2f}, {10, 1.1f, 1.8f}, kStone);
    m.Block({0, kHeadroom + 1.2f, -0.2f}, {7, 0.8f, 1.5f}, kDarkStone);
    Fret(m.At(0, kHeadroom + 0.65f, -1.1f), 9.6f, 0.7f, kTurquoise, kGold);
    SunStone(m.At(0, kHeadroom + 1.25f, -1.2f), 1.1f);
    for (float x : {-4.8f, 4.7f}) Vine(m.At(x, kHeadroom + 0.2f, -1.15f), dice, 3);
}

void Vine(const Model& m, Dice& dice, float length) {
    m.Panel({0, -length / 2, 0}, {0.06f, length}, Shade(kJungle, 0.8f));
    // A leaf for each 0.4 of length: a vine of 3 gets 8 of them, the last one attached at its
    // lower end.
    for (int i = 0; i * 0.4f < length; ++i) {
        m.At(0, -0.4f * i - 0.2f, -0.02f)
            .Roll(i % 2 ? 130 : -130)
            .Face({kZero, {-0.13f, 0.2f, 0}, {0, 0.45f, 0}, {0.13f, 0.2f, 0}}, Glow(dice.Vary(0x48b448, 0.15f), 0.3f));
    }
}

void Waterfall(const Model& m, Dice& dice, float width, float height) {
    // Pairs of height and z, from the foot, which lies toward the runner, back over the lip. The
    // heights rise in order only while height is above 0.375.
    const Vec2 fall[] = {{0, -0.5f}, {height * 0.6f, -0.35f}, {height - 0.15f, 0}, {height + 0.1f, 0.9f}};
    // Half the width of one of the five ribbons, so that they meet edge to edge.
    const float x = width / 10;
    for (const Model& ribbon : m.Row(5, {width / 5, 0, 0})) {
        // White at the foot, fading out at a height drawn for each ribbon, which keeps the ribbons
        // from looking alike.
        const Model water = ribbon.Gradient(Glow(0xeaffff), height * dice.Range(0.4f, 0.9f), 0);
        const Paint paint = Glow(dice.Pick({0x4cd0e8, 0x7ce4f0, 0x38bce0}));
        // Four points make three faces, each joined to the point before it, so the loop starts at
        // 1.
        for (int i = 1; i < 4; ++i) {
            const Vec2 low = fall[i - 1], high = fall[i];
            water.Face({{-x, low.x, low.y}, {-x, high.x, high.y}, {x, high.x, high.y}, {x, low.x, low.y}}, paint);
        }
    }
    for (const Model& foam : m.At(0, 0.1f, -0.6f).Row(3, {width / 2.6f, 0, 0})) {
        foam.Rock(kZero, Vec3(width / 4, dice.Range(0.25f, 0.45f), 0.35f), Glow(0xffffff, 0.7f), dice.Seed());
    }
}

void GiantFlower(const Model& m, Dice& dice, Paint petals) {
    Fronds(m, dice, 3, 0.7f, kJungle);
    const float height = dice.Range(0.7f, 1.2f);
    m.Lathe({{0.05f, 0}, {0.03f, height}}, kMoss, 3);
    // The pen is tilted at the top of the stem, so petals and centre lean together.
    const Model head = m.At(0, height, 0).Pitch(25);
    for (const Model& petal : head.Ring(5)) {
        petal.Sheet({kZero, {-0.18f, 0.16f, 0.26f}, {0, 0.3f, 0.48f}, {0.18f, 0.16f, 0.26f}}, Glow(petals, 0.6f));
    }
    head.Lathe({{0.11f, 0.04f}, {0, 0.34f}}, Glow(kGold), 4);
}

}  // namespace tandril::content::aztec
