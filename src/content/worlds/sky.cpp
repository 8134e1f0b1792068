/*
 * Makes a theme's sky material on first request and keeps it. SkyMaterial takes the theme's
 * SkyLook, has Backdrop sculpt skyline, sun, clouds and colour bands into one mesh around the
 * origin, and passes that mesh to CreateSky with the fog settings. The horizon paint doubles as
 * the fog colour, so distant scenery fades into the backdrop.
 */
#include <array>

#include "content/kit/kit.h"
#include "content/worlds/theme.h"
#include "content/worlds/worlds.h"
#include "track/world/scene_effects.h"

namespace tandril::content {
namespace {

/// The track may end 60 units ahead of the hero. The camera is 4 behind that, but it looks down, which brings the tops
/// of tall things nearer in depth.
constexpr float kFogStart = 32;
constexpr float kFogEnd = 59;

/// At this distance a unit is a degree.
constexpr float kPanelDistance = kRadToDeg;
// Nine panels stand 40 degrees apart. To meet its neighbours a flat panel must reach
// kPanelDistance * tan(20 degrees), about 20.9 units, to each side, which a kSkylineEdge of 21
// just covers.
constexpr int kPanels = 9;

/// A flat-bottomed heap of half discs.
void Cloud(const Model& m, Dice& dice, Paint paint) {
    const int puffs = dice.Range(3, 5);
    for (int puff = 0; puff < puffs; ++puff) {
        const bool atEnd = puff == 0 || puff == puffs - 1;
        const float radius = atEnd ? dice.Range(0.6f, 0.8f) : dice.Range(1.0f, 1.4f);
        std::array<Vec3, 9> outline;
        for (int i = 0; i < 9; ++i) {
            outline[i] = {puff * 1.15f - std::cos(kPi * i / 8) * radius * 1.2f, std::sin(kPi * i / 8) * radius, 0};
        }
        m.Face(outline, paint);
    }
}

MeshPtr Backdrop(const SkyLook& look) {
    const Model m;
    // One fixed seed feeds the skyline panels and then the clouds, so a rebuilt sky looks the
    // same. An extra draw in a skyline function would move the clouds.
    Dice dice(7);
    for (const Model& turned : m.Ring(kPanels)) {
        // The gradient's limits run downward, so shapes reach the horizon paint at their foot.
        look.skyline(turned.At(0, 0, kPanelDistance).Gradient(look.horizon, 9, kSkylineFoot), dice);
    }
    const Model sun = m.Yaw(look.sunPlace.x).At(0, look.sunPlace.y, kPanelDistance).Pitch(-90);
    sun.Disc(kZero, 1.9f, look.sun, look.sun, 24);
    constexpr int kClouds = 30;
    for (const Model& turned : m.Ring(kClouds)) {
        const bool high = dice.Chance(0.3f);
        const Model cloud = turned.At(dice.Range(-6.0f, 0.0f), dice.Range(4.5f, 9.0f) + (high ? 8 : 0), kPanelDistance);
        Cloud(cloud.Scaled(dice.Range(0.7f, 1.3f)).Gradient(Mix(look.cloud, look.middle, 0.45f), 1, 0), dice,
              look.cloud);
    }
    // Pieces are added nearest first and stand at about the same distance, so their order does the
    // layering: the halo belongs behind the clouds and in front of the bands.
    sun.Disc(kZero, 6, Alpha(look.sun, 0.8f), Alpha(look.sun, 0), 16);

    const auto band = [&](Vec2 low, Paint lowPaint, Vec2 high, Paint highPaint) {
        m.Gradient(highPaint, low.y, high.y).Lathe({low, high}, lowPaint, 18);
    };
    band({0, -60}, look.horizon, {kPanelDistance, -1}, look.horizon);
    band({kPanelDistance, -1}, look.horizon, {kPanelDistance, 7}, look.middle);
    band({kPanelDistance, 7}, look.middle, {kPanelDistance, 18}, look.zenith);
    band({kPanelDistance, 18}, look.zenith, {0, 60}, look.zenith);
    return m.BuildInOrder("Backdrop");
}

}  // namespace

MaterialPtr SkyMaterial(enCellTheme theme) {
    static std::array<MaterialPtr, kThemeCount> skies;
    // at() throws for a theme outside the array. Once a slot is filled, later changes to that
    // theme's SkyLook are not picked up.
    MaterialPtr& sky = skies.at(static_cast<std::size_t>(theme));
    if (!sky) {
        const SkyLook& look = ThemeOf(theme).sky;
        sky = Material::CreateSky({.sunLight = look.sunLight,
                                   .fogColor = look.horizon.ToColor(),
                                   .fogStart = kFogStart,
                                   .fogEnd = kFogEnd,
                                   .backdrop = Backdrop(look)});
    }
    return sky;
}

MeshRenderer& BuildSkyPlane() {
    SceneObject& sky = SceneObject::Create("Sky");
    sky.Add<ShaderChange>();
    return ShowMesh(sky, nullptr, SkyMaterial(enCellTheme::China));
}

}  // namespace tandril::content
