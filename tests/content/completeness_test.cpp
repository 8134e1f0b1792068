// The engine plays nothing for an unknown clip and finds nothing for an unknown path or tag, so a name that the game
// and its content spell differently would otherwise go unnoticed.

#include <set>

#include <gtest/gtest.h>

#include "content/characters/characters.h"
#include "content/obstacles/obstacles.h"
#include "content/scenes/run_world.h"
#include "engine/animation/clip_player.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "player/animation/ai_animation.h"
#include "player/animation/ghost_controller.h"
#include "player/animation/player_animation.h"
#include "player/enemies/enemy_manager.h"
#include "player/game_player.h"
#include "player/rival/ai_chase.h"
#include "player/run_fixture.h"
#include "player/track_tags.h"
#include "track/world/character_registry.h"
#include "track/world/environment.h"
#include "track/world/environment_registry.h"
#include "track/world/obstacle_components.h"
#include "track/world/run_controller.h"

namespace tandril::content {
namespace {

// The ASSERT ends only this helper, so a figure without a ClipPlayer records a failure while the
// calling test goes on. It has to come first because the loop dereferences the player. Inside the
// loop EXPECT is used instead, so one pass names every clip that the figure lacks.
void ExpectClips(SceneObject& figure, std::initializer_list<std::string_view> clips) {
    ClipPlayer* player = figure.Get<ClipPlayer>();
    ASSERT_TRUE(player) << figure.Name();
    for (const std::string_view clip : clips) EXPECT_TRUE(player->State(clip)) << figure.Name() << " lacks " << clip;
}

// Walks the whole subtree depth first, adding the object's own tag before those of its children.
// Inactive objects are not skipped, and a tag met twice stays one entry. The set's transparent
// comparator lets a caller look up a string_view without building a string.
void CollectTags(const SceneObject& object, std::set<std::string, std::less<>>& tags) {
    tags.insert(object.Tag());
    for (int child = 0; child < object.ChildCount(); ++child) CollectTags(object.Child(child), tags);
}

using CompletenessTest = RunTest;

TEST_F(CompletenessTest, EveryCharacterLoadsByItsPathWithAllThatTheRunAndTheMenusAskOfIt) {
    OpenMainMenu();
    for (int id = 0; id < kCharacterCount; ++id) {
        // Failures inside ExpectClips carry the figure's name but not the character's, so the
        // trace adds it to each failure of this round.
        SCOPED_TRACE(CharacterName(id));
        ZOZCharacterAssetData* asset = ZOZCharaceBikeManager::Instance->GetCharacter(id);
        // From here to the instantiation a failure ends the whole test, since the lines that
        // follow use the result of each step.
        ASSERT_TRUE(asset);
        asset->Load();
        // ObjectData is read only after Load, and must be the very model that CharacterModel gives
        // for the same id. A path that leads to another character's model fails here, even if that
        // model has all the clips.
        ASSERT_EQ(asset->ObjectData(), CharacterModel(id));
        SceneObject& hero = Instantiate(asset->ObjectData());

        using A = PlayerAnimation;
        ExpectClips(hero, {A::RUN,
                           A::MOVE_LEFT,
                           A::MOVE_RIGHT,
                           A::JUMP,
                           A::JUMP_DROP,
                           A::JUMP_LAND,
                           A::SLIDE,
                           A::GRIND,
                           A::ATTACK,
                           A::STUMBLE,
                           A::HELMET_HIT,
                           A::HIT_LARGE,
                           A::HIT_MOVING,
                           A::HIT_JUMP,
                           A::HIT_DUCK,
                           A::SWIM,
                           A::IDLE,
                           A::IDLE_INTERRUPTION_1,
                           A::IDLE_INTERRUPTION_2,
                           A::IDLE_INTERRUPTION_3});
        // These three names are spelled out instead of taken from PlayerAnimation, so renaming one
        // of them means changing this list by hand.
        ExpectClips(hero, {"Idle_Inter5", "Idle_Inter3Loop", "SambaDance"});
        EXPECT_TRUE(hero.Get<LaserController>());
        EXPECT_TRUE(hero.Get<GhostController>());
        EXPECT_TRUE(CharacterPortrait(id));
    }
}

TEST_F(CompletenessTest, EveryFoeHasItsClipsAndTags) {
    OpenMainMenu();
    for (const TemplatePtr& source : {Ninja(0), Ninja(1), BigNinja()}) {
        SceneObject& ninja = Instantiate(source);
        ExpectClips(ninja, {"StandIdle", "NewIdle", "Death", "Running_HitMoving", "Flip"});
        EXPECT_TRUE(ninja.HasTag(TrackTag::kEnemy));
        // The tag is asked for twice, on the figure's root and on the object that holds its box
        // collider, because that object may be a child, and a tag on the root alone does not
        // satisfy this check.
        EXPECT_TRUE(ninja.GetInChildren<BoxCollider>()->Object().HasTag(TrackTag::kEnemy));
    }
    ExpectClips(Instantiate(Rival()), {AIAnimation::RUN_AI, AIAnimation::FALL_AI, AIAnimation::BOMB_AI});
    EXPECT_TRUE(Instantiate(RivalBomb()).HasTag(TrackTag::kBomb));
}

// An effect is switched on by showing it or by playing its particles, and the power-up tints its glow's first child.
TEST_F(CompletenessTest, EveryEffectThatTheRunSwitchesOnIsThereAndPlays) {
    OpenMainMenu();
    // The hero examined is the live one in the opened scene, not a fresh copy, so the effects are
    // seen in the state in which the menu leaves them.
    const GamePlayer& hero = *GamePlayer::m_GamePlayer;
    std::vector<Ref<SceneObject>> shown{hero.CoinParticles,        hero.DeathParticles,      hero.PunchParticles,
                                        hero.PowerupParticles,     hero.GrindSparkParticles, hero.PunchThroughLightning,
                                        hero.TunnelBoostExplosion, hero.StarExplosion,       hero.SplashParticleEffect,
                                        hero.SlideParticles,       hero.StumbleParticles};
    std::ranges::copy(EnemyManager::Manager->exploxionPrefabs, std::back_inserter(shown));
    std::ranges::copy(csDrossel::Instance->kabooms, std::back_inserter(shown));
    // An empty list would add nothing to the loop below and pass unnoticed, so both lists must
    // hold at least one effect.
    EXPECT_FALSE(EnemyManager::Manager->exploxionPrefabs.empty());
    EXPECT_FALSE(csDrossel::Instance->kabooms.empty());
    for (const Ref<SceneObject>& effect : shown) {
        ASSERT_TRUE(effect);
        // An effect has to start hidden, or showing it later would change nothing. ActiveSelf
        // reads the effect's own switch, so an effect that is hidden merely because its parent is
        // off still fails.
        EXPECT_FALSE(effect->ActiveSelf()) << effect->Name();
        EXPECT_TRUE(effect->Get<ParticleSystem>()) << effect->Name();
    }
    // The count is asserted first because the next line takes child 0, the one that the power-up
    // tints.
    ASSERT_GT(hero.PowerupParticles->ChildCount(), 0);
    EXPECT_TRUE(hero.PowerupParticles->Child(0).Get<ParticleSystem>());

    // These are held as particle systems, not as objects to show, so they need only exist; whether
    // their objects are active is left open.
    for (const Ref<ParticleSystem>& played : {hero.SmokeParticles, hero.feetCloudParticle, hero.speedLineParticles,
                                              hero.landingParticles, AIChase::instance->cloudParticles}) {
        EXPECT_TRUE(played);
    }
    // These two are instantiated before they are examined. The particle system must sit on the
    // copy's root, while the shadow's renderer may be on the root or anywhere below it.
    EXPECT_TRUE(Instantiate(hero.HillSpeedParticlesObject).Get<ParticleSystem>());
    EXPECT_TRUE(Instantiate(hero.ShadowPrefab).GetInChildren<MeshRenderer>());
}

TEST_F(CompletenessTest, EveryThemeHasEveryTileThatItsSetsCanLeadTo) {
    OpenMainMenu();
    // The loop visits only the environments that are listed, so without this count a theme missing
    // from the list would go unchecked.
    ASSERT_EQ(Environments().size(), kThemeCount);
    for (const TandrilRunEnvironment* environment : Environments()) {
        // The theme is loaded before any of its tiles is asked for.
        ZOZEnvironmentManager::Instance().LoadEnvironment(environment->theme);
        EXPECT_TRUE(environment->skybox);
        using enum enCellSubTheme;
        for (const enCellSubTheme from : {InnerCity, OuterCity, Park, Tunnel}) {
            SCOPED_TRACE(fmt::format("{} {}", NameOf(environment->theme), NameOf(from)));
            // The tile getters take no area as an argument, so the area is set in the shared
            // GameData before they are called. It stays set after the test's last round.
            GameData::CurrentSubTheme = from;
            EXPECT_TRUE(environment->GetHome() && environment->GetStartTile() && environment->GetResurect());
            EXPECT_TRUE(environment->GetRandomRunATile() && environment->GetRandomRunBTile() &&
                        environment->GetRandomRunCTile() && environment->GetRandomRunDTile());
            // Only the areas that the current set names as reachable are asked for, but each of
            // them with every theme as the next one, the current theme included. A set with two
            // transitions thus gives 2 * kThemeCount checks.
            for (const enCellSubTheme to : environment->SetFor(from).availableTransitions) {
                for (const TandrilRunEnvironment* next : Environments()) {
                    EXPECT_TRUE(environment->GetTransition(to, next->theme)) << "to " << NameOf(to);
                }
            }
        }
    }
}

TEST_F(CompletenessTest, EveryThemesObstaclesCarryTheTagsAndLayersThatTheProbesLookFor) {
    using enum HLObstacleType;
    using namespace TrackTag;
    // Each row asks for one collider with this layer and this tag. A type that needs two tags has
    // two rows, as TUNNEL_BLOCKER does, and different colliders may satisfy them. A layer of 0 is
    // compared like the others and does not mean that the layer is free.
    constexpr struct {
        HLObstacleType type;
        int layer;
        std::string_view tag;
    } kParts[] = {
        {RAMP1, Runner::RAMP_LAYER, kRamp},
        {SCAFFOLD_RAMP, Runner::RAMP_LAYER, kRamp},
        {GRINDSTRAIGHT, Runner::GRIND_LAYER, kGrind},
        {GRINDSHORTLEFTTURN, Runner::GRIND_SIDE_LAYER, kGrind},
        {SPRING_PLATFORM, Runner::SPRING_LAYER, kSpring},
        {FASTLANE, Runner::WALKABLE_LAYER, kFastLane},
        {SLOWLANE, Runner::WALKABLE_LAYER, kSlowLane},
        {SCAFFOLD_TRIGGER_START, 0, kScaffoldStart},
        {SCAFFOLD_TRIGGER_END, 0, kScaffoldEnd},
        {TUNNEL_BLOCKER, 0, kTunnelBoostStart},
        {TUNNEL_BLOCKER, 0, kTunnelBlock},
        {SLIDEY, 0, kSlideStart},
        {ENEMY, 0, kEnemy},
    };
    OpenMainMenu();
    for (const TandrilRunEnvironment* environment : Environments()) {
        SCOPED_TRACE(NameOf(environment->theme));
        // All templates are checked before the table is gone through, so a missing one stops the
        // test here instead of being instantiated below.
        for (const TemplatePtr& obstacle : environment->obstaclePack.templates) ASSERT_TRUE(obstacle);
        for (const auto& part : kParts) {
            // Layer and tag must meet on the same object. A ramp with the layer on one child and
            // the tag on another fails, although it carries both.
            const auto isThePart = [&](const Collider* collider) {
                return collider->Object().Layer() == part.layer && collider->Object().HasTag(part.tag);
            };
            const SceneObject& obstacle = Instantiate(environment->obstaclePack[part.type]);
            EXPECT_TRUE(std::ranges::any_of(obstacle.GetAllInChildren<Collider>(), isThePart))
                << NameOf(part.type) << " lacks " << part.tag;
        }
    }
}

// A tag that the runners react to but nothing on the track carries is a reaction that no player ever meets.
TEST_F(CompletenessTest, EveryTagThatTheRunnersReactToIsCarriedBySomethingOnTheTrack) {
    using namespace TrackTag;
    // This list is kept by hand: a tag that the runners newly react to is checked only once it is
    // added here.
    constexpr std::string_view kReactedTo[] = {
        kAutoJump,   kBomb,     kEnemy,       kFastLane,      kFinish,
        kGrind,      kHarmless, kPipe,        kPortal,        kRamp,
        kRoadWorks,  kRoof,     kScaffoldEnd, kScaffoldStart, kSlide,
        kSlideStart, kSlowLane, kSpring,      kTunnelBlock,   kTunnelBoostStart,
    };
    // One set serves all themes, so a tag passes if a single object in a single theme carries it.
    std::set<std::string, std::less<>> carried;
    const auto collect = [&](const SceneObject& object) { CollectTags(object, carried); };
    OpenMainMenu();
    for (const TandrilRunEnvironment* environment : Environments()) {
        ZOZEnvironmentManager::Instance().LoadEnvironment(environment->theme);
        for (const TemplatePtr& obstacle : environment->obstaclePack.templates) collect(Instantiate(obstacle));
        for (const enCellSubTheme from :
             {enCellSubTheme::InnerCity, enCellSubTheme::OuterCity, enCellSubTheme::Park, enCellSubTheme::Tunnel}) {
            GameData::CurrentSubTheme = from;
            // Of the random run tiles only the A kind is collected here. A tag found solely on a
            // B, C or D tile would be reported as carried by nothing.
            for (const TemplatePtr& tile : {environment->GetHome(), environment->GetStartTile(),
                                            environment->GetResurect(), environment->GetRandomRunATile()}) {
                collect(Instantiate(tile));
            }
            for (const enCellSubTheme to : environment->SetFor(from).availableTransitions) {
                // Transitions are taken only into the same theme, which is enough to gather tags;
                // the test of the themes' tiles goes through the pairs of different themes.
                collect(Instantiate(environment->GetTransition(to, environment->theme)));
            }
        }
    }
    // Foes are added separately because they are built from templates of their own, outside the
    // obstacle packs and tiles.
    for (const TemplatePtr& foe : {Ninja(0), BigNinja(), RivalBomb()}) collect(Instantiate(foe));
    for (const std::string_view tag : kReactedTo) EXPECT_TRUE(carried.contains(tag)) << tag << " is carried by nothing";
}

}  // namespace
}  // namespace tandril::content
