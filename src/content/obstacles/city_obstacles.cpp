/*
 * Builds the city set of obstacles from simple solids and flat panels, and hands them over as one
 * table of function pointers. The drawing functions take a pen, most of them with a length, and
 * draw about the pen's origin with the front towards -z. Larger pieces come from passing moved,
 * scaled or mirrored pens to smaller ones, and a trailer or truck gives back the pen for its load.
 * Nothing here keeps changing state, so the pieces can be drawn in any order. The unnamed
 * namespace lets names such as Taxi and Barrier exist in the Egyptian set too.
 */
#include "content/obstacles/obstacle_style.h"
#include "content/obstacles/parts.h"

namespace tandril::content {
namespace {

using namespace parts;

constexpr Paint kRed = 0xee2d30;
constexpr Paint kYellow = 0xffcb14;
constexpr Paint kBlue = 0x1c78f0;
constexpr Paint kGreen = 0x1fc25a;
constexpr Paint kOrange = 0xff7714;
constexpr Paint kPink = 0xff4f9e;

// Takes a height where the obstacles take a length, because it is handed to BoardArch and
// SignedBar as their post. The yellow sleeve narrows to 0.06, inside the 0.065 shaft, so its upper
// rim is hidden.
void SteelPost(const Model& m, float height) {
    m.Lathe({{0.065f, 0}, {0.065f, height}, {0, height + 0.05f}}, kSteel, 6);
    m.Lathe({{0.14f, 0}, {0.1f, 0.3f}, {0.06f, 0.32f}}, kYellow, 6);
}

void Bollard(const Model& m, float height) {
    m.Lathe({{0.16f, 0}, {0.09f, 0.1f}, {0.08f, height}, {0, height + 0.06f}}, kOrange, 6);
    // The band sits at fractions of the height, so it keeps its proportions on a post of another
    // height.
    m.Lathe({{0.1f, height * 0.3f}, {0.1f, height * 0.48f}}, kWhite, 6);
}

void HazardSign(const Model& m) {
    m.Prism({{-0.55f, -0.42f}, {0, 0.54f}, {0.55f, -0.42f}}, 0.05f, kRed);
    // The yellow face and the dark strokes lie at -0.035 and -0.045. Two layers in one plane would
    // flicker.
    m.At(0, 0, -0.035f).Face({{-0.37f, -0.32f, 0}, {0, 0.33f, 0}, {0.37f, -0.32f, 0}}, kYellow);
    m.Panel({0, 0.0f, -0.045f}, {0.09f, 0.28f}, kDark);
    m.Panel({0, -0.23f, -0.045f}, {0.09f, 0.09f}, kDark);
}

void NoEntry(const Model& m) {
    m.Rod({0, 0, 0}, {0, 0, 0.06f}, 0.6f, kWhite, 12);
    Roundel(m, 0.53f, kRed, 12);
    m.Panel({0, 0, -0.05f}, {0.74f, 0.2f}, kWhite);
}

void TrafficCone(const Model& m) {
    m.Block({}, {0.44f, 0.06f, 0.44f}, kOrange);
    m.Lathe({{0.19f, 0.06f}, {0.04f, 0.72f}, {0, 0.72f}}, kOrange, 7);
    // The band follows the cone's slope about 0.01 outside it: at 0.3 the cone's radius is 0.135
    // and the band's 0.145. Both have seven sides, so that their facets line up and no edge of the
    // cone pokes through.
    m.Lathe({{0.145f, 0.3f}, {0.105f, 0.48f}}, kWhite, 7);
}

void Hoarding(const Model& m, float height, float length) {
    m.Block({}, {1.26f, height, length - 0.1f}, kOrange);
    // The number of bands follows from the height: at 1.15 they lie at 0.3 and 0.95, and the next,
    // at 1.6, is past the top.
    for (float y = 0.3f; y < height; y += 0.65f) {
        Stripes(m.At(0, y, -length / 2 + 0.06f), {1.3f, 0.32f}, kRed, kWhite);
    }
}

void Bus(const Model& m, float length) {
    Coach(m, length, 2.65f, kRed, kWhite);
    m.Panel({0, 2.42f, -length / 2 - 0.01f}, {0.8f, 0.16f}, Glow(kYellow));
    m.Block({0, 2.63f, 0}, {0.95f, 0.16f, length - 1.2f}, kWhite, 0.05f);
}

void IceCreamVan(const Model& m, float length) {
    Coach(m, length, 2.1f, kPink, kWhite);
    m.Horn({0, 2.5f, -0.5f}, {0, 2.0f, -0.5f}, 0.28f, 0.12f, kYellow, 7);
    m.Smooth().Sphere({0, 2.62f, -0.5f}, 0.32f, kWhite, 8);
}

void TrafficSign(const Model& m, float length) {
    Hoarding(m, 1.6f, length);
    // With its radius of 0.6 the disc reaches down to 1.58, just into the 1.6 high hoarding, so it
    // does not float.
    NoEntry(m.At(0, 2.18f, -0.05f));
}

void TrafficLight(const Model& m, float length) {
    Hoarding(m, 1.15f, length);
    m.Block({0, 1.15f, 0}, {1.0f, 1.75f, 0.5f}, kYellow, 0.08f);
    m.Panel({0, 2.02f, -0.26f}, {0.66f, 1.55f}, kDark);
    // Ordered from the bottom up, since the loop raises each light by 0.5: green at 1.52, amber at
    // 2.02, red at 2.52.
    const Paint lights[] = {Glow(0x1f8f46, 0.4f), Glow(0xb9811a, 0.4f), Glow(0xff3b30)};
    for (int light = 0; light < 3; ++light) {
        Roundel(m.At(0, 1.52f + 0.5f * light, -0.26f), 0.22f, lights[light], 8);
    }
}

void Container(const Model& m, float length, Paint paint) {
    m.Block({}, {1.26f, 2.05f, length}, paint, 0.04f);
    // The cast rounds down, so the ribs do not outrun the box: a length of 2.5 gives 3.57 and so
    // three ribs. A length under 0.7 gives none.
    for (const Model& rib : m.Row(static_cast<int>(length / 0.7f), {0, 0, 0.7f})) {
        // Ribs are 0.06 wider than the box and end at 2.08, above its top at 2.05, so they show on
        // the sides and the roof.
        rib.Block({0, 0.1f, 0}, {1.32f, 1.98f, 0.14f}, Shade(paint, 0.8f));
    }
    m.MirrorX().Panel({0.12f, 1.02f, -length / 2 - 0.01f}, {0.06f, 1.8f}, kWhite);
}

void ContainerTrailer(const Model& m, float length) {
    Container(Trailer(m, length, kDark), length - 0.1f, kBlue);
}

// The length is left unnamed because the load has a fixed size. The parameter must stay, for the
// table of walls holds functions of one signature.
void BoxTruck(const Model& m, float) {
    Container(Truck(m, kYellow, kDark), 2.5f, kRed);
}

void Tanker(const Model& m, float) {
    const Model bed = Truck(m, kGreen, kDark);
    // The pitch lays the barrel along z, from 1.25 forward to -1.25. The scale comes before it and
    // so still acts on the bed's upright axis: the radius of 0.65 becomes 1.07 in height, which
    // puts the underside at about -0.02, on the bed. After the pitch, the same scale would stretch
    // the barrel's length.
    Barrel(bed.At(0, 1.05f, 1.25f).Scaled({1, 1.65f, 1}).Pitch(-90), 0.65f, 2.5f, kWhite, kGreen);
    bed.Cylinder({0, 2, 0}, 0.22f, 0.2f, kRed, 6);
}

void Caravan(const Model& m, float length) {
    const Model bed = Trailer(m, length, kDark);
    // The profile is fixed at 4 long, while the white band below follows the length, so the two
    // agree at a length of 4.
    bed.SidePrism({{-2, 0}, {-2, 1.4f}, {-1.5f, 2.05f}, {1.5f, 2.05f}, {2, 1.4f}, {2, 0}}, 1.3f, 0x14c8c8, 0.08f);
    bed.Box({0, 0.45f, 0}, {1.33f, 0.25f, length + 0.03f}, kWhite);
    bed.Box({0, 1.02f, -2}, {1.05f, 0.65f, 0.06f}, kDark);
    bed.Panel({0, 1.02f, -2.04f}, {0.92f, 0.52f}, kGlass);
    for (const Model& window : bed.MirrorX().At(0.66f, 1.2f, 0).Row(2, {0, 0, 1.6f})) {
        // A panel faces -z, and the yaw turns it to face out of the side. The pen's x of 0.66 is
        // just outside the body, which ends at 0.65.
        window.Yaw(-90).Panel({}, {1.0f, 0.6f}, kGlass);
    }
}

// The arrow points along the pen's x.
void Diversion(const Model& m, float length, Paint paint) {
    const Model bed = Trailer(m, length, kOrange);
    bed.Block({}, {1.15f, 0.75f, length - 0.2f}, paint, 0.06f);
    const Model board = bed.At(0, 1.4f, -length / 2 + 0.3f);
    board.Box({}, {1.3f, 1.35f, 0.2f}, paint, 0.04f);
    board.Panel({0, 0, -0.11f}, {1.1f, 1.15f}, kDark);
    for (const Model& arrow : board.At(0, 0, -0.12f).Row(2, {0.42f, 0, 0})) {
        // The roll turns an upward arrow to point along +x, which is the right-hand side.
        UpArrow(arrow.Roll(-90).Scaled(1.05f), kYellow);
    }
}

void KeepLeft(const Model& m, float length) {
    // The negative x scale mirrors the whole trailer, and so turns the arrows of Diversion to the
    // left.
    Diversion(m.Scaled({-1, 1, 1}), length, kYellow);
}

void KeepRight(const Model& m, float length) {
    Diversion(m, length, kOrange);
}

void Billboard(const Model& m, float length) {
    m.Block({}, {1.3f, 0.3f, length}, kDark, 0.04f);
    m.Block({0, 0.3f, 0}, {1.3f, 2.5f, 0.3f}, kWhite, 0.05f);
    m.Panel({0, 1.55f, -0.16f}, {1.1f, 2.25f}, Glow(0x8a35e8, 0.4f));
    Star(m.At(0, 1.95f, -0.17f), 5, 0.48f, 0.22f, Glow(kYellow, 0.6f));
    // The height also sets the width, so the upper line is the longer: 0.6 wide at 0.8 and 0.825
    // wide at 1.1.
    for (const float y : {0.8f, 1.1f}) {
        m.Panel({0, y, -0.17f}, {y * 0.75f, 0.14f}, kWhite);
    }
}

void Coupe(const Model& m, float length) {
    Car(m, length, kBlue, kWhite);
}

void Taxi(const Model& m, float length) {
    Car(m, length, kYellow, kYellow);
    m.Block({0, 0.77f, 0.1f}, {0.4f, 0.12f, 0.16f}, Glow(kWhite, 0.6f));
}

void Hydrants(const Model& m, float) {
    Hydrant(m.MirrorX().At(0.36f, 0, 0), kRed, kWhite);
}

void Barrier(const Model& m, float) {
    LowBarrier(m, kOrange, kWhite);
}

void Skip(const Model& m, float length) {
    Bin(m, length, kGreen, kYellow);
}

void Trolley(const Model& m, float length) {
    Tyres(m, length - 0.35f, 0.09f, 1.05f);
    m.Taper({0, 0.18f, 0}, {1.0f, length - 0.15f}, {1.22f, length}, 0.4f, kRed);
    // The basket flares towards its rim, where its front reaches -length / 2. The upright wires
    // stand just ahead of that, so they clear the whole leaning face.
    for (const Model& wire : m.At(0, 0.38f, -length / 2 - 0.005f).Row(4, {0.25f, 0, 0})) {
        wire.Panel({}, {0.05f, 0.34f}, kWhite);
    }
    m.Block({-0.28f, 0.5f, 0}, {0.4f, 0.26f, 0.5f}, kYellow);
    m.Rock({0.25f, 0.6f, 0}, Vec3(0.22f), kGreen);
    m.Rod({-0.62f, 0.72f, length / 2}, {0.62f, 0.72f, length / 2}, 0.05f, kSteel);
}

void Cones(const Model& m, float) {
    for (const Model& cone : m.Row(3, {0.45f, 0, 0})) {
        TrafficCone(cone);
    }
}

void Pipes(const Model& m, float length) {
    // Here x is the height of a pipe and y its place across the road. Pipes of radius 0.21 touch
    // at a spacing of 0.42. The upper two lie over the gaps at 0.34, a little below the 0.364 at
    // which they would just touch, so they look bedded in.
    for (const Vec2& end : {Vec2(0, -0.42f), Vec2(0, 0), Vec2(0, 0.42f), Vec2(0.34f, -0.21f), Vec2(0.34f, 0.21f)}) {
        Trunk(m.At(end.y, end.x, 0), 0.21f, length, kYellow, kDark);
    }
}

void Planter(const Model& m, float length) {
    m.Taper({}, {1.1f, length - 0.2f}, {1.3f, length}, 0.42f, kPink);
    m.Block({0, 0.38f, 0}, {1.15f, 0.32f, length - 0.15f}, kGreen, 0.12f);
    // The blooms lie 0.015 ahead of the hedge, whose front is at -length / 2 + 0.075.
    for (const Model& bloom : m.At(0, 0.58f, -length / 2 + 0.06f).Row(3, {0.35f, 0, 0})) {
        Star(bloom, 5, 0.12f, 0.07f, kWhite);
    }
}

void Gantry(const Model& m, float) {
    // BoardArch draws the posts through the function it is given and returns a pen on the board,
    // so what follows is placed from the board and not from the road.
    const Model board = BoardArch(m, SteelPost, kBlue, kWhite);
    DownArrow(board.At(0, -0.28f, 0).Scaled(1.2f));
    DownArrow(board.At(0, 0.3f, 0).Scaled(1.2f));
}

void HeightLimit(const Model& m, float) {
    const Model board = BoardArch(m, Bollard, kRed, kYellow);
    HazardSign(board.At(0, 0.38f, -0.02f).Scaled(0.7f));
    DownArrow(board.At(0, -0.22f, 0).Scaled(1.1f));
    Stripes(m.At(0, kArchBottom + 0.1f, -0.05f), {1.3f, 0.22f}, kYellow, kDark);
}

// A bench that the painters have put up on trestles.
void RaisedBench(const Model& m, float length) {
    // Two mirrors make four posts out of one call. Their tops end inside the seat, which starts at
    // kArchBottom + 0.05.
    SteelPost(m.MirrorX().MirrorZ().At(kPostX, 0, length / 2 - 0.08f), kArchBottom + 0.1f);
    m.Block({0, kArchBottom + 0.05f, 0}, {1.42f, 0.16f, length}, kGreen, 0.04f);
    m.MirrorX().Block({0.6f, 1, 0.34f}, {0.1f, 1.65f, 0.1f}, kDark);
    // Slats 0.34 high at a spacing of 0.4 leave gaps of 0.06. Their front is at 0.22, so the arrow
    // at 0.2 lies just before them.
    for (const Model& slat : m.At(0, 1.9f, 0.26f).Row(4, {0, 0.4f, 0})) {
        slat.Box({}, {1.4f, 0.34f, 0.08f}, kGreen);
    }
    DownArrow(m.At(0, 1.8f, 0.2f).Scaled(1.3f));
}

void Boom(const Model& m, float) {
    SignedBar(m, SteelPost, kRed, kWhite);
}

void Cordon(const Model& m, float) {
    SignedBar(m, Bollard, kBlue, kWhite);
}

void WorksBar(const Model& m, float) {
    SignedBar(m, Bollard, kYellow, kDark);
    m.MirrorX().Smooth().Sphere({kPostX, 1.12f, 0}, 0.12f, Glow(0xffb020), 6);
}

void BusStop(const Model& m, float length) {
    m.Block({0, 0.15f, 0}, {2.6f, 2.3f, length - 0.2f}, kGlass);
    // The outer faces of the posts are at 1.4, half the 2.8 width of a two-lane wall's collider.
    m.MirrorX().MirrorZ().Block({1.32f, 0, length / 2 - 0.08f}, {0.16f, 2.45f, 0.16f}, kRed);
    m.Block({}, {2.66f, 0.7f, length - 0.12f}, kRed);
    m.Block({0, 2.42f, 0}, {2.9f, 0.3f, length + 0.15f}, kRed, 0.1f);
    const Model poster = m.At(0.62f, 1.55f, -length / 2 + 0.08f);
    poster.Panel({}, {1.0f, 1.4f}, Glow(kBlue, 0.4f));
    Star(poster.At(0, 0, -0.02f), 5, 0.4f, 0.18f, kYellow);
    m.Block({0, 0.7f, -length / 2 + 0.08f}, {0.1f, 1.75f, 0.08f}, kRed);
}

void Kiosk(const Model& m, float length) {
    m.Block({0, 0, 0.1f}, {2.7f, 2.75f, length - 0.2f}, kGreen, 0.08f);
    // The body is set back by 0.1 and shortened by 0.2, so its front is at -length / 2 + 0.2. This
    // pen lies 0.01 ahead of it.
    const Model front = m.At(0, 0, -length / 2 + 0.19f);
    front.Panel({0, 1.5f, 0}, {2.2f, 1.1f}, kDark);
    front.Box({0, 0.92f, -0.05f}, {2.4f, 0.1f, 0.3f}, kWhite);
    // Needs one entry for each paper in the row below, since the index is not checked against the
    // end.
    const Paint covers[] = {kPink, kYellow, kBlue, kWhite, kOrange};
    int index = 0;
    for (const Model& paper : front.At(0, 1.25f, -0.02f).Row(5, {0.42f, 0, 0})) {
        paper.Panel({}, {0.32f, 0.48f}, covers[index++]);
    }
    Canopy(front.At(0, 2.55f, 0), 2.8f, 0.55f, kRed, kWhite);
}

void SiteCabin(const Model& m, float length) {
    m.Block({}, {2.75f, 2.6f, length}, kYellow, 0.06f);
    m.Block({0, 2.58f, 0}, {2.85f, 0.16f, length + 0.1f}, kBlue);
    const Model front = m.At(0, 0, -length / 2 - 0.01f);
    Stripes(front.At(0, 0.3f, 0), {2.7f, 0.45f}, kYellow, kDark);
    front.Panel({-0.62f, 1.65f, 0}, {1.05f, 0.95f}, kBlue);
    front.Panel({-0.62f, 1.65f, -0.01f}, {0.88f, 0.78f}, kGlass);
    HazardSign(front.At(0.65f, 1.6f, -0.02f));
}

void BendyBus(const Model& m, bool leading) {
    Coach(m, kCarLength - 0.2f, 2.3f, kBlue, kYellow, leading);
    // Coaches are 0.2 shorter than a car, so cars set kCarLength apart leave a gap of 0.2. The
    // dark joint is 0.4 deep and centred on the seam, so it reaches 0.1 into both. The leading car
    // has nothing ahead to join.
    if (!leading) {
        m.Block({0, 0.4f, -kCarLength / 2}, {1.15f, 1.85f, 0.4f}, kDark);
    }
}

}  // namespace

const ObstacleStyle& CityObstacles() {
    // Built at compile time and static, so the returned reference stays valid for the whole run.
    // The lists hold as many entries as footprints.cpp has AVOID, JUMP, SLIDE, JUMPSLIDE and
    // ONELANE kinds: 11, 9, 3, 3 and 3.
    static constexpr ObstacleStyle kStyle{
        .walls = {Bus, IceCreamVan, TrafficSign, TrafficLight, ContainerTrailer, BoxTruck, Tanker, Caravan, KeepLeft,
                  KeepRight, Billboard},
        .hurdles = {Coupe, Taxi, Hydrants, Barrier, Skip, Trolley, Cones, Pipes, Planter},
        .arches = {Gantry, HeightLimit, RaisedBench},
        .bars = {Boom, Cordon, WorksBar},
        .twoLaneWalls = {BusStop, Kiosk, SiteCabin},
        .car = BendyBus,
        .post = SteelPost,
        .emblem = HazardSign,
        .frame = kOrange,
        .trim = kYellow,
        .deck = 0xcdd6e2,
        .rail = 0x2ee0ff,
        .masonry = 0xcf5a3e,
    };
    return kStyle;
}

}  // namespace tandril::content
