/*
 * Builds the hub scene and the pictures shown in its portal. Plain sculpting functions make the
 * still scenery, which BuildMesh turns into meshes, while AddPortal and AddLevelBadge add the
 * parts that need objects of their own: the picture, the turning swirl, the sparkles and the text.
 * HubTemplate hangs these under one Scenery object in a set order. The portal starts with the
 * first material from BiomePreviewMaterials, which other code can call for the whole list.
 */
#include <array>

#include "content/kit/kit.h"
#include "content/worlds/props.h"
#include "content/worlds/worlds.h"
#include "engine/render/particle_system.h"
#include "engine/render/world_text.h"
#include "track/world/scene_effects.h"

// The hub is sculpted as the menu's camera sees it: the hero at the origin, the camera toward -z, the portal beyond.
namespace tandril::content {
namespace {

// The whole scenery is moved here and turned as one, so the sculpting functions work in
// coordinates around the hero, with 0 as the top of the middle disc of the terrace.
constexpr Vec3 kHeroPlace{0, -0.36f, 9.3f};
/// A little to the right, where the camera's axis passes.
constexpr Vec3 kPortalCentre{0.28f, 3.55f, 6};
// The picture, the gold ring and the sparkles follow this value, but the frame stones begin at a
// written 1.66 and the swirl at 1.58, so those need changing by hand.
constexpr float kPictureRadius = 1.62f;

constexpr Paint kStone = 0xe9dcc8;
constexpr Paint kViolet = 0x6a58b8;
constexpr Paint kGold = 0xffc445;
constexpr Paint kMagic = Glow(0x7ff0ff);
constexpr Paint kLawn = 0x74c050;
constexpr std::array<Paint, 4> kGems = {0xff4a5a, 0xb45cff, 0x3fdc6a, 0x3fa8ff};

void Terrace(const Model& m) {
    // Each ring is (outer radius, height), and lies over the next.
    const std::pair<Vec2, Paint> rings[] = {{{0.8f, 0}, kStone},
                                            {{0.88f, -0.005f}, kMagic},
                                            {{1.2f, -0.01f}, kViolet},
                                            {{1.32f, -0.015f}, kGold},
                                            {{1.75f, -0.16f}, kStone}};
    // Each disc stands on -0.4 and ends a little lower than the smaller one inside it, so its
    // outer rim stays visible and no two tops share a plane. The gold one is 0.385 high, ends at
    // -0.015 and shows between 1.2 and 1.32.
    for (const auto& [ring, paint] : rings) m.Cylinder({0, -0.4f, 0}, ring.x, 0.4f + ring.y, paint, 24);
    for (const Model& rune : m.Ring(10)) rune.At(0, 0, 1.04f).Yaw(45).Floor(kZero, Vec2(0.13f), Glow(kGold));

    // A fixed seed gives the slabs the same tints on every build.
    Dice dice(3);
    for (int row = 0; row < 4; ++row) {
        for (const Model& slab : m.At(0.08f * row, -0.36f, 1.5f + 0.8f * row).Row(3 + row % 2, {0.85f, 0, 0})) {
            slab.Block(kZero, {0.78f, 0.12f, 0.72f}, dice.Vary(kStone), 0.04f);
        }
    }
    const Model portal = m.At(kPortalCentre.x, -0.3f, kPortalCentre.z);
    for (int step = 0; step < 5; ++step) {
        const Vec3 size{5.2f - 0.4f * step, 0.32f, 3.6f - 0.6f * step};
        portal.Block({0, 0.3f * step, 0}, size, Shade(kStone, step % 2 ? 0.94f : 1), 0.05f);
        // The violet runner is 0.02 higher than its step and 0.02 deeper at front and back, so it
        // covers the stone instead of flickering against it. Steps are 0.32 high but 0.3 apart,
        // which closes the joints.
        portal.Block({0, 0.3f * step + 0.02f, 0}, {1.5f, size.y, size.z + 0.04f}, kViolet);
    }
    // The disc's outer shade equals that of the strips beyond it, which hides its edge.
    m.Disc({0, -0.3f, 2}, 16, Shade(kLawn, 1.08f), Shade(kLawn, 0.85f), 16);
    for (const Model& strip : m.At(0, -0.4f, 15).Row(5, {0, 0, 10}))
        strip.Floor(kZero, {2 * kLandEdge, 10}, Shade(kLawn, 0.85f));
}

void Garden(const Model& m) {
    Dice dice(11);
    const Model ground = m.At(0.25f, -0.3f, 0);
    for (float side : {-1.0f, 1.0f}) {
        // A side of -1 mirrors the places, but the dice run on from one half to the next, so the
        // two halves differ in colours and sizes.
        const Model half = ground.Scaled({side, 1, 1});
        for (Vec2 spot : {Vec2(2.1f, 1.6f), Vec2(1.9f, -0.6f), Vec2(2.7f, 3), Vec2(3.4f, 0.8f), Vec2(4.6f, 2.2f)}) {
            Flowers(half.At(spot.x, 0, spot.y).Scaled(0.8f), dice, dice.Pick({0xffffff, 0xff8fb8, kGold}));
        }
        for (Vec2 spot : {Vec2(3.3f, 4.6f), Vec2(4.6f, 5.5f), Vec2(6, 3), Vec2(3, 9), Vec2(1, 10), Vec2(8, 6)}) {
            Bush(half.At(spot.x, 0, spot.y).Scaled(1.5f), dice, 0x48a850);
        }
        for (Vec2 spot :
             {Vec2(4.3f, 10), Vec2(7.5f, 9), Vec2(6, 17), Vec2(11, 13), Vec2(15, 8), Vec2(2, 22), Vec2(18, 18)}) {
            Tree(half.At(spot.x, 0, spot.y).Scaled(dice.Range(1.2f, 1.5f)), dice,
                 dice.Pick({0x4fb050, 0xff9ec0, 0x68bc48}));
        }
        for (int hill = 0; hill < 5; ++hill) {
            half.Smooth().Dome({5 + 11.0f * hill, -0.2f, dice.Range(28.0f, 36.0f)}, {10, dice.Range(2.5f, 4.5f), 6},
                               0x5cae58, 14);
        }
    }
}

void Crystals(const Model& m) {
    const Vec3 spots[] = {{-1.95f, -0.3f, 2.6f}, {-1.95f, 0.3f, 4.9f}, {2.5f, 0.3f, 4.9f}, {2.25f, -0.3f, 2.6f}};
    // The gems and the spots are matched by index, so a new gem needs a new spot.
    for (std::size_t i = 0; i < kGems.size(); ++i) {
        const Model cluster =
            m.At(spots[i]).Yaw(40.0f * i).Gradient(Glow(Mix(kGems[i], 0xffffff, 0.45f), 0.5f), 0.3f, 1.2f);
        const auto shard = [&](const Model& pen) {
            pen.Lathe({{0.13f, 0}, {0.21f, 0.75f}, {0, 1.1f}}, Glow(kGems[i], 0.3f), 5);
        };
        // One shard stands upright and three more lean out around it at 0.6 of its size.
        shard(cluster);
        for (const Model& around : cluster.Ring(3)) shard(around.At(0, 0, 0.12f).Pitch(32).Scaled(0.6f));
    }
}

void PortalFrame(const Model& m) {
    const Model ring = m.At(kPortalCentre);
    const Model upright = ring.Pitch(-90);
    upright.Smooth().Torus({0, 0.12f, 0}, kPictureRadius + 0.04f, 0.1f, kGold, 32);
    constexpr int kStones = 14;
    for (int i = 0; i < kStones; ++i) {
        // Fourteen stones take about 25.7 degrees each. At 1.66 that leaves room for a half-width
        // of 0.379, and the stones use 0.37, which leaves a fine joint. An even number keeps the
        // two colours alternating where the circle closes.
        const Model stone = ring.Roll(360.0f * i / kStones);
        stone.Prism({{-0.37f, 1.66f}, {0.37f, 1.66f}, {0.5f, i % 2 ? 2.14f : 2.24f}, {-0.5f, i % 2 ? 2.14f : 2.24f}},
                    0.5f, i % 2 ? kViolet : kStone, 0.05f);
        if (i % 2) stone.At(0, 1.92f, -0.26f).Roll(45).Panel(kZero, Vec2(0.17f), kMagic);
    }
    const Model side = ring.MirrorX();
    side.Prism({{0.6f, -2.4f}, {0.6f, -1.9f}, {1.9f, -0.9f}, {2.3f, -1.1f}, {1.75f, -1.75f}, {1.7f, -2.4f}}, 0.7f,
               kViolet, 0.06f);
}

void LevelBadge(const Model& m) {
    m.Prism({{0, 0.5f}, {0.48f, 0.27f}, {0.48f, -0.27f}, {0, -0.5f}, {-0.48f, -0.27f}, {-0.48f, 0.27f}}, 0.2f, kGold,
            0.05f);
    // The disc is turned by 30 degrees in its own plane, so that its six corners match the
    // hexagon, and then stood up. It lies 0.01 before the gold front, and AddLevelBadge puts the
    // text before both, at -0.16.
    m.At(0, 0, -0.11f).Pitch(-90).Yaw(30).Disc(kZero, 0.41f, Glow(0xc070ff), Glow(0x7a34d8), 6);
}

void Swirl(const Model& m) {
    for (int i = 0; i < 12; ++i) {
        const Model arm = m.Roll(30.0f * i);
        // A streak spans about 32 degrees at the rim and the next one starts after 30, so the
        // twelve close the circle. The alpha falls from 0.6 to 0.25 along the rim and to 0 at the
        // inner tip, which makes the turning visible.
        const Model::Corner streak[] = {{{-0.45f, 1.58f, 0}, Alpha(kMagic, 0.6f)},
                                        {{0.45f, 1.58f, 0}, Alpha(kMagic, 0.25f)},
                                        {{0.5f, 1.2f, 0}, Alpha(kMagic, 0)}};
        arm.Polygon(streak);
    }
}

/// A disc cut from the middle of its texture.
MeshPtr PictureMesh() {
    constexpr std::uint32_t kSides = 32;
    constexpr float kCrop = 0.41f;
    std::vector<Vec3> positions;
    std::vector<Vec2> uvs;
    std::vector<std::uint32_t> indices;
    for (std::uint32_t i = 0; i < kSides; ++i) {
        const Vec2 spoke{std::sin(2 * kPi * i / kSides), std::cos(2 * kPi * i / kSides)};
        positions.emplace_back(spoke * kPictureRadius, 0);
        // The crop keeps texture coordinates between 0.09 and 0.91. The minus sign flips the
        // picture, so the top of the disc reads v = 0.09 and the bottom 0.91.
        uvs.push_back(0.5f + spoke * Vec2(kCrop, -kCrop));
        // A fan from the first rim point needs no centre: the 32 points give 30 triangles, the
        // first of them once the third point exists.
        if (i >= 2) indices.insert(indices.end(), {0, i - 1, i});
    }
    return Mesh::FromTriangles("Portal picture", positions, std::move(indices), std::move(uvs));
}

void AddPortal(SceneObject& scenery) {
    SceneObject& portal = scenery.AddChild("Portal");
    portal.SetLocalPosition(kPortalCentre);
    // The order of the names in BiomePreviewMaterials decides which picture the hub opens with.
    AddModel(portal, "EnvironmentImage", PictureMesh(), BiomePreviewMaterials().front());

    SceneObject& swirl = AddModel(portal, "Swirl", BuildMesh(Swirl), AdditiveMaterial());
    swirl.SetLocalPosition({0, 0, -0.05f});
    swirl.Add<Rotate>().rotationSpeed = 30;

    SceneObject& sparkles = portal.AddChild("Sparkles");
    sparkles.SetLocalPosition({0, 0, -0.5f});
    sparkles.Add<ParticleSystem>().Configure({.look = ParticleLook::Sparkle,
                                              .rate = 7,
                                              .radius = kPictureRadius,
                                              .direction = kForward,
                                              .flat = true,
                                              .speed = {0.2f, 0.5f},
                                              .life = {1.5f, 2.5f},
                                              .size = {0.2f, 0.42f},
                                              .palette = {Color::kWhite, Rgb(0xa8f4ff), Rgb(0xffe9a0)},
                                              .fadeIn = 0.25f});
}

void AddLevelBadge(SceneObject& scenery) {
    SceneObject& badge = AddModel(scenery, "LevelBadge", BuildMesh(LevelBadge));
    // To one side, since the hero's head stands before the foot of the portal.
    badge.SetLocalPosition(kPortalCentre + Vec3(-1.4f, -1.25f, -0.5f));
    auto& label = badge.AddChild("Level").Add<WorldText>();
    label.Object().SetLocalPosition({0, 0, -0.16f});
    label.size = 0.52f;
    label.SetText("0");
}

}  // namespace

TemplatePtr HubTemplate() {
    return MakeTemplate("Hub", [](SceneObject& root) {
        SceneObject& scenery = root.AddChild("Scenery");
        scenery.SetLocalPosition(kHeroPlace);
        scenery.SetLocalEulerAngles({0, -90, 0});
        // The run controller finds the portal by its place, sixth among these.
        AddModel(scenery, "Terrace", BuildMesh(Terrace));
        AddModel(scenery, "Garden", BuildMesh(Garden));
        AddModel(scenery, "Crystals", BuildMesh(Crystals));
        AddModel(scenery, "PortalFrame", BuildMesh(PortalFrame));
        AddLevelBadge(scenery);
        AddPortal(scenery);
        AddBlobShadow(scenery, Vec2(1.3f));
    });
}

std::vector<MaterialPtr> BiomePreviewMaterials() {
    constexpr float kPictureScale = 4;
    std::vector<std::pair<std::string, float>> wanted;
    for (const char* name : {"china", "aztec", "egypt", "city", "wild_west"}) {
        wanted.emplace_back(fmt::format("art/icons/world_{}", name), kPictureScale);
    }
    std::vector<MaterialPtr> materials;
    // Side by side, since the main menu waits for them.
    for (TexturePtr& picture : Texture::LoadAll(wanted)) {
        // Only the chosen world's picture is on show, so the others are drawn when the player turns to them.
        picture->ReleasePixels();
        // The loop holds a reference into the loaded list, so the texture can be moved out. The
        // pixels have to be released before this, as picture must not be used once it is moved.
        materials.push_back(Material::Create(Shader::Unlit, Color::kWhite, std::move(picture)));
    }
    return materials;
}

}  // namespace tandril::content
