/*
 * Builds the templates for coins and power-ups. Sculpting functions draw each shape on a pen, the
 * mesh cache keeps the results under string keys, and the template builders hang those meshes on
 * scene objects. Each template is made once, on the first request, and later calls return the same
 * one.
 */
#include "content/pickups/pickups.h"

#include <array>

#include "content/kit/kit.h"
#include "content/obstacles/parts.h"
#include "track/world/coin.h"
#include "track/world/scene_effects.h"

namespace tandril::content {
namespace {

constexpr Paint kGold = Glow(0xffc61a, 0.55f);
constexpr Paint kPaleGold = Glow(0xfff0a0, 0.8f);
// A glowing white, distinct from parts::kWhite, which does not glow.
constexpr Paint kWhite = Glow(0xffffff, 0.6f);

// Kept to a few dozen triangles: sixty of them can be in sight at once.
void SculptCoin(const Model& m) {
    constexpr float kRadius = 0.27f;
    constexpr float kHalfThickness = 0.045f;
    constexpr int kSides = 10;
    // Only the outer wall. The mirrored discs below close both ends, and use the same radius and
    // number of sides so that the edges meet.
    m.Pitch(90).Smooth().Lathe({{kRadius, -kHalfThickness}, {kRadius, kHalfThickness}}, Glow(0xf09a10, 0.45f), kSides);
    const Model face = m.MirrorZ().At(0, 0, -kHalfThickness);
    face.Pitch(-90).Disc({}, kRadius, Glow(0xffa812, 0.55f), Glow(0xffd92e, 0.65f), kSides);
    // Lifted 0.008 off the disc so that the two surfaces do not coincide.
    face.At(0, 0, -0.008f).Face({{0, 0.17f, 0}, {0.11f, 0, 0}, {0, -0.17f, 0}, {-0.11f, 0, 0}}, kPaleGold);
}

void SculptDoubler(const Model& m) {
    m.Smooth().Rod({0, 0, -0.07f}, {0, 0, 0.07f}, 0.44f, kGold, 14);
    // Two pens half a turn apart, not a mirrored one, so that the sign reads the right way round
    // from both sides.
    for (const Model& face : m.Ring(2)) {
        parts::Roundel(face.At(0, 0, -0.045f), 0.36f, Glow(0x9b2fe0, 0.5f), 14);
        const Model sign = face.At(0, 0, -0.1f);
        sign.At(-0.16f, -0.02f, 0).MirrorX().Roll(45).Panel({}, {0.06f, 0.26f}, kWhite);
        sign.At(0.11f, 0, 0)
            .Tube({{-0.1f, 0.1f, 0}, {-0.05f, 0.18f, 0}, {0.06f, 0.18f, 0}, {0.1f, 0.07f, 0}, {-0.09f, -0.16f, 0}},
                  0.04f, 0.04f, kWhite, 4);
        sign.Box({0.12f, -0.17f, 0}, {0.24f, 0.07f, 0.06f}, kWhite);
    }
}

void SculptMagnet(const Model& m) {
    constexpr Paint kRed = Glow(0xff2a36, 0.45f);
    const Model round = m.Smooth();
    // Half a ring; the legs go on from its ends with the same radii.
    round.Pitch(90).Torus({}, 0.27f, 0.13f, kRed, 8, 8, 180);
    round.MirrorX().Cylinder({0.27f, 0, 0}, 0.13f, 0.18f, kRed, 8);
    round.MirrorX().Cylinder({0.27f, 0.18f, 0}, 0.135f, 0.2f, kWhite, 8);
}

void SculptShield(const Model& m) {
    const Points<Vec2> outline{{0, 0.46f},  {0.38f, 0.32f},  {0.36f, -0.08f},  {0.2f, -0.34f},
                               {0, -0.48f}, {-0.2f, -0.34f}, {-0.36f, -0.08f}, {-0.38f, 0.32f}};
    m.Prism(outline, 0.12f, kWhite, 0.03f);
    // Smaller but deeper than the white plate, 0.17 against 0.12, so it stands out on both faces
    // and leaves a white rim.
    m.Scaled({0.8f, 0.8f, 1}).Prism(outline, 0.17f, Glow(0x1e9bff, 0.5f));
    parts::Star(m.Scaled({1, 1, 3.6f}), 5, 0.22f, 0.1f, kGold);
}

void SculptSurprise(const Model& m) {
    m.Box({}, Vec3(0.6f), Glow(0x2fd46b, 0.4f), 0.05f);
    for (const Model& ribbon : {m, m.Yaw(90)}) {
        ribbon.Box({}, {0.14f, 0.63f, 0.63f}, kGold);
    }
}

void SculptHalo(const Model& m) {
    m.Pitch(-90).Disc({0, -0.2f, 0}, 0.72f, Alpha(0xffe98a, 0.7f), Alpha(0xffe98a, 0), 16);
}

void BuildCoin(SceneObject& root) {
    const MeshPtr mesh = CachedMesh("pickups/coin", SculptCoin);
    auto& look = root.Add<CoinCheck>();
    // Both looks share one cached mesh; the second starts switched off.
    look.Coin1 = AddModel(root, "Coin1", mesh);
    look.Coin2 = AddModel(root, "Coin2", mesh);
    look.Coin2->SetActive(false);
}

TemplatePtr MakePowerup(std::string name, void (*sculpt)(const Model&)) {
    // The captures are copies, so the builder does not depend on this call's arguments still being
    // alive. The name is also the key of the mesh, so two power-ups must not share one.
    return MakeTemplate(name, [name, sculpt](SceneObject& root) {
        AddModel(root, "Halo", CachedMesh("pickups/halo", SculptHalo), AdditiveMaterial());
        // Only the model spins; the halo is a separate child and stays still.
        auto& spin = AddModel(root, "Model", CachedMesh("pickups/" + name, sculpt)).Add<Rotate>();
        spin.rotationSpeed = 140;
        spin.flipRotation = true;
    });
}

}  // namespace

const TemplatePtr& CoinTemplate() {
    static const TemplatePtr coin = MakeTemplate("Coin", BuildCoin);
    return coin;
}

const TemplatePtr& PowerupTemplate(PowerUpType type) {
    // The order must follow the values of PowerUpType, which index this array; at() throws for a
    // value of four or more.
    static const std::array powerups{MakePowerup("CoinMultiplier", SculptDoubler), MakePowerup("Magnet", SculptMagnet),
                                     MakePowerup("Shield", SculptShield), MakePowerup("Random", SculptSurprise)};
    return powerups.at(static_cast<std::size_t>(type));
}

}  // namespace tandril::content
