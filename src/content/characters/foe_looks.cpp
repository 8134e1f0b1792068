/*
 * Describes how the two ninjas, the big ninja and the rival look. Each function returns a Look by
 * value: paints for the plain parts, plus small drawing functions that are stored here and run
 * later, when they are handed a Model to draw on. Those functions capture nothing and use only
 * their argument and constants. The ninjas share a hood, while the rival has a head of its own;
 * belts, eyes and ribbons come from the shared features.
 */
#include "content/characters/features.h"
#include "content/characters/looks.h"

namespace tandril::content {
namespace {

using namespace features;

constexpr Paint kScarlet = 0xff2e3e;
// Where a headband is knotted, from the hips.
constexpr Vec3 kKnot{0, 0.62f, -0.25f};

// The skull itself is painted as cloth, and a flat ellipsoid of skin pushed out through its front
// makes the opening for the eyes. The band is narrowed in z to follow the oval head.
void Hood(const Model& m, Paint cloth, Paint band) {
    Skull(m, cloth);
    m.Ellipsoid({0, 0.02f, 0.14f}, {0.22f, 0.085f, 0.135f}, 0xffcf9e, 12);
    m.Scaled({1, 1, 0.94f}).Torus({0, 0.125f, 0}, 0.236f, 0.034f, band, 14, 5);
}

// Fits FierceEyes, which takes two paints as well, to the single argument that a Look's drawing
// functions have.
void NinjaEyes(const Model& m) {
    FierceEyes(m, kWhite, kInk);
}

Look SwordNinja() {
    // Static, so that the lambdas below can use it without a capture and it outlives this call.
    static constexpr Paint kCloth = 0x30305a;
    return {
        .name = "Sword ninja",
        .suit = kCloth,
        .sleeves = kCloth,
        .gloves = kScarlet,
        .trousers = kCloth,
        .boots = kInk,
        .head = [](const Model& m) { Hood(m, kCloth, kScarlet); },
        .eyes = NinjaEyes,
        .outfit = [](const Model& m) { Belt(m, kScarlet, kScarlet); },
        .back = [](const Model& m) { RibbonTops(m, kScarlet); },
        .backTip = [](const Model& m) { RibbonEnds(m, kScarlet); },
        .backAnchor = kKnot,
        .held =
            [](const Model& m) {
                // Grip, guard and blade follow one another along z: the guard ends at 0.09,
                // exactly where the blade begins. The grip is centred on the origin.
                m.Rod({0, 0, -0.08f}, {0, 0, 0.08f}, 0.018f, kInk, 5);
                m.Rod({0, 0, 0.075f}, {0, 0, 0.09f}, 0.055f, kGold, 8);
                m.SidePrism({{0.09f, 0.025f}, {0.55f, 0.045f}, {0.48f, -0.01f}, {0.09f, -0.025f}}, 0.03f,
                            Glow(kSteel, 0.5f));
            },
    };
}

// The bulk of 0.92 is written twice, for the body and for the belt, and both must change together
// or the belt will not fit.
Look StarNinja() {
    static constexpr Paint kCloth = 0x8a2bd9, kBand = 0xffd21f;
    return {
        .name = "Star ninja",
        .suit = kCloth,
        .sleeves = kInk,
        .gloves = kCloth,
        .trousers = kCloth,
        .boots = kInk,
        .bulk = 0.92f,
        .head = [](const Model& m) { Hood(m, kCloth, kBand); },
        .eyes = NinjaEyes,
        .crest =
            [](const Model& m) {
                // The three spikes share one base point and fan out from it, because the pen is
                // moved before it is rolled.
                for (const float fan : {-25.0f, 0.0f, 25.0f})
                    m.At(0, 0.2f, -0.03f).Roll(fan).Cone(kZero, 0.055f, 0.22f, kInk, 6);
            },
        .outfit = [](const Model& m) { Belt(m, kBand, kSteel, 0.92f); },
        .back = [](const Model& m) { RibbonTops(m, kBand); },
        .backTip = [](const Model& m) { RibbonEnds(m, kBand); },
        .backAnchor = kKnot,
        .held = [](const Model& m) { Star(m.At(0, -0.08f, 0.06f).Pitch(90), 0.15f, Glow(kSteel, 0.5f)); },
    };
}

}  // namespace

// Any kind other than 0 gives the star ninja.
Look NinjaLook(int kind) {
    return kind == 0 ? SwordNinja() : StarNinja();
}

Look BigNinjaLook() {
    static constexpr Paint kCloth = 0xd41f2c, kArmour = 0x2a2440;
    static constexpr float kBulk = 1.6f;
    return {
        .name = "Big ninja",
        .suit = kCloth,
        .sleeves = 0xffcf9e,
        .gloves = kArmour,
        .trousers = kArmour,
        .boots = kCloth,
        .bulk = kBulk,
        .head =
            [](const Model& m) {
                Hood(m, kCloth, kGold);
                // The helmet starts at 0.145, just above the middle of the hood's band at 0.125,
                // so the gold band shows as its rim.
                m.Dome({0, 0.145f, 0}, {0.25f, 0.15f, 0.235f}, kArmour, 12);
                m.MirrorX().Tube(
                    {{0.03f, 0.17f, 0.24f}, {0.16f, 0.24f, 0.25f}, {0.24f, 0.35f, 0.22f}, {0.22f, 0.47f, 0.2f}}, 0.042f,
                    0.006f, kGold);
            },
        .eyes = [](const Model& m) { FierceEyes(m, 0xffe14d, kInk); },
        .outfit =
            [](const Model& m) {
                Belt(m, kWhite, kGold, kBulk);
                const Model shoulder = m.MirrorX().At(0.27f, 0.24f, 0).Roll(-28);
                shoulder.Dome(kZero, {0.14f, 0.1f, 0.14f}, kArmour, 8);
                // The spike starts at 0.08 on a dome 0.1 high, so its base is sunk in the armour
                // and leaves no gap.
                shoulder.Cone({0, 0.08f, 0}, 0.04f, 0.12f, kGold, 5);
            },
        .held =
            [](const Model& m) {
                m.Horn({0, 0, -0.1f}, {0, 0, 0.5f}, 0.025f, 0.085f, 0x6b4226, 8);
                // Pitching by 90 degrees sets the ring around the club's length. The club is about
                // 0.076 thick in radius here, so studs from 0.06 to 0.13 are rooted in the wood
                // and stick out by about 0.05.
                for (const Model& stud : m.At(0, 0, 0.41f).Pitch(90).Ring(5))
                    stud.Horn({0, 0, 0.06f}, {0, 0, 0.13f}, 0.03f, 0, kSteel, 4);
            },
    };
}

// A masked raccoon with a sack of bombs. It is mostly seen from behind, so the sack and the ringed tail say who it is.
Look RivalLook() {
    static constexpr Paint kFur = 0x9a93ad, kSuit = 0x9be81f, kSack = 0x8a5a2e;
    return {
        .name = "Rival",
        .suit = kSuit,
        .sleeves = kSuit,
        .gloves = kInk,
        .trousers = 0x3b2a6b,
        .boots = kSuit,
        .head =
            [](const Model& m) {
                Skull(m, kFur);
                // Only the part of this flat ellipsoid that stands out of the skull shows, as a
                // mask around the head. Its height of 0.025 is that of the eyes.
                m.Ellipsoid({0, 0.025f, 0}, {0.3f, 0.1f, 0.282f}, kInk, 18);
                Snout(m, kWhite, kInk, 0.11f);
            },
        .eyes = [](const Model& m) { FierceEyes(m, kSuit, kWhite); },
        .crest =
            [](const Model& m) {
                PointedEars(m, kInk, kWhite, 0.2f);
                // All four spikes turn about the middle of the head, 30 degrees apart, which sets
                // them in a row over the skull.
                for (const float tilt : {25.0f, -5.0f, -35.0f, -65.0f})
                    m.Pitch(tilt).Cone({0, 0.22f, 0}, 0.055f, 0.2f, Glow(0xff2ea6, 0.4f), 5);
            },
        .outfit =
            [](const Model& m) {
                Belt(m, kInk, kSteel);
                m.Ellipsoid({0, 0.2f, -0.24f}, {0.19f, 0.15f, 0.14f}, kSack, 8);
                for (const float x : {-0.09f, 0.09f}) {
                    // The sack reaches up to 0.35, so bombs centred at 0.33 sit about half inside
                    // it. Their sparks, at 0.43, are just above the bombs' tops at 0.415.
                    m.Sphere({x, 0.33f, -0.29f}, 0.085f, kInk, 8);
                    m.Sphere({x * 1.3f, 0.43f, -0.31f}, 0.025f, Glow(0xff8a1f), 5);
                }
            },
        .back =
            [](const Model& m) {
                // Rings 0.07 apart with a half height of 0.055 overlap, so the tail has no gaps.
                for (int ring = 0; ring < 3; ++ring)
                    m.Ellipsoid({0, -0.07f * static_cast<float>(ring) - 0.02f, 0}, {0.07f, 0.055f, 0.07f},
                                ring % 2 == 0 ? kFur : kInk, 8);
            },
        .backTip =
            [](const Model& m) {
                // The upper piece ends on a fur ring, so this one starts with ink to keep the
                // stripes alternating across the joint.
                for (int ring = 0; ring < 3; ++ring)
                    m.Ellipsoid({0, -0.07f * static_cast<float>(ring) - 0.02f, 0}, {0.075f, 0.06f, 0.075f},
                                ring % 2 == 0 ? kInk : kFur, 8);
            },
        .backAnchor = {0, 0.02f, -0.12f},
    };
}

}  // namespace tandril::content
