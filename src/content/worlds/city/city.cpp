/*
 * Lays out the city world as four kinds of stretch, downtown, suburb, park and underpass, and
 * hands them to the game through one Theme. For a stretch, one function covers the ground, another
 * fills the sides with props and, for some kinds, a third spans the road overhead. They draw on
 * the Stretch they are given: its variant shifts which props come first, and its dice settle
 * sizes, colours and choices. Surfaces meet at shared edges and heights, so a change to a width or
 * lift in one function often has to be matched in another.
 */
#include "content/worlds/city/city_props.h"
#include "content/worlds/props.h"
#include "content/worlds/roads.h"
#include "content/worlds/theme.h"

namespace tandril::content {
namespace city {
namespace {

constexpr Paint kTarmac = 0x6a7286;
constexpr Paint kLawn = 0x80cc54;

// Places covers at whole multiples of 1.5 across the road. The inner disc is raised by half a
// mark's lift so that it does not lie in the same plane as the rim. Both are shaded from kTarmac,
// whatever colour the road itself has.
void Manholes(const Stretch& s) {
    for (const Plot& plot : s.Every(20)) {
        const Model cover = plot.m.At(1.5f * s.dice.Range(-1, 2), kMarkLift, s.dice.Range(-6.0f, 6.0f));
        cover.Disc({0, kMarkLift / 2, 0}, 0.32f, Shade(kTarmac, 1.12f), Shade(kTarmac, 1.05f));
        cover.Disc(kZero, 0.4f, Shade(kTarmac, 0.8f), Shade(kTarmac, 0.8f));
    }
}

void DowntownGround(const Stretch& s) {
    if (s.variant % 2 == 0) {
        // Six bars spaced 0.75 apart reach 1.875 + 0.21 = 2.085 from the middle, just inside the
        // yellow line that starts at 2.17.
        for (const Model& bar : s.m.At(0, kMarkLift, s.from + 2).Row(6, {0.75f, 0, 0})) {
            bar.Floor(kZero, {0.42f, 2.2f}, Mix(kTarmac, kWhite, 0.7f));
        }
    }
    Manholes(s);
    Asphalt(s, kTarmac, kWhite);
    s.BothSides().Band(2.17f, 2.26f, kMarkLift, kTaxi);
    Kerbs(s, 0xe8e6e2);
    // Slabs 2 wide centred on 3.7 cover 2.7 to 4.7, where Land takes over at the same height.
    for (const Plot& slab : s.BothSides().Every(2, 3.7f))
        slab.m.Floor({0, 0.14f, 0}, {2, slab.length}, s.dice.Vary(0xc4c2c8));
    Land(s, 4.7f, 0.14f, 0xb8b6bc, 0xa4a4b0);
}

void DowntownSide(const Stretch& s) {
    // Starting from the variant makes successive variants open with a different building.
    int index = s.variant;
    for (const Plot& plot : s.Plots(4.3f, 5.5f, 7.5f)) {
        // The index goes up here, so the switch below sees the next value. From variant 0 the
        // plots give shop with lamp, tower with hydrant, shop with lamp, then shop with traffic
        // light.
        index++ % 3 == 1 ? GlassTower(plot, s.dice) : Shop(plot, s.dice);
        const Model kerbside = plot.m.At(-1.1f, 0.14f, plot.length / 2 - 0.6f);
        switch (index % 4) {
            case 0: TrafficLight(kerbside); break;
            case 2: Hydrant(kerbside); break;
            default: StreetLamp(kerbside);
        }
    }
    // A plain wall behind the buildings fills the gaps between them. The deepest one, the tower,
    // ends at 4.3 + 0.4 + 4 = 8.7, clear of it.
    s.Sweep({{9.5f, 0}, {9.5f, 5}}, Shade(kBrick, 0.85f));
}

void SuburbGround(const Stretch& s) {
    Manholes(s);
    Asphalt(s, 0x7c8292, kTaxi);
    Kerbs(s, 0xe8e6e2);
    Land(s, kKerbEdge, 0.08f, kLawn, 0x5cb44c);
}

void SuburbSide(const Stretch& s) {
    for (const Plot& plot : s.Plots(4.7f, 7, 9)) {
        House(plot.m.At(0, 0, 0.8f), s.dice);
        Mailbox(plot.m.At(-1.55f, 0, 0), s.dice.Pick({kRed, 0x3878d8}));
        // Puts the garden in the strip before the house: on a plot of length 7 it is at -2.2,
        // while the house wall begins at -1.2.
        const Model garden = plot.m.At(0, 0, 1.3f - plot.length / 2);
        s.dice.Chance(0.5f) ? Tree(garden.At(0.2f, 0, 0).Scaled(0.9f), s.dice, s.dice.Pick({kLeaves, 0xf0a030}))
                            : Bush(garden.Scaled(1.2f), s.dice, kLeaves);
    }
    // Pickets share the distance 3.6 with the rail swept below, so the two must move together. The
    // mailbox, at 4.7 - 1.55 = 3.15, stays on the road side.
    for (const Plot& plot : s.Every(0.8f, 3.6f)) {
        plot.m.Lathe({{0.09f, 0}, {0.09f, 0.62f}, {0, 0.78f}}, Glow(kWhite, 0.4f), 3);
    }
    s.Sweep({{3.6f, 0.35f}, {3.6f, 0.48f}}, Glow(kWhite, 0.4f));
    for (const Model& spot : s.Scatter(7, 10, 13)) Bush(spot.Scaled(4.2f), s.dice, 0x3c9c50);
}

void SuburbOverhead(const Stretch& s) {
    if (s.variant % 2 == 0) Flyover(s.m.At(0, 0, s.Middle()), s.dice);
}

void ParkGround(const Stretch& s) {
    Bricks(s, 0xd4a488, 0xf4e4cc);
    Kerbs(s, kWhite);
    int stripe = 0;
    // Mown stripes 8 wide, centred 4 beyond the kerb, end exactly where Land begins.
    for (const Plot& plot : s.BothSides().Every(2, kKerbEdge + 4)) {
        plot.m.Floor({0, 0.06f, 0}, {8, plot.length}, Shade(kLawn, stripe++ % 2 ? 0.9f : 1));
    }
    Land(s, kKerbEdge + 8, 0.06f, kLawn, 0x5cb44c);
}

void ParkSide(const Stretch& s) {
    // Doubling the variant starts variants 0, 1 and 2 at cases 0, 2 and 4 of the six-step cycle;
    // variant 3 starts at case 0 again.
    int index = s.variant * 2;
    for (const Plot& plot : s.Plots(4.6f, 6.5f, 9)) {
        switch (index++ % 6) {
            case 0:
            case 3: Fountain(plot.m.At(0.3f, 0, 0)); break;
            case 2: BalloonCart(plot.m.At(-0.7f, 0, 0), s.dice); break;
            // Set back by 3 because the wheel reaches 2.7 to either side of its axle.
            case 5: BigWheel(plot.m.At(3, 0, 0)); break;
            default:
                Tree(plot.m.At(0.2f, 0, -1).Scaled(1.15f), s.dice, s.dice.Pick({kLeaves, 0x84c840, 0xf0a030}));
                Bench(plot.m.At(-1.3f, 0, 1));
        }
    }
    for (const Plot& plot : s.Every(10, 3)) GlobeLamp(plot.m);
    for (const Model& spot : s.Scatter(3.3f, 3, 3.5f)) Flowers(spot, s.dice, s.dice.Pick({kRed, kTaxi, 0xe878f0}));
    for (const Model& spot : s.Scatter(8, 9, 12)) Tree(spot.Scaled(1.6f), s.dice, 0x3ca450);
}

void UnderpassGround(const Stretch& s) {
    Manholes(s);
    Asphalt(s, 0x545c72, kWhite);
    Kerbs(s, kTaxi, 0x30343c);
    s.BothSides().Band(kKerbEdge, kTunnelEdge, 0.15f, 0x9ca4b4, 0x646c80);
}

void UnderpassSide(const Stretch& s) {
    constexpr Paint kGlaze = Glow(0xcce0e4, 0.5f);
    const Paint line = Glow(s.variant % 2 ? 0x2c90d8 : 0x24b08c, 0.5f);
    int column = 0;
    // Tiles sit 0.02 in front of the wall and are smaller than their spacing, so the wall shows
    // between them as joints.
    for (const Plot& plot : s.Every(1.6f, kTunnelEdge - 0.02f)) {
        for (int row = 0; row < 6; ++row) {
            // The bottom row is a solid line, while rows 3 and 4 take turns by column to form a
            // chequered band.
            const Paint glaze = row == 0 || (row == 3 && column % 2) || (row == 4 && column % 2 == 0) ? line : kGlaze;
            Roadward(plot.m).Panel({0, 0.5f + 0.75f * row, 0}, {plot.length - 0.1f, 0.7f}, s.dice.Vary(glaze, 0.04f));
        }
        ++column;
    }
    int index = s.variant;
    // UnderpassOverhead uses the same spacing of 6.6 and the same offset along the plot, which is
    // what lands its beams on these piers. Change both together.
    for (const Plot& plot : s.Every(6.6f, kTunnelEdge - 0.25f)) {
        const Model pier = plot.m.At(0, 0, plot.length / 2 - 0.5f);
        pier.Gradient(0x4c5874, 2, kHeadroom).Block(kZero, {0.7f, kHeadroom, 0.6f}, 0xa8b8c8);
        pier.Block(kZero, {0.76f, 1.1f, 0.66f}, kTaxi);
        pier.Box({-0.4f, 3.6f, -0.2f}, {0.2f, 1.1f, 0.3f}, kLamplight);
        if (index++ % 3 == 0) ArrowSign(pier.At(-0.3f, 2.2f, -0.35f), Vec2(0.95f), 0x3878d8);
    }
    // The profile climbs the wall, slants in to the vault and stops at the middle, x = 0.
    s.With(s.m.Gradient(0x303a54, 4.5f, kHeadroom))
        .Sweep(
            {{kTunnelEdge, 0}, {kTunnelEdge, 4.7f}, {kTunnelEdge, kHeadroom}, {3, kTunnelHeight}, {0, kTunnelHeight}},
            0x74849c);
    for (float y : {5.2f, 5.6f})
        s.m.Smooth().Rod({3.75f, y, s.from}, {3.75f, y, s.to}, 0.11f, y < 5.5f ? kRed : kConcrete, 4);
}

void UnderpassOverhead(const Stretch& s) {
    for (const Plot& plot : s.Every(6.6f)) {
        const Model beam = plot.m.At(0, kHeadroom, plot.length / 2 - 0.5f);
        beam.Block({0, 0.15f, 0}, {2 * kTunnelEdge, 1.2f, 0.6f}, 0x4c5874);
        // The lights hang 0.15 below the beam, down to the headroom and no further.
        beam.MirrorX().Block({1.5f, 0, -0.1f}, {1.7f, 0.3f, 0.7f}, kLamplight);
    }
}

void UnderpassMouth(const Model& m) {
    m.MirrorX().Block({kTunnelEdge + 0.2f, 0, -0.2f}, {1.2f, kHeadroom, 0.8f}, kConcrete);
    m.Block({0, kHeadroom, -0.2f}, {2 * kTunnelEdge + 2, 2.4f, 1}, kConcrete);
    for (int i = 0; i < 14; ++i) {
        // Fourteen panels 0.6 wide are centred by the 6.5 and cover -4.2 to 4.2. The concrete's
        // front is at -0.7, so -0.72 keeps them visible.
        m.Panel({0.6f * (i - 6.5f), kHeadroom + 0.25f, -0.72f}, {0.6f, 0.5f}, Glow(i % 2 ? kTaxi : 0x30343c, 0.6f));
    }
    for (const Model& sign : m.At(0, kHeadroom + 1.4f, -0.7f).Row(3, {1.9f, 0, 0}))
        ArrowSign(sign, {1.6f, 1.3f}, kGreen);
}

void Skyline(const Model& m, Dice& dice) {
    // Two rows of towers: a lower, deeper blue one and a paler one up to 7.5 tall, which reads as
    // farther away.
    for (const auto& [paint, tallest] : {std::pair(0x84aee0, 3.5f), std::pair(0xa4c8f0, 7.5f)}) {
        for (float x = -kSkylineEdge; x < kSkylineEdge;) {
            // The lowest top is 3.5 * 0.1 = 0.35, so kSkylineFoot has to stay below that for a
            // tower to have any height.
            const float width = dice.Range(1.3f, 2.4f), top = tallest * dice.Range(0.1f, 1.0f);
            const Paint shade = dice.Vary(Paint(paint), 0.03f);
            Tier(m, {x, kSkylineFoot}, width, width, top - kSkylineFoot, shade);
            if (dice.Chance(0.5f)) {
                Tier(m, {x, top}, width * 0.6f, width * 0.6f, 0.6f, shade);
                Tier(m, {x, top + 0.6f}, 0.3f, 0, 1.4f, shade);
            }
            // The step is at least 1.3 - 0.1 = 1.2, so the loop ends; a negative gap makes
            // neighbours overlap slightly.
            x += width + dice.Range(-0.1f, 0.7f);
        }
    }
}

}  // namespace
}  // namespace city

const Theme& CityTheme() {
    using namespace city;
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid. The initializers must follow the order in which Theme declares its members.
    static const Theme theme{.sky = {.horizon = 0xe0f0fc,
                                     .middle = 0x9cd0fa,
                                     .zenith = 0x4894ec,
                                     .cloud = 0xffffff,
                                     .sun = 0xfffbe4,
                                     .sunPlace = {16, 17},
                                     .skyline = Skyline},
                             .inner = {DowntownGround, DowntownSide},
                             .outer = {SuburbGround, SuburbSide, SuburbOverhead},
                             .park = {ParkGround, ParkSide},
                             .tunnel = {UnderpassGround, UnderpassSide, UnderpassOverhead},
                             .gate = Gate,
                             .tunnelMouth = UnderpassMouth,
                             .wall = 0xb85c44,
                             .wallTrim = kConcrete,
                             .gloom = 0x1c2438};
    return theme;
}

}  // namespace tandril::content
