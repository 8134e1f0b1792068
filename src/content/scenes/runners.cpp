/*
 * Creates what moves in a run: the input, the hero with the main camera and his effects, the rival
 * with its driver, and the enemies. Small builders each set up one of these, and those for the
 * hero and the rival return the component, which is then stored on the run controller. Prefabs are
 * handed over for later use, while most effects are added to the scene right here.
 */
#include "content/scenes/runners.h"

#include "content/characters/characters.h"
#include "content/effects/effects.h"
#include "engine/host/application.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scenes.h"
#include "menus/run/rating_prompt.h"
#include "player/animation/animation_speed.h"
#include "player/camera/cutscene_camera_transform.h"
#include "player/camera/smooth_follow.h"
#include "player/enemies/enemy_manager.h"
#include "player/game_player.h"
#include "player/input/input_manager.h"
#include "player/rival/ai_chase.h"
#include "player/rival/ai_controller.h"
#include "player/shortcut_manager.h"
#include "track/world/character_registry.h"
#include "track/world/game_constants.h"
#include "track/world/run_controller.h"

namespace tandril::content {
namespace {

// Returns the component instead of the object, for the fields that hold a ParticleSystem. It suits
// only effects that carry the component on their top object.
ParticleSystem* AddParticles(SceneObject& parent, Effect effect) {
    return AddEffect(parent, effect).Get<ParticleSystem>();
}

csSmoothFollow& AddMainCamera() {
    // Position, rotation and field of view all come from the main menu's view, so the first
    // picture is already framed for the menu.
    const CutsceneCameraTransform& view = CutsceneCameraTransform::QX2_MAINMENU;
    SceneObject& object = SceneObject::Create("Main Camera");
    object.SetPosition(view.CamPosition);
    object.SetEulerAngles(view.CamRotation);
    object.Add<Camera>().fieldOfView = view.CamFOV;

    auto& follow = object.Add<csSmoothFollow>();
    // A death sets this distance for good, so with any other the first run would be framed unlike the rest.
    follow.TargetDistance = GameConstants::CameraChaseDistance;
    follow.hidesWhatItPasses = true;
    return follow;
}

void AddHeroEffects(GamePlayer& hero) {
    using EffectField = Ref<SceneObject> GamePlayer::*;
    // Each row pairs a field with its effect through a pointer to member, so one loop can fill
    // them all. The names need not match: PunchParticles gets TunnelTarget. Only fields of type
    // Ref<SceneObject> fit in here, which is why the particle systems are set one by one after the
    // loop.
    constexpr std::pair<EffectField, Effect> kShownEffects[] = {
        {&GamePlayer::CoinParticles, Effect::CoinPickup},
        {&GamePlayer::DeathParticles, Effect::Crash},
        {&GamePlayer::PunchParticles, Effect::TunnelTarget},
        {&GamePlayer::PowerupParticles, Effect::PowerupGlow},
        {&GamePlayer::GrindSparkParticles, Effect::GrindSparks},
        {&GamePlayer::PunchThroughLightning, Effect::BoostLightning},
        {&GamePlayer::TunnelBoostExplosion, Effect::TunnelBurst},
        {&GamePlayer::StarExplosion, Effect::PowerupPickup},
        {&GamePlayer::SplashParticleEffect, Effect::Splash},
        {&GamePlayer::SlideParticles, Effect::SlideDust},
        {&GamePlayer::StumbleParticles, Effect::Stumble},
    };
    for (const auto& [field, effect] : kShownEffects) hero.*field = AddEffect(hero.Object(), effect);
    hero.SmokeParticles = AddParticles(hero.Object(), Effect::Smoke);
    hero.feetCloudParticle = AddParticles(hero.Object(), Effect::FeetCloud);
    hero.landingParticles = AddParticles(hero.Object(), Effect::LandingDust);

    // A revive rolls the holder on its side, so it carries only what looks the same either way up.
    hero.particleHolder = hero.Object().AddChild("Particle Holder");
    // Hangs on the holder, not on the hero, so the holder must have been created by now.
    hero.speedLineParticles = AddParticles(*hero.particleHolder, Effect::SpeedLines);

    hero.ShadowPrefab = HeroShadow();
    // A template, unlike the effects above: it is not in the scene until something makes an
    // instance of it.
    hero.HillSpeedParticlesObject = EffectTemplate(Effect::BoostStreaks);
    hero.MagnetPowerupGlowColor = Rgb(0x4FC3FF);
    hero.CoinPowerupGlowColor = Rgb(0xFFD23F);
    hero.ScorePowerupGlowColor = Rgb(0xC77DFF);
}

GamePlayer& AddHero(RateMeMenu& rateMe) {
    auto& hero = SceneObject::Create("Player").Add<GamePlayer>();
    // The camera is created after the hero's component, so by the order of creation its follower
    // has its frames after his.
    hero.m_CameraSmoothFollow = AddMainCamera();
    // Searches the scene at this moment, so a registry that is added later is not found.
    hero.CharacterBikeManager = Scenes::FindFirst<ZOZCharaceBikeManager>();
    hero.RateMe = rateMe;
    AddHeroEffects(hero);
    return hero;
}

void AddEnemies() {
    auto& manager = SceneObject::Create("Enemy Manager").Add<EnemyManager>();
    manager.enemy1Prefab = Ninja(0);
    manager.enemy2Prefab = Ninja(1);
    manager.bigEnemyPrefab = BigNinja();
    for (const Effect effect : {Effect::EnemyPoof, Effect::EnemyStarburst}) {
        // In spite of the field's name, these are effects already added to the manager's object,
        // not templates.
        manager.exploxionPrefabs.emplace_back(AddEffect(manager.Object(), effect));
    }
}

AIChase& AddRival() {
    auto& rival = SceneObject::Create("Rival").Add<AIChase>();
    rival.aiPrefab = Rival();
    rival.bombPrefab = RivalBomb();
    rival.particleHolder = rival.Object().AddChild("Particle Holder");
    rival.cloudParticles = AddParticles(*rival.particleHolder, Effect::RivalCloud);
    // The driver is an object of its own that points at the rival, so the rival has to be made
    // first.
    SceneObject::Create("Rival Driver").Add<AIController>().AIPlayer = rival;
    return rival;
}

void AddDebugShortcuts() {
    // The number is the time scale: 0.25 runs at a quarter of normal speed, 4 at four times, and
    // F2 goes back to 1. Invincibility and death need no number.
    SceneObject::Create("Shortcuts").Add<ShortcutManager>().shortcuts = {
        {"Slow motion", Key::F1, ShortcutType::TimeScale, 0.25f},
        {"Normal speed", Key::F2, ShortcutType::TimeScale, 1},
        {"Fast forward", Key::F3, ShortcutType::TimeScale, 4},
        {"Invincibility", Key::F4, ShortcutType::Invincibility},
        {"Die", Key::F5, ShortcutType::InstaDeath},
    };
}

}  // namespace

// The order here is also the order of the frames: input comes before the hero, and the hero before
// the rival and the enemies. Put the other way round, a swipe would reach the hero a frame late.
void BuildRunners(csDrossel& runController, RateMeMenu& rateMe) {
    SceneObject::Create("Input Manager").Add<InputManager>();
    runController.m_GamePlayer = AddHero(rateMe);
    runController.aiChase = AddRival();
    AddEnemies();
    SceneObject::Create("Animation Speed").Add<AnimationSpeedController>();
    // The keys change the speed and the rules of a run, so other builds do not even create the
    // object.
    if (Application::IsDevelopmentBuild()) AddDebugShortcuts();
}

}  // namespace tandril::content
