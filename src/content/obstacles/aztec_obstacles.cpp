/*
 * Draws the carved, thatched and painted obstacles of one world and publishes them as a single
 * ObstacleStyle table. The small functions at the top (posts, mask, disc, plumes, fret, head,
 * thatch, fruit) are shared decorations, and the obstacles after them combine those with the
 * pieces from parts. The functions keep no state: a caller moves, turns or scales the Model it
 * passes, and the callee draws around that origin. The front faces negative z, so faces, signs and
 * lamps sit near -length / 2. The functions are local to this unit and leave it through the table
 * that AztecObstacles returns.
 */
#include "content/obstacles/obstacle_style.h"
#include "content/obstacles/parts.h"
#include "content/worlds/props.h"

namespace tandril::content {
namespace {

using namespace parts;

constexpr Paint kTurquoise = 0x12d1c8;
constexpr Paint kOrange = 0xff7a1a;
constexpr Paint kGold = 0xffc72e;
constexpr Paint kMagenta = 0xe8288c;
constexpr Paint kClay = 0xd9482b;
constexpr Paint kLeaf = 0x5fd12e;
constexpr Paint kThatch = 0xf2c85c;
constexpr Paint kBark = 0x94512a;

void CarvedPost(const Model& m, float height) {
    m.Block({}, {0.15f, height, 0.15f}, kOrange);
    m.Taper({}, {0.26f, 0.26f}, {0.18f, 0.18f}, 0.25f, kTurquoise);
    m.Block({0, height - 0.05f, 0}, {0.22f, 0.15f, 0.22f}, kTurquoise);
}

// The shaft closes to a point 0.2 above height, so callers must allow for the tip. The binding is
// a slightly wider ring from 0.3 to 0.08 below height, standing clear of the shaft.
void LashedPost(const Model& m, float height) {
    m.Lathe({{0.09f, 0}, {0.08f, height}, {0, height + 0.2f}}, kBark, 5);
    m.Lathe({{0.11f, height - 0.3f}, {0.11f, height - 0.08f}}, kThatch, 5);
}

// About 1 wide.
void Mask(const Model& m, Paint paint) {
    // Parts drawn through side appear on both halves, so the eyes are written once at positive x.
    // Brow, nose and mouth lie on the centre line and go through m, which draws them once.
    const Model side = m.MirrorX();
    side.Box({0.25f, 0.15f, 0}, {0.34f, 0.28f, 0.08f}, kWhite);
    side.Panel({0.23f, 0.14f, -0.05f}, {0.15f, 0.17f}, kDark);
    m.Box({0, 0.35f, 0}, {0.96f, 0.1f, 0.14f}, paint);
    m.Taper({0, -0.1f, 0}, {0.24f, 0.26f}, {0.1f, 0.1f}, 0.35f, paint);
    m.Panel({0, -0.28f, -0.02f}, {0.64f, 0.22f}, kDark);
    // The teeth sit at z -0.03 and the mouth at -0.02. That 0.01 keeps them in front of the dark
    // panel instead of in the same plane.
    for (const Model& tooth : m.Row(3, {0.2f, 0, 0})) {
        tooth.Panel({0, -0.23f, -0.03f}, {0.14f, 0.12f}, kWhite);
    }
}

// The layers step toward the front: star at 0, roundel at -0.02, diamond at -0.07. Callers place
// the origin just ahead of the surface that carries the disc.
void SunDisc(const Model& m) {
    Star(m, 8, 0.52f, 0.34f, kGold);
    Roundel(m.At(0, 0, -0.02f), 0.29f, kTurquoise, 8);
    m.At(0, 0, -0.07f).Roll(45).Panel({}, {0.22f, 0.22f}, kMagenta);
}

void Plumes(const Model& m, float length) {
    // Five feathers fan out at -52, -26, 0, 26 and 52 degrees. The middle one is gold, the next
    // pair magenta and the outer pair turquoise; -1 % 2 is -1, which still counts as true, so both
    // sides match.
    for (int feather = -2; feather <= 2; ++feather) {
        const Paint paint = feather == 0 ? kGold : (feather % 2 ? kMagenta : kTurquoise);
        m.Roll(feather * 26.0f)
            .Sheet({{0, 0, 0}, {-0.15f, length * 0.7f, 0}, {0, length, 0}, {0.15f, length * 0.7f, 0}}, paint);
    }
}

void Fret(const Model& m, float width, Paint paint) {
    // The cast drops the fraction, so the pattern holds whole steps: a width of 1.25 gives 3 and
    // 2.45 gives 6. A width under 0.4 draws nothing.
    for (const Model& step : m.Row(static_cast<int>(width / 0.4f), {0.4f, 0, 0})) {
        step.Panel({0, -0.05f, 0}, {0.32f, 0.1f}, paint);
        step.Panel({0, 0.05f, 0}, {0.14f, 0.1f}, paint);
    }
}

// The mask is scaled by whichever side of the face is tighter. A 1.25 by 1.1 head gives min(1.15,
// 1.155) = 1.15, limited by width; a 1.9 by 1.2 head gives min(1.748, 1.26) = 1.26, limited by
// height.
void Head(const Model& m, Vec3 size, Paint stone, Paint features) {
    m.Block({}, size, stone, 0.1f);
    Mask(m.At(0, size.y / 2, -size.z / 2).Scaled(std::min(size.x * 0.92f, size.y * 1.05f)), features);
}

void Thatch(const Model& m, Vec2 size, float height) {
    // Both axes shrink by the same amount, taken from the shorter one, so a long roof keeps a
    // ridge. For size 1.6 by 0.7 the waist is 1.285 by 0.385 and the ridge 0.9 by 0.1; the 0.1
    // floor stops the short axis from reaching zero.
    const Vec2 waist = size - 0.45f * std::min(size.x, size.y);
    m.Taper({}, size, waist - 0.1f, height * 0.5f, kThatch);
    // The upper tier starts at 42% of the height while the lower one ends at 50%, and its foot is
    // 0.2 wider than the lower tier's top. The overlap closes the joint and leaves an overhanging
    // edge. 0.42 + 0.58 keeps the total at height.
    m.Taper({0, height * 0.42f, 0}, waist + 0.1f, glm::max(size - std::min(size.x, size.y), Vec2(0.1f)), height * 0.58f,
            Shade(kThatch, 0.88f));
}

// The index picks the colour and also seeds the rock shape, so neighbours differ while the same
// call repeats the same row. Three fruits come out as paint, gold, paint.
void Fruit(const Model& m, int count, Paint paint) {
    int seed = 0;
    for (const Model& fruit : m.Row(count, {0.36f, 0, 0})) {
        fruit.Rock({0, 0.14f, 0}, Vec3(0.2f), seed % 2 ? kGold : paint, seed);
        ++seed;
    }
}

void JungleBus(const Model& m, float length) {
    Coach(m, length, 2.2f, kOrange, kTurquoise);
    Fret(m.At(0, 2.05f, -length / 2 - 0.01f), 1.25f, kWhite);
    // The roof load uses fixed z positions and does not follow length, unlike the fret, which
    // stays 0.01 ahead of the front.
    Crate(m.At(0, 2.2f, -1.9f), {1.05f, 0.6f, 1.3f}, kMagenta, kGold);
    m.Block({0, 2.2f, 0.8f}, {1.1f, 0.5f, 3.2f}, kLeaf, 0.18f);
}

void Buggy(const Model& m, float length, Paint body) {
    m.Block({0, 0.25f, 0}, {1.25f, 0.85f, length}, body, 0.14f);
    Tyres(m, length - 0.9f);
    Headlamps(m.At(0, 0.72f, -length / 2));
    // One corner post is mirrored across both axes to make four. The windscreen on the next line
    // uses the same 0.3 inset, so it stands between the front pair.
    m.MirrorX().MirrorZ().Block({0.55f, 1, length / 2 - 0.3f}, {0.09f, 1.2f, 0.09f}, kWhite);
    m.Panel({0, 1.55f, -length / 2 + 0.3f}, {1.05f, 0.9f}, kGlass);
    m.Block({0, 1.05f, 0.3f}, {1.05f, 1.1f, length * 0.4f}, kBark);
    Thatch(m.At(0, 2.12f, 0), {1.45f, length + 0.1f}, 0.65f);
}

void TourBuggy(const Model& m, float length) {
    Buggy(m, length, kMagenta);
}

void BaggageBuggy(const Model& m, float length) {
    // The body comes out 0.2 longer than the length asked for, and the thatch that Buggy adds is
    // another 0.1 longer.
    Buggy(m, length + 0.2f, kTurquoise);
}

void Stela(const Model& m, float length) {
    m.Block({}, {1.3f, 0.35f, length}, kTurquoise);
    // The slab starts at 0.35, the height of its plinth. It is 0.34 deep, so its face lies at
    // -0.17; the fret at -0.18 and the disc at -0.19 sit just ahead of it.
    m.At(0, 0.35f, 0)
        .Prism({{-0.6f, 0}, {-0.6f, 2}, {-0.35f, 2}, {-0.35f, 2.4f}, {0.35f, 2.4f}, {0.35f, 2}, {0.6f, 2}, {0.6f, 0}},
               0.34f, kClay);
    SunDisc(m.At(0, 1.7f, -0.19f));
    Fret(m.At(0, 0.75f, -0.18f), 1.25f, kGold);
}

void Totem(const Model& m, float length) {
    Head(m, {1.25f, 1.1f, length}, kClay, kGold);
    // The upper head starts at 1.1, the height of the lower one; change both numbers together.
    Head(m.At(0, 1.1f, 0), {1.15f, 1.05f, length - 0.1f}, kTurquoise, kMagenta);
    Plumes(m.At(0, 2, 0), 0.9f);
}

void IdolTrailer(const Model& m, float length) {
    // Trailer returns the frame of its load bed. The cargo is placed through bed, so y 0 there is
    // the loading surface and not the ground.
    const Model bed = Trailer(m, length, kBark);
    Head(bed.At(0, 0, -1.1f), {1.25f, 1.6f, 1.6f}, kGold, kClay);
    Plumes(bed.At(0, 1.45f, -1.2f), 0.8f);
    Crate(bed.At(0, 0, 0.9f), {1.2f, 1.8f, 2.0f}, kOrange, kBark);
}

// The length is unnamed because Truck takes none, but the parameter must stay: the functions in
// the walls table share one signature.
void FruitTruck(const Model& m, float) {
    const Model bed = Truck(m, kMagenta, kBark);
    Crate(bed, {1.25f, 1.7f, 2.4f}, kThatch, kBark);
    // The fruit rows start at 1.7, the height of the crate below them.
    for (const Model& row : bed.At(0, 1.7f, 0).Row(2, {0, 0, 1.5f})) {
        Fruit(row.Scaled(1.15f), 3, kOrange);
    }
}

void TimberTruck(const Model& m, float) {
    const Model bed = Truck(m, kGold, kBark);
    for (const Model& tier : bed.At(0, 0.7f, 0).Row(3, {0, 0.66f, 0})) {
        Trunk(tier.MirrorX().At(0.31f, 0, 0), 0.34f, 2.5f, kClay, kThatch);
    }
}

void ExpeditionTruck(const Model& m, float) {
    const Model bed = Truck(m, kTurquoise, kBark);
    // The outline is a gabled tent in x and y. At 2.5 deep its front lies at -1.25, and the disc
    // at -1.27 just clears it.
    bed.Prism({{-0.64f, 0}, {-0.64f, 1.5f}, {0, 2.15f}, {0.64f, 1.5f}, {0.64f, 0}}, 2.5f, kOrange, 0.05f);
    SunDisc(bed.At(0, 1.62f, -1.27f).Scaled(0.55f));
}

void MagicBear(const Model& m, float length) {
    constexpr Paint kFur = 0xa845e8;
    m.Block({}, {1.3f, 0.35f, length}, kGold, 0.05f);
    // The smooth setting and the offset apply to bear alone; the plinth and the disc go through m.
    const Model bear = m.Smooth().At(0, 0.35f, -0.35f);
    bear.Ellipsoid({0, 0.75f, 0.25f}, {0.65f, 0.85f, 0.95f}, kFur, 8);
    bear.Sphere({0, 1.8f, -0.15f}, 0.55f, kFur, 8);
    bear.Ellipsoid({0, 1.68f, -0.62f}, {0.25f, 0.18f, 0.2f}, kThatch, 6);
    bear.Box({0, 1.75f, -0.8f}, {0.14f, 0.1f, 0.08f}, kDark);
    const Model side = bear.MirrorX();
    side.Sphere({0.4f, 2.26f, -0.1f}, 0.2f, kFur, 6);
    side.Box({0.22f, 1.96f, -0.62f}, {0.14f, 0.14f, 0.1f}, Glow(kTurquoise));
    side.Sphere({0.42f, 0.2f, -0.55f}, 0.26f, kFur, 6);
    // Placed in the plinth's frame, so the bear's offset is added by hand. The belly centre is
    // 0.35 + 0.75 = 1.1 high, and its front reaches 0.25 - 0.95 - 0.35 = -1.05, just behind the
    // disc at -1.08.
    SunDisc(m.At(0, 1.1f, -1.08f).Scaled(0.65f));
}

void Palisade(const Model& m, float) {
    for (const Model& stake : m.Row(4, {0.33f, 0, 0})) {
        stake.Lathe({{0.19f, 0}, {0.19f, 2.4f}, {0, 2.85f}}, kOrange, 6);
    }
    m.Box({0, 0.5f, 0}, {1.36f, 0.14f, 0.42f}, kThatch);
    Head(m.At(0, 1.1f, -0.15f), {1.05f, 1.05f, 0.22f}, kMagenta, kGold);
}

void Jeep(const Model& m, float length) {
    Car(m, length, kOrange, kThatch);
}

void Taxi(const Model& m, float length) {
    Car(m, length, kGold, kMagenta);
}

void FirePots(const Model& m, float) {
    const Model pot = m.MirrorX().At(0.33f, 0, 0);
    // The last profile point returns to the axis at 0.44, below the 0.48 rim, which closes the pot
    // with a shallow dish. The flame starts at 0.42 so that its foot is hidden.
    pot.Lathe({{0.2f, 0}, {0.32f, 0.22f}, {0.24f, 0.42f}, {0.3f, 0.48f}, {0, 0.44f}}, kTurquoise, 8);
    Flame(pot.At(0, 0.42f, 0).Scaled({0.9f, 0.55f, 0.9f}));
}

void Barrier(const Model& m, float) {
    LowBarrier(m, kMagenta, kWhite);
}

void Altar(const Model& m, float length) {
    Bin(m, length, kClay, kTurquoise);
}

void FruitBarrow(const Model& m, float length) {
    m.Taper({0, 0.14f, 0}, {0.95f, length - 0.2f}, {1.18f, length}, 0.32f, kTurquoise);
    CartWheels(m, 0.26f, kBark);
    Fruit(m.At(0, 0.42f, -0.15f), 3, kMagenta);
}

void FruitStand(const Model& m, float length) {
    m.Block({}, {1.28f, 0.42f, length}, kOrange, 0.04f);
    Fret(m.At(0, 0.22f, -length / 2 - 0.01f), 1.25f, kWhite);
    Fruit(m.At(0, 0.4f, 0), 3, kLeaf);
}

void SerpentHead(const Model& m, float length) {
    // Stretching the model widens the mask along with the block. The block becomes 0.86 * 1.45 =
    // 1.25 wide; asking Head for that width directly would leave the mask limited by the 0.7
    // height. The fangs go through m and are not stretched.
    Head(m.Scaled({1.45f, 1, 1}), {0.86f, 0.7f, length}, kLeaf, kClay);
    m.MirrorX().Horn({0.3f, 0.22f, -length / 2 - 0.04f}, {0.3f, 0, -length / 2 - 0.1f}, 0.08f, 0, kWhite, 4);
}

void SteppedDais(const Model& m, float length) {
    const Paint paints[] = {kClay, kOrange, kGold};
    // The steps are 1.3, 1.06 and 0.82 wide and end at 0.72. The loop count must match the paints
    // array. The stair ramp rises to 0.73 so that it shows above the top step.
    for (int step = 0; step < 3; ++step) {
        m.Block({0, 0.24f * step, 0}, {1.3f - 0.24f * step, 0.24f, length - 0.24f * step}, paints[step]);
    }
    m.At(0, 0, -length / 2).SidePrism({{-0.05f, 0}, {0.2f, 0.73f}, {0.4f, 0.73f}, {0.4f, 0}}, 0.34f, kTurquoise);
}

void Lintel(const Model& m, float) {
    // BoardArch takes the post function as an argument and returns the frame of the sign board.
    // The disc and arrow are relative to that board, while the lintel blocks use m and kArchTop.
    const Model board = BoardArch(m, CarvedPost, kClay, kTurquoise);
    SunDisc(board.At(0, 0.3f, -0.02f).Scaled(0.8f));
    DownArrow(board.At(0, -0.38f, 0).Scaled(1.15f));
    m.Block({0, kArchTop, 0}, {1.5f, 0.2f, 0.4f}, kGold);
    m.Block({0, kArchTop + 0.2f, 0}, {0.8f, 0.2f, 0.34f}, kClay);
}

void NoticeBoard(const Model& m, float) {
    const Model board = BoardArch(m, LashedPost, kMagenta, kThatch);
    DownArrow(board.At(0, -0.3f, 0).Scaled(1.2f));
    DownArrow(board.At(0, 0.25f, 0).Scaled(1.2f));
    Thatch(m.At(0, kArchTop - 0.05f, 0), {1.6f, 0.7f}, 0.45f);
}

void HangingIdol(const Model& m, float length) {
    CarvedPost(m.MirrorX().At(kPostX, 0, 0), 2.3f);
    // This arch is built without BoardArch, so the underside is set here: the block must start at
    // kArchBottom to keep the opening below it.
    m.Block({0, kArchBottom, 0}, {1.14f, 0.5f, length - 0.2f}, kClay);
    DownArrow(m.At(0, 1.17f, -length / 2 + 0.09f).Scaled(0.85f));
    Head(m.At(0, 1.38f, 0), {1.16f, 1.0f, length}, kGold, kTurquoise);
    Plumes(m.At(0, 2.2f, 0), 0.75f);
}

void CarvedBar(const Model& m, float) {
    SignedBar(m, CarvedPost, kClay, kWhite);
}

void LashedBar(const Model& m, float) {
    SignedBar(m, LashedPost, kMagenta, kWhite);
}

void TorchBar(const Model& m, float) {
    SignedBar(m, CarvedPost, 0x7b3fe0, kWhite);
    Flame(m.MirrorX().At(kPostX, 1.08f, 0).Scaled(0.45f));
}

void Hut(const Model& m, float length, Paint walls) {
    m.Block({}, {2.7f, 2.0f, length - 0.1f}, walls, 0.06f);
    LashedPost(m.MirrorX().At(1.32f, 0, -length / 2 + 0.05f), 1.9f);
    m.Panel({0, 1.35f, -length / 2 + 0.04f}, {2.0f, 0.85f}, 0x4a2440);
    m.Box({0, 0.88f, -length / 2}, {2.3f, 0.1f, 0.36f}, kThatch);
    Fret(m.At(0, 0.45f, -length / 2 + 0.04f), 2.45f, kWhite);
    Thatch(m.At(0, 1.95f, 0), {3.05f, length + 0.3f}, 0.95f);
}

void MarketHut(const Model& m, float length) {
    Hut(m, length, kOrange);
    Fruit(m.At(0, 0.93f, -length / 2), 5, kMagenta);
}

void IceCreamShop(const Model& m, float length) {
    Hut(m, length, kMagenta);
    const Model cone = m.At(0, 1.75f, -length / 2 - 0.1f);
    // The horn runs downward from radius 0.3 to a point, which makes the cone. Only the scoops are
    // smooth.
    cone.Horn({0, 0.6f, 0}, {0, -0.2f, 0}, 0.3f, 0, kOrange, 7);
    cone.Smooth().Sphere({0, 0.72f, 0}, 0.34f, kWhite, 8);
    cone.Smooth().Sphere({0, 1.08f, 0}, 0.26f, kTurquoise, 8);
}

void Shrine(const Model& m, float length) {
    m.Taper({}, {2.8f, length}, {2.6f, length - 0.2f}, 0.8f, kClay);
    // Each level starts at the height of the one below: 0.8, then 0.8 + 0.7 = 1.5 for the head.
    // The foot here is 0.2 narrower than the top beneath it, leaving a ledge of 0.1 on either
    // side.
    m.Taper({0, 0.8f, 0}, {2.4f, length - 0.4f}, {2.2f, length - 0.6f}, 0.7f, kOrange);
    Fret(m.At(0, 0.5f, -length / 2 - 0.01f), 2.45f, kGold);
    Head(m.At(0, 1.5f, 0), {1.9f, 1.2f, length - 0.9f}, kTurquoise, kGold);
    Flame(m.MirrorX().At(1.1f, 1.45f, -length / 2 + 0.35f).Scaled(0.7f));
}

// A stone serpent on rollers, with the head in front.
void SerpentCar(const Model& m, bool leading) {
    // The body stops 0.06 short of kCarLength at both ends.
    const float length = kCarLength - 0.12f;
    m.Block({0, 0.3f, 0}, {1.3f, 2.0f, length}, kTurquoise, 0.1f);
    m.Box({0, 0.65f, 0}, {1.34f, 0.3f, length + 0.02f}, kClay);
    for (const Model& roller : m.Row(2, {0, 0, 2.2f})) {
        // A trunk lies along z by default; the quarter turn lays it across the car as a roller.
        Trunk(roller.Yaw(90), 0.22f, 1.4f, kBark, kThatch);
    }
    for (const Model& scale : m.MirrorX().At(0.66f, 1.5f, 0).Row(3, {0, 0, 1.2f})) {
        // Panels face the front, so the yaw turns them to the side and the roll then makes them
        // diamonds. They sit at 0.66, just outside the 0.65 half width of the body.
        scale.Yaw(-90).Roll(45).Panel({}, {0.65f, 0.65f}, kGold);
    }
    if (leading) {
        Mask(m.At(0, 1.5f, -length / 2).Scaled(1.25f), kClay);
    }
}

}  // namespace

const ObstacleStyle& AztecObstacles() {
    // The table is a compile-time constant with static storage, so the returned reference stays
    // valid for the whole run. Designated initialisers must keep the order in which ObstacleStyle
    // declares its fields.
    static constexpr ObstacleStyle kStyle{
        .walls = {JungleBus, TourBuggy, Stela, Totem, IdolTrailer, FruitTruck, TimberTruck, ExpeditionTruck,
                  BaggageBuggy, MagicBear, Palisade},
        .hurdles = {Jeep, Taxi, FirePots, Barrier, Altar, FruitBarrow, FruitStand, SerpentHead, SteppedDais},
        .arches = {Lintel, NoticeBoard, HangingIdol},
        .bars = {CarvedBar, LashedBar, TorchBar},
        .twoLaneWalls = {MarketHut, IceCreamShop, Shrine},
        .car = SerpentCar,
        .post = CarvedPost,
        .emblem = SunDisc,
        .frame = kClay,
        .trim = kGold,
        .deck = 0xa8622f,
        .rail = kMagenta,
        .masonry = 0x7fa05c,
    };
    return kStyle;
}

}  // namespace tandril::content
