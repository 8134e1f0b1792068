/*
 * Builds the China world: a shopping street, a road along a great wall, a garden and a pillared
 * hall as the tunnel, all gathered in one Theme. Ground functions lay the surface, side functions
 * fill the plots next to it, and overhead functions span the road. Several pairs depend on
 * matching numbers, such as the hall's columns and beams, so a spacing changed in one function has
 * to be changed in its partner. Side functions take their props in turn from a starting point set
 * by s.variant.
 */
#include "content/worlds/china/china_props.h"
#include "content/worlds/props.h"
#include "content/worlds/roads.h"
#include "content/worlds/theme.h"

namespace tandril::content {
namespace china {
namespace {

constexpr Paint kBlossom = 0xff9ec0;
constexpr Paint kLawn = 0x7cbf52;
constexpr Paint kBrick = 0xc9ab8c;

void StreetGround(const Stretch& s) {
    Flagstones(s, 0xa8a2a8, 0xe8c98e);
    Kerbs(s, 0xe6dccd);
    Land(s, kKerbEdge, 0.1f, 0xd9b896, 0xb8987c);
}

void StreetSide(const Stretch& s) {
    int index = s.variant;
    for (const Plot& plot : s.Plots(4.3f, 6, 9)) {
        // In a cycle of seven, 3 is a pagoda, 6 a pair of blossom trees, and the remaining five
        // are shops.
        const int kind = index++ % 7;
        if (kind == 3) {
            Pagoda(plot.m.At(1.3f, 0, 0), 3, s.dice.Pick({kJade, kAmber}));
        } else if (kind == 6) {
            Tree(plot.m.At(0.3f, 0, -1.2f), s.dice, kBlossom, kTimber);
            Tree(plot.m.At(2.5f, 0, 1.6f).Scaled(1.4f), s.dice, kBlossom, kTimber);
        } else {
            ShopHouse(plot, s.dice);
        }
        // The height of 0.1 is that of the land laid by StreetGround. The jar or bush is placed on
        // each plot, whatever stands there.
        const Model doorstep = plot.m.At(-0.8f, 0.1f, s.dice.Range(-1.5f, 1.5f));
        s.dice.Chance(0.5f) ? Jar(doorstep, 0xf2f4fa, kSlate) : Bush(doorstep.Scaled(0.7f), s.dice, 0x4fa858);
    }
    for (const Plot& plot : s.Every(10, 3.15f)) LanternPost(plot.m);
    s.Sweep({{10, 0}, {10, 2.6f}}, kVermilion);
    // A sloping cap on the wall above: it starts at the wall's top of 2.6 and juts 0.4 toward the
    // road.
    s.Sweep({{9.6f, 2.6f}, {10.2f, 3.1f}}, kJade);
}

void StreetOverhead(const Stretch& s) {
    for (const Plot& plot : s.Every(20)) {
        plot.m.MirrorX().Block({3.7f, 0, 0}, {0.14f, kHeadroom + 1.5f, 0.14f}, kTimber);
        // This may come out equal to the fixed 0xff4a30, and then the whole line of lanterns has
        // one colour.
        const Paint second = s.dice.Pick({0xffb030, 0xff4a30});
        int index = 0;
        // The cord is tied at the posts' x of 3.7 and 0.1 below their tops. It returns the points
        // from which the lanterns hang.
        for (const Model& hook :
             Cord(plot.m.At(0, kHeadroom + 1.4f, 0), {-3.7f, 0, 0}, {3.7f, 0, 0}, 0.45f, 5, kTimber)) {
            Lantern(hook.Scaled(1.15f), index++ % 2 ? second : 0xff4a30);
        }
    }
}

// The road runs along the top of a great wall, high over wooded hills.
void WallGround(const Stretch& s) {
    Bricks(s, 0xbcab94, 0xe9dcc0);
    const Stretch both = s.BothSides();
    both.Sweep({{kRoadEdge, -0.03f}, {kRoadEdge + 0.15f, 0.12f}, {kRoadEdge + 0.15f, 0.6f}, {3.05f, 0.6f}}, kBrick);
    // The battlements stand on the parapet's top at 0.6. Centred at 2.8 and 0.5 wide, they end
    // flush with its outer edge at 3.05, and a length of 1.1 in every 2 leaves gaps of 0.9.
    for (const Plot& plot : both.Every(2, 2.8f))
        plot.m.Block({0, 0.6f, 0}, {0.5f, 0.42f, 1.1f}, s.dice.Vary(Shade(kBrick, 1.08f)));
    // The land lies 5 below the road, at the height where the crags of WallSide begin.
    both.Band(3, kLandEdge, -5, 0x4e9a54, 0x6cb058);
}

void WallSide(const Stretch& s) {
    int index = s.variant;
    for (const Plot& plot : s.Every(13, 3.2f)) {
        if (index++ % 3 == 0) {
            Watchtower(plot.m.At(1.6f, 0, 0));
        } else {
            // The pole starts below the road at -2 and ends at 4.2, just above the banner's hook
            // at 4.
            plot.m.Block({0, -2, 0}, {0.12f, 6.2f, 0.12f}, kTimber);
            // Naming kVermilion twice makes it the likelier pick.
            Banner(plot.m.At(0.1f, 4, -0.1f).Scaled(1.2f), s.dice, 1.7f, s.dice.Pick({kVermilion, kVermilion, kSlate}));
        }
    }
    s.Crags({{4, -5}, {7, -2.2f}, {11, -0.6f}, {16, 2.5f}, {24, 3}}, 0.9f, {0x4e9a54, 0x62ac54, 0x7cbf58});
    // The hillside lies well below the road at this distance, so the trees are scattered from a
    // pen lowered by 3.
    for (const Model& spot : s.With(s.m.At(0, -3, 0)).Scatter(5, 5.5f, 8)) {
        Tree(spot.Scaled(1.1f), s.dice, s.dice.Pick({0x3f9a58, 0x58ae4c, 0x3f9a58, kBlossom, 0xf0a83c}));
    }
    for (const Model& spot : s.Scatter(16, 11, 15)) {
        const float height = s.dice.Range(4.0f, 7.5f);
        // The rock stays bare up to 0.4 of its height and turns green toward the top: one 5 high
        // begins to change at 2.
        spot.Gradient(0x58a85a, height * 0.4f, height).Rock(kZero, {2.6f, height, 2.6f}, 0xa8a09a, s.dice.Seed());
    }
}

void GardenGround(const Stretch& s) {
    Flagstones(s, 0xc4bca4, 0x8cc060);
    Litter(s, 1.6f, 0.07f, kBlossom);
    Kerbs(s, 0xa9aaa2);
    Land(s, kKerbEdge, 0.02f, kLawn, 0x5aa64c);
}

void GardenSide(const Stretch& s) {
    // Doubling shifts the cycle of six by two plots per variant: variant 1 opens with the blossom
    // trees of case 2, and variant 3 opens like variant 0.
    int index = s.variant * 2;
    for (const Plot& plot : s.Plots(4.4f, 6, 9)) {
        switch (index++ % 6) {
            case 0:
                Pond(plot.m.At(0.6f, 0, 0), s.dice, {1.7f, plot.length * 0.42f}, 0x4cc4d8, kStone);
                Tree(plot.m.At(3.6f, 0, 1).Scaled(1.3f), s.dice, 0xe8583c, kTimber);
                break;
            case 3: Pavilion(plot.m.At(0.9f, 0, 0), s.dice.Pick({kJade, kSlate, kAmber})); break;
            case 1:
            case 4:
                // A row is centred on its pen, so steps of a third of the length spread the clumps
                // evenly: on a plot of 6 they stand at -2, 0 and 2.
                for (const Model& clump : plot.m.Row(3, {0.3f, 0, plot.length / 3})) Bamboo(clump, s.dice);
                break;
            default:
                Tree(plot.m.At(0.2f, 0, -1.6f).Scaled(1.1f), s.dice, kBlossom, kTimber);
                Tree(plot.m.At(1.8f, 0, 1.8f).Scaled(1.4f), s.dice, 0xffc4d8, kTimber);
        }
    }
    for (const Plot& plot : s.Every(13, 3.15f)) StoneLantern(plot.m);
    for (const Model& spot : s.Scatter(5, 2.95f, 3.6f)) Flowers(spot, s.dice, s.dice.Pick({0xffffff, kBlossom, kGold}));
    for (const Model& spot : s.Scatter(6, 9, 12)) Bush(spot.Scaled(4), s.dice, 0x3f9a58);
}

void HallGround(const Stretch& s) {
    Planks(s, 0x9a6a4c);
    Kerbs(s, kGold, Shade(kGold, 0.9f));
    s.BothSides().Band(kKerbEdge, kTunnelEdge, 0.1f, 0x8a2a24, 0x4a1a1c);
}

void HallSide(const Stretch& s) {
    int index = s.variant;
    for (const Plot& plot : s.Every(5, kTunnelEdge)) {
        // On a plot of 5 the column stands at z = 2. HallOverhead uses the same spacing and offset
        // to lay its beams on the columns.
        const Model column = plot.m.At(-0.5f, 0, plot.length / 2 - 0.5f);
        column.Smooth().Lathe({{0.34f, 0}, {0.34f, kHeadroom}}, kVermilion, 7);
        column.Lathe({{0.52f, 0}, {0.52f, 0.5f}, {0.34f, 0.7f}}, kGold, 7);
        column.Box({-0.3f, 4.3f, 0}, {1.1f, 0.14f, 0.14f}, kGold);
        // index is still the same as in the switch below, so lantern colours and alcove props keep
        // step with each other.
        Lantern(column.At(-0.68f, 4.25f, 0).Scaled(1.15f), index % 2 ? 0xffa030 : 0xff4a30);

        // Columns at 2 and -3 have their middle at -0.5, so the windows are centred between them.
        // The offset of -0.03 lifts the panes off the wall, which lies at kTunnelEdge.
        const Model bay = Roadward(plot.m.At(-0.03f, 0, -0.5f));
        for (const Model& pane : bay.At(0, 2.5f, 0).Row(3, {1.2f, 0, 0})) {
            for (const Model& light : pane.Row(2, {0, 1.3f, 0})) light.Panel(kZero, {1, 1.15f}, Glow(0xffc878));
        }
        const Model alcove = plot.m.At(-0.8f, 0.1f, -0.6f);
        // Lions and jars take turns on the even places, with a banner on the odd ones between
        // them.
        switch (index++ % 4) {
            case 0: GuardianLion(alcove); break;
            case 2: Jar(alcove.Scaled(1.7f), 0xf2f4fa, kSlate); break;
            default: Banner(alcove.At(0.1f, 6.6f, 0).Scaled(1.3f), s.dice, 1.3f, s.dice.Pick({kJade, kSlate}));
        }
    }
    s.Sweep({{kTunnelEdge, 0}, {kTunnelEdge, 1}}, Shade(kJade, 0.6f));
    // The profile begins where the jade panelling ends and runs up to x = 0, the middle of the
    // road, so it covers one half of the ceiling.
    s.Sweep({{kTunnelEdge, 1}, {kTunnelEdge, kHeadroom}, {2.4f, kTunnelHeight}, {0, kTunnelHeight}}, 0x6a2622);
}

void HallOverhead(const Stretch& s) {
    for (const Plot& plot : s.Every(5)) {
        // The beam is 0.6 high and centred 0.3 above kHeadroom, so its underside rests on the
        // column tops.
        const Model beam = plot.m.At(0, kHeadroom + 0.3f, plot.length / 2 - 0.5f);
        beam.Box(kZero, {2 * kTunnelEdge, 0.6f, 0.5f}, kJade);
        beam.MirrorX().Face({{2.5f, -0.3f, 0}, {3.5f, -0.3f, 0}, {3.5f, -1.5f, 0}}, Glow(kGold, 0.4f));
    }
}

void HallMouth(const Model& m) {
    Gate(m.At(0, 0, -0.5f));
    for (const Model& boss : m.MirrorX().At(9.5f, 4, 0).Row(2, {3.4f, 0, 0})) Medallion(boss, 1.1f);
}

void Skyline(const Model& m, Dice& dice) {
    constexpr Paint kNear = 0xd98a8c, kFar = 0xeeaaa0;
    const Model tower = m.At(dice.Range(2.0f, 4.0f), 0, 0);
    Ridge(tower, {{-5, -5}, {-2.2f, -1.2f}, {-1, -0.4f}, {1.2f, -0.4f}, {3, -2}, {6, -5}}, kNear);
    for (int i = 0; i < 4; ++i) {
        // The storeys narrow from 1.5 to 0.75. The lowest starts at -0.5, slightly sunk into the
        // hilltop at -0.4, so no gap shows beneath it.
        const float width = 1.5f - 0.25f * i, y = -0.5f + 1.05f * i;
        Tier(tower, {0, y}, width, width, 0.6f, kNear);
        // A roof begins 0.05 below its storey's top and ends at y + 1.05, where the next storey
        // stands. The last one narrows to nothing over 1.1 and forms the spire.
        Tier(tower, {0, y + 0.55f}, width + 1.3f, i == 3 ? 0 : width - 0.4f, i == 3 ? 1.1f : 0.5f, kNear);
    }
    // Peaks are 8 wide at the foot and at most 5.5 apart, so they overlap into an unbroken range.
    for (float x = -kSkylineEdge; x < kSkylineEdge; x += dice.Range(3.5f, 5.5f)) {
        const float top = dice.Range(1.5f, 6.0f);
        Ridge(m.At(x, 0, 0),
              {{-4, -5},
               {-1.9f, top - 3},
               {-1.3f, top - 0.8f},
               {-0.5f, top},
               {0.5f, top - 0.1f},
               {1.3f, top - 1.2f},
               {2, top - 3.6f},
               {4, -5}},
              dice.Vary(kFar, 0.025f));
    }
}

}  // namespace
}  // namespace china

const Theme& ChinaTheme() {
    using namespace china;
    // Made once, on first use; callers then share this one object. Only the street and the hall
    // name an overhead function, and the other two districts leave that field at its default.
    static const Theme theme{.sky = {.horizon = 0xffdcc0,
                                     .middle = 0xffc2a8,
                                     .zenith = 0x8fb8ee,
                                     .cloud = 0xfff4ea,
                                     .sun = 0xfff6d8,
                                     .sunPlace = {-2, 6},
                                     .skyline = Skyline},
                             .inner = {StreetGround, StreetSide, StreetOverhead},
                             .outer = {WallGround, WallSide},
                             .park = {GardenGround, GardenSide},
                             .tunnel = {HallGround, HallSide, HallOverhead},
                             .gate = Gate,
                             .tunnelMouth = HallMouth,
                             .wall = 0xc9503a,
                             .wallTrim = kJade,
                             .gloom = 0x4a1a20};
    return theme;
}

}  // namespace tandril::content
