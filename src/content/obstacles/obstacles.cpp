#include "content/obstacles/obstacles.h"

#include <fmt/format.h>

#include "content/characters/characters.h"
#include "content/kit/kit.h"
#include "content/obstacles/clear_view.h"
#include "content/obstacles/obstacle_style.h"
#include "engine/animation/clip_player.h"
#include "engine/audio/audio_source.h"
#include "player/camera/camera_markers.h"
#include "player/enemies/enemy.h"

namespace tandril::content {
namespace {

// An enemy that a level places as an obstacle comes from the object pool, which knows nothing of how it last fell.
class PlacedEnemy : public Component {
    void OnEnabled() override {
        Enemy& enemy = *Object().Get<Enemy>();
        enemy.isDying = false;
        Object().Get<ClipPlayer>()->Play("StandIdle");
    }
};

const ObstacleStyle& StyleOf(enCellTheme theme) {
    static constexpr std::array kStyles{ChinaObstacles, AztecObstacles, EgyptObstacles, CityObstacles,
                                        WildWestObstacles};
    return kStyles.at(static_cast<std::size_t>(theme))();
}

std::string TemplateName(enCellTheme theme, HLObstacleType type) {
    return fmt::format("{} {}", NameOf(theme), NameOf(type));
}

// A long model comes in parts, so that the camera can leave out the one it passes through and still show the rest. A
// part holds the faces that begin in one stretch of two units; a face is cut only where the bend asks for it, so a part
// can reach about five units. The fairness tests show that none the camera goes into reaches the hero.
const std::vector<MeshPtr>& PartsOf(enCellTheme theme, HLObstacleType type) {
    constexpr float kPartLength = 2;
    return CachedStretches("obstacles/" + TemplateName(theme, type), kPartLength,
                           [&](const Model& m) { SculptObstacle(m, type, StyleOf(theme)); });
}

void AddShadow(SceneObject& root, const Footprint& footprint) {
    constexpr float kSpread = 0.9f;
    switch (footprint.shape) {
        case Shape::Wall:
        case Shape::Hurdle:
        case Shape::Arch:
        case Shape::Bar:
        case Shape::Vehicle:
        case Shape::Scaffold:
            AddBlobShadow(root, Vec2(footprint.width, footprint.length) + kSpread)
                .Translate({0, 0, footprint.length / 2});
            break;
        default: break;
    }
}

void BuildObstacle(SceneObject& root, enCellTheme theme, HLObstacleType type) {
    const Footprint& footprint = FootprintOf(type);
    AddFootprint(root, type);
    if (footprint.shape == Shape::Enemy) {
        Ninja(static_cast<int>(theme) % 2)->build(root);
        root.Child(0).SetLocalEulerAngles({0, 180, 0});  // unturned, every obstacle faces the hero
        root.Add<PlacedEnemy>();
        return;
    }
    SceneObject& model = root.AddChild("Model");
    for (const MeshPtr& part : PartsOf(theme, type)) AddModel(model, "Part", part).Add<HiddenFromCloseCamera>();
    if (SeeThroughWhenPassed::Suits(footprint)) model.Add<SeeThroughWhenPassed>(footprint);
    AddShadow(root, footprint);
    if (footprint.shape == Shape::Wall || footprint.shape == Shape::Hurdle || footprint.shape == Shape::Vehicle) {
        root.Add<AudioSource>().PlaceInWorld();
    }
}

}  // namespace

const TemplatePtr& ObstacleTemplate(enCellTheme theme, HLObstacleType type) {
    static std::array<DrosselObstacles, kThemeCount> packs;
    TemplatePtr& made = packs.at(static_cast<std::size_t>(theme))[type];
    if (!made) {
        made = MakeTemplate(TemplateName(theme, type), [=](SceneObject& root) { BuildObstacle(root, theme, type); });
    }
    return made;
}

DrosselObstacles BuildObstaclePack(enCellTheme theme) {
    DrosselObstacles pack;
    for (std::size_t kind = 0; kind < kObstacleTypeCount; ++kind) {
        pack.templates[kind] = ObstacleTemplate(theme, static_cast<HLObstacleType>(kind));
    }
    return pack;
}

void SculptObstacles(enCellTheme theme) {
    for (std::size_t kind = 0; kind < kObstacleTypeCount; ++kind) {
        if (const auto type = static_cast<HLObstacleType>(kind); type != HLObstacleType::ENEMY) {
            PartsOf(theme, type);
        }
    }
}

}  // namespace tandril::content
