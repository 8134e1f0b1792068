/*
 * Builds the playable characters as data: each builder returns a Look holding a name, paints,
 * sometimes a bulk, and small drawing functions for the head, eyes, outfit and, where wanted,
 * crest, back, back tip and held item. A drawing function takes a pen, moves, turns or mirrors it,
 * and sets down solids, with +y up and +z to the front. Details are layered by tiny offsets, so a
 * few thousandths decide which surface shows. PlayableLook builds the whole roster once and hands
 * out entries by id.
 */
#include <array>

#include "content/characters/characters.h"
#include "content/characters/features.h"
#include "content/characters/looks.h"

namespace tandril::content {
namespace {

using namespace features;

// Where a tail joins the body.
constexpr Vec3 kRump{0, 0.03f, -0.11f};

// The hero: two curling tendrils and a red cape.
Look Tandril() {
    // The paints are static so that the drawing functions below can name them without capturing
    // anything, and can still use them after the builder has returned.
    static constexpr Paint kSkin = 0x35d6b4, kCape = 0xf0333f, kSuit = 0x3553e0;
    return {
        .name = "Tandril",
        .suit = kSuit,
        .sleeves = kSuit,
        .gloves = kWhite,
        .trousers = Shade(kSuit, 0.8f),
        .boots = kCape,
        .head =
            [](const Model& m) {
                Skull(m, kSkin);
                Grin(m);
                Cheeks(m, 0xff9aa8);
                // MirrorX comes before the move and the turns, so the pair is reflected across the
                // middle of the head. Placed after At, it would reflect about the ear itself.
                const Model ear = m.MirrorX().At(0.265f, 0.01f, -0.02f).Yaw(18).Roll(22);
                ear.Ellipsoid({0.04f, 0, 0}, {0.095f, 0.055f, 0.028f}, kSkin, 8);
                // The pink lining is smaller than the ear but pushed forward: its front reaches z
                // 0.034 against the ear's 0.028, while its back stays buried, so it shows from the
                // front only.
                ear.Ellipsoid({0.05f, 0, 0.014f}, {0.06f, 0.03f, 0.02f}, 0xff9aa8, 6);
                // Each ridge sits 0.25 from the head's centre and is swung back about it, 27
                // degrees further than the one before, from behind the crown down to the level of
                // the centre.
                for (const float tilt : {-35.0f, -62.0f, -89.0f})
                    m.Pitch(tilt).Ellipsoid({0, 0.25f, 0}, {0.028f, 0.05f, 0.05f}, Shade(kSkin, 0.72f), 6);
            },
        .eyes = [](const Model& m) { RoundEyes(m, 0x7a3ce0, 1.15f); },
        .crest =
            [](const Model& m) {
                // The tendril thins from 0.027 to 0.015 along its path, curling outward and then
                // down.
                m.MirrorX().Tube({{0.07f, 0.21f, 0.04f},
                                  {0.085f, 0.31f, 0.04f},
                                  {0.125f, 0.385f, 0.02f},
                                  {0.185f, 0.405f, 0},
                                  {0.225f, 0.375f, 0}},
                                 0.027f, 0.015f, kSkin);
                // The bulb must swallow the tendril's end: its centre is about 0.027 from the last
                // point of the tube, well inside its own radius of 0.048.
                m.MirrorX().Sphere({0.235f, 0.35f, 0}, 0.048f, Glow(kGold, 0.7f), 8);
            },
        .outfit =
            [](const Model& m) {
                Belt(m, kGold, kCape);
                Collar(m, kCape);
                Star(m.At(0, 0.17f, 0.138f).Pitch(-8), 0.065f, Glow(kGold, 0.4f));
            },
        .back =
            [](const Model& m) {
                CapeTop(m, kCape);
                // Negative z is the outside of the cape, so this star is seen from behind, while
                // the one in the outfit sits on the chest.
                Star(m.At(0, -0.125f, -0.018f).Pitch(6), 0.07f, Glow(kGold, 0.4f));
            },
        .backTip = [](const Model& m) { CapeHem(m, kCape, kGold); },
        .backAnchor = {0, 0.27f, -0.135f},
    };
}

// A stout panda in a straw hat.
Look Bao() {
    static constexpr Paint kBlack = 0x2c2a3a, kFur = 0xfbf7ee, kStraw = 0xf0c060, kSash = 0xe23a2e;
    return {
        .name = "Bao",
        .suit = kFur,
        .sleeves = kBlack,
        .gloves = kBlack,
        .trousers = 0x1f9d6b,
        .boots = kBlack,
        .bulk = 1.28f,
        .head =
            [](const Model& m) {
                Skull(m, kFur);
                Snout(m, kWhite, kInk, 0.085f);
                // The patches lie on the face, turned 24 degrees so that they droop outward. They
                // are 0.016 deep, and the eyes below are moved 0.008 forward so as not to sink
                // into them.
                FacePen(m.MirrorX(), 0.115f, 0.02f).Roll(24).Ellipsoid(kZero, {0.078f, 0.1f, 0.016f}, kBlack, 10);
                m.MirrorX().Ellipsoid({0.255f, 0.11f, -0.02f}, {0.08f, 0.08f, 0.045f}, kBlack, 8);
            },
        .eyes = [](const Model& m) { RoundEyes(m.At(0, 0, 0.008f), 0x7a4a22, 0.7f); },
        .crest =
            [](const Model& m) {
                // All parts of the hat hang on this one pen, so its place and tilt can be changed
                // without refitting the band or the knob.
                const Model hat = m.At(0, 0.17f, -0.02f).Pitch(-12);
                // The profile runs from the axis out to the brim and back to the axis, which
                // closes the solid. Smoothing is off to keep the straw's facets crisp.
                hat.Smooth(false).Lathe({{0, 0.02f}, {0.38f, 0}, {0.38f, 0.015f}, {0, 0.2f}}, kStraw, 14);
                // The band follows the cone just outside it. At height 0.125 the straw's radius is
                // 0.38 * 0.075 / 0.185, about 0.154, against 0.16 here; at the band's top it is
                // about 0.088 against 0.1.
                hat.Frustum({0, 0.125f, 0}, 0.16f, 0.1f, 0.032f, kSash, 14);
                hat.Sphere({0, 0.205f, 0}, 0.03f, kSash, 6);
            },
        .outfit =
            [](const Model& m) {
                // The last argument repeats the bulk set above. Nothing links the two numbers, so
                // a change of bulk has to be made here as well.
                Belt(m, kSash, kGold, 1.28f);
                // The stub of a tail is a fixed part of the outfit, so this look needs no back
                // piece and sets no anchor for one.
                m.Sphere({0, 0, -0.19f}, 0.055f, kBlack, 6);
                // The cane is modelled upright and then rolled 50 degrees as a whole, so the rod
                // and its knots stay in line across the back.
                const Model cane = m.At(0, 0.17f, -0.2f).Roll(50);
                cane.Rod({0, -0.3f, 0}, {0, 0.36f, 0}, 0.024f, 0x67c23a);
                // Four knots with steps of 0.16 span 0.48 of the 0.66 long rod. Their radius of
                // 0.031 against its 0.024 makes them stand out as rings.
                for (const Model& knot : cane.Row(4, {0, 0.16f, 0})) knot.Cylinder(kZero, 0.031f, 0.016f, 0x3f8f26, 6);
            },
    };
}

// A macaw with a fan of plumes.
Look Quetza() {
    static constexpr Paint kFeather = 0xf2402f, kBlue = 0x1f8bf0, kJade = 0x17c48a;
    return {
        .name = "Quetza",
        .suit = kFeather,
        .sleeves = kGold,
        .gloves = kBlue,
        .trousers = kBlue,
        .boots = 0xff9a1f,
        .bulk = 0.92f,
        .head =
            [](const Model& m) {
                Skull(m, kFeather);
                // Pale patches 0.014 deep, each a little taller than wide. The eyes are brought
                // forward by 0.006 to stay clear of them.
                FacePen(m.MirrorX(), 0.115f, 0.015f).Ellipsoid(kZero, {0.092f, 0.108f, 0.014f}, 0xfff1dc, 10);
                // The upper beak is a single tube that narrows from 0.08 to 0.006 while its path
                // bends from straight ahead to almost straight down, which gives the hook.
                m.Tube({{0, -0.035f, 0.2f}, {0, -0.035f, 0.31f}, {0, -0.08f, 0.385f}, {0, -0.165f, 0.395f}}, 0.08f,
                       0.006f, kGold, 8);
                // The lower beak is tucked under the root of the hook: it ends at z 0.31, where
                // the upper one has only begun to bend.
                m.Ellipsoid({0, -0.125f, 0.245f}, {0.055f, 0.04f, 0.065f}, 0x4a3030, 6);
                m.Pitch(-14).Torus({0, 0.15f, 0}, 0.215f, 0.032f, kGold, 14, 5);
                m.Sphere({0, 0.205f, 0.195f}, 0.04f, Glow(kJade, 0.6f), 6);
            },
        .eyes = [](const Model& m) { RoundEyes(m.At(0, 0, 0.006f), kJade, 0.85f); },
        .crest =
            [](const Model& m) {
                // Seven plumes fan out from -69 to 69 degrees about one root. In C++ -3 % 2 is -1,
                // not 0, so testing for zero paints both sides alike: blue at odd steps, jade at
                // even ones.
                for (int i = -3; i <= 3; ++i) {
                    const Model plume = m.At(0, 0.1f, -0.08f).Pitch(-14).Roll(static_cast<float>(i) * 23);
                    // The gradient's heights are measured along the plume, because it is set after
                    // the turns. The plume reaches from 0.09 to 0.43, so the gold starts at 0.3
                    // and is complete just short of the tip.
                    plume.Gradient(kGold, 0.3f, 0.42f)
                        .Ellipsoid({0, 0.26f, 0}, {0.05f, 0.17f, 0.018f}, i % 2 == 0 ? kJade : kBlue, 6);
                }
            },
        .outfit =
            [](const Model& m) {
                // The belly is sized with the same 0.92 as the bulk, and the two must be changed
                // together.
                Belly(m, kGold, 0.92f);
                Collar(m, kJade);
            },
        .back =
            [](const Model& m) {
                // Three feathers hang from one point. Comparing with zero is exact here, as the
                // angles are literals and not results of arithmetic.
                for (const float fan : {-24.0f, 0.0f, 24.0f})
                    m.Roll(fan).Ellipsoid({0, -0.13f, -0.02f}, {0.05f, 0.15f, 0.02f}, fan == 0 ? kFeather : kJade, 6);
            },
        .backTip =
            [](const Model& m) {
                // The lower pair carries the fan on in blue, shifted 0.02 off the middle and
                // rolled 12 degrees so that the two feathers part.
                m.MirrorX().Roll(12).Ellipsoid({0.02f, -0.08f, 0}, {0.04f, 0.13f, 0.015f}, kBlue, 6);
            },
        .backAnchor = {0, 0.09f, -0.12f},
    };
}

// A temple cat in a striped headdress.
Look Nefer() {
    static constexpr Paint kFur = 0x4b4470, kLapis = 0x2353d9, kLinen = 0xfff6df;
    return {
        .name = "Nefer",
        .suit = kLinen,
        .sleeves = kFur,
        .gloves = kGold,
        .trousers = kFur,
        .boots = kGold,
        .bulk = 0.88f,
        .head =
            [](const Model& m) {
                Skull(m, kFur);
                Snout(m, 0xb9b0dd, 0xff8fa6, 0.07f);
                PointedEars(m.At(0, 0.04f, 0.03f), kFur, 0xff8fa6, 0.24f);
                // Both whiskers on a side leave the snout at height -0.085 and spread apart: a
                // lift of -0.02 ends at -0.112 and one of 0.025 at -0.04.
                for (const float lift : {-0.02f, 0.025f})
                    m.MirrorX().Rod({0.1f, -0.085f, 0.235f}, {0.27f, -0.08f + lift * 1.6f, 0.22f}, 0.005f, kWhite, 3);
                // Each band of the headdress is wider than the one above.
                for (int band = 0; band < 7; ++band) {
                    // The square root makes the cloth flare quickly at the top and then fall
                    // almost straight: the radius goes from 0.15 to 0.238 over the first band, but
                    // only from about 0.366 to 0.383 over the seventh.
                    const auto reach = [](int i) { return 0.15f + 0.088f * std::sqrt(static_cast<float>(i)); };
                    // The step down equals a band's height, 0.062, and a band's top radius is the
                    // one above's bottom radius, so the stack has no gaps or ledges. Change the
                    // step and the height together.
                    m.At(0, 0.21f - 0.062f * static_cast<float>(band), -0.11f)
                        .Scaled({1, 1, 0.56f})
                        .Frustum(kZero, reach(band + 1), reach(band), 0.062f, band % 2 == 0 ? kGold : kLapis, 12);
                }
                // The ring is tilted with its front raised and covers the line where the headdress
                // meets the brow.
                m.Pitch(-16).Torus({0, 0.135f, 0}, 0.222f, 0.028f, kGold, 14, 5);
                m.Ellipsoid({0, 0.215f, 0.2f}, {0.03f, 0.05f, 0.025f}, Glow(0xff4050, 0.5f), 6);
            },
        .eyes = [](const Model& m) { RoundEyes(m, 0x9be82e); },
        .outfit =
            [](const Model& m) {
                // The skirt and the broad collar are round cones squeezed front to back, since the
                // body is wider than it is deep.
                m.Scaled({1, 1, 0.86f}).Frustum({0, -0.08f, 0}, 0.19f, 0.14f, 0.13f, kLinen, 10);
                m.Scaled({1, 1, 0.9f}).Frustum({0, 0.2f, 0}, 0.17f, 0.1f, 0.08f, kLapis, 10);
                Belt(m, kGold, kLapis, 0.88f);
            },
        .back = [](const Model& m) { m.Capsule(kZero, kBackTipOffset, 0.03f, kFur, 6); },
        .backTip =
            [](const Model& m) {
                // The limits are given from high to low, so the gold grows downward: none above
                // -0.1, full from -0.13, which is where the tail's last point lies. The tube
                // starts at the radius of the capsule in the back piece, 0.03, so the joint does
                // not show.
                m.Gradient(kGold, -0.1f, -0.13f)
                    .Tube({{0, 0, 0}, {0, -0.09f, -0.03f}, {0.02f, -0.14f, -0.1f}, {0.04f, -0.13f, -0.18f}}, 0.03f,
                          0.024f, kFur);
            },
        .backAnchor = kRump,
    };
}

// A square-headed robot with a jet pack.
Look Rozovoz() {
    // The light is a paint that already glows, so the mouth, eyes and chest lamp match wherever it
    // is used.
    static constexpr Paint kShell = 0xff9124, kDark = 0x39435c, kLight = Glow(0x4df2ff);
    return {
        .name = "Rozovoz Oruvodi",
        .suit = kShell,
        .sleeves = kSteel,
        .gloves = kShell,
        .trousers = kDark,
        .boots = kSteel,
        .head =
            [](const Model& m) {
                // The box takes the place of the Skull that most other heads start with, so the
                // fittings below are placed against its flat faces: z 0.23 in front, -0.23 behind
                // and x 0.27 at the sides.
                m.Box(kZero, {0.54f, 0.44f, 0.46f}, kShell, 0.06f);
                // The screen is sunk into the head but its front stands at z 0.245, 0.015 clear of
                // the shell. The mouth runs at 0.247 and the eyes reach 0.257, so both lie on the
                // glass.
                m.Box({0, 0, 0.225f}, {0.43f, 0.31f, 0.04f}, 0x121a33, 0.018f);
                m.Tube({{-0.08f, -0.06f, 0.247f},
                        {-0.045f, -0.1f, 0.247f},
                        {0.045f, -0.1f, 0.247f},
                        {0.08f, -0.06f, 0.247f}},
                       0.012f, 0.012f, kLight, 4);
                // The ear caps start at x 0.26, inside the shell's side at 0.27, so no gap can
                // open between them.
                m.MirrorX().Horn({0.26f, 0, 0}, {0.335f, 0, 0}, 0.1f, 0.065f, kSteel, 8);
                // The slats are centred on the rear face and 0.02 deep, so half of each stands
                // out.
                for (const Model& vent : m.Row(3, {0, 0.075f, 0}))
                    vent.Box({0, 0, -0.23f}, {0.28f, 0.035f, 0.02f}, kDark);
            },
        .eyes =
            [](const Model& m) {
                m.MirrorX().Ellipsoid({0.1f, 0.04f, 0.245f}, {0.045f, 0.065f, 0.012f}, kLight, 8);
            },
        .crest =
            [](const Model& m) {
                // The aerial ends at height 0.35 and the ball's underside is at 0.337, so the ball
                // covers the open end.
                m.Tube({{0, 0.2f, 0}, {0, 0.28f, 0}, {0.04f, 0.31f, 0}, {0, 0.35f, 0}}, 0.014f, 0.014f, kSteel, 5);
                m.Sphere({0, 0.385f, 0}, 0.048f, Glow(0xff3d5a, 0.8f), 8);
            },
        .outfit =
            [](const Model& m) {
                m.Box({0, 0.15f, 0.12f}, {0.17f, 0.13f, 0.06f}, kDark, 0.015f);
                // The lamp is centred inside the chest plate, whose front is at z 0.15, and only
                // its outer cap, up to 0.178, comes through.
                m.Sphere({0, 0.15f, 0.14f}, 0.038f, kLight, 6);
                // One pen carries both the rocket and its flame, and the mirror gives the pair.
                const Model rocket = m.MirrorX().At(0.085f, 0, -0.19f);
                rocket.Lathe({{0, 0.03f}, {0.05f, 0.03f}, {0.07f, 0.08f}, {0.07f, 0.22f}, {0, 0.3f}}, kSteel, 8);
                // The flame starts at the nozzle and is rolled upside down, so its cone points at
                // the ground. The gradient follows the roll and therefore runs from yellow at the
                // nozzle to orange near the tip.
                rocket.At(0, 0.03f, 0)
                    .Roll(180)
                    .Gradient(Glow(0xff5a1f), 0.02f, 0.12f)
                    .Cone(kZero, 0.045f, 0.14f, Glow(0xfff07a), 6);
            },
    };
}

// A cactus sheriff.
Look Prickle() {
    static constexpr Paint kCactus = 0x5fbf3f, kLeather = 0x9a5a2b, kBandana = 0xe8392f;
    return {
        .name = "Prickle",
        .suit = 0xc9803c,
        .sleeves = kCactus,
        .gloves = kCactus,
        .trousers = 0x3a66b5,
        .boots = kLeather,
        .head =
            [](const Model& m) {
                Skull(m, kCactus);
                Smile(m, -0.15f, 0.04f);
                // The last argument of OnFace lifts a point off the face. It grows from 0 to 0.04
                // along each half, so the moustache is rooted under the nose and its thin ends
                // curl free.
                m.MirrorX().Tube({OnFace(0, -0.065f), OnFace(0.06f, -0.1f, 0.02f), OnFace(0.13f, -0.1f, 0.03f),
                                  OnFace(0.175f, -0.05f, 0.04f)},
                                 0.034f, 0.008f, 0x5a3216);
                // The spines stand 0.25 from the centre in two rows, one just above the middle and
                // one below it. The turns start at 70 degrees to keep the face bare, and adding a
                // tenth of the tilt shifts the rows by 3.4 degrees, so they do not line up.
                for (const float turn : {70.0f, 105.0f, 140.0f, 172.0f}) {
                    for (const float tilt : {82.0f, 116.0f})
                        m.MirrorX().Yaw(turn + tilt * 0.1f).Pitch(tilt).Cone({0, 0.25f, 0}, 0.014f, 0.09f, 0xfff3c4, 4);
                }
            },
        .eyes = [](const Model& m) { RoundEyes(m, 0x8a5522, 0.9f); },
        .crest =
            [](const Model& m) {
                const Model hat = m.At(0, 0.165f, -0.02f).Pitch(-12);
                // One closed profile makes the whole hat: the underside, the brim curling up to
                // 0.08, then the crown. The crown's rim is at 0.24 but its centre at 0.2, which
                // leaves the dent on top.
                hat.Scaled({1, 1, 0.88f})
                    .Lathe({{0, 0},
                            {0.28f, 0},
                            {0.42f, 0.06f},
                            {0.41f, 0.08f},
                            {0.28f, 0.03f},
                            {0.2f, 0.03f},
                            {0.18f, 0.2f},
                            {0.12f, 0.24f},
                            {0, 0.2f}},
                           kLeather, 14);
                // The band needs the same squeeze as the hat, or it would cut into the crown at
                // the sides or stand off in front. It is about 0.01 wider than the crown at its
                // foot.
                hat.Scaled({1, 1, 0.88f}).Frustum({0, 0.03f, 0}, 0.21f, 0.2f, 0.055f, 0x4a2a14, 14);
                // Each petal is centred 0.035 out from the flower's middle and is 0.035 long
                // either way, so the five inner ends meet there.
                for (const Model& petal : hat.At(0.15f, 0.1f, 0.13f).Yaw(40).Pitch(80).Ring(5))
                    petal.Ellipsoid({0, 0, 0.035f}, {0.024f, 0.014f, 0.035f}, 0xff6fb5, 5);
            },
        .outfit =
            [](const Model& m) {
                Belt(m, 0x4a2a14, kGold);
                Collar(m, kBandana);
                Star(m.At(0.06f, 0.17f, 0.13f).Yaw(20), 0.045f, Glow(kGold, 0.4f));
            },
        .back = [](const Model& m) { RibbonTops(m.Scaled(0.8f), kBandana); },
        .backAnchor = {0, 0.27f, -0.16f},
    };
}

// A fox who is half tail.
Look Vix() {
    static constexpr Paint kFur = 0xff7a22, kCream = 0xfff3e0, kPaw = 0x4a2c2a, kJacket = 0x7b3fe4;
    return {
        .name = "Vix",
        .suit = kJacket,
        .sleeves = kJacket,
        .gloves = kPaw,
        .trousers = kFur,
        .boots = kPaw,
        .bulk = 0.9f,
        .head =
            [](const Model& m) {
                Skull(m, kFur);
                Snout(m, kCream, kInk, 0.14f);
                // Two tufts on each cheek. The lower one is shorter and droops more: a drop of
                // -0.05 ends at x 0.345 and height -0.075, one of -0.11 at 0.315 and -0.165.
                for (const float drop : {-0.05f, -0.11f})
                    m.MirrorX().Horn({0.15f, drop, 0.08f}, {0.37f + drop * 0.5f, drop * 1.5f, 0.02f}, 0.085f, 0, kCream,
                                     6);
            },
        .eyes = [](const Model& m) { RoundEyes(m, 0x23b26b); },
        .crest =
            [](const Model& m) {
                // The gradient is set on the pen and so applies to whatever PointedEars draws with
                // it, which darkens the ears towards their tips.
                PointedEars(m.Gradient(kPaw, 0.3f, 0.4f), kFur, kCream, 0.3f);
                m.Horn({0, 0.21f, 0.06f}, {0.03f, 0.33f, 0.15f}, 0.06f, 0, kFur);
            },
        .outfit =
            [](const Model& m) {
                Belly(m, kCream, 0.9f);
                Collar(m, kGold);
            },
        .back =
            [](const Model& m) {
                // The tail's profile is written growing upward, and the half turn hangs it down.
                // It swells to 0.115 near the far end, where the tip takes over.
                m.Pitch(180).Lathe({{0, -0.01f}, {0.04f, 0.01f}, {0.1f, 0.12f}, {0.115f, 0.21f}, {0, 0.26f}}, kFur);
            },
        .backTip =
            [](const Model& m) {
                // Turned 20 degrees past straight down, the tip sweeps away from the body. Its
                // profile starts at -0.07, behind the joint, and is 0.112 wide there against the
                // upper part's 0.115, so the two closed ends overlap when the tail bends.
                m.Pitch(200)
                    .Gradient(kCream, 0.04f, 0.09f)
                    .Lathe({{0, -0.07f}, {0.112f, -0.01f}, {0.11f, 0.04f}, {0.09f, 0.1f}, {0, 0.24f}}, kFur);
            },
        .backAnchor = {0, 0.08f, -0.11f},
    };
}

// An astronaut rabbit, with room in the helmet for the ears.
Look Nova() {
    static constexpr Paint kSuit = 0xf3f6ff, kTrim = 0xff4f9a, kFur = 0xd9c2ff;
    return {
        .name = "Nova",
        .suit = kSuit,
        .sleeves = kSuit,
        .gloves = kTrim,
        .trousers = kSuit,
        .boots = kTrim,
        .bulk = 1.1f,
        .head =
            [](const Model& m) {
                Skull(m, kFur);
                // The helmet is larger than the head but set back by 0.05. Its front therefore
                // stops at z 0.22, and the face looks out of it.
                m.Ellipsoid({0, 0.01f, -0.05f}, {0.325f, 0.295f, 0.27f}, kSuit, 14);
                // A torus lies flat, so it is pitched upright to frame the face. At z 0.145 the
                // helmet measures about 0.225 across and 0.204 up from its middle; the scaled
                // ring, 0.243 by 0.207, covers that line.
                m.At(0, -0.005f, 0.145f).Pitch(90).Scaled({1.08f, 1, 0.92f}).Torus(kZero, 0.225f, 0.034f, kTrim, 16, 5);
                m.MirrorX().Horn({0.3f, 0, -0.04f}, {0.37f, 0, -0.04f}, 0.09f, 0.06f, 0x39c8ff, 8);
                m.Sphere(OnFace(0, -0.05f), 0.02f, kTrim, 6);
                Smile(m, -0.105f, 0.055f);
                m.Box(OnFace(0, -0.125f, 0.006f), {0.045f, 0.035f, 0.014f}, Glow(kWhite, 0.6f));
            },
        .eyes = [](const Model& m) { RoundEyes(m, 0x2c9bff); },
        .crest =
            [](const Model& m) {
                const Model ear = m.MirrorX().At(0.11f, 0.24f, -0.04f).Roll(-12);
                ear.Ellipsoid({0, 0.14f, 0}, {0.065f, 0.19f, 0.04f}, kSuit, 8);
                // The stripe reaches z 0.047 against the ear's 0.04, so it shows on the front and
                // stays hidden behind.
                ear.Ellipsoid({0, 0.16f, 0.022f}, {0.036f, 0.13f, 0.025f}, kTrim, 6);
            },
        .outfit =
            [](const Model& m) {
                Belt(m, kSteel, 0x39c8ff, 1.1f);
                // The pack's rear face is at z -0.19 - 0.065 = -0.255, exactly where the star is
                // placed. Moving or resizing the pack means moving the star.
                m.Box({0, 0.15f, -0.19f}, {0.27f, 0.25f, 0.13f}, kSteel, 0.03f);
                Star(m.At(0, 0.15f, -0.255f), 0.075f, Glow(kTrim, 0.4f));
                for (const Model& lamp : m.Row(3, {0.05f, 0, 0}))
                    lamp.Sphere({0, 0.17f, 0.15f}, 0.02f, Glow(0x39c8ff), 5);
            },
    };
}

// A shark turned pirate.
Look CaptainFinn() {
    static constexpr Paint kHide = 0x5d9be0, kPale = 0xeaf4ff, kCoat = 0xb81f3a, kHat = 0x2a2440;
    return {
        .name = "Captain Finn",
        .suit = kCoat,
        .sleeves = kCoat,
        .gloves = kHide,
        .trousers = kPale,
        .boots = kHat,
        .bulk = 1.08f,
        .head =
            [](const Model& m) {
                Skull(m, kHide);
                // Three flattened solids, stacked downward, form the open mouth. Their fronts step
                // back, at z 0.37, 0.32 and 0.30, so the dark one in the middle shows beneath the
                // snout's overhang.
                m.Ellipsoid({0, -0.045f, 0.17f}, {0.19f, 0.075f, 0.2f}, kHide, 10);
                m.Ellipsoid({0, -0.11f, 0.14f}, {0.18f, 0.06f, 0.18f}, 0x6a1430, 10);
                m.Ellipsoid({0, -0.165f, 0.11f}, {0.19f, 0.065f, 0.19f}, kPale, 10);
                // The pen goes to the middle of the jaw, turns, and only then steps 0.18 forward,
                // which sets the teeth along an arc. The roll points them down. With the mirror
                // there are six.
                for (const float turn : {10.0f, 32.0f, 54.0f})
                    m.MirrorX()
                        .At(0, -0.085f, 0.15f)
                        .Yaw(turn)
                        .At(0, 0, 0.18f)
                        .Roll(180)
                        .Cone(kZero, 0.026f, 0.06f, Glow(kWhite, 0.5f), 4);
                // The fin is drawn in profile, running back from z -0.2 to -0.45. Its front edge
                // is inside the head.
                m.SidePrism({{-0.2f, 0.1f}, {-0.45f, 0.16f}, {-0.35f, -0.02f}, {-0.2f, -0.14f}}, 0.05f,
                            Shade(kHide, 0.85f), 0.015f);
            },
        .eyes =
            [](const Model& m) {
                // The eyes are raised by 0.04 to look over the snout.
                RoundEyes(m.At(0, 0.04f, -0.008f), 0x1d3a7a, 0.85f);
                // This pen is not mirrored, so only one eye is covered. The patch bulges further
                // forward than the eye it hides.
                FacePen(m, 0.108f, 0.07f).Ellipsoid({0, 0, 0.02f}, {0.072f, 0.08f, 0.032f}, kHat, 8);
            },
        .crest =
            [](const Model& m) {
                const Model hat = m.At(0, 0.17f, 0).Pitch(-10);
                hat.Prism({{-0.39f, 0.02f},
                           {0, -0.01f},
                           {0.39f, 0.02f},
                           {0.36f, 0.1f},
                           {0.2f, 0.13f},
                           {0.11f, 0.24f},
                           {-0.11f, 0.24f},
                           {-0.2f, 0.13f},
                           {-0.36f, 0.1f}},
                          0.26f, kHat, 0.03f);
                // The hat is 0.26 thick, so its faces lie at z 0.13. The piping runs at 0.12 with
                // radius 0.016 and just breaks the surface; the two mirrors repeat it for both
                // halves, front and rear.
                hat.MirrorZ().MirrorX().Tube(
                    {{0.36f, 0.09f, 0.12f}, {0.2f, 0.125f, 0.12f}, {0.11f, 0.23f, 0.12f}, {0, 0.235f, 0.12f}}, 0.016f,
                    0.016f, kGold, 4);
                // One slanting rod and its mirror image make the crossed bones. The skull sits
                // over their crossing, which lies midway at height 0.1.
                hat.MirrorX().Rod({-0.065f, 0.05f, 0.135f}, {0.065f, 0.15f, 0.135f}, 0.013f, kWhite, 4);
                hat.Ellipsoid({0, 0.115f, 0.135f}, {0.042f, 0.042f, 0.022f}, kWhite, 6);
            },
        .outfit =
            [](const Model& m) {
                // The belly is sized just under the bulk of 1.08 and the belt just over it, so the
                // belt passes in front of the belly.
                Belly(m, kPale, 1.04f);
                Belt(m, kHat, kGold, 1.1f);
                m.MirrorX().Dome({0.17f, 0.25f, 0}, {0.07f, 0.04f, 0.07f}, kGold, 6);
            },
        .back =
            [](const Model& m) {
                // The trunk ends at kBackTipOffset, where the tip piece has its origin. The fluke
                // starts 0.05 above that point and so overlaps the trunk.
                m.Horn({0, 0.03f, 0}, kBackTipOffset, 0.09f, 0.04f, kHide, 8);
            },
        .backTip =
            [](const Model& m) {
                m.Prism({{0, 0.05f}, {0.16f, -0.15f}, {0, -0.07f}, {-0.16f, -0.15f}}, 0.04f, kHide, 0.012f);
            },
        .backAnchor = kRump,
    };
}

// The iron knight, visiting from the sibling game.
Look SuperDovaz() {
    static constexpr Paint kIron = 0x9fb0c8, kCloak = 0x1f5fd6, kPlume = 0xff4a2e;
    return {
        .name = "Super Dovaz",
        .suit = kIron,
        .sleeves = Shade(kIron, 0.7f),
        .gloves = kIron,
        .trousers = Shade(kIron, 0.6f),
        .boots = kIron,
        .bulk = 1.15f,
        .head =
            [](const Model& m) {
                // The helmet is a closed profile and stands in for the head, so the eyes are only
                // lights in a dark slot.
                m.Lathe({{0, -0.23f}, {0.28f, -0.23f}, {0.26f, -0.15f}, {0.275f, 0.08f}, {0.21f, 0.2f}, {0, 0.27f}},
                        kIron, 14);
                // At x 0.095 the slot's surface is at about z 0.273. The eyes reach 0.282 there,
                // so moving either by a hundredth can drown them.
                m.Ellipsoid({0, 0.025f, 0.17f}, {0.215f, 0.075f, 0.115f}, 0x10142a, 10);
                m.Torus({0, 0.11f, 0}, 0.262f, 0.026f, kGold, 14, 4);
                m.Box({0, -0.03f, 0.275f}, {0.04f, 0.3f, 0.035f}, kGold, 0.01f);
                // The breathing slits move back as they move out, to z 0.247 and 0.227, which
                // keeps them on the curve of the helmet.
                for (const float x : {0.075f, 0.135f})
                    m.MirrorX().Box({x, -0.125f, 0.272f - x * 0.33f}, {0.02f, 0.075f, 0.03f}, 0x10142a);
                m.MirrorX().Tube({{0.23f, 0.1f, 0}, {0.35f, 0.14f, 0}, {0.4f, 0.24f, 0}, {0.37f, 0.37f, 0}}, 0.06f,
                                 0.004f, 0xfff3d6);
            },
        .eyes =
            [](const Model& m) {
                m.MirrorX().Ellipsoid({0.095f, 0.028f, 0.268f}, {0.04f, 0.036f, 0.014f}, Glow(0xffe14d), 8);
            },
        .crest =
            [](const Model& m) {
                // Squeezing only the x axis turns the round tube into a narrow crest without
                // changing its path over the helmet.
                m.Scaled({0.7f, 1, 1})
                    .Tube(
                        {{0, 0.22f, 0.06f}, {0, 0.33f, 0}, {0, 0.34f, -0.14f}, {0, 0.24f, -0.28f}, {0, 0.07f, -0.34f}},
                        0.085f, 0.025f, kPlume, 8);
            },
        .outfit =
            [](const Model& m) {
                Belt(m, 0x6b4226, kGold, 1.15f);
                // The roll is applied about the shoulder, after the move, so the plate tips
                // outward in place.
                m.MirrorX().At(0.19f, 0.23f, 0).Roll(-25).Dome(kZero, {0.1f, 0.08f, 0.1f}, kGold, 8);
            },
        .back = [](const Model& m) { CapeTop(m, kCloak); },
        .backTip = [](const Model& m) { CapeHem(m, kCloak, kWhite); },
        .backAnchor = {0, 0.27f, -0.16f},
    };
}

// A young dragon.
Look Ember() {
    static constexpr Paint kScale = 0xe8342c, kHorn = 0xffe9b8, kWing = 0xffa52e;
    return {
        .name = "Ember",
        .suit = kScale,
        .sleeves = kScale,
        .gloves = kWing,
        .trousers = kScale,
        .boots = Shade(kScale, 0.7f),
        .bulk = 1.08f,
        .head =
            [](const Model& m) {
                Skull(m, kScale);
                // The muzzle is a blend of scale and wing colour, so it follows if either paint is
                // changed.
                m.Ellipsoid({0, -0.085f, 0.2f}, {0.16f, 0.085f, 0.14f}, Mix(kScale, kWing, 0.45f), 10);
                m.MirrorX().Sphere({0.055f, -0.04f, 0.305f}, 0.017f, kInk, 5);
                m.MirrorX().At(0.085f, -0.125f, 0.285f).Roll(180).Cone(kZero, 0.02f, 0.06f, kWhite, 4);
                m.MirrorX().Tube(
                    {{0.13f, 0.18f, 0}, {0.18f, 0.29f, -0.04f}, {0.19f, 0.37f, -0.13f}, {0.17f, 0.39f, -0.22f}}, 0.055f,
                    0.004f, kHorn);
                m.MirrorX()
                    .At(0.26f, 0, -0.04f)
                    .Yaw(30)
                    .Prism({{0, 0.08f}, {0.16f, 0.12f}, {0.1f, 0.02f}, {0.15f, -0.05f}, {0, -0.07f}}, 0.02f, kWing);
                // Four plates run from just before the crown down the back of the head, 34 degrees
                // apart. Halving the x axis makes the cones thin blades.
                for (const float tilt : {8.0f, -26.0f, -60.0f, -94.0f})
                    m.Pitch(tilt).Scaled({0.5f, 1, 1}).Cone({0, 0.23f, 0}, 0.065f, 0.13f, kGold, 5);
            },
        .eyes = [](const Model& m) { RoundEyes(m.At(0, 0.02f, -0.004f), 0xffb81f); },
        .outfit =
            [](const Model& m) {
                Belly(m, 0xffd36b, 1.08f);
                const Model wing = m.MirrorX().At(0.05f, 0.19f, -0.13f).Yaw(28);
                // The outline goes round the wing: two points for the leading edge, then the
                // scalloped rear edge back to the root.
                wing.Prism({{0, 0.02f},
                            {0.2f, 0.2f},
                            {0.43f, 0.06f},
                            {0.32f, 0.01f},
                            {0.29f, -0.1f},
                            {0.19f, -0.04f},
                            {0.11f, -0.13f}},
                           0.014f, kWing);
                // The arm of the wing retraces the first three points of the outline above,
                // reaching 0.01 beyond the tip. Reshape both together.
                wing.Tube({{0, 0.02f, 0}, {0.2f, 0.2f, 0}, {0.44f, 0.06f, 0}}, 0.025f, 0.012f, kScale, 5);
            },
        .back =
            [](const Model& m) {
                m.Horn({0, 0.03f, 0}, kBackTipOffset, 0.085f, 0.048f, kScale, 8);
            },
        .backTip =
            [](const Model& m) {
                // The tip starts slightly above its origin at radius 0.05, over the trunk's end
                // radius of 0.048, which hides the joint.
                m.Horn({0, 0.02f, 0}, {0, -0.12f, -0.04f}, 0.05f, 0.02f, kScale, 8);
                // The flame's upper point is at height -0.1, inside the tail that ends at -0.12,
                // so the two stay attached.
                m.At(0, -0.15f, -0.05f)
                    .Prism({{0, 0.05f}, {0.075f, 0.02f}, {0, -0.11f}, {-0.075f, 0.02f}}, 0.025f, Glow(kGold, 0.5f));
            },
        .backAnchor = kRump,
    };
}

// An owl wizard.
Look Mystra() {
    static constexpr Paint kRobe = 0x5a2fc4, kPlumage = 0xa8734a, kDown = 0xffeed2;
    return {
        .name = "Mystra",
        .suit = kRobe,
        .sleeves = kRobe,
        .gloves = kPlumage,
        .trousers = Shade(kRobe, 0.7f),
        .boots = 0xffa52e,
        .head =
            [](const Model& m) {
                Skull(m, kPlumage);
                // The discs are set 0.012 into the face and stand out by only 0.018. The eyes are
                // brought forward by 0.012 to sit on top of them.
                FacePen(m.MirrorX(), 0.105f, 0.005f).Ellipsoid({0, 0, -0.012f}, {0.125f, 0.135f, 0.03f}, kDown, 10);
                m.Horn(OnFace(0, -0.035f, -0.01f), OnFace(0, -0.13f, 0.075f), 0.045f, 0, 0xffa52e);
                m.MirrorX().Horn({0.22f, 0.04f, 0.02f}, {0.38f, 0.1f, 0}, 0.07f, 0, Shade(kPlumage, 0.75f));
            },
        .eyes = [](const Model& m) { RoundEyes(m.At(0, -0.015f, 0.012f), 0xffa21f, 1.12f); },
        .crest =
            [](const Model& m) {
                const Model hat = m.At(0, 0.165f, -0.03f).Pitch(-14);
                hat.Lathe({{0, 0}, {0.36f, -0.01f}, {0.36f, 0.012f}, {0, 0.05f}}, kRobe, 14);
                // The peak is a tube that begins as wide as the hat, 0.21, and shrinks to 0.012
                // while its path leans over to one side.
                hat.Tube({{0, 0.02f, 0},
                          {0, 0.15f, 0},
                          {0.01f, 0.27f, -0.02f},
                          {0.07f, 0.36f, -0.05f},
                          {0.17f, 0.37f, -0.07f}},
                         0.21f, 0.012f, kRobe, 10);
                hat.Frustum({0, 0.03f, 0}, 0.218f, 0.195f, 0.055f, kGold, 10);
                Star(hat.At(0.2f, 0.34f, -0.07f), 0.06f, Glow(kGold));
            },
        .outfit =
            [](const Model& m) {
                // The robe's skirt is a squeezed cone, widest at the bottom, that reaches from
                // -0.1 up to 0.06.
                m.Scaled({1, 1, 0.88f}).Frustum({0, -0.1f, 0}, 0.21f, 0.16f, 0.16f, kRobe, 12);
                Belt(m, kGold, Glow(0x4df2ff));
            },
        .back =
            [](const Model& m) {
                CapeTop(m, 0x2a1c78);
                Star(m.At(0.04f, -0.12f, -0.016f), 0.045f, Glow(kGold));
            },
        .backTip =
            [](const Model& m) {
                CapeHem(m, 0x2a1c78, 0x4df2ff);
                Star(m.At(-0.06f, -0.07f, -0.01f), 0.04f, Glow(kGold));
            },
        .backAnchor = {0, 0.27f, -0.14f},
        .held =
            [](const Model& m) {
                // The wand lies along z, and the orb's rear, at 0.21, takes in the rod's end at
                // 0.22.
                m.Rod({0, 0, -0.06f}, {0, 0, 0.22f}, 0.013f, 0x6b4226, 5);
                m.Sphere({0, 0, 0.25f}, 0.04f, Glow(0x4df2ff), 6);
            },
    };
}

}  // namespace

// The roster is built on the first call and only once, even if several threads ask together, and
// the reference stays valid until the program ends. An id is simply a place in the list: Tandril
// is 0 and Mystra 11. Inserting or reordering would give existing ids to other characters.
const Look& PlayableLook(int id) {
    // By id. The second to the fourth are the gem machine's prizes for the jungle, the desert and the city.
    static const std::array<Look, kCharacterCount> looks = {Tandril(),     Quetza(),     Nefer(),   Vix(),
                                                            Rozovoz(),     Bao(),        Prickle(), Nova(),
                                                            CaptainFinn(), SuperDovaz(), Ember(),   Mystra()};
    // A negative id becomes a huge index when converted to unsigned, so the same check catches it.
    return looks.at(id);
}

}  // namespace tandril::content
