/*
 * Builds the obstacles of a Western theme and gathers them in one constant style table. Each
 * builder draws straight onto the pen it is given, at the middle of the obstacle and with the
 * front toward -z, and keeps no state between calls. The wagons share one bed, which hands back a
 * raised pen for the load. Posts, emblem, cars and paints also go into the table, so that the
 * builds common to all themes can call them. A builder is chosen by its position in its list, so
 * the order there matters as much as the shapes.
 */
#include "content/obstacles/obstacle_style.h"
#include "content/obstacles/parts.h"

namespace tandril::content {
namespace {

using namespace parts;

constexpr Paint kRed = 0xe0262a;
constexpr Paint kBrass = 0xffc22e;
constexpr Paint kTeal = 0x12a8b8;
constexpr Paint kCactus = 0x2fbf4a;
constexpr Paint kHay = 0xffd83d;
constexpr Paint kPine = 0xe8963c;
constexpr Paint kOak = 0x7a3d1c;
constexpr Paint kIron = 0x3a4466;
constexpr Paint kDenim = 0x2c62d9;

// The timber goes 0.08 above the height asked for, so that it ends inside whatever rests on it.
// Under a high rail the frame's beam starts 0.04 above the requested height, and without the extra
// a gap would show.
void TimberPost(const Model& m, float height) {
    m.Block({}, {0.16f, height + 0.08f, 0.16f}, kOak);
    m.Block({0, height - 0.3f, 0}, {0.19f, 0.1f, 0.19f}, kBrass);
}

// The pointed cap comes on top of the height: a post of 2.7 ends at 2.88.
void PaintedPost(const Model& m, float height) {
    m.Block({}, {0.15f, height, 0.15f}, kWhite);
    m.Taper({0, height, 0}, {0.22f, 0.22f}, {0, 0}, 0.18f, kRed);
}

void SheriffStar(const Model& m) {
    Star(m, 5, 0.54f, 0.25f, kBrass);
    // Nearer the viewer by 0.01, since fronts face -z.
    Roundel(m.At(0, 0, -0.01f), 0.13f, kWhite, 8);
}

void Longhorns(const Model& m) {
    m.Prism({{-0.2f, 0.15f}, {0.2f, 0.15f}, {0.09f, -0.32f}, {-0.09f, -0.32f}}, 0.14f, kWhite);
    m.MirrorX().Tube({{0.15f, 0.1f, 0}, {0.48f, 0.12f, 0}, {0.62f, 0.36f, 0}}, 0.07f, 0.01f, kWhite, 4);
    // The skull is 0.14 deep, so its front is at -0.07 and the eyes lie just before it.
    m.MirrorX().Panel({0.09f, 0, -0.08f}, {0.08f, 0.09f}, kDark);
}

void Bale(const Model& m, Vec3 size) {
    m.Block({}, size, kHay, 0.09f);
    // The straps are 0.015 higher than the hay and stick out 0.015 at each end; flush with it they
    // would vanish into its surface.
    m.MirrorX().Block({size.x / 4, 0, 0}, {0.17f, size.y + 0.015f, size.z + 0.03f}, kOak);
}

void PowderKeg(const Model& m, float radius, float height) {
    Barrel(m, radius, height, kRed, kIron);
    // Scaled by the radius, so that the label's sizes below are fractions of it and one drawing
    // fits kegs of any size.
    const Model label = m.At(0, height / 2, -radius - 0.01f).Scaled(radius);
    label.Panel({}, {1.15f, 0.52f}, kWhite);
    // This loop draws two Ts, a bar and a stem each. The mirrored uprights and the slanted stroke
    // after it make the N between them.
    for (const float x : {-0.36f, 0.36f}) {
        label.Panel({x, 0.13f, -0.02f}, {0.3f, 0.09f}, kDark);
        label.Panel({x, 0, -0.02f}, {0.09f, 0.34f}, kDark);
    }
    label.MirrorX().Panel({0.1f, 0, -0.02f}, {0.07f, 0.34f}, kDark);
    label.Roll(30).Panel({0, 0, -0.02f}, {0.07f, 0.36f}, kDark);
}

// Gives the pen for its load.
Model WagonBed(const Model& m, float length, Paint boards) {
    m.Taper({0, 0.45f, 0}, {1.05f, length - 0.2f}, {1.2f, length}, 0.6f, boards);
    // The axles stand 0.55 in from each end, so the bed must be longer than 1.1.
    for (const Model& axle : m.Row(2, {0, 0, length - 1.1f})) {
        CartWheels(axle, 0.48f, kBrass);
    }
    // The sides start at 0.45 and are 0.6 high, so their top, where the load goes, is at 1.05.
    return m.At(0, 1.05f, 0);
}

// Stands on a bed 0.2 shorter than the obstacle. Heights below are measured from the top of that
// bed, and the cabin starts 0.2 under it so as to sit in the wagon.
void Stagecoach(const Model& m, float length) {
    const Model bed = WagonBed(m, length - 0.2f, kOak);
    bed.Block({0, -0.2f, 0.3f}, {1.22f, 1.55f, length - 1.8f}, kRed, 0.12f);
    bed.Block({0, 1.33f, 0.3f}, {1.34f, 0.1f, length - 1.6f}, kBrass);
    bed.Block({0, 0, -length / 2 + 0.75f}, {1.1f, 0.45f, 0.8f}, kTeal, 0.06f);
    Crate(bed.At(0, 1.42f, -0.6f), {0.95f, 0.42f, 1.4f}, kDenim, kBrass);
    // The cabin's front is at 0.3 - (length - 1.8) / 2, which is 1.2 - length / 2; the star hangs
    // 0.02 before it.
    SheriffStar(bed.At(0, 0.88f, -length / 2 + 1.18f).Scaled(0.75f));
    for (const Model& window : bed.MirrorX().At(0.62f, 0.8f, 0.3f).Row(3, {0, 0, 1.25f})) {
        // The yaw turns a panel that faces the runner to face sideways, 0.01 outside the cabin
        // wall.
        window.Yaw(-90).Panel({}, {0.8f, 0.6f}, kLamp);
    }
}

void Haystack(const Model& m, float length) {
    for (int tier = 0; tier < 3; ++tier) {
        // Each tier is 0.06 narrower and 0.3 shorter than the one below, and turned a little the
        // other way.
        Bale(m.At(0, 0.9f * tier, 0).Yaw(tier % 2 ? 4 : -2), {1.28f - 0.06f * tier, 0.9f, length - 0.3f * tier});
    }
}

void Shovel(const Model& m, float length) {
    m.Taper({}, {1.34f, length + 0.3f}, {0.85f, 0.4f}, 1.75f, kIron);
    int seed = 0;
    for (const Vec2& place : {Vec2(-0.36f, 0.28f), Vec2(0.32f, 0.5f), Vec2(-0.15f, 0.95f), Vec2(0.22f, 1.35f)}) {
        // The nuggets move back as they go up, to follow the leaning front of the heap: z is about
        // -0.33 at height 0.28 and -0.21 at 1.35.
        m.Rock({place, -0.36f + place.y * 0.11f}, Vec3(0.23f), Glow(kBrass, 0.4f), seed++);
    }
    const Model shovel = m.At(0, 1.55f, -0.05f).Roll(-8);
    // The blade points down. Its tip is at about 1.25, under the heap's top of 1.75, so the shovel
    // looks stuck in.
    shovel.Prism({{0, -0.3f}, {-0.42f, 0.1f}, {-0.42f, 0.6f}, {0.42f, 0.6f}, {0.42f, 0.1f}}, 0.36f, kSteel, 0.03f);
    shovel.Block({0, 0.55f, 0}, {0.16f, 0.6f, 0.16f}, kRed);
    shovel.Block({0, 1.12f, 0}, {0.6f, 0.16f, 0.18f}, kRed, 0.04f);
}

// The length goes unused, but the parameter must stay: builders in the style's lists share one
// signature.
void PowderStack(const Model& m, float) {
    PowderKeg(m, 0.64f, 1.35f);
    PowderKeg(m.At(0, 1.33f, 0), 0.58f, 1.25f);
    Star(m.At(0, 2.76f, 0), 5, 0.2f, 0.08f, Glow(kHay));
}

void SignWagon(const Model& m, float length) {
    const Model bed = WagonBed(m, length, kTeal);
    // Set back by 0.4 to leave the front of the bed free for the signpost.
    Crate(bed.At(0, 0, 0.4f), {1.1f, 1.3f, length - 1.2f}, kPine, kOak);
    const Model post = bed.At(0, 0, -length / 2 + 0.25f);
    TimberPost(post, 1.75f);
    const Paint boards[] = {kRed, kWhite, kDenim};
    for (int board = 0; board < 3; ++board) {
        // The middle board is flipped by a negative x scale. As the scale comes before the roll,
        // its tilt is mirrored along with its point.
        post.At(0, 0.35f + 0.55f * board, -0.1f)
            .Scaled({board % 2 ? -1 : 1, 1, 1})
            .Roll(5)
            .Prism({{-0.6f, -0.2f}, {-0.6f, 0.2f}, {0.4f, 0.2f}, {0.68f, 0}, {0.4f, -0.2f}}, 0.08f, boards[board]);
    }
}

void FreightWagon(const Model& m, float length) {
    const Model bed = WagonBed(m, length, kRed);
    Crate(bed, {1.15f, 0.95f, length - 0.3f}, kPine, kOak);
    // Sunk 0.02 into the crate below, so that the slight turn opens no gap.
    Crate(bed.At(0, 0.93f, -0.3f).Yaw(3), {1.0f, 0.85f, length - 1.4f}, kTeal, kWhite);
}

void Saguaro(const Model& m) {
    const Model green = m.Smooth();
    // The profile lists radius and height from the ground up; the last radius of zero closes the
    // top.
    green.Lathe({{0.3f, 0}, {0.3f, 1.5f}, {0.2f, 1.72f}, {0, 1.8f}}, kCactus, 7);
    // Both arms begin on the trunk's axis, which hides their open ends inside it.
    green.Tube({{0, 0.5f, 0}, {0.48f, 0.55f, 0}, {0.54f, 1.25f, 0}}, 0.17f, 0.14f, kCactus, 5);
    green.Tube({{0, 0.8f, 0}, {-0.48f, 0.85f, 0}, {-0.54f, 1.5f, 0}}, 0.17f, 0.14f, kCactus, 5);
    m.Cone({0, 1.76f, 0}, 0.14f, 0.16f, 0xff4f9e, 5);
}

void CactusWagon(const Model& m, float length) {
    for (const Model& plant : WagonBed(m, length, kDenim).Row(2, {0, 0, length - 1.4f})) {
        Saguaro(plant);
    }
}

void BarrelWagon(const Model& m, float length) {
    const Model bed = WagonBed(m, length, kTeal);
    // Pitched by -90, the barrel grows toward -z, so it starts at the back and ends 0.1 short of
    // the front. The scale is taken before the pitch and makes it taller, not longer: 0.65 becomes
    // 0.91, which sinks it 0.11 into the bed.
    Barrel(bed.At(0, 0.8f, length / 2 - 0.1f).Scaled({1, 1.4f, 1}).Pitch(-90), 0.65f, length - 0.2f, kPine, kIron);
    bed.Rod({0, 0.6f, -length / 2 - 0.1f}, {0, 0.6f, 0}, 0.1f, kBrass);
}

void Crates(const Model& m, float length) {
    Crate(m, {1.3f, 1.45f, length}, kDenim, kWhite);
    Crate(m.At(0, 1.43f, 0).Yaw(8), {1.15f, 1.3f, length - 0.25f}, kPine, kOak);
}

void CoveredWagon(const Model& m, float length) {
    const Model bed = WagonBed(m, length, kDenim);
    // One outline serves the cover and its bands. At 1.03 times the size a band stands just
    // outside the cloth, its top at 1.77 over 1.72, while its foot stays on the bed.
    const Points<Vec2> hoop{{-0.58f, 0},    {-0.68f, 0.9f}, {-0.42f, 1.55f}, {0, 1.72f},
                            {0.42f, 1.55f}, {0.68f, 0.9f},  {0.58f, 0}};
    bed.Prism(hoop, length - 0.1f, kWhite);
    for (const Model& band : bed.Row(2, {0, 0, length - 0.3f})) {
        band.Scaled(1.03f).Prism(hoop, 0.14f, kRed);
    }
    Roundel(bed.At(0, 0.8f, -length / 2 + 0.05f).Scaled({1, 1.5f, 1}), 0.36f, kOak, 8);
}

void Stockade(const Model& m, float) {
    int index = 0;
    // Planks 0.31 wide at steps of 0.33 leave gaps of 0.02 and make a fence 1.30 wide.
    for (const Model& plank : m.Row(4, {0.33f, 0, 0})) {
        plank.Prism({{-0.155f, 0}, {-0.155f, 2.55f}, {0, 2.8f}, {0.155f, 2.55f}, {0.155f, 0}}, 0.14f,
                    Shade(kRed, index++ % 2 ? 0.86f : 1.0f));
    }
    for (const float y : {0.5f, 1.3f}) {
        m.Box({0, y, -0.1f}, {1.34f, 0.18f, 0.08f}, kWhite);
    }
    Longhorns(m.At(0, 2.05f, -0.14f));
}

void HayBales(const Model& m, float length) {
    for (const Model& bale : m.Row(2, {0, 0, length / 2})) {
        Bale(bale, {1.28f, 0.7f, length / 2 - 0.04f});
    }
}

// The body of both mine carts. Its extra paint parameter does not fit the list of hurdles, so two
// small builders wrap it.
void MineCart(const Model& m, float length, Paint paint) {
    Tyres(m, length * 0.55f, 0.17f, 1.2f);
    m.Taper({0, 0.16f, 0}, {0.95f, length - 0.35f}, {1.2f, length - 0.05f}, 0.42f, paint);
    m.Block({0, 0.54f, 0}, {1.28f, 0.09f, length}, kSteel);
    // Lies 0.01 above the rim's top of 0.63, so that the dark surface reads as the cart's open
    // inside.
    m.Floor({0, 0.64f, 0}, {1.08f, length - 0.2f}, kDark);
}

void FullMineCart(const Model& m, float length) {
    MineCart(m, length, kTeal);
    int seed = 0;
    // Three steps with a mirrored pen give six lumps; the two of a pair share a seed.
    for (const Model& ore : m.MirrorX().At(0.24f, 0.62f, 0).Row(3, {0, 0, 0.55f})) {
        ore.Rock({}, {0.3f, 0.18f, 0.34f}, Glow(kBrass, 0.3f), seed++);
    }
}

void EmptyMineCart(const Model& m, float length) {
    MineCart(m, length, kRed);
}

void PowderKegs(const Model& m, float) {
    // The kegs stand side by side across the lane: a step of 0.66 and a radius of 0.32 leave 0.02
    // between them.
    for (const Model& keg : m.Row(2, {0.66f, 0, 0})) {
        PowderKeg(keg, 0.32f, 0.72f);
    }
}

void Strongbox(const Model& m, float length) {
    Bin(m, length, kDenim, kBrass);
}

void LowFence(const Model& m, float length) {
    for (const Model& fence : m.Row(2, {0, 0, length - 0.2f})) {
        for (const Model& picket : fence.Row(5, {0.27f, 0, 0})) {
            picket.Prism({{-0.1f, 0}, {-0.1f, 0.58f}, {0, 0.74f}, {0.1f, 0.58f}, {0.1f, 0}}, 0.06f, kWhite);
        }
        fence.Box({0, 0.38f, -0.05f}, {1.32f, 0.16f, 0.06f}, kRed);
    }
}

void FallenBarrel(const Model& m, float) {
    // The roll makes the barrel grow toward -x, so it starts at 0.64 and ends at -0.64. Its axis
    // is 0.02 lower than its radius, which presses it slightly into the ground.
    Barrel(m.At(0.64f, 0.36f, 0).Roll(90), 0.38f, 1.28f, kTeal, kWhite);
}

void PumpkinCart(const Model& m, float length) {
    m.Taper({0, 0.16f, 0}, {1.0f, length - 0.2f}, {1.18f, length}, 0.3f, kDenim);
    CartWheels(m, 0.3f, kBrass);
    for (const Model& pumpkin : m.MirrorX().At(0.27f, 0.54f, 0).Row(2, {0, 0, 0.7f})) {
        pumpkin.Ellipsoid({}, {0.27f, 0.2f, 0.29f}, 0xff7a14, 7);
    }
}

void Well(const Model& m, float) {
    m.Lathe({{0.62f, 0}, {0.6f, 0.52f}}, kRed, 8);
    // The rim's profile goes up the outside, across and down to 0.5, below the water at 0.56. The
    // water's radius of 0.5 is larger than the opening's 0.46, so no gap shows at its edge.
    m.Lathe({{0.67f, 0.52f}, {0.67f, 0.68f}, {0.46f, 0.68f}, {0.46f, 0.5f}}, kWhite, 8);
    m.Disc({0, 0.56f, 0}, 0.5f, Glow(0x5fd6ff, 0.5f), kDenim, 8);
}

void RanchGate(const Model& m, float) {
    const Model board = BoardArch(m, TimberPost, kRed, kPine);
    DownArrow(board.At(0, -0.3f, 0).Scaled(1.2f));
    DownArrow(board.At(0, 0.25f, 0).Scaled(1.2f));
    m.Block({0, kArchTop, 0}, {1.6f, 0.18f, 0.22f}, kOak);
    Longhorns(m.At(0, 2.62f, -0.16f));
}

void SaloonDoors(const Model& m, float) {
    PaintedPost(m.MirrorX().At(kPostX, 0, 0), 2.7f);
    // The doors must not hang below kArchBottom, or a sliding hero would seem to pass through
    // them.
    m.MirrorX().Prism(
        {{0.015f, kArchBottom}, {0.015f, 2.55f}, {0.25f, 2.5f}, {0.57f, 2.2f}, {0.57f, kArchBottom + 0.15f}}, 0.1f,
        kTeal);
    SheriffStar(m.At(0, 2.05f, -0.07f).Scaled(0.6f));
    DownArrow(m.At(0, 1.4f, -0.07f).Scaled(1.2f));
}

void WaterTank(const Model& m, float length) {
    // Four posts from one. They run 0.08 into the platform, which is 0.12 thick.
    TimberPost(m.MirrorX().MirrorZ().At(kPostX, 0, length / 2 - 0.08f), kArchBottom);
    m.Block({0, kArchBottom, 0}, {1.44f, 0.12f, length}, kOak);
    // Flattened along the track: the radius of 0.64 becomes 0.42 in depth, which keeps the arrow
    // at -0.45 in front of the tank.
    const Model tank = m.At(0, kArchBottom + 0.12f, 0).Scaled({1, 1, 0.65f});
    Barrel(tank, 0.64f, 1.4f, kDenim, kBrass);
    tank.Cone({0, 1.38f, 0}, 0.72f, 0.45f, kRed, 8);
    DownArrow(m.At(0, 1.72f, -0.45f));
}

void CartPole(const Model& m, float) {
    SignedBar(m, TimberPost, kDenim, kWhite);
    // Ring and tube add up to 0.36, the height of the pen, so the wheels just touch the ground.
    m.MirrorX().At(kPostX + 0.1f, 0.36f, 0).Roll(90).Torus({}, 0.3f, 0.06f, kBrass, 8, 3);
}

void HitchingRail(const Model& m, float) {
    SignedBar(m, TimberPost, kRed, kWhite);
}

void CrossingBar(const Model& m, float) {
    SignedBar(m, PaintedPost, kTeal, kWhite);
}

// Stands across the road, and gives the pen for its load.
Model BroadsideWagon(const Model& m, float length, Paint boards) {
    // After the yaw the wagon's 2.7 of length lies across the road and its x runs along the track,
    // so the x scale fits it to the obstacle's length. The load's pen inherits both the turn and
    // the scale.
    return WagonBed(m.Yaw(90).Scaled({length / 1.4f, 1, 1}), 2.7f, boards);
}

void HayWain(const Model& m, float length) {
    // Rows are centred on their pen, so raising it by 0.42 puts the tiers at 0 and 0.84 above the
    // bed.
    for (const Model& tier : BroadsideWagon(m, length, kRed).At(0, 0.42f, 0).Row(2, {0, 0.84f, 0})) {
        Bale(tier.Yaw(90), {2.7f, 0.84f, 1.2f});
    }
}

void MedicineShow(const Model& m, float length) {
    BroadsideWagon(m, length, kOak).Block({}, {1.2f, 1.4f, 2.7f}, 0x8a35d6, 0.06f);
    // The box on the wagon is 1.2 wide and scaled by length / 1.4, so its front is at 0.6 / 1.4,
    // or 0.43, of the length. The rest of the show is drawn on m, free of that scale.
    const Model front = m.At(0, 0, -length * 0.43f - 0.01f);
    m.Block({0, 2.44f, 0}, {2.85f, 0.3f, length * 0.9f}, kRed, 0.1f);
    Canopy(front.At(0, 2.5f, 0), 2.7f, 0.35f, kBrass, kRed);
    SheriffStar(front.At(0, 1.6f, -0.02f));
    front.MirrorX().Panel({0.9f, 1.65f, 0}, {0.5f, 0.6f}, kLamp);
}

void Stable(const Model& m, float length) {
    m.Prism({{-1.35f, 0}, {-1.35f, 2}, {0, 2.9f}, {1.35f, 2}, {1.35f, 0}}, length - 0.1f, kRed);
    // The gable rises 0.9 over 1.35, an angle of 33.7 degrees. Change the roll together with the
    // outline above.
    m.MirrorX().At(0.72f, 2.48f, 0).Roll(-33.7f).Box({}, {1.8f, 0.12f, length + 0.15f}, kIron);
    const Model door = m.At(0, 0.85f, -length / 2 + 0.04f);
    door.Panel({}, {1.8f, 1.7f}, kWhite);
    door.Panel({0, 0, -0.01f}, {1.56f, 1.46f}, Shade(kRed, 0.8f));
    door.MirrorX().Beam({-0.76f, -0.72f, 0}, {0.76f, 0.72f, 0}, 0.12f, kWhite);
    Longhorns(m.At(0, 2.2f, -length / 2).Scaled(0.8f));
}

void Locomotive(const Model& m, float length) {
    // The cab starts at 1.8 - length / 2 and ends flush with the back, leaving the front for the
    // boiler. Its top is at 2.3, level with the other cars, as one deck lies over them.
    m.Block({0, 0.3f, 0.9f}, {1.3f, 2.0f, length - 1.8f}, kRed, 0.06f);
    m.MirrorX().At(0.66f, 1.7f, 0.9f).Yaw(-90).Panel({}, {1.2f, 0.6f}, kLamp);
    m.Block({0, 0.3f, -0.8f}, {1.2f, 0.5f, 2.0f}, kRed);
    Barrel(m.At(0, 1.3f, 0).Pitch(-90), 0.62f, length / 2 - 0.05f, kIron, kBrass);
    m.Frustum({0, 1.8f, -1.45f}, 0.25f, 0.55f, 0.48f, kIron, 8);
    Roundel(m.At(0, 1.3f, -length / 2 + 0.06f), 0.26f, kLamp, 8);
    m.Taper({0, 0.05f, -length / 2 + 0.3f}, {1.34f, 0.7f}, {0.9f, 0.15f}, 0.65f, kBrass);
}

void TrainCar(const Model& m, bool leading) {
    // The 0.2 taken off leaves a gap between neighbouring cars.
    const float length = kCarLength - 0.2f;
    Tyres(m, 2.3f, 0.36f);
    if (leading) {
        return Locomotive(m, kCarLength);
    }
    m.Block({0, 0.4f, 0}, {1.26f, 1.9f, length}, kTeal);
    const Model door = m.MirrorX().At(0.64f, 1.3f, 0);
    door.Box({}, {0.05f, 1.6f, 1.4f}, kRed);
    door.MirrorZ().Beam({0, -0.8f, 0.8f}, {0, 0.85f, 1.8f}, 0.08f, kWhite);
}

}  // namespace

// The lists are indexed by a type's distance from the first of its group, so a builder's position
// decides which obstacle it draws. To swap two entries is to swap two obstacles. The table is a
// static constant, so the reference stays valid for the life of the program.
const ObstacleStyle& WildWestObstacles() {
    static constexpr ObstacleStyle kStyle{
        .walls = {Stagecoach, Haystack, Shovel, PowderStack, SignWagon, FreightWagon, CactusWagon, BarrelWagon, Crates,
                  CoveredWagon, Stockade},
        .hurdles = {HayBales, FullMineCart, EmptyMineCart, PowderKegs, Strongbox, LowFence, FallenBarrel, PumpkinCart,
                    Well},
        .arches = {RanchGate, SaloonDoors, WaterTank},
        .bars = {CartPole, HitchingRail, CrossingBar},
        .twoLaneWalls = {HayWain, MedicineShow, Stable},
        .car = TrainCar,
        .post = TimberPost,
        .emblem = SheriffStar,
        .frame = kTeal,
        .trim = kBrass,
        .deck = 0x9a5128,
        .rail = 0x4fd8ff,
        .masonry = 0xb8643a,
    };
    return kStyle;
}

}  // namespace tandril::content
