/*
 * Builds the object "Track" with the loaders, the pools, the coins and the run controller, and
 * fills the controller with its environments, sky, hub, powerups and effects. The environments are
 * made on first use and then shared, so the editor and the run work with the same objects. The
 * preload steps deal with the obstacles separately, so that the work can be spread out.
 */
#include "content/scenes/run_world.h"

#include <array>

#include "content/effects/effects.h"
#include "content/obstacles/clear_view.h"
#include "content/obstacles/obstacles.h"
#include "content/pickups/pickups.h"
#include "content/worlds/worlds.h"
#include "engine/render/mesh_renderer.h"
#include "track/level/segment_loader.h"
#include "track/level/tile_loader.h"
#include "track/world/cell_models.h"
#include "track/world/coin_manager.h"
#include "track/world/obstacle_components.h"
#include "track/world/run_controller.h"

namespace tandril::content {
namespace {

// A breaking shield blows up every obstacle of its cell at once.
constexpr int kKabooms = 10;

std::vector<TandrilRunEnvironment*> BuildEnvironments() {
    // Static, because the returned list points into this array; with a local one the pointers
    // would dangle.
    static std::array<TandrilRunEnvironment, kThemeCount> environments;
    std::vector<TandrilRunEnvironment*> all;
    for (TandrilRunEnvironment& environment : environments) {
        // The number of environments listed so far is the next one's theme: with two in the list,
        // the third gets theme 2. The push_back therefore has to stay in the loop, after this
        // line.
        const auto theme = static_cast<enCellTheme>(all.size());
        environment.theme = theme;
        environment.isUnlocked = theme == enCellTheme::China;
        environment.availableTransitions = {theme};
        environment.skybox = SkyMaterial(theme);
        environment.obstaclePack = BuildObstaclePack(theme);
        environment.Environments = BuildTileSets(theme);
        all.push_back(&environment);
    }
    return all;
}

}  // namespace

const std::vector<TandrilRunEnvironment*>& Environments() {
    // Initialised on the first call alone, so the sky materials, obstacle packs and tile sets are
    // not made again when another scene asks for them.
    static const std::vector<TandrilRunEnvironment*> environments = BuildEnvironments();
    return environments;
}

csDrossel& BuildRunWorld() {
    SceneObject& track = SceneObject::Create("Track");
    track.Add<BVTileLoader>();
    track.Add<BVSegmentLoader>();
    track.Add<TandrilRunCreateCellModels>();
    track.Add<HLTrashDumperManager>();
    track.AddChild("Pools").Add<PoolingManager>();
    auto& coins = track.AddChild("Coins").Add<GameCoinManager>();
    coins.CoinPrefab = CoinTemplate();
    coins.Object().Add<ShrinkMissedCoins>();

    // Added after the loaders, the pools and the coins, so by the order of creation those have
    // their frames first.
    auto& run = track.Add<csDrossel>();
    run.m_CoinManager = coins;
    run.environments = Environments();
    run.skyPlane = BuildSkyPlane();
    run.hubTile = HubTemplate();
    run.shieldEquip = ShieldBubble();
    run.PowerupTemplates = {.CoinMultiplier = PowerupTemplate(PowerUpType::CoinMultiplier),
                            .Magnet = PowerupTemplate(PowerUpType::Magnet),
                            .Shield = PowerupTemplate(PowerUpType::Shield)};
    for (int made = 0; made < kKabooms; ++made) run.kabooms.emplace_back(AddEffect(track, Effect::Kaboom));
    return run;
}

std::vector<std::function<void()>> RunWorldPreload() {
    std::vector<std::function<void()>> steps;
    for (std::size_t theme = 0; theme < kThemeCount; ++theme) {
        // Captures the theme by value, since the step runs after the loop and its counter are
        // gone.
        steps.emplace_back([theme] { SculptObstacles(static_cast<enCellTheme>(theme)); });
    }
    return steps;
}

}  // namespace tandril::content
