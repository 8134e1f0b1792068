/*
 * Draws the lacquer, lantern and tiled-roof obstacles of one world and publishes them as a single
 * ObstacleStyle table. Posts, coin, roof, lantern, urn, drum and dragon head come first as
 * reusable pieces, and the obstacles place them on vehicles, arches, bars and stalls from parts or
 * on plain blocks. A caller positions a piece by the Model it hands over, so the origin of a piece
 * matters: a roof sits on its origin, while a lantern is centred on it. Fronts face negative z,
 * and flat details are set slightly ahead of the surface behind them. The functions hold no state
 * and are reached through ChinaObstacles.
 */
#include "content/obstacles/obstacle_style.h"
#include "content/obstacles/parts.h"

namespace tandril::content {
namespace {

using namespace parts;

constexpr Paint kRed = 0xee2f24;
constexpr Paint kGold = 0xffc42e;
constexpr Paint kJade = 0x12b886;
constexpr Paint kBlue = 0x2463e0;
constexpr Paint kPlum = 0x9b34c9;
constexpr Paint kBamboo = 0x86cf34;
constexpr Paint kTimber = 0x8a4524;

void LacquerPost(const Model& m, float height) {
    // The shaft starts at 0.18, inside the foot that ends at 0.2, so no gap shows. The cap rises
    // to a point 0.14 above height.
    m.Lathe({{0.08f, 0.18f}, {0.08f, height}}, kRed, 6);
    m.Lathe({{0.13f, 0}, {0.09f, 0.2f}}, kGold, 6);
    m.Lathe({{0.12f, height}, {0, height + 0.14f}}, kGold, 6);
}

void BambooPost(const Model& m, float height) {
    m.Lathe({{0.07f, 0}, {0.07f, height}, {0, height}}, kBamboo, 5);
    // Knots repeat every 0.7 from 0.35 up. A 2.8 post gets them at 0.35, 1.05, 1.75 and 2.45; a
    // post of 0.35 or less gets none.
    for (float y = 0.35f; y < height; y += 0.7f) {
        m.Lathe({{0.09f, y}, {0.09f, y + 0.06f}}, kGold, 5);
    }
}

void LuckyCoin(const Model& m) {
    Roundel(m, 0.46f, kGold, 12);
    // Turned by 45 degrees, the square reaches 0.33 from the centre and stays within the 0.46
    // coin. The gold square lies another 0.01 forward so that it covers the red one.
    m.At(0, 0, -0.05f).Roll(45).Panel({}, {0.46f, 0.46f}, kRed);
    m.Panel({0, 0, -0.06f}, {0.18f, 0.18f}, kGold);
}

// Hipped, with corners that turn up.
void Roof(const Model& m, Vec2 size, Paint tiles, float height = 0.45f) {
    // Both axes lose the same amount, based on the shorter side. A 1.55 by 0.7 roof has a waist of
    // 1.2 by 0.35 and a ridge of 0.85 by 0.08; a square one ends in a 0.08 square, close to a
    // point.
    const Vec2 waist = size - 0.5f * std::min(size.x, size.y);
    const Vec2 ridge = glm::max(size - std::min(size.x, size.y), Vec2(0.08f));
    // Each tier narrows by about the same amount, but the lower one has 35% of the height and the
    // upper 65%. The slope is therefore shallow at the eaves and steep above, and the two shares
    // must add up to 1.
    m.Taper({}, size, waist, height * 0.35f, tiles);
    m.Taper({0, height * 0.35f, 0}, waist, ridge, height * 0.65f, tiles);
    m.Block({0, height - 0.03f, 0}, {ridge.x + 0.08f, 0.1f, ridge.y + 0.08f}, kGold);
    const Vec3 corner{size.x / 2, 0, size.y / 2};
    // The horn starts at 85% of the way to the corner, under the tiles, and ends 0.05 outside and
    // 0.2 up. Mirroring across both axes gives the four corners, so roofs reach slightly past
    // size.
    m.MirrorX().MirrorZ().Horn(corner * 0.85f, corner + Vec3(0.05f, 0.2f, 0.05f), 0.08f, 0, kGold, 3);
}

// The origin is the centre of the lantern. The paper reaches 0.82 of the radius up and down and
// the gold core 0.92, so the core shows as a cap at both ends.
void Lantern(const Model& m, float radius, Paint paper) {
    m.Smooth().Ellipsoid({}, Vec3(1, 0.82f, 1) * radius, Glow(paper, 0.55f), 8);
    m.Cylinder({0, -radius * 0.92f, 0}, radius * 0.42f, radius * 1.84f, kGold, 5);
}

void Urn(const Model& m, Paint glaze, Paint band) {
    m.Smooth().Lathe({{0.17f, 0}, {0.3f, 0.25f}, {0.3f, 0.42f}, {0.14f, 0.6f}, {0.2f, 0.7f}, {0, 0.66f}}, glaze, 8);
    // The band's radius is 0.01 larger than the belly's and it stays within the straight part from
    // 0.25 to 0.42; elsewhere it would float off or sink into the glaze.
    m.Smooth().Lathe({{0.31f, 0.27f}, {0.31f, 0.41f}}, band, 8);
}

// Lies with its skin toward the runner.
void Drum(const Model& m, float radius, float length) {
    // A barrel stands upright, so it is tipped forward from the rear end and runs toward negative
    // z. This keeps the drum centred on its origin, with the skin at the front.
    Barrel(m.At(0, 0, length / 2).Pitch(-90), radius, length, kRed, kGold);
    Roundel(m.At(0, 0, -length / 2 + 0.02f), radius * 0.8f, 0xffe9bd, 8);
}

// The origin is the underside of the red jaw, and the snout starts at 0.28, the jaw's height.
// Callers set the origin a little below the top of the neck or body, so the joint is buried.
void DragonHead(const Model& m) {
    m.Block({0, 0.25f, 0.15f}, {1.1f, 0.85f, 0.9f}, kJade, 0.14f);
    m.Block({0, 0.28f, -0.42f}, {0.86f, 0.36f, 0.5f}, kJade, 0.08f);
    m.Block({0, 0, -0.15f}, {0.8f, 0.28f, 0.9f}, kRed);
    const Model side = m.MirrorX();
    Roundel(side.At(0.27f, 0.84f, -0.3f), 0.18f, Glow(kWhite, 0.5f), 8);
    side.Panel({0.25f, 0.82f, -0.35f}, {0.13f, 0.17f}, kDark);
    side.Horn({0.3f, 1.05f, 0.2f}, {0.58f, 1.6f, 0.4f}, 0.13f, 0, kGold, 4);
    side.Horn({0.27f, 0.3f, -0.62f}, {0.27f, 0.05f, -0.64f}, 0.08f, 0, kWhite, 4);
    Star(m.At(0, 0.65f, 0.5f), 9, 0.78f, 0.55f, kGold);
}

void Tram(const Model& m, float length) {
    Coach(m, length, 2.25f, kRed, kGold);
    // The roof starts 0.01 below the coach's 2.25 height, which closes the seam.
    Roof(m.At(0, 2.24f, 0), {1.45f, length + 0.15f}, kJade, 0.55f);
}

void Palanquin(const Model& m, float length) {
    m.Block({0, 0.3f, 0}, {1.2f, 1.8f, 1.6f}, kBlue, 0.05f);
    m.MirrorX().MirrorZ().Block({0.56f, 0, 0.76f}, {0.15f, 2.1f, 0.15f}, kGold);
    // Only the carrying poles follow length; the cabin keeps its depth of 1.6, and the coin is
    // placed at its front, -0.8.
    m.MirrorX().Rod({0.64f, 0.9f, -length / 2}, {0.64f, 0.9f, length / 2}, 0.06f, kRed);
    m.Block({0, 0.08f, 0}, {1.1f, 0.3f, 1.5f}, kRed);
    LuckyCoin(m.At(0, 1.3f, -0.8f).Scaled(0.9f));
    Roof(m.At(0, 2.1f, 0), {1.45f, 2.0f}, kRed, 0.65f);
}

void Gong(const Model& m, float) {
    LacquerPost(m.MirrorX().At(0.6f, 0, 0), 2.35f);
    m.Block({}, {1.2f, 1.0f, 0.4f}, kBlue, 0.05f);
    m.Block({0, 1, 0.1f}, {1.15f, 1.35f, 0.06f}, kPlum);
    m.Panel({0, 0.55f, -0.21f}, {0.85f, 0.14f}, kGold);
    Roundel(m.At(0, 1.65f, 0), 0.52f, kGold, 12);
    // A dome points up, so it is pitched to bulge from the gong toward the front.
    m.Smooth().At(0, 1.65f, -0.04f).Pitch(-90).Dome({}, {0.2f, 0.12f, 0.2f}, 0xff9a1f, 8);
    Roof(m.At(0, 2.35f, 0), {1.45f, 0.7f}, kJade);
}

void LanternTower(const Model& m, float length) {
    m.Taper({}, {1.3f, length}, {1.0f, 0.9f}, 0.5f, kBlue);
    // The lanterns are placed by their centres and overlap. The lower core spans 0.43 to 1.53,
    // starting inside the 0.5 base; the upper spans 1.38 to 2.38 and ends inside the roof at 2.36.
    Lantern(m.At(0, 0.98f, 0), 0.6f, kRed);
    Lantern(m.At(0, 1.88f, 0), 0.54f, 0xff8a1f);
    Roof(m.At(0, 2.36f, 0), {1.3f, length}, kJade);
}

void DragonFloat(const Model& m, float length) {
    const Model bed = Trailer(m, length, kRed);
    bed.Block({0, 0, -1.35f}, {1.0f, 0.6f, 1.0f}, kGold, 0.08f);
    DragonHead(bed.At(0, 0.55f, -1.35f));
    // The body winds from the neck behind the head to a raised tail, thinning from 0.52 to 0.2.
    // Its points are fixed in the bed's frame and do not follow length.
    bed.Smooth().Tube({{0, 1, -1}, {0, 1.5f, -0.1f}, {0, 0.6f, 0.7f}, {0, 1.3f, 1.4f}, {0, 1.9f, 1.9f}}, 0.52f, 0.2f,
                      kJade);
}

void TeaTruck(const Model& m, float) {
    const Model bed = Truck(m, kJade, kTimber);
    Crate(bed, {1.25f, 1.6f, 2.4f}, kRed, kGold);
    Roof(bed.At(0, 1.6f, 0), {1.45f, 2.7f}, kBlue, 0.55f);
}

void BambooTruck(const Model& m, float) {
    const Model bed = Truck(m, kBlue, kTimber);
    bed.Block({}, {1.2f, 1.35f, 2.4f}, kRed);
    // Three poles rest at 1.35, the top of the red block, and two lie at 1.7 above the gaps
    // between them. They are 3.5 long and shifted 0.5 forward, so they reach z -2.25, well past
    // the block's front at -1.2.
    for (const Vec2& end :
         {Vec2(-0.4f, 1.35f), Vec2(0, 1.35f), Vec2(0.4f, 1.35f), Vec2(-0.2f, 1.7f), Vec2(0.2f, 1.7f)}) {
        Trunk(bed.At(end.x, end.y, -0.5f), 0.21f, 3.5f, kBamboo, 0xf5f0b0);
    }
}

void DrumTruck(const Model& m, float) {
    const Model bed = Truck(m, 0xff8a1f, kTimber);
    bed.Taper({}, {1.25f, 2.2f}, {0.9f, 1.6f}, 1.1f, kBlue);
    // The drum's centre is at 1.55 and its radius 0.66, so its underside at 0.89 sinks into the
    // 1.1 high cradle and does not balance on top.
    Drum(bed.At(0, 1.55f, 0), 0.66f, 2.0f);
}

void Pagoda(const Model& m, float length) {
    for (int storey = 0; storey < 3; ++storey) {
        // Storeys are 1.15, 0.98 and 0.81 wide and 0.86 apart. A roof spans 0.66 to 1.06 above its
        // own floor, so the foot of the next storey is hidden in it.
        const float width = 1.15f - 0.17f * storey;
        const Model floor = m.At(0, 0.86f * storey, 0);
        floor.Block({}, {width, 0.7f, width}, kRed);
        floor.Panel({0, 0.36f, -width / 2 - 0.01f}, {width * 0.4f, 0.42f}, kLamp);
        // The roofs are square and take both sides from length, so a longer pagoda also becomes
        // wider.
        Roof(floor.At(0, 0.66f, 0), Vec2(length - 0.12f * storey), kJade, 0.4f);
    }
}

void GuardianDragon(const Model& m, float length) {
    m.Block({}, {1.3f, 0.45f, length}, kRed, 0.06f);
    m.Block({0, 0.45f, 0.2f}, {1.05f, 1.05f, 1.7f}, kJade, 0.2f);
    m.MirrorX().Block({0.36f, 0.45f, -0.8f}, {0.36f, 0.85f, 0.45f}, kGold, 0.08f);
    DragonHead(m.At(0, 1.3f, -0.5f));
}

void FoldingScreen(const Model& m, float) {
    m.Block({}, {1.3f, 0.2f, 0.5f}, kGold);
    m.Block({0, 0.2f, 0}, {1.26f, 2.25f, 0.16f}, kRed);
    // The screen is 0.16 deep with its face at -0.08. The panels at -0.09 and the coin at -0.1
    // stack in front of it.
    m.MirrorX().Panel({0.3f, 1.3f, -0.09f}, {0.46f, 1.95f}, kPlum);
    LuckyCoin(m.At(0, 1.5f, -0.1f));
    Roof(m.At(0, 2.42f, 0), {1.45f, 0.6f}, kBlue, 0.38f);
}

void RedCar(const Model& m, float length) {
    Car(m, length, kRed, kGold);
}

void Taxi(const Model& m, float length) {
    Car(m, length, kJade, kWhite);
    Lantern(m.At(0, 0.82f, 0.15f), 0.11f, kRed);
}

void WaterUrns(const Model& m, float) {
    Urn(m.MirrorX().At(0.33f, 0, 0), kWhite, kBlue);
}

void Barrier(const Model& m, float) {
    LowBarrier(m, kRed, kWhite);
}

void TeaChest(const Model& m, float length) {
    Bin(m, length, kBlue, kGold);
}

void Steamers(const Model& m, float length) {
    m.Block({0, 0.14f, 0}, {1.2f, 0.16f, length}, kRed);
    CartWheels(m, 0.22f, kTimber);
    const Model basket = m.MirrorX().At(0.3f, 0.3f, 0);
    Barrel(basket, 0.29f, 0.28f, 0xf0c068, kTimber);
    // The dome starts 0.02 below the basket's 0.28 height, so it looks set into the rim.
    basket.Smooth().Dome({0, 0.26f, 0}, {0.2f, 0.2f, 0.2f}, kWhite, 8);
}

void Drums(const Model& m, float length) {
    // The centre height equals the radius, so the drums rest on the ground. Change the two
    // together.
    Drum(m.MirrorX().At(0.33f, 0.35f, 0), 0.35f, length);
}

void FireworkCart(const Model& m, float length) {
    m.Block({0, 0.15f, 0}, {1.15f, 0.28f, length}, kPlum, 0.04f);
    CartWheels(m, 0.28f, kGold);
    for (const Model& rocket : m.At(0, 0.57f, 0).Row(3, {0.36f, 0, 0})) {
        rocket.Rod({0, 0, -0.35f}, {0, 0, 0.7f}, 0.15f, kRed);
        // The nose cone starts where the rod ends, at z -0.35, and is wider than the rod, 0.2
        // against 0.15.
        rocket.Horn({0, 0, -0.35f}, {0, 0, -0.8f}, 0.2f, 0, kGold);
    }
}

void Censer(const Model& m, float) {
    m.Lathe({{0.3f, 0.1f}, {0.6f, 0.3f}, {0.56f, 0.55f}}, kJade, 8);
    m.Lathe({{0.56f, 0.55f}, {0.66f, 0.62f}, {0.5f, 0.64f}}, kGold, 8);
    m.Lathe({{0.52f, 0.6f}, {0, 0.74f}}, Glow(0xff7a26), 8);
    // Ring spaces the four legs around the bowl, and the 45 degree turn puts them on the diagonals
    // instead of straight ahead.
    for (const Model& leg : m.Yaw(45).Ring(4)) {
        leg.Horn({0, 0.3f, 0.42f}, {0, 0, 0.54f}, 0.13f, 0.07f, kGold, 4);
    }
}

void Gateway(const Model& m, float) {
    const Model board = BoardArch(m, LacquerPost, kBlue, kGold);
    DownArrow(board.At(0, -0.25f, 0).Scaled(1.2f));
    DownArrow(board.At(0, 0.3f, 0).Scaled(1.2f));
    Roof(m.At(0, kArchTop, 0), {1.55f, 0.7f}, kJade);
}

void Banner(const Model& m, float) {
    BambooPost(m.MirrorX().At(kPostX, 0, 0), 2.8f);
    m.Rod({-0.75f, 2.6f, 0}, {0.75f, 2.6f, 0}, 0.06f, kBamboo);
    // The banner ends in a point exactly at kArchBottom while its corners stay at 1.15. That point
    // is the lowest part between the posts and sets the clearance.
    m.Prism({{-0.57f, 2.6f}, {0.57f, 2.6f}, {0.57f, 1.15f}, {0, kArchBottom}, {-0.57f, 1.15f}}, 0.05f, kPlum);
    LuckyCoin(m.At(0, 2.1f, -0.03f).Scaled(0.75f));
    DownArrow(m.At(0, 1.38f, -0.04f).Scaled(1.15f));
}

void GreatLantern(const Model& m, float length) {
    LacquerPost(m.MirrorX().At(kPostX, 0, 0), kArchTop);
    // The scale makes the lantern taller and flatter. Its depth becomes 0.58 * 0.7 = 0.41, so the
    // arrow at -0.43 clears the paper. Its underside follows from these numbers and not from
    // kArchBottom: 1.7 - 0.92 * 0.58 * 1.5 = 0.90.
    Lantern(m.At(0, 1.7f, 0).Scaled({1, 1.5f, 0.7f}), 0.58f, kRed);
    DownArrow(m.At(0, 1.6f, -0.43f));
    Roof(m.At(0, kArchTop, 0), {1.55f, length + 0.1f}, kBlue);
}

void LacquerBar(const Model& m, float) {
    SignedBar(m, LacquerPost, kBlue, kWhite);
}

void BambooBar(const Model& m, float) {
    SignedBar(m, BambooPost, kPlum, kWhite);
}

void LanternBar(const Model& m, float) {
    SignedBar(m, LacquerPost, kRed, kWhite);
    // SignedBar draws the posts itself, so the lanterns reuse kPostX to line up with them.
    Lantern(m.MirrorX().At(kPostX, 1.1f, 0), 0.16f, 0xff8a1f);
}

void Stall(const Model& m, float length, Paint walls, Paint tiles) {
    // Shifting the walls back by 0.15 and shortening them by 0.3 keeps the rear at length / 2 and
    // moves the front to -length / 2 + 0.3. The space gained holds the counter and posts. TeaHouse
    // hangs its coin and windows at + 0.28, just ahead of this wall.
    m.Block({0, 0, 0.15f}, {2.66f, 2.15f, length - 0.3f}, walls);
    const Model front = m.At(0, 0, -length / 2 + 0.1f);
    LacquerPost(front.MirrorX().At(1.3f, 0, 0), 2.05f);
    front.Block({}, {2.5f, 0.8f, 0.3f}, kRed);
    front.Block({0, 0.8f, 0}, {2.6f, 0.1f, 0.4f}, kGold);
    Roof(m.At(0, 2.12f, 0), {3.0f, length + 0.2f}, tiles, 0.8f);
}

void NoodleStall(const Model& m, float length) {
    Stall(m, length, kTimber, kJade);
    Canopy(m.At(0, 2.1f, -length / 2 + 0.2f), 2.5f, 0.4f, kRed, kWhite);
    // The bowls stand at 0.9, the top of the counter in Stall (0.8 plus the 0.1 board), and use
    // the same z as its front.
    for (const Model& bowl : m.At(0, 0.9f, -length / 2 + 0.1f).Row(3, {0.75f, 0, 0})) {
        Urn(bowl.Scaled(0.65f), kWhite, kBlue);
    }
}

void LanternShop(const Model& m, float length) {
    Stall(m, length, kPlum, kBlue);
    // With a radius of 0.32 and a spacing of 0.8, neighbouring lanterns keep a gap of 0.16.
    for (const Model& hook : m.At(0, 1.55f, -length / 2 + 0.05f).Row(3, {0.8f, 0, 0})) {
        Lantern(hook, 0.32f, 0xff8a1f);
    }
}

void TeaHouse(const Model& m, float length) {
    Stall(m, length, kJade, kRed);
    LuckyCoin(m.At(0, 1.5f, -length / 2 + 0.28f));
    m.MirrorX().Panel({0.88f, 1.5f, -length / 2 + 0.28f}, {0.5f, 0.8f}, kLamp);
}

void TramCar(const Model& m, bool leading) {
    // Coach also receives leading, so the flag affects both the coach and the canopy below, which
    // the other cars do not get.
    Coach(m, kCarLength - 0.12f, 2.3f, kJade, kGold, leading);
    if (leading) {
        Canopy(m.At(0, 2.27f, -kCarLength / 2 + 0.05f), 1.36f, 0.22f, kRed, kGold);
    }
}

}  // namespace

const ObstacleStyle& ChinaObstacles() {
    // Being static, the table outlives the call, and callers may keep the reference. A new
    // obstacle must be listed here to be used, with the signature its group expects: a length for
    // most groups, the leading flag for car.
    static constexpr ObstacleStyle kStyle{
        .walls = {Tram, Palanquin, Gong, LanternTower, DragonFloat, TeaTruck, BambooTruck, DrumTruck, Pagoda,
                  GuardianDragon, FoldingScreen},
        .hurdles = {RedCar, Taxi, WaterUrns, Barrier, TeaChest, Steamers, Drums, FireworkCart, Censer},
        .arches = {Gateway, Banner, GreatLantern},
        .bars = {LacquerBar, BambooBar, LanternBar},
        .twoLaneWalls = {NoodleStall, LanternShop, TeaHouse},
        .car = TramCar,
        .post = LacquerPost,
        .emblem = LuckyCoin,
        .frame = kRed,
        .trim = kGold,
        .deck = 0xb9683a,
        .rail = kJade,
        .masonry = 0xc4553c,
    };
    return kStyle;
}

}  // namespace tandril::content
