/*
 * Builds the Egyptian set of obstacles and offers it through the same kind of table as the city
 * set, so either can fill the same slots. A few ornaments, such as the winged sun, the eye, the
 * cornice and the pharaoh's head, are drawn about their own origin and reused at many sizes by
 * handing them a moved and scaled pen. Vehicles, arches and bars lean on the shared parts, which
 * take colours and, for arches and bars, a post function. The drawing keeps no state between
 * calls. Several ornaments sit at fixed depths, so a changed length can bury them or leave them
 * floating.
 */
#include "content/obstacles/obstacle_style.h"
#include "content/obstacles/parts.h"
#include "content/worlds/props.h"

namespace tandril::content {
namespace {

using namespace parts;

constexpr Paint kLapis = 0x1f4fe0;
constexpr Paint kGold = 0xffc21f;
constexpr Paint kCarnelian = 0xe8382a;
constexpr Paint kTeal = 0x0fbfb0;
constexpr Paint kViolet = 0x8a35d6;
constexpr Paint kOnyx = 0x2f2b52;
constexpr Paint kCedar = 0x9a5328;

// The gold capital starts at the radius and height where the shaft ends, so the two meet without a
// step. It closes 0.06 above the given height, which lets it reach into whatever rests on it.
void LotusColumn(const Model& m, float height) {
    m.Lathe({{0.12f, 0}, {0.08f, 0.2f}, {0.08f, height - 0.2f}}, kLapis, 6);
    m.Lathe({{0.08f, height - 0.2f}, {0.15f, height + 0.06f}, {0, height + 0.06f}}, kGold, 6);
}

void Needle(const Model& m, float height) {
    m.Taper({}, {0.22f, 0.22f}, {0.13f, 0.13f}, height, kCarnelian);
    // The cap's base is 0.15 wide on a shaft of 0.13, which leaves a small ledge. The tip ends 0.2
    // above the given height.
    m.Taper({0, height, 0}, {0.15f, 0.15f}, {0, 0}, 0.2f, kGold);
}

void WingedSun(const Model& m) {
    // One wing is drawn and mirrored. Its outline starts at x = 0, so the halves meet, and the
    // disc covers the join along with the inner ends of the teal inlay, which begin 0.15 out.
    const Model wing = m.MirrorX();
    wing.Prism({{0, 0.14f}, {0.58f, 0.26f}, {0.48f, -0.02f}, {0.15f, -0.18f}, {0, -0.14f}}, 0.05f, kGold);
    wing.Face({{0.15f, 0.07f, -0.035f}, {0.48f, 0.14f, -0.035f}, {0.43f, 0.02f, -0.035f}, {0.15f, -0.08f, -0.035f}},
              kTeal);
    Roundel(m.At(0, 0, -0.02f), 0.19f, kCarnelian, 8);
}

void Eye(const Model& m) {
    m.Prism({{-0.5f, 0}, {-0.2f, 0.26f}, {0.2f, 0.26f}, {0.5f, 0}, {0.2f, -0.24f}, {-0.2f, -0.24f}}, 0.04f, kGold);
    // The white lies 0.03 ahead of the gold plate's middle, and so in front of its face, which
    // leaves the gold showing as a rim.
    m.At(0, 0, -0.03f)
        .Face({{-0.36f, 0, 0},
               {-0.16f, 0.17f, 0},
               {0.16f, 0.17f, 0},
               {0.36f, 0, 0},
               {0.16f, -0.15f, 0},
               {-0.16f, -0.15f, 0}},
              kWhite);
    Roundel(m.At(0, 0, -0.01f), 0.14f, kOnyx, 8);
    m.Box({-0.1f, -0.36f, 0}, {0.08f, 0.3f, 0.04f}, kGold);
}

// A flaring cornice.
void Cornice(const Model& m, Vec2 size, Paint paint) {
    // Size is width by depth at the foot, and the flare adds 0.22 to both. With the slab the
    // cornice is 0.34 high, a figure that Tomb relies on for the piece above.
    m.Taper({}, size, size + 0.22f, 0.26f, paint);
    m.Block({0, 0.26f, 0}, {size.x + 0.24f, 0.08f, size.y + 0.24f}, kGold);
}

// In a striped headcloth; 1.25 wide and 1.2 tall.
void PharaohHead(const Model& m) {
    for (int band = 0; band < 6; ++band) {
        // The square of the level rounds the crown: the width falls from 1.25 to 1.234 over the
        // first band, but ends at 0.674. Each band's top is the next one's foot, so the outline
        // has no steps.
        const auto width = [](int level) { return 1.25f - 0.016f * level * level; };
        m.Taper({0, 0.2f * band, 0.1f}, {width(band), 0.6f}, {width(band + 1), 0.6f}, 0.2f, band % 2 ? kGold : kLapis);
    }
    m.Block({0, 0.22f, -0.2f}, {0.62f, 0.72f, 0.36f}, kGold, 0.09f);
    m.MirrorX().Panel({0.15f, 0.68f, -0.39f}, {0.19f, 0.11f}, kOnyx);
    m.Panel({0, 0.4f, -0.39f}, {0.2f, 0.05f}, kCarnelian);
    // The beard hangs 0.05 below the pen's origin, so a head set on a surface sinks its beard into
    // it.
    m.Block({0, -0.05f, -0.3f}, {0.14f, 0.3f, 0.12f}, kLapis);
}

void NileBus(const Model& m, float length) {
    Coach(m, length, 2.42f, kLapis, kGold);
    Cornice(m.At(0, 2.4f, 0), {1.16f, length - 0.2f}, kTeal);
    WingedSun(m.At(0, 2.3f, -length / 2 - 0.05f));
}

// A dig: the pit is boarded round and has a hoist over it.
void Excavation(const Model& m, float length) {
    m.Block({}, {1.26f, 1.5f, length - 0.1f}, kCarnelian);
    // The pit is a dark sheet 0.01 above a solid block. Level with the top, it would flicker.
    m.Floor({0, 1.51f, 0}, {1.0f, length - 0.4f}, kDark);
    for (const float y : {0.4f, 1.15f}) {
        Stripes(m.At(0, y, -length / 2 + 0.05f), {1.32f, 0.36f}, kGold, kOnyx);
    }
    // The two mirrors turn one leg into four, which lean in from the corners and meet in pairs
    // under the ridge beam.
    m.MirrorX().MirrorZ().Beam({0.58f, 1.4f, length / 2 - 0.15f}, {0, 2.85f, 0.3f}, 0.13f, kCedar);
    m.Beam({0, 2.8f, -0.5f}, {0, 2.8f, 0.5f}, 0.16f, kCedar);
    PharaohHead(m.At(0, 1.6f, -0.3f).Scaled(0.7f));
}

void RoundSign(const Model& m, float length) {
    m.Taper({}, {1.3f, length}, {1.1f, 0.3f}, 1.6f, kLapis);
    // The depth is fixed, though the slope behind depends on the length. At a length of 0.5 the
    // slope is at about -0.19 here, so the eye clears it. A much longer base would swallow it.
    Eye(m.At(0, 0.9f, -0.23f));
    Roundel(m.At(0, 2.15f, 0), 0.66f, kCarnelian, 12);
    Roundel(m.At(0, 2.15f, -0.02f), 0.5f, kWhite, 12);
    m.At(0, 2.15f, 0).Rod({0, 0, 0}, {0, 0, 0.1f}, 0.64f, kOnyx, 12);
    for (const Model& stroke : m.At(0, 2.15f, -0.07f).Row(3, {0.22f, 0, 0})) {
        stroke.Panel({}, {0.12f, 0.5f}, kOnyx);
    }
}

void StopObelisk(const Model& m, float length) {
    m.Block({}, {1.3f, 0.4f, length}, kGold, 0.05f);
    m.Taper({0, 0.4f, 0}, {1.15f, length - 0.15f}, {0.8f, 0.75f}, 2.0f, kOnyx);
    m.Taper({0, 2.4f, 0}, {0.84f, 0.8f}, {0, 0}, 0.55f, kGold);
    // Like the eye on RoundSign, this is at a fixed depth: at a length of 1.2 the stone's face is
    // at about -0.44 here. The white disc is 0.08 larger than the red one, which makes the rim.
    Roundel(m.At(0, 1.5f, -0.5f), 0.56f, kWhite, 8);
    Roundel(m.At(0, 1.5f, -0.52f), 0.48f, kCarnelian, 8);
    m.Panel({0, 1.5f, -0.57f}, {0.62f, 0.16f}, kWhite);
}

void SphinxTrailer(const Model& m, float length) {
    const Model bed = Trailer(m, length, kCedar);
    // Body and paws have fixed sizes and together run from -1.95 to 1.9, which fits a bed 4 long.
    bed.Block({0, 0, 0.3f}, {1.1f, 1.15f, 3.2f}, kGold, 0.25f);
    bed.MirrorX().Block({0.38f, 0, -1.55f}, {0.4f, 0.38f, 0.8f}, kGold, 0.1f);
    PharaohHead(bed.At(0, 0.9f, -1.3f));
}

void RugTruck(const Model& m, float) {
    const Model bed = Truck(m, kTeal, kCedar);
    const Paint paints[] = {kLapis, kCarnelian, kViolet};
    for (int tier = 0; tier < 3; ++tier) {
        // The rolls are pressed together a little: 0.31 from the middle with a radius of 0.34,
        // they overlap by 0.06 across, and tiers 0.66 apart overlap by 0.02.
        Trunk(bed.MirrorX().At(0.31f, 0.66f * tier, 0), 0.34f, 2.5f, paints[tier], kGold);
    }
}

void ShrineTruck(const Model& m, float) {
    const Model bed = Truck(m, kCarnelian, kCedar);
    bed.Block({}, {1.2f, 1.85f, 2.35f}, kOnyx);
    Cornice(bed.At(0, 1.85f, 0), {1.16f, 2.3f}, kLapis);
    WingedSun(bed.At(0, 1.62f, -1.2f));
}

void CapstoneTruck(const Model& m, float) {
    const Model bed = Truck(m, kViolet, kCedar);
    bed.Block({}, {1.25f, 1.25f, 2.4f}, kTeal, 0.05f);
    bed.Taper({0, 1.25f, 0}, {1.3f, 2.4f}, {0, 0}, 1.05f, kGold);
}

void Sarcophagus(const Model& m, float length) {
    m.Block({}, {1.3f, 0.25f, length}, kOnyx);
    m.Taper({0, 0.25f, 0}, {0.9f, 0.9f}, {1.22f, 1.0f}, 1.35f, kGold);
    for (const float y : {0.55f, 0.95f}) {
        // The band's width grows with its height at nearly the rate of the body, 0.32 over 1.35 or
        // about 0.237, so it stands out by about 0.04 on either side at both heights.
        m.Block({0, y, 0}, {0.92f + y * 0.24f, 0.16f, 1.02f}, kTeal);
    }
    // The arm runs past the middle to x = -0.25, so that its mirror image crosses it on the chest.
    m.MirrorX().Beam({0.5f, 1.15f, -0.5f}, {-0.25f, 1.5f, -0.54f}, 0.14f, kCarnelian);
    PharaohHead(m.At(0, 1.6f, -0.15f));
}

void Jackal(const Model& m, float length) {
    m.Block({}, {1.2f, 0.75f, length - 0.15f}, kCarnelian);
    Cornice(m.At(0, 0.72f, 0), {1.1f, length - 0.25f}, kLapis);
    WingedSun(m.At(0, 0.42f, -length / 2 + 0.05f));
    m.Block({0, 1.05f, 0.15f}, {0.9f, 0.65f, 1.8f}, kOnyx, 0.18f);
    m.Taper({0, 1.05f, -0.6f}, {1.0f, 0.8f}, {0.55f, 0.5f}, 0.75f, kGold);
    m.Block({0, 1.78f, -0.6f}, {0.72f, 0.58f, 0.66f}, kOnyx, 0.12f);
    m.Horn({0, 1.98f, -0.85f}, {0, 1.9f, -1.3f}, 0.21f, 0.1f, kOnyx, 4);
    m.MirrorX().Taper({0.24f, 2.3f, -0.55f}, {0.28f, 0.2f}, {0, 0}, 0.62f, kOnyx);
    // The head's front is at -0.93, so the eyes lie 0.01 ahead of it.
    m.MirrorX().Panel({0.19f, 2.15f, -0.94f}, {0.15f, 0.09f}, Glow(kGold));
}

void FalseDoor(const Model& m, float length) {
    m.Taper({}, {1.3f, length}, {1.14f, 0.34f}, 2.45f, kTeal);
    // Takes the width and depth of the wall's top, 1.14 by 0.34, and has to change along with
    // them.
    Cornice(m.At(0, 2.45f, 0), {1.14f, 0.34f}, kCarnelian);
    m.Block({0, 0, -0.2f}, {0.6f, 1.3f, 0.14f}, kLapis);
    Eye(m.At(0, 1.9f, -0.22f));
}

void DesertCar(const Model& m, float length) {
    Car(m, length, kCarnelian, kWhite);
}

void Taxi(const Model& m, float length) {
    Car(m, length, kOnyx, kWhite);
    m.Taper({0, 0.77f, 0.15f}, {0.36f, 0.3f}, {0, 0}, 0.16f, kGold);
}

// Garden gnomes, as a pharaoh would have them.
void Figurines(const Model& m, float) {
    const Model figure = m.MirrorX().At(0.33f, 0, 0);
    figure.Taper({}, {0.58f, 0.6f}, {0.42f, 0.4f}, 0.24f, kCarnelian);
    // At this scale the head is about 0.55 high. It starts 0.04 below the top of the pedestal,
    // which hides the foot of the headcloth.
    PharaohHead(figure.At(0, 0.2f, 0).Scaled(0.46f));
}

void Hydrants(const Model& m, float) {
    Hydrant(m.MirrorX().At(0.36f, 0, 0), kLapis, kGold);
}

void Barrier(const Model& m, float) {
    LowBarrier(m, kCarnelian, kWhite);
}

void ScrollChest(const Model& m, float length) {
    m.Block({}, {1.2f, 0.45f, length}, kLapis);
    m.At(0, 0.45f, 0)
        .Yaw(90)
        .Prism({{-0.52f, 0}, {-0.35f, 0.2f}, {0, 0.28f}, {0.35f, 0.2f}, {0.52f, 0}}, 1.28f, kCarnelian);
    WingedSun(m.At(0, 0.24f, -length / 2 - 0.02f).Scaled(0.85f));
}

void Coffer(const Model& m, float length) {
    Bin(m, length, kViolet, kGold);
}

void Scarab(const Model& m, float length) {
    // The mirrored domes overlap in the middle, and the groove between them reads as the split of
    // the wing cases.
    m.MirrorX().Smooth().Dome({0.2f, 0.08f, 0.15f}, {0.42f, 0.62f, length * 0.42f}, kTeal, 8);
    m.Smooth().Dome({0, 0.06f, -0.45f}, {0.34f, 0.4f, 0.3f}, kLapis, 8);
    m.MirrorX().Horn({0.15f, 0.2f, -0.65f}, {0.3f, 0.6f, -0.8f}, 0.08f, 0, kGold, 4);
    for (const Model& leg : m.MirrorX().Row(3, {0, 0, 0.42f})) {
        leg.Beam({0.45f, 0.22f, 0}, {0.68f, 0, -0.1f}, 0.08f, kGold);
    }
}

void FireBasin(const Model& m, float) {
    m.Lathe({{0.45f, 0}, {0.32f, 0.14f}, {0.62f, 0.42f}}, kLapis, 8);
    m.Lathe({{0.62f, 0.42f}, {0.66f, 0.52f}, {0, 0.48f}}, kGold, 8);
    // Widened to fill the bowl and flattened to about half, which keeps the fire low.
    Flame(m.At(0, 0.45f, 0).Scaled({2.0f, 0.55f, 2.0f}));
}

void Pylon(const Model& m, float) {
    const Model board = BoardArch(m, LotusColumn, kCarnelian, kGold);
    WingedSun(board.At(0, 0.4f, -0.03f).Scaled(0.85f));
    DownArrow(board.At(0, -0.3f, 0).Scaled(1.2f));
    // Placed from the road's pen and not from the board's, because kArchTop is measured from the
    // ground.
    Cornice(m.At(0, kArchTop + 0.05f, 0), {1.3f, 0.3f}, kLapis);
}

void HangingRug(const Model& m, float) {
    const Model board = BoardArch(m, Needle, kViolet, kTeal);
    Eye(board.At(0, 0.38f, -0.02f).Scaled(0.85f));
    DownArrow(board.At(0, -0.35f, 0).Scaled(1.2f));
}

// A bench up on tall legs, under an awning.
void Throne(const Model& m, float length) {
    // The columns end at kArchBottom + 0.06, just inside the seat, whose underside is at
    // kArchBottom + 0.05.
    LotusColumn(m.MirrorX().MirrorZ().At(kPostX, 0, length / 2 - 0.1f), kArchBottom);
    m.Block({0, kArchBottom + 0.05f, 0}, {1.44f, 0.22f, length}, kCarnelian, 0.05f);
    m.Block({0, kArchBottom + 0.2f, 0.2f}, {1.3f, 1.6f, 0.16f}, kLapis);
    DownArrow(m.At(0, 1.7f, 0.1f).Scaled(1.3f));
    Canopy(m.At(0, 2.75f, 0.3f), 1.44f, 0.6f, kCarnelian, kWhite);
}

void ColumnBar(const Model& m, float) {
    SignedBar(m, LotusColumn, kCarnelian, kWhite);
}

void NeedleBar(const Model& m, float) {
    SignedBar(m, Needle, kLapis, kWhite);
}

void TorchBar(const Model& m, float) {
    SignedBar(m, LotusColumn, kViolet, kWhite);
    // SignedBar draws the posts, and the flames go on top of them by using the same kPostX.
    Flame(m.MirrorX().At(kPostX, 1.05f, 0).Scaled(0.45f));
}

void Shelter(const Model& m, float length) {
    m.Block({0, 0, 0.15f}, {2.6f, 2.4f, length - 0.4f}, kTeal);
    // Scaled in x and z alone, which thickens the columns and leaves their height at 2.35, so
    // their tops just reach the cornice at 2.4.
    LotusColumn(m.MirrorX().At(1.25f, 0, -length / 2 + 0.15f).Scaled({1.6f, 1, 1.6f}), 2.35f);
    m.Block({0, 0, -length / 2 + 0.2f}, {2.1f, 0.5f, 0.4f}, kCarnelian, 0.05f);
    Eye(m.At(0, 1.5f, -length / 2 + 0.32f).Scaled(1.6f));
    Cornice(m.At(0, 2.4f, 0), {2.7f, length - 0.1f}, kLapis);
}

void BazaarStall(const Model& m, float length) {
    m.Block({0, 0, 0.3f}, {2.7f, 2.7f, length - 0.6f}, kViolet);
    // The counter takes the front 0.6 of the length and the body the rest. Their depths must add
    // up to the length, or a gap or an overlap appears.
    m.Block({0, 0, -length / 2 + 0.3f}, {2.7f, 0.8f, 0.6f}, kCedar);
    Canopy(m.At(0, 2.8f, -length / 2 + 0.7f), 2.9f, 0.9f, kCarnelian, kWhite);
    Needle(m.MirrorX().At(1.32f, 0, -length / 2), 2.2f);
    // One colour for each of the four heaps. A longer row needs more entries, as the index runs on
    // unchecked.
    const Paint spices[] = {kGold, kCarnelian, kTeal, kGold};
    int index = 0;
    for (const Model& heap : m.At(0, 0.8f, -length / 2 + 0.3f).Row(4, {0.6f, 0, 0})) {
        heap.Cone({}, 0.28f, 0.55f, spices[index++], 7);
    }
}

void Tomb(const Model& m, float length) {
    m.Taper({}, {2.8f, length}, {2.5f, length - 0.3f}, 2.0f, kCarnelian);
    Cornice(m.At(0, 2, 0), {2.5f, length - 0.3f}, kLapis);
    // Starts at 2.34, the top of the cornice: 2 plus its height of 0.34.
    m.Taper({0, 2.34f, 0}, {2.2f, length - 0.6f}, {0, 0}, 0.9f, kGold);
    m.Block({0, 0, -length / 2 + 0.1f}, {1.0f, 1.3f, 0.24f}, kOnyx);
    WingedSun(m.At(0, 1.62f, -length / 2 + 0.06f).Scaled(1.5f));
}

// A temple block on a sledge.
void SledgeCar(const Model& m, bool leading) {
    const float length = kCarLength - 0.12f;
    // The runners have the full length of a car and the block is 0.12 shorter, so cars set
    // kCarLength apart have unbroken runners and a gap between the blocks.
    m.MirrorX().Block({0.5f, 0, 0}, {0.3f, 0.25f, kCarLength}, kCedar);
    m.Block({0, 0.25f, 0}, {1.28f, 2.05f, length}, kLapis, 0.06f);
    for (const float y : {0.5f, 2.0f}) {
        m.Box({0, y, 0}, {1.32f, 0.18f, length + 0.03f}, kGold);
    }
    for (const Model& cartouche : m.MirrorX().At(0.65f, 1.25f, 0).Row(3, {0, 0, 1.2f})) {
        cartouche.Yaw(-90).Panel({}, {0.6f, 0.95f}, kTeal);
        // The shift comes before the yaw, while x still points out of the side, and lifts the gold
        // 0.01 off the teal. The roll comes last and stands the square on its corner within its
        // own plane.
        cartouche.At(0.01f, 0, 0).Yaw(-90).Roll(45).Panel({}, {0.3f, 0.3f}, kGold);
    }
    // Just the first car has its front in view, so the others go without the eye.
    if (leading) {
        Eye(m.At(0, 1.35f, -length / 2 - 0.02f).Scaled(1.1f));
    }
}

}  // namespace

const ObstacleStyle& EgyptObstacles() {
    // Static, so the reference outlives the call. The designated initialisers have to keep the
    // order in which ObstacleStyle declares its members, and the list sizes match those of the
    // city set.
    static constexpr ObstacleStyle kStyle{
        .walls = {NileBus, Excavation, RoundSign, StopObelisk, SphinxTrailer, RugTruck, ShrineTruck, CapstoneTruck,
                  Sarcophagus, Jackal, FalseDoor},
        .hurdles = {DesertCar, Taxi, Figurines, Hydrants, Barrier, ScrollChest, Coffer, Scarab, FireBasin},
        .arches = {Pylon, HangingRug, Throne},
        .bars = {ColumnBar, NeedleBar, TorchBar},
        .twoLaneWalls = {Shelter, BazaarStall, Tomb},
        .car = SledgeCar,
        .post = LotusColumn,
        .emblem = Eye,
        .frame = kLapis,
        .trim = kGold,
        .deck = 0xb5602e,
        .rail = kTeal,
        .masonry = 0xe0aa5c,
    };
    return kStyle;
}

}  // namespace tandril::content
