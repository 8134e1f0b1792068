/*
 * Builds the templates of the playable characters, the enemies, the rival and its bomb, and paints
 * the characters' portraits. A template wraps a function that fills a scene root; for the figures
 * it builds a rig from a Look and adds the clips, then whatever components drive it. Templates and
 * portraits live in function-local statics, so they are made when first needed and shared
 * afterwards. PaintCharacterPortraits fills ahead of time the same slots that CharacterPortrait
 * otherwise fills one by one.
 */
#include "content/characters/characters.h"

#include <array>

#include "content/characters/clips.h"
#include "content/characters/looks.h"
#include "content/characters/portrait.h"
#include "content/effects/effects.h"
#include "content/kit/kit.h"
#include "content/obstacles/clear_view.h"
#include "engine/animation/clip_player.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/resources.h"
#include "engine/scene/side_by_side.h"
#include "player/animation/ghost_controller.h"
#include "player/enemies/enemy.h"
#include "track/world/obstacle_components.h"

namespace tandril::content {
namespace {

constexpr int kPortraitSide = 224;
constexpr float kLaserReach = 7;

void AddClips(SceneObject& root, const std::vector<AnimationClipPtr>& clips) {
    auto& player = root.Add<ClipPlayer>();
    for (const AnimationClipPtr& clip : clips) player.AddClip(clip);
}

// From the eyes to the point that the shot's own ray reaches.
SceneObject& AddLaserBeams(SceneObject& root) {
    SceneObject& beams = root.AddChild("Lasers");
    for (const float side : {-1.0f, 1.0f}) {
        // Each eye gets two beams along the same line: a red one 0.24 wide, and a pale, additive
        // core 0.07 wide that brightens its middle.
        for (const bool core : {false, true}) {
            auto& line = beams.AddChild("Beam").Add<LineRenderer>();
            line.positions = {{0.13f * side, 0.88f, 0.25f}, {0.2f * side, 0.5f, kLaserReach}};
            line.worldSpace = false;
            line.width = core ? 0.07f : 0.24f;
            line.color = core ? Rgb(0xfff0c8) : Rgb(0xff1e3c);
            line.additive = core;
        }
    }
    // The beams start hidden; BuildPlayable hands them to the LaserController.
    beams.SetActive(false);
    return beams;
}

void BuildPlayable(SceneObject& root, const Look& look) {
    // Brighter than white, so that even a dark outfit turns pale.
    static const MaterialPtr kGhostly = Material::Create(Shader::LitTransparent, {1.1f, 2.2f, 4, 0.6f});
    SceneObject& rig = root.AddChild("Rig");
    BuildFigure(rig, look);
    AddClips(root, HeroClips());

    auto& ghost = root.Add<GhostController>();
    // The two lists run in parallel, one ghostly material for each renderer, so they must grow
    // together. The figure has to be built before this, or there would be no renderers to find.
    for (MeshRenderer* renderer : rig.GetAllInChildren<MeshRenderer>()) {
        ghost.skins.emplace_back(renderer);
        ghost.altMaterials.push_back(kGhostly);
    }
    root.Add<LaserController>().lasers = AddLaserBeams(root);
}

template <typename EnemyClass>
TemplatePtr MakeEnemy(const Look& look, float scale) {
    // The look and scale are copied into the builder, so it stays usable after this call has
    // returned.
    return MakeTemplate(std::string(look.name), [look, scale](SceneObject& root) {
        // An enemy is stood this far into the ground, and its first grandchild is put at this height when it spawns.
        constexpr float kSunk = 0.05f;
        constexpr float kRigHeight = 0.1886142f;
        SceneObject& figure = root.AddChild("Figure");
        // The two offsets cancel except for the sinking: 0.05 - 0.1886142 + 0.1886142 leaves the
        // rig 0.05 above the root, which puts its feet level with the ground. Figure must stay the
        // root's first child and Rig the first child of Figure, since the enemy finds the rig by
        // that position.
        figure.SetLocalPosition({0, kSunk - kRigHeight, 0});
        figure.Add<ShrinkWhenMissed>();
        SceneObject& rig = figure.AddChild("Rig");
        rig.SetLocalPosition({0, kRigHeight, 0});
        rig.SetLocalScale(scale);
        BuildFigure(rig, look);
        AddBlobShadow(rig, Vec2{0.8f});

        // It reaches below the feet, so that the enemy's own ray to the ground starts inside it and passes through.
        SceneObject& body = root.AddChild("Body");
        // At scale 1.15 the centre is at 0.5825 and the height is 1.365, so the box runs from 0.1
        // below the root up to 1.265. The bottom stays at -0.1 for every scale.
        body.Add<BoxCollider>(Vec3{0, 0.55f * scale - 0.05f, 0}, Vec3{1, 1.1f * scale + 0.1f, 0.6f});
        body.SetTag("Enemy");
        root.SetTag("Enemy");
        AddClips(root, NinjaClips());
        root.Add<EnemyClass>();
    });
}

void BombModel(const Model& m) {
    const Model ball = m.Smooth().At(0, 0.22f, 0);
    ball.Sphere(kZero, 0.42f, 0x262238, 14);
    ball.Torus(kZero, 0.41f, 0.05f, Glow(0xff2e3e, 0.7f), 14, 4);
    ball.Cylinder({0, 0.38f, 0}, 0.12f, 0.11f, 0xc3cedb, 8);
    ball.Tube({{0, 0.48f, 0}, {0.02f, 0.58f, 0}, {0.1f, 0.64f, 0}}, 0.025f, 0.02f, 0xf0d9a8, 5);
    ball.Rock({0.13f, 0.66f, 0}, Vec3{0.09f}, Glow(0xffc82e));
}

void BuildBomb(SceneObject& root) {
    // The rival drops it this far above the ground.
    constexpr float kDropHeight = 0.2f;
    root.SetTag("Bomb");
    auto& bomb = root.Add<Bomb>();
    bomb.bombMesh = AddModel(root, "Model", CachedMesh("figures/bomb", BombModel)).Get<MeshRenderer>();
    bomb.explosion = AddEffect(root, Effect::BombBlast).Get<ParticleSystem>();
    // Taking off the drop height puts the box on the ground: centred at 0.15 and 0.7 tall, it
    // reaches from 0.2 below the root to 0.5 above it.
    root.AddChild("Body").Add<BoxCollider>(Vec3{0, 0.35f - kDropHeight, 0}, Vec3{0.9f, 0.7f, 0.8f});
}

}  // namespace

std::string_view CharacterName(int id) {
    return PlayableLook(id).name;
}

namespace {

std::array<SpritePtr, kCharacterCount>& Portraits() {
    static std::array<SpritePtr, kCharacterCount> portraits;
    return portraits;
}

}  // namespace

SpritePtr CharacterPortrait(int id) {
    // An id outside the range throws here, before anything is painted.
    SpritePtr& portrait = Portraits().at(id);
    if (!portrait) portrait = Sprite::Create(PaintPortrait(*BuildBust(PlayableLook(id)), kPortraitSide));
    return portrait;
}

void PaintCharacterPortraits() {
    // The busts are built here, since meshes are made on this thread alone; the painting reads them only.
    std::vector<std::pair<int, MeshPtr>> busts;
    for (int id = 0; id < kCharacterCount; ++id) {
        // Portraits already painted are skipped, so a second call does no painting. An index into
        // busts is therefore not an id: if only 0 is done, busts[0] belongs to character 1, which
        // is why the id is stored beside the mesh.
        if (!Portraits().at(id)) busts.emplace_back(id, BuildBust(PlayableLook(id)));
    }
    // Sized beforehand, so that each job writes its own element and the vector never moves while
    // they run.
    std::vector<TexturePtr> pictures(busts.size());
    SideBySide(busts.size(), [&](std::size_t i) { pictures[i] = PaintPortrait(*busts[i].second, kPortraitSide); });
    // The sprites are made back on the calling thread, and the loop counts on every painting job
    // having finished.
    for (std::size_t i = 0; i < busts.size(); ++i) Portraits().at(busts[i].first) = Sprite::Create(pictures[i]);
}

const TemplatePtr& CharacterModel(int id) {
    static std::array<TemplatePtr, kCharacterCount> models;
    TemplatePtr& model = models.at(id);
    if (!model)
        model = MakeTemplate(std::string(CharacterName(id)),
                             [id](SceneObject& root) { BuildPlayable(root, PlayableLook(id)); });
    return model;
}

void RegisterCharacterResources() {
    for (int id = 0; id < kCharacterCount; ++id) {
        // Asking for the model builds its template now if need be. The resource's name is the
        // folder followed directly by the character's name, so renaming a character changes the
        // name it is loaded by.
        Resources::RegisterTemplate(std::string(kCharacterFolder).append(CharacterName(id)), CharacterModel(id));
    }
}

const TemplatePtr& Ninja(int kind) {
    // Both kinds are made on the first call, whichever is asked for; a kind other than 0 or 1
    // throws.
    static const std::array<TemplatePtr, 2> ninjas = {MakeEnemy<Enemy>(NinjaLook(0), 1.15f),
                                                      MakeEnemy<Enemy>(NinjaLook(1), 1.15f)};
    return ninjas.at(kind);
}

const TemplatePtr& BigNinja() {
    static const TemplatePtr ninja = MakeEnemy<BigEnemy>(BigNinjaLook(), 1.7f);
    return ninja;
}

const TemplatePtr& Rival() {
    // Unlike the ninjas, the rival gets only a figure and clips here, with no tag, collider or
    // enemy component.
    static const TemplatePtr rival = MakeTemplate("Rival", [](SceneObject& root) {
        SceneObject& rig = root.AddChild("Rig");
        rig.SetLocalScale(1.3f);
        BuildFigure(rig, RivalLook());
        AddClips(root, RivalClips());
    });
    return rival;
}

const TemplatePtr& RivalBomb() {
    static const TemplatePtr bomb = MakeTemplate("Bomb", BuildBomb);
    return bomb;
}

}  // namespace tandril::content
