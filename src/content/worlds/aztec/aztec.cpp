/*
 * Builds the Aztec world's roadsides and hands them over as one Theme: a city, a gorge bridge, a
 * jungle and a tomb tunnel. For each district a ground function lays the road and the land beside
 * it, and a side function sets props on plots; the tunnel adds an overhead function. Props face
 * the runner along -z, and Roadward turns one toward the road. Side functions start their cycle of
 * props at s.variant, so stretches of different variants open differently. Random choices come
 * from the stretch's dice, so an added draw shifts the ones after it.
 */
#include "content/worlds/aztec/aztec_props.h"
#include "content/worlds/props.h"
#include "content/worlds/roads.h"
#include "content/worlds/theme.h"

namespace tandril::content {
namespace aztec {
namespace {

// Height of the water in the gorge. Bridge posts, rock pillars, waterfalls and boulders all start
// from it, so they move with it.
constexpr float kRiverLevel = -3;

void Canopy(const Stretch& s, float nearX) {
    for (const Model& spot : s.Scatter(5, nearX, nearX + 3)) {
        // The rock starts 1 above the ground and is height - 1 tall, so it ends at height, just
        // where the gradient does: a draw of 5 gives a clump from 1 to 5.
        const float height = s.dice.Range(3.5f, 6.5f);
        spot.Gradient(0x74c450, 1, height).Rock({0, 1, 0}, {3, height - 1, 3}, Shade(kJungle, 0.8f), s.dice.Seed());
    }
}

void CityGround(const Stretch& s) {
    Flagstones(s, 0xa4ac88, 0x4cc8b4);
    Litter(s, 4, 0.14f, 0x8cac64);
    Kerbs(s, 0xd8d0a8, Mix(0xd8d0a8, kMoss, 0.5f));
    Land(s, kKerbEdge, 0.04f, 0x84b850, 0x4c9c48);
}

void CitySide(const Stretch& s) {
    // Of five plots in a row, remainder 1 gives the carved head, 3 the totems, and 0, 2 and 4 a
    // temple. From variant 0 that reads temple, head, temple, totems, temple, and then a temple
    // again as the cycle restarts.
    int index = s.variant;
    for (const Plot& plot : s.Plots(4, 7, 9.5f)) {
        switch (index++ % 5) {
            case 1:
                CarvedHead(plot.m.At(0.3f, 0, -1.5f).Yaw(25), s.dice);
                Palm(plot.m.At(1.6f, 0, 2).Yaw(170).Scaled(1.2f), s.dice, kJungle);
                break;
            case 3:
                for (const Model& spot : plot.m.Row(2, {0, 0, 4})) Totem(spot, s.dice);
                Palm(plot.m.At(2.4f, 0, 0).Yaw(200).Scaled(1.3f), s.dice, 0x4cb048);
                break;
            default:
                Temple(plot.m.At(2, 0, 0), s.dice, 5.2f, s.dice.Range(3, 5));
                if (s.dice.Chance(0.5f)) {
                    SerpentHead(plot.m.At(-0.6f, 0, -3.3f).Scaled(0.85f));
                } else {
                    Brazier(plot.m.At(-0.8f, 0, -3.3f), kStone, kGold);
                }
        }
    }
    for (const Model& spot : s.Scatter(9, 3.2f, 3.6f)) Fronds(spot, s.dice, 5, 0.7f, kJungle);
    Canopy(s, 11.5f);
}

// A rope bridge along a river gorge.
void BridgeGround(const Stretch& s) {
    Planks(s, 0xc09458);
    const Stretch both = s.BothSides();
    both.Sweep({{kRoadEdge - 0.05f, -0.03f}, {kRoadEdge, 0.12f}, {kRoadEdge + 0.22f, 0.12f}}, kWood);
    for (const Plot& span : both.Every(6.6f, kRoadEdge + 0.25f)) {
        // The post stands at the start of its span, so cords of span.length reach to where the
        // next span begins.
        const Model post = span.m.At(0, 0, -span.length / 2);
        post.Lathe({{0.18f, kRiverLevel}, {0.18f, 1.6f}, {0, 1.75f}}, kWood, 5);
        post.Lathe({{0.22f, 1.2f}, {0.22f, 1.45f}}, kRope, 5);
        // Panels are placed by their centre: -0.45 with a height of 0.9 hangs the strand from its
        // knot.
        for (const Model& knot : Cord(post, {0, 1.35f, 0}, {0, 1.35f, span.length}, 0.5f, 4, kRope)) {
            knot.Panel({0, -0.45f, 0}, {0.05f, 0.9f}, kRope);
        }
        Cord(post, {0, 0.7f, 0}, {0, 0.7f, span.length}, 0.3f, 2, kRope);
    }
    // The water reaches out to 9 while the crags of BridgeSide begin at 6.8, 0.2 below its
    // surface. This overlap keeps the shoreline closed.
    both.Band(0, 9, kRiverLevel, Glow(0x1fa8c8), Glow(0x6ce4dc));
    both.Band(16, kLandEdge, 5, kJungle);
}

void BridgeSide(const Stretch& s) {
    s.Crags({{6.8f, kRiverLevel - 0.2f}, {7.3f, -1}, {7.5f, 0.8f}, {8, 2.6f}, {8.3f, 3.6f}, {10.5f, 4.8f}, {17, 5.2f}},
            0.55f, {0xa09070, 0xc0a078, 0xd8b480, kMoss, 0x5cac48, kJungle});
    int index = s.variant;
    for (const Plot& plot : s.Plots(6.2f, 8, 12)) {
        const int kind = index++ % 3;
        // Kind 0 carries a waterfall and needs the full height of 3.4; the other pillars stay low.
        // The dice are drawn only for those.
        const float top = kind == 0 ? 3.4f : s.dice.Range(0.0f, 1.4f);
        plot.m.Gradient(0xd8b480, kRiverLevel, top)
            .Frustum({0, kRiverLevel, 0}, 2, 1.6f, top - kRiverLevel, 0xa09070, 6);
        plot.m.Frustum({0, top - 0.25f, 0}, 1.8f, 1.6f, 0.35f, kMoss, 6);
        // The moss cap starts at top - 0.25 and is 0.35 high, so its surface, where the props
        // stand, is at top + 0.1.
        const Model ledge = plot.m.At(0, top + 0.1f, 0);
        // Measured from the water, not from the ledge: with top = 3.4 the fall is 3.4 + 3 + 0.1 =
        // 6.5 high and reaches the ledge at 3.5.
        if (kind == 0) Waterfall(plot.m.At(-0.3f, kRiverLevel, -1.85f), s.dice, 1.7f, top - kRiverLevel + 0.1f);
        if (kind == 1) CarvedHead(ledge.At(-0.3f, 0, 0).Yaw(25), s.dice);
        if (kind == 2) Bush(ledge.At(-0.6f, 0, -0.6f).Scaled(1.3f), s.dice, kJungle);
        if (kind != 1) Palm(ledge.At(0.3f, 0, 0.5f).Yaw(180), s.dice, 0x4cb048);
    }
    // The pen is raised to 4.2 because the crags climb from 3.6 to 4.8 around this distance; at
    // road level the bushes would be buried.
    for (const Model& spot : s.With(s.m.At(0, 4.2f, 0)).Scatter(5, 9, 11)) Bush(spot.Scaled(2.4f), s.dice, kJungle);
    for (const Model& spot : s.With(s.m.At(0, kRiverLevel, 0)).Scatter(8, 3.5f, 5)) Boulder(spot, s.dice, kDarkStone);
}

void JungleGround(const Stretch& s) {
    Trails(s, 0xb8905c, 0x7cac48);
    // There are no kerbs here, so the land starts at kRoadEdge; from kKerbEdge it would leave a
    // gap beside the trail.
    Land(s, kRoadEdge, 0, 0x7cac48, 0x348c44);
}

void JungleFall(const Model& m, Dice& dice) {
    const Model cliff = m.At(1.5f, 0, 2.6f);
    cliff.Gradient(kMoss, 2.4f, 3.8f).Taper({0.3f, 0, 0.9f}, {4, 2}, {3, 1.6f}, 3.6f, kDarkStone);
    // These rocks end at 1.4 + 2.6 = 4, above the cliff's 3.6, and so frame the fall between them.
    for (float x : {-1.45f, 1.6f})
        cliff.Gradient(kMoss, 2, 4).Rock({x, 1.4f, 0.3f}, {0.9f, 2.6f, 1.1f}, kStone, dice.Seed());
    Waterfall(cliff.At(0, 0, -0.2f), dice, 1.6f, 3.6f);
    Pond(m.At(1.1f, 0, 0), dice, {1.9f, 2.8f}, 0x2cc8d0, kDarkStone);
}

void JungleSide(const Stretch& s) {
    int index = s.variant;
    for (const Plot& plot : s.Plots(4.3f, 6.5f, 9.5f)) {
        // Kind 0 is a waterfall that fills the plot alone. The others get two palms, with a
        // leaning totem for kind 2 and a bush for 1 and 3.
        const int kind = index++ % 4;
        if (kind == 0) {
            JungleFall(plot.m, s.dice);
            continue;
        }
        Palm(plot.m.At(0.9f, 0, -1.8f).Yaw(s.dice.Range(150.0f, 210.0f)), s.dice, 0x4cb848);
        Palm(plot.m.At(2.4f, 0, 1.8f).Yaw(s.dice.Range(120.0f, 240.0f)).Scaled(1.35f), s.dice, kJungle);
        kind == 2 ? Totem(plot.m.At(0, 0, 1).Roll(-5), s.dice)
                  : Bush(plot.m.At(0.4f, 0, 1).Scaled(1.7f), s.dice, kJungle);
    }
    for (const Model& spot : s.Scatter(8, 3.2f, 3.6f))
        GiantFlower(spot, s.dice, s.dice.Pick({0xff4a6a, 0xff8a2c, 0xd860f0}));
    for (const Model& spot : s.Scatter(7, 3.6f, 4)) Fronds(spot, s.dice, 5, 1, 0x58bc48);
    for (const Model& spot : s.Scatter(2.5f, 2.6f, 2.9f)) Grass(spot, s.dice, 0x6cc048);
    Canopy(s, 9);
}

void TombGround(const Stretch& s) {
    Mosaic(s, 0x747c66, 0x84866c, Glow(0x2cb8ac));
    Kerbs(s, 0x9a9478, 0xc89c40);
    s.BothSides().Band(kKerbEdge, kTunnelEdge, 0.04f, Glow(0x22b4ac), Glow(0x14585c));
}

void TombSide(const Stretch& s) {
    constexpr Paint kTorchlit = Glow(0xd8a868, 0.5f), kUnlit = 0x4c5848;
    int index = s.variant;
    for (const Plot& plot : s.Every(6.6f, kTunnelEdge - 0.45f)) {
        const Model pier = plot.m.At(0, 0, plot.length / 2 - 0.6f);
        // A gradient runs from the shape's own paint to the given one. The lower block brightens
        // up to 3 and the upper one darkens from there, so both show kTorchlit at the seam, level
        // with the flame at 2.5 + 0.5.
        pier.Gradient(kTorchlit, 0, 3).Block(kZero, {1.3f, 3, 1}, kUnlit);
        pier.Gradient(kUnlit, 3, kHeadroom).Block({0, 3, 0}, {1.3f, kHeadroom - 3, 1}, kTorchlit);
        // index advances only in the switch below, so pier and bay share one value. Masks
        // alternate by two and bays by three, so the pairing repeats after six plots.
        Mask(pier.At(-0.1f, 1.5f, -0.5f), index % 2 ? kGold : kTurquoise, index % 2 ? kTurquoise : kGold);
        Fret(pier.At(0, 4.7f, -0.5f), 1.3f, 0.5f, kTerracotta, kGold);
        const Model torch = pier.At(-0.6f, 2.5f, -0.65f);
        torch.Lathe({{0, -0.3f}, {0.08f, 0.3f}, {0.26f, 0.55f}}, kGold, 5);
        Flame(torch.At(0, 0.5f, 0).Scaled(1.1f));

        const Model bay = plot.m.At(0, 0, -0.8f);
        switch (index++ % 3) {
            case 0: SerpentHead(bay.At(-0.2f, 0, 0)); break;
            case 1:
                bay.Rock(kZero, {0.8f, 0.7f, 1.2f}, Glow(kGold, 0.5f), s.dice.Seed());
                Jar(bay.At(0, 0.2f, 1.2f).Scaled(1.4f), kTerracotta, kGold);
                break;
            default: SunStone(Roadward(bay.At(0.4f, 2.6f, 0)), 1.4f);
        }
        Vine(bay.At(s.dice.Range(-0.7f, 0.1f), kHeadroom, 0), s.dice, s.dice.Range(1.5f, 3.5f));
    }
    // The wall follows the piers' lighting: both sweeps have the colour 0x8c7c54 at height 3, so
    // changing it in one place alone would show a seam.
    s.With(s.m.Gradient(0x8c7c54, 0, 3)).Sweep({{kTunnelEdge, 0}, {kTunnelEdge, 3}}, 0x2c5450);
    s.With(s.m.Gradient(0x303c34, 3, kHeadroom))
        .Sweep({{kTunnelEdge, 3}, {kTunnelEdge, kHeadroom}, {2, kTunnelHeight}, {0, kTunnelHeight}}, 0x8c7c54);
}

// Corbelled arches.
void TombOverhead(const Stretch& s) {
    // Spacing and offset match the piers in TombSide, which puts the arches right above them.
    // Change both functions together.
    for (const Plot& plot : s.Every(6.6f)) {
        const Model arch = plot.m.At(0, 0, plot.length / 2 - 0.6f);
        arch.MirrorX().Block({3.2f, 6.3f, 0}, {1.2f, 1.1f, 1.1f}, 0x68705c);
        arch.Block({0, kHeadroom + 0.1f, 0}, {2 * kTunnelEdge, 1.2f, 1.2f}, 0x68705c);
        Fret(arch.At(0, kHeadroom + 0.5f, -0.6f), 7, 0.6f, Shade(kTurquoise, 0.7f), kGold);
    }
}

void TombMouth(const Model& m) {
    // A fixed seed of its own makes the vines come out the same at each mouth.
    Dice dice(2);
    Gate(m.At(0, 0, -0.5f));
    SunStone(m.MirrorX().At(7.8f, 6, 0), 1.8f);
    for (const Model& spot : m.MirrorX().At(9, 12, -0.3f).Row(4, {2.3f, 0, 0}))
        Vine(spot, dice, dice.Range(2.5f, 4.0f));
}

void Skyline(const Model& m, Dice& dice) {
    constexpr Paint kNear = 0x5cb498, kFar = 0x8cd4c4;
    const Model temple = m.At(dice.Range(2.0f, 4.0f), 0, 0);
    Tier(temple, {0, kSkylineFoot}, 11, 8.5f, 5, kNear);
    // Tiers rise by 1 but are 1.02 high, and the overlap hides the seams. The last one starts at y
    // = 2 with a width of 7.6 - 5 = 2.6, and the shrine follows at 3.
    for (int i = 0; i < 5; ++i) Tier(temple, {0, -2.0f + i}, 7.6f - 1.25f * i, 7.1f - 1.25f * i, 1.02f, kNear);
    Tier(temple, {0, 3}, 1.2f, 1.2f, 1, kNear);
    Tier(temple, {0, 3.9f}, 1.7f, 1.4f, 0.4f, kNear);
    // A hill is 22 wide at its foot and the steps are at most 12, so neighbours overlap and leave
    // no gap on the horizon.
    for (float x = 6 - kSkylineEdge; x < kSkylineEdge; x += dice.Range(9.0f, 12.0f)) {
        const float top = dice.Range(3.0f, 6.5f);
        Ridge(m.At(x, 0, 0),
              {{-11, -4}, {-4, top - 4}, {-1, top}, {0, top - 0.4f}, {1, top}, {4.5f, top - 4.2f}, {11, -4}},
              dice.Vary(kFar, 0.02f));
    }
}

}  // namespace
}  // namespace aztec

const Theme& AztecTheme() {
    using namespace aztec;
    // Built on the first call and shared by later ones. The designated initialisers have to keep
    // the order in which Theme declares its fields.
    static const Theme theme{.sky = {.horizon = 0xd4f4dc,
                                     .middle = 0x8ce4e0,
                                     .zenith = 0x38aee0,
                                     .cloud = 0xffffff,
                                     .sun = 0xfffce0,
                                     .sunPlace = {-12, 14},
                                     .skyline = Skyline},
                             .inner = {CityGround, CitySide},
                             .outer = {BridgeGround, BridgeSide},
                             .park = {JungleGround, JungleSide},
                             .tunnel = {TombGround, TombSide, TombOverhead},
                             .gate = Gate,
                             .tunnelMouth = TombMouth,
                             .wall = kDarkStone,
                             .wallTrim = kMoss,
                             .gloom = 0x14302e};
    return theme;
}

}  // namespace tandril::content
