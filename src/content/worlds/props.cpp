/*
 * Builds small scenery pieces from Model calls, measured from the pen the caller hands in, with no
 * state kept between calls. Larger pieces reuse smaller ones: Palm is crowned by Fronds, Flowers
 * sets its heads over Grass, Brazier lights a Flame and Bunting hangs pennants from the pens that
 * Cord returns. Varied shapes and tints come from the caller's Dice, so adding or removing a draw
 * changes whatever is built later from the same Dice. Ridge and Tier are flat shapes for skylines.
 */
#include "content/worlds/props.h"

#include "content/worlds/theme.h"

namespace tandril::content {

void Tree(const Model& m, Dice& dice, Paint leaves, Paint bark) {
    const Vec3 fork{dice.Range(-0.25f, 0.25f), dice.Range(1.5f, 2.0f), 0};
    // The trunk runs on to 0.7 above the fork. The main leaf mass is centred at 1.45 with a half
    // height of 0.95, so its underside is near 0.5 and hides the trunk's end.
    m.Tube({kZero, fork * 0.5f + Vec3(0.1f, 0, 0), fork + Vec3(0, 0.7f, 0)}, 0.24f, 0.12f, bark, 5);
    const Model crown = m.At(fork).Gradient(Mix(leaves, 0xffffe0, 0.3f), 0.6f, 2.4f);
    crown.Rock({0, 1.45f, 0}, {1.1f, 0.95f, 1.1f}, leaves, dice.Seed());
    for (const Model& bough : crown.Ring(3)) {
        bough.Rock({0.8f, dice.Range(0.55f, 0.95f), 0}, {0.8f, 0.65f, 0.8f}, dice.Vary(leaves), dice.Seed());
    }
}

void Fronds(const Model& m, Dice& dice, int count, float length, Paint leaves) {
    for (const Model& around : m.Ring(count)) {
        const Model leaf = around.Yaw(dice.Range(-12.0f, 12.0f)).Pitch(dice.Range(-28.0f, 8.0f)).Scaled(length);
        const Paint paint = dice.Vary(leaves, 0.1f);
        const Vec3 arch{0, 0.27f, 0.5f}, tip{0, -0.02f, 1};
        for (float side : {-0.2f, 0.2f}) {
            const Vec3 edge{side, 0.15f, 0.52f};
            leaf.Sheet({kZero, arch, edge}, paint);
            leaf.Sheet({arch, tip, edge}, Shade(paint, 1.1f));
        }
    }
}

void Palm(const Model& m, Dice& dice, Paint leaves) {
    const float height = dice.Range(3.4f, 4.8f), lean = dice.Range(0.3f, 0.9f);
    constexpr int kJoints = 4;
    const auto joint = [&](int i) {
        const float t = static_cast<float>(i) / kJoints;
        // Squaring t keeps the foot upright and bends the trunk more toward its top: with a lean
        // of 0.8 and a height of 4, joint 2 is at (0.2, 2) and joint 4 at (0.8, 4).
        return Vec3(lean * t * t, height * t, 0);
    };
    for (int i = 0; i < kJoints; ++i) {
        const float radius = 0.22f - 0.02f * i;
        // The extra 0.05 below and 0.03 above make the pieces overlap, because a slanted piece has
        // to be longer than height / kJoints to reach the next joint.
        m.Aimed(joint(i), joint(i + 1))
            .Lathe({{radius * 0.72f, -0.05f}, {radius, height / kJoints + 0.03f}}, i % 2 ? 0xa87848 : 0x966840, 5);
    }
    const Model crown = m.At(joint(kJoints));
    crown.Rock({0, -0.1f, 0}, {0.3f, 0.24f, 0.3f}, 0x6b4426);
    Fronds(crown, dice, 7, 1.9f, leaves);
}

void Bush(const Model& m, Dice& dice, Paint leaves) {
    const Model lit = m.Gradient(Mix(leaves, 0xf4ffb0, 0.3f), 0.2f, 1);
    lit.Rock({0, 0.35f, 0}, {0.6f, 0.55f, 0.6f}, dice.Vary(leaves), dice.Seed());
    lit.Rock({0.45f, 0.2f, 0.2f}, {0.42f, 0.38f, 0.42f}, dice.Vary(leaves), dice.Seed());
}

void Grass(const Model& m, Dice& dice, Paint blades) {
    for (const Model& blade : m.Ring(3)) {
        blade.Sheet({{-0.07f, 0, 0.04f}, {0, dice.Range(0.3f, 0.5f), 0.18f}, {0.07f, 0, 0.04f}},
                    dice.Vary(blades, 0.1f));
    }
}

void Flowers(const Model& m, Dice& dice, Paint petals) {
    Grass(m, dice, 0x4f9e3c);
    for (const Model& stem : m.Ring(3)) {
        const Model head = stem.At(0, dice.Range(0.28f, 0.45f), 0.18f).Pitch(20);
        head.Lathe({{0, -0.08f}, {0.12f, 0}, {0, 0.04f}}, Glow(petals, 0.5f), 4);
    }
}

void Boulder(const Model& m, Dice& dice, Paint stone) {
    m.Rock({0, 0.2f, 0}, {0.6f, dice.Range(0.4f, 0.7f), 0.5f}, dice.Vary(stone), dice.Seed());
}

void Pond(const Model& m, Dice& dice, Vec2 radii, Paint water, Paint stone) {
    constexpr int kStones = 9;
    m.Scaled({radii.x, 1, radii.y}).Disc({0, 0.05f, 0}, 1, Glow(water), Glow(Mix(water, 0xffffff, 0.4f)), kStones);
    for (int i = 0; i < kStones; ++i) {
        const float angle = 2 * kPi * (i + 0.5f) / kStones;
        const Vec3 rim{std::cos(angle) * radii.x, 0, std::sin(angle) * radii.y};
        m.Rock(rim, {0.32f, dice.Range(0.16f, 0.3f), 0.6f}, dice.Vary(stone), dice.Seed());
        // Odd turns add a lily pad, four in all, 20% to 70% of the way out to the stone just
        // placed. At 0.08 it clears the water at 0.05.
        if (i % 2) m.Disc(rim * dice.Range(0.2f, 0.7f) + Vec3(0, 0.08f, 0), 0.28f, 0x7cc850, 0x58a83e, 6);
    }
}

void Jar(const Model& m, Paint clay, Paint band) {
    const Model round = m.Smooth();
    round.Lathe({{0.15f, 0}, {0.3f, 0.35f}}, clay, 6);
    round.Lathe({{0.3f, 0.35f}, {0.29f, 0.48f}}, band, 6);
    round.Lathe({{0.29f, 0.48f}, {0.13f, 0.66f}, {0.19f, 0.76f}, {0, 0.7f}}, clay, 6);
}

void Flame(const Model& m) {
    m.Smooth().Gradient(Glow(0xff6a1e), 0.12f, 0.6f).Lathe({{0.12f, 0}, {0.24f, 0.18f}, {0, 0.7f}}, Glow(0xffe664), 5);
}

void Brazier(const Model& m, Paint foot, Paint bowl) {
    m.Taper(kZero, {0.5f, 0.5f}, {0.26f, 0.26f}, 0.9f, foot);
    // The profile ends on the axis at 1.15, just under the rim at 1.2, and the flame starts at
    // that same height, so move these together.
    m.Lathe({{0.14f, 0.9f}, {0.4f, 1.2f}, {0, 1.15f}}, bowl, 6);
    Flame(m.At(0, 1.15f, 0));
}

void Awning(const Model& m, float length, float reach, Paint first, Paint second) {
    // An odd count puts `first` at both ends, which the end panel below matches. A length of 4
    // gives 2 * 3 + 1 = 7 stripes, each about 0.57 wide.
    const int stripes = 2 * static_cast<int>(length / 1.1f) + 1;
    const float width = length / stripes, drop = reach * 0.5f;
    for (int i = 0; i < stripes; ++i) {
        const float near = -length / 2 + i * width, far = near + width;
        const Paint paint = Glow(i % 2 ? second : first, 0.4f);
        m.Sheet({{-reach, -drop, near}, {-reach, -drop, far}, {0, 0, far}, {0, 0, near}}, paint);
        m.Face({{-reach, -drop, far}, {-reach, -drop, near}, {-reach, -drop - 0.28f, near + width / 2}}, paint);
    }
    // Its end is what the runner sees most of.
    m.Face({{-reach, -drop, -length / 2}, {0, 0, -length / 2}, {0, -drop, -length / 2}}, Glow(first, 0.4f));
    for (const Model& scallop : m.At(-reach / 2, -drop, -length / 2).Row(3, {reach / 3, 0, 0})) {
        scallop.Face({{-reach / 6, 0, 0}, {reach / 6, 0, 0}, {0, -0.24f, 0}}, Glow(second, 0.4f));
    }
}

std::vector<Model> Cord(const Model& m, Vec3 from, Vec3 to, float sag, int count, Paint paint) {
    std::vector<Vec3> path;
    std::vector<Model> hooks;
    // The path has count + 2 points, and its two fastened ends get no hook, so exactly `count`
    // pens come back. `count` must not be negative: -1 would divide by zero.
    for (int i = 0; i <= count + 1; ++i) {
        const float t = static_cast<float>(i) / (count + 1);
        // 4t(1 - t) is 0 at both ends and 1 in the middle, so `sag` is the full drop. With a sag
        // of 0.5 and a count of 9, the first hook hangs 0.18 low and the fifth 0.5.
        path.push_back(Lerp(from, to, t) - Vec3(0, 4 * sag * t * (1 - t), 0));
        if (i > 0 && i <= count) hooks.push_back(m.At(path.back()));
    }
    m.Tube(path, 0.035f, 0.035f, paint, 3);
    return hooks;
}

// The middle pennant sags 0.5 and hangs 0.7 further, so allow 1.2 below the pen. `paints` needs at
// least one entry, as its size is the divisor that cycles the colours.
void Bunting(const Model& m, float halfWidth, const Points<Paint>& paints) {
    std::size_t next = 0;
    for (const Model& hook : Cord(m, {-halfWidth, 0, 0}, {halfWidth, 0, 0}, 0.5f, 9, 0x5a4030)) {
        hook.Face({{-0.32f, 0, 0}, {0.32f, 0, 0}, {0, -0.7f, 0}}, Glow(paints[next++ % paints.size()], 0.7f));
    }
}

void Ridge(const Model& m, const Points<Vec2>& line, Paint paint) {
    // Fewer than two points draw nothing. A line given from right to left would reverse the
    // winding of its faces.
    for (std::size_t i = 1; i < line.size(); ++i) {
        const Vec2 a = line[i - 1], b = line[i];
        m.Face({{a.x, kSkylineFoot, 0}, Vec3(a, 0), Vec3(b, 0), {b.x, kSkylineFoot, 0}}, paint);
    }
}

// `base` is the middle of the lower edge. A topWidth of 0 gives a spire, with two corners on one
// spot.
void Tier(const Model& m, Vec2 base, float bottomWidth, float topWidth, float height, Paint paint) {
    m.At(Vec3(base, 0))
        .Face(
            {{-bottomWidth / 2, 0, 0}, {-topWidth / 2, height, 0}, {topWidth / 2, height, 0}, {bottomWidth / 2, 0, 0}},
            paint);
}

}  // namespace tandril::content
