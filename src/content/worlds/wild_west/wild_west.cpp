/*
 * Dresses the four areas of one theme and bundles them, with a sky and colours, into the Theme
 * that WildWestTheme returns. The tile code in tiles.cpp reaches these functions through the
 * Dresser entries: side twice, then overhead where there is one, and ground last. The second side
 * call gets a pen mirrored in x and a variant one higher, so side code draws a single side, at
 * positive x, while ground and overhead code must cover both. A tile is sculpted from one shared
 * Dice, so an added or reordered draw changes what is built after it.
 */
#include "content/worlds/props.h"
#include "content/worlds/roads.h"
#include "content/worlds/theme.h"
#include "content/worlds/wild_west/wild_west_props.h"

namespace tandril::content {
namespace wild_west {
namespace {

constexpr Paint kDust = 0xe0a468;
constexpr Paint kScrub = 0xb0ac54;

// Lays a track centred on x. Each rail is swept from an open profile, just the face toward the
// road and the top. At x 4 and gauge 1.2 the rails run at 3.4 and 4.6.
void Railway(const Stretch& s, float x, float gauge) {
    const Stretch line = s.With(s.m.At(x, 0, 0));
    for (const Plot& sleeper : line.Every(1)) sleeper.m.Floor({0, 0.06f, 0}, {gauge + 0.55f, 0.4f}, kDarkTimber);
    for (float rail : {-gauge / 2, gauge / 2}) {
        line.Sweep({{rail - 0.05f, 0.05f}, {rail - 0.05f, 0.16f}, {rail + 0.05f, 0.16f}}, 0xb8b4c0);
    }
}

void Tufts(const Stretch& s, float nearX, float farX) {
    for (const Model& spot : s.Scatter(2.5f, nearX, farX)) {
        s.dice.Chance(0.3f) ? Boulder(spot.Scaled(0.4f), s.dice, 0xc87850) : Grass(spot, s.dice, kScrub);
    }
}

void TownGround(const Stretch& s) {
    Trails(s, 0xc8a888, 0xf4d49c);
    Land(s, kRoadEdge, 0, 0xe4b47c, kDust);
}

void TownSide(const Stretch& s) {
    // Starting at the variant makes the two sides of a tile differ: from 3, the first plots get
    // two false fronts (3 and 4), then a wagon (5).
    int index = s.variant;
    for (const Plot& plot : s.Plots(3.3f, 5.8f, 7.8f)) {
        switch (index++ % 7) {
            case 2: WaterTower(plot.m.At(1.3f, 0, 0)); break;
            case 5:
                CoveredWagon(plot.m.At(0.9f, 0, 0).Yaw(-12));
                Cactus(plot.m.At(2.8f, 0, 1).Scaled(1.3f), s.dice);
                break;
            default: FalseFront(plot, s.dice);
        }
        // Fits into the 0.65 that FalseFront leaves free at the near end of its plot.
        if (s.dice.Chance(0.6f)) Barrel(plot.m.At(-0.2f, 0, 0.2f - plot.length / 2));
    }
    Tufts(s, 2.7f, 3);
    for (const Model& spot : s.Scatter(13, 14, 18)) Mesa(spot, s.dice, 3.2f, s.dice.Range(5.0f, 8.0f));
}

void TownOverhead(const Stretch& s) {
    const Model m = s.m.At(0, 0, s.Middle());
    // Overhead code gets the stretch once, unmirrored, so the pen is mirrored here to set up both
    // posts.
    m.MirrorX().Block({3.3f, 0, 0}, {0.14f, kHeadroom + 1.4f, 0.14f}, kDarkTimber);
    Bunting(m.At(0, kHeadroom + 1.25f, 0), 3.3f, {kBarnRed, kCream, 0x3c78b8});
}

void CanyonGround(const Stretch& s) {
    Trails(s, 0xb8988c, 0xf0c088);
    Land(s, kRoadEdge, 0, 0xe09c68, 0xd88850);
    Railway(s, 4, 1.2f);
    // Ground is dressed once per stretch, not once per side, so the second track needs a mirrored
    // pen.
    Railway(s.With(s.m.Scaled({-1, 1, 1})), 4, 1.2f);
}

void CanyonSide(const Stretch& s) {
    // Of the five straight variants, 0 and 3 get a train on the right and 2 on the left, where the
    // side's variant is 3, so no stretch has two. The train's x of 4 must match the tracks in
    // CanyonGround.
    if (s.variant % 3 == 0) {
        const Model train = s.m.At(4, 0.1f, s.Middle() - 3);
        Locomotive(train);
        for (const Model& wagon : train.At(0, 0, 6.2f).Row(2, {0, 0, 3.6f})) {
            wagon.Block({0, 0.45f, 0}, {1.6f, 1.7f, 3.2f}, s.dice.Pick({kStraw, kBarnRed, kTimber}));
            wagon.Block({0, 2.15f, 0}, {1.85f, 0.14f, 3.4f}, kDarkTimber);
            // Roadward turns the pen's -z to the road. At -0.82 the door sits 0.02 in front of the
            // wagon's side, so the two don't share a plane.
            Roadward(wagon).Panel({0, 1.2f, -0.82f}, {1.1f, 1.3f}, kDarkTimber);
            wagon.Block(kZero, {1.3f, 0.45f, 2.4f}, kIron);
        }
    }
    for (const Plot& plot : s.Every(13, 5.2f)) TelegraphPole(plot.m);
    for (const Plot& plot : s.Plots(8, 7, 11)) {
        const float radius = s.dice.Range(1.1f, 2.6f);
        // Moving the centre out with the radius keeps the near flank at -0.6 whatever the size.
        // The foot spreads to 1.5 radii: at radius 2.6 it reaches -1.9, still short of the cactus
        // at -2.3.
        Mesa(plot.m.At(radius - 0.6f, 0, 0), s.dice, radius, s.dice.Range(4.0f, 8.0f));
        Cactus(plot.m.At(-2.3f, 0, plot.length * 0.4f), s.dice);
    }
    for (const Model& spot : s.Scatter(13, 15, 20)) Mesa(spot, s.dice, 4, s.dice.Range(6.0f, 10.0f));
    Tufts(s, 2.6f, 2.9f);
}

void RanchGround(const Stretch& s) {
    Trails(s, 0xc8ac84, 0xb4b458);
    Land(s, kRoadEdge, 0, 0xb4b458, 0xccb45c);
}

void RanchSide(const Stretch& s) {
    for (const Plot& plot : s.Every(2.5f, 3))
        plot.m.Roll(s.dice.Range(-4.0f, 4.0f)).Block(kZero, {0.15f, 0.95f, 0.15f}, kTimber);
    for (float y : {0.3f, 0.65f}) s.Sweep({{2.92f, y}, {2.92f, y + 0.14f}, {3, y + 0.14f}}, Shade(kTimber, 1.2f));

    // Sides whose variants differ by one start three entries apart: 0 opens with the barn, 1 with
    // the windmill (3), 2 with the straw dome (6).
    int index = s.variant * 3;
    for (const Plot& plot : s.Plots(4.5f, 6, 8)) {
        switch (index++ % 7) {
            case 0: Barn(plot.m.At(1.5f, 0, 0)); break;
            case 2:
            case 5:
                Cow(plot.m.At(0.3f, 0, 0).Yaw(s.dice.Range(-25.0f, 5.0f)).Scaled(1.15f),
                    s.dice.Pick({kCream, 0xb87040}));
                break;
            case 3: Windmill(plot.m); break;
            case 6:
                plot.m.Smooth().Gradient(0xffe488, 0, 1.8f).Dome({0.4f, 0, 0}, {1.2f, 1.8f, 1.2f}, kStraw, 8);
                break;
            default: Cactus(plot.m.At(-0.4f, 0, -1.2f).Scaled(1.15f), s.dice); Cactus(plot.m.At(1.5f, 0, 1.5f), s.dice);
        }
    }
    Tufts(s, 2.6f, 4.2f);
    for (const Model& spot : s.Scatter(10, 8.5f, 11))
        Tree(spot.Scaled(1.3f), s.dice, s.dice.Pick({0x94b044, 0xe0a038}));
}

void MineGround(const Stretch& s) {
    Planks(s, 0xa08468);
    // The floor runs 0.6 past the foot of the walls, which start 0.1 below it, so no gap shows
    // along the seam.
    s.BothSides().Band(kRoadEdge, kTunnelEdge + 0.6f, 0, 0x7c5840, 0x4c3430);
    Railway(s, 3.15f, 0.6f);
    Railway(s.With(s.m.Scaled({-1, 1, 1})), 3.15f, 0.6f);
}

void MineSide(const Stretch& s) {
    // Each of the five strips between these points has its own paint. The last point lies past the
    // middle, at -0.6, so that this side and its mirror image overlap and close the roof.
    s.Crags({{kTunnelEdge, -0.1f}, {4.5f, 1.8f}, {4.6f, 4}, {4.2f, 6.3f}, {3, 8.2f}, {-0.6f, kTunnelHeight + 0.3f}},
            0.4f, {0x84543c, 0xa06844, 0x7c4c38, 0x58382f, 0x402a28});
    int index = s.variant;
    for (const Plot& plot : s.Every(5.7f, 3.85f)) {
        // MineOverhead repeats this 5.7 spacing and this offset to lay its crossbeams over the
        // posts, so change them together.
        const Model prop = plot.m.At(0, 0, plot.length / 2 - 0.4f);
        prop.Gradient(kDarkTimber, 3, kHeadroom).Block(kZero, {0.45f, kHeadroom, 0.45f}, Glow(0xc08850, 0.4f));
        prop.Beam({0, 5.9f, 0}, {-1.2f, kHeadroom + 0.1f, 0}, 0.3f, kTimber);
        prop.Box({-0.3f, 3.4f, -0.25f}, {0.8f, 0.08f, 0.08f}, kIron);
        OilLamp(prop.At(-0.6f, 3.4f, -0.25f).Scaled(1.15f));

        const Model vein = plot.m.At(0.3f, s.dice.Range(0.3f, 2.2f), -0.8f);
        // Must read the index before the cart test below advances it. From variant 0, plot 0 gets
        // a cart, plot 1 the blue ore and plot 4 both.
        const Paint ore = Glow(index % 3 == 1 ? 0x5ce0f0 : kBrass, 0.7f);
        for (float lean : {15.0f, 50.0f, 90.0f}) {
            vein.Roll(lean)
                .Scaled(s.dice.Range(0.7f, 1.1f))
                .Lathe({{0.1f, -0.5f}, {0.17f, 0.6f}, {0, 0.9f}}, s.dice.Vary(ore, 0.1f), 4);
        }
        // The plots lie at 3.85, so -0.7 puts the cart on the track that MineGround lays at 3.15.
        if (index++ % 4 == 0) MineCart(plot.m.At(-0.7f, 0.1f, 0), s.dice);
    }
}

void MineOverhead(const Stretch& s) {
    for (const Plot& plot : s.Every(5.7f)) {
        plot.m.At(0, kHeadroom + 0.35f, plot.length / 2 - 0.4f)
            .Roll(s.dice.Range(-1.5f, 1.5f))
            .Box(kZero, {2 * kTunnelEdge + 0.4f, 0.55f, 0.55f}, kTimber);
    }
}

void MineMouth(const Model& m) {
    // A tunnel mouth is handed only a pen, so it brings its own dice. The fixed seed gives the
    // same rocks each time.
    Dice dice(4);
    const Model side = m.MirrorX();
    // The third number is a size, not a depth: the first rock is centred at x 6.6, y 1.5 and
    // measures 2.4 by 2.64 by 1.5.
    for (Vec3 rock : {Vec3(6.6f, 1.5f, 2.4f), Vec3(6.4f, 6, 2.2f), Vec3(4.5f, 10, 2.3f), Vec3(10.5f, 4, 3.5f),
                      Vec3(9.5f, 10, 3.2f)}) {
        side.Rock({rock.x, rock.y, 0}, {rock.z, rock.z * 1.1f, 1.5f}, dice.Vary(0xd07848, 0.08f), dice.Seed());
    }
    Gate(m.At(0, 0, -0.9f));
}

void Skyline(const Model& m, Dice& dice) {
    for (const auto& [paint, start] : {std::pair(0xb85868, -15.0f), std::pair(0xdc7c70, -20.0f)}) {
        // Each foot spreads 5 beyond the half width, so two neighbours reach at least 11.2 toward
        // each other while standing at most 10.5 apart. They overlap at the foot and leave no gap
        // there.
        for (float x = start; x < kSkylineEdge; x += dice.Range(8.5f, 10.5f)) {
            const float top = dice.Range(1.5f, 5.0f), half = dice.Range(0.6f, 2.0f);
            Ridge(m.At(x, 0, 0),
                  {{-half - 5, -5},
                   {-half - 0.7f, top - 3.6f},
                   {-half - 0.2f, top - 0.3f},
                   {-half, top},
                   {half * 0.4f, top},
                   {half * 0.5f, top - 0.7f},
                   {half + 0.2f, top - 0.8f},
                   {half + 0.6f, top - 3.8f},
                   {half + 5, -5}},
                  Paint(paint));
        }
    }
}

}  // namespace
}  // namespace wild_west

const Theme& WildWestTheme() {
    using namespace wild_west;
    // Built on the first call and kept, so callers may hold on to the reference. The functions in
    // braces go by position: ground, side, overhead. The outer and park areas name no overhead,
    // which Dress checks before calling it.
    static const Theme theme{.sky = {.horizon = 0xffcc84,
                                     .middle = 0xfc9468,
                                     .zenith = 0x8460b8,
                                     .cloud = 0xffd4a8,
                                     .sun = 0xfff0a8,
                                     .sunPlace = {0.5f, 3.5f},
                                     .sunLight = {0.48f, 0.35f, 0.2f},
                                     .skyline = Skyline},
                             .inner = {TownGround, TownSide, TownOverhead},
                             .outer = {CanyonGround, CanyonSide},
                             .park = {RanchGround, RanchSide},
                             .tunnel = {MineGround, MineSide, MineOverhead},
                             .gate = Gate,
                             .tunnelMouth = MineMouth,
                             .wall = 0xc06c40,
                             .wallTrim = kDarkTimber,
                             .gloom = 0x281818};
    return theme;
}

}  // namespace tandril::content
