/*
 * Dresses the track as Egypt by filling one Theme with functions. The bazaar, the desert, the
 * oasis and the passage each have a ground function for the surface and a side function for what
 * stands beside it, and the bazaar and the passage add an overhead one. These functions work on a
 * Stretch: its dice make the random choices, and its variant shifts the order in which the side
 * props repeat. The skyline gets a Model and Dice of its own. EgyptTheme builds the table once and
 * hands out the same one.
 */
#include "content/worlds/egypt/egypt_props.h"
#include "content/worlds/props.h"
#include "content/worlds/roads.h"
#include "content/worlds/theme.h"

namespace tandril::content {
namespace egypt {
namespace {

constexpr Paint kDune = 0xe4ac60;
constexpr Paint kGrass = 0x94c454;

// Lays a line of mounds whose roadward foot is at nearX. The lathe has a radius of 1 that radii
// stretches, so moving it by radii.x keeps that foot in place whatever width the dice give. The
// half-length of 0.6 plots makes neighbours overlap: a plot of 10 gets a mound 12 long.
void Dunes(const Stretch& s, float nearX) {
    for (const Plot& plot : s.Plots(nearX, 7, 11)) {
        const Vec3 radii{s.dice.Range(3.5f, 5.0f), s.dice.Range(1.2f, 2.6f), plot.length * 0.6f};
        plot.m.Smooth()
            .Gradient(0xf6d694, 0, radii.y)
            .At(radii.x, -0.1f, 0)
            .Scaled(radii)
            .Lathe({{1, 0}, {0.6f, 0.55f}, {0.25f, 0.92f}, {0, 1}}, kDune, 8);
    }
}

void BazaarGround(const Stretch& s) {
    Bricks(s, 0xccaa7c, 0x5c88cc);
    Kerbs(s, kLimewash);
    Land(s, kKerbEdge, 0.04f, kSand, kDune);
}

void BazaarSide(const Stretch& s) {
    int index = s.variant;
    for (const Plot& plot : s.Plots(4.4f, 5.5f, 8)) {
        // Counting starts at the variant, so stretches differ in where the pattern begins. With
        // variant 0 the third and seventh plots get two columns and a palm, and the plots between
        // them get houses.
        if (index++ % 4 == 2) {
            for (const Model& spot : plot.m.At(-0.6f, 0, 0).Row(2, {0, 0, plot.length / 2})) LotusColumn(spot, 4.6f);
            plot.m.Block({-0.6f, 4.6f, 0}, {1, 0.55f, plot.length * 0.8f}, kOchre);
            Palm(plot.m.At(2.4f, 0, 0).Yaw(180).Scaled(1.4f), s.dice, kPalmLeaf);
        } else {
            BazaarHouse(plot, s.dice);
            Jar(plot.m.At(-1.1f, 0, 0.3f - plot.length / 2).Scaled(1.15f), s.dice.Pick({0xd0703c, kFaience}),
                kLimewash);
        }
    }
    s.Sweep({{9, 0}, {9, 3.2f}}, kSandstone);
}

void BazaarOverhead(const Stretch& s) {
    for (const Plot& plot : s.Every(20)) {
        plot.m.MirrorX().Block({4.1f, 0, 0}, {0.12f, kHeadroom + 1.3f, 0.12f}, kWood);
        Bunting(plot.m.At(0, kHeadroom + 1.25f, 0), 4.1f, {kOchre, kGold, kLapis, kFaience});
    }
}

void DesertGround(const Stretch& s) {
    Trails(s, 0xc09c6c, 0xe8c484);
    Kerbs(s, 0xf4dcac);
    Land(s, kKerbEdge, 0.02f, kSand, kDune);
}

void DesertSide(const Stretch& s) {
    // Variants begin two cases apart: variant 0 opens with an obelisk, variant 1 with the leaning
    // column of case 2.
    int index = s.variant * 2;
    for (const Plot& plot : s.Plots(3.9f, 7, 9)) {
        switch (index++ % 7) {
            case 0:
            case 4: Obelisk(plot.m, s.dice, s.dice.Range(4.2f, 5.6f)); break;
            case 1:
            case 5: Sphinx(plot.m); break;
            case 2:
                // The lean of 8 degrees lifts one edge of the 1.1 wide foot by about 0.08, so
                // sinking the column by 0.2 keeps that edge buried.
                LotusColumn(plot.m.At(0.3f, -0.2f, -1).Roll(-8), 3.8f);
                plot.m.Smooth().Rod({0, 0.3f, 1}, {1.4f, 0.3f, 2.4f}, 0.42f, kLimewash, 8);
                break;
            case 3: Camel(plot.m.At(0.9f, 0, 0).Yaw(-25), s.dice.Pick({kOchre, kLapis})); break;
            default: Pyramid(plot.m.At(2.8f, 0, 0).Yaw(15), 5.5f);
        }
    }
    Dunes(s, 5);
    const float width = s.dice.Range(10.0f, 13.0f);
    // A corner lies 0.707 of the width from the centre, which sits just 0.6 of it past 6. The
    // widest, 13, therefore comes no nearer than about 4.6.
    Pyramid(s.m.At(6 + width * 0.6f, 0, s.Middle() + s.Length() * s.dice.Range(-0.1f, 0.1f)).Yaw(30), width);
    for (const Model& spot : s.Scatter(5, 3.1f, 4.6f)) {
        s.dice.Chance(0.5f) ? Boulder(spot.Scaled(0.55f), s.dice, 0xcc9860)
                            : Grass(spot.Scaled(1.2f), s.dice, 0xa8ac50);
    }
}

// A causeway between two pools.
void OasisGround(const Stretch& s) {
    Mosaic(s, 0xd0b488, 0xdcc49c, 0x58c0b4);
    Kerbs(s, kLimewash);
    const Stretch both = s.BothSides();
    both.Band(kKerbEdge, 3.1f, 0.04f, kGrass);
    // The two bands meet at 4.5 in the same deep colour, so they read as one pool that pales
    // toward both banks. The water lies at 0, below the grass at 0.04.
    both.Band(3.1f, 4.5f, 0, Glow(0x78e4dc), Glow(0x28b4dc));
    both.Band(4.5f, 6.8f, 0, Glow(0x28b4dc), Glow(0x78e4dc));
    Land(s, 6.8f, 0.02f, kGrass, kDune);
}

void OasisSide(const Stretch& s) {
    int index = s.variant;
    for (const Plot& plot : s.Plots(5.3f, 7, 9)) {
        // From variant 0 the order is palms, boat, palms, tent, palms. The boat skips the island
        // below, and its pen is 0.1 under the water so that the hull sits in it.
        const int kind = index++ % 5;
        if (kind == 1) {
            SailingBoat(plot.m.At(-0.5f, -0.1f, 0).Yaw(20));
            continue;
        }
        plot.m.Smooth().Gradient(kGrass, 0, 0.25f).Dome(kZero, {kind == 3 ? 2 : 1.3f, 0.3f, 2.2f}, kSand, 8);
        if (kind == 3) {
            Tent(plot.m.At(0.2f, 0.1f, 0), s.dice.Pick({kOchre, kLapis}));
            continue;
        }
        Palm(plot.m.At(-0.2f, 0.1f, -0.6f).Yaw(s.dice.Range(150.0f, 210.0f)), s.dice, kPalmLeaf);
        Palm(plot.m.At(0.5f, 0.1f, 0.6f).Yaw(s.dice.Range(-40.0f, 40.0f)).Scaled(1.25f), s.dice, 0x6cbc48);
        Flowers(plot.m.At(-0.6f, 0.1f, -1.2f).Scaled(1.4f), s.dice, s.dice.Pick({0xff78b0, 0xffffff}));
    }
    for (const Model& spot : s.Scatter(6, 3.1f, 3.5f)) Reeds(spot, s.dice);
    for (const Model& spot : s.Scatter(4, 3.6f, 5)) spot.Disc({0, 0.03f, 0}, 0.3f, 0x8cd458, 0x58ac44, 6);
    for (const Model& spot : s.Scatter(13, 7.5f, 9)) Palm(spot.Scaled(1.4f), s.dice, kPalmLeaf);
    Dunes(s, 9);
}

void PassageGround(const Stretch& s) {
    Mosaic(s, 0xa07c54, 0xb08c5c, 0xe8bc48);
    Kerbs(s, kGold, kLapis);
    s.BothSides().Band(kKerbEdge, kTunnelEdge, 0.06f, 0xb88c58, 0x7c5434);
}

void PassageSide(const Stretch& s) {
    constexpr Paint kPlaster = Glow(0xe4b870, 0.5f);
    int index = s.variant;
    for (const Plot& plot : s.Every(6.6f, kTunnelEdge)) {
        const Model pier = plot.m.At(-0.45f, 0, plot.length / 2 - 0.6f);
        pier.Gradient(0x8c6038, 4, 9).Block(kZero, {1.1f, kHeadroom, 0.8f}, kPlaster);
        pier.Block(kZero, {1.2f, 0.7f, 0.9f}, kLapis);
        pier.Taper({0, kHeadroom - 1, 0}, {1.15f, 0.85f}, {2, 1.2f}, 1, kFaience);
        Glyphs(pier.At(-0.05f, 6, -0.4f), s.dice, 6, 0.8f);
        for (const Model& column : Roadward(plot.m.At(0, 4.4f, -0.4f)).Row(2, {2.2f, 0, 0})) {
            Glyphs(column.Scaled({1.7f, 1, 1}), s.dice, 3, 1);
        }
        const Model bay = plot.m.At(-0.9f, 0, -0.5f);
        switch (index++ % 4) {
            case 0: JackalStatue(bay); break;
            case 2: Sarcophagus(bay.Yaw(20)); break;
            default: Brazier(bay.Scaled(1.2f), kBasalt, kGold);
        }
    }
    float y = 0;
    const std::pair<float, Paint> courses[] = {{0.9f, kLapis}, {1.15f, kOchre},  {4.7f, Shade(kPlaster, 0.88f)},
                                               {5, kOchre},    {5.3f, kFaience}, {kHeadroom, 0x8c6038}};
    // The exchange hands out the old top as the foot of this band and stores the new one: 0 to
    // 0.9, then 0.9 to 1.15. The tops must rise along the list and end at kHeadroom, where the
    // ceiling below starts.
    for (const auto& [top, paint] : courses) s.Sweep({{kTunnelEdge, std::exchange(y, top)}, {kTunnelEdge, top}}, paint);
    s.Sweep({{kTunnelEdge, kHeadroom}, {3.2f, kTunnelHeight}, {0, kTunnelHeight}}, 0x24347c);
}

void PassageOverhead(const Stretch& s) {
    for (const Plot& plot : s.Every(6.6f)) {
        // The spacing of 6.6 and this offset are the same as for the piers in PassageSide, which
        // puts the lintels over them, and the underside is at the piers' height, kHeadroom. Change
        // both functions together.
        const Model lintel = plot.m.At(0, kHeadroom, plot.length / 2 - 0.6f);
        lintel.Block(kZero, {2 * kTunnelEdge, 1.3f, 0.8f}, 0xa87848);
        WingedSun(lintel.At(0, 0.55f, -0.4f), 2.4f);
    }
}

void PassageMouth(const Model& m) {
    Gate(m.At(0, 0, -0.6f));
    Sphinx(m.MirrorX().At(9.5f, 0, -3.2f).Scaled(2));
}

void Skyline(const Model& m, Dice& dice) {
    Ridge(m, {{-kSkylineEdge, -3}, {-13, -1.6f}, {-7, -3}, {-1, -2}, {6, -3.2f}, {14, -1.8f}, {kSkylineEdge, -3}},
          0xe8b870);
    const Vec2 peaks[] = {{5, 5.5f}, {-1, 3}, {-13, dice.Range(2.0f, 4.5f)}, {15, dice.Range(1.5f, 3.0f)}};
    for (Vec2 peak : peaks) {
        // The half-width is 0.95 of the height above the foot, so peaks of different heights keep
        // one slope. The two Ridge calls paint the right flank lighter than the left.
        const float half = (peak.y - kSkylineFoot) * 0.95f;
        Ridge(m, {peak, {peak.x + half, kSkylineFoot}}, 0xf8d088);
        Ridge(m, {{peak.x - half, kSkylineFoot}, peak}, 0xd8a060);
    }
}

}  // namespace
}  // namespace egypt

const Theme& EgyptTheme() {
    using namespace egypt;
    // Made on the first call and kept until the program ends, so the returned reference stays
    // valid. The outer and park entries give no overhead function.
    static const Theme theme{.sky = {.horizon = 0xfdf0d0,
                                     .middle = 0x9cd4f4,
                                     .zenith = 0x3c88e4,
                                     .cloud = 0xe4f4ff,
                                     .sun = 0xffffff,
                                     .sunPlace = {-1, 7.5f},
                                     .skyline = Skyline},
                             .inner = {BazaarGround, BazaarSide, BazaarOverhead},
                             .outer = {DesertGround, DesertSide},
                             .park = {OasisGround, OasisSide},
                             .tunnel = {PassageGround, PassageSide, PassageOverhead},
                             .gate = Gate,
                             .tunnelMouth = PassageMouth,
                             .wall = 0xdcac6c,
                             .wallTrim = kLapis,
                             .gloom = 0x38221c};
    return theme;
}

}  // namespace tandril::content
