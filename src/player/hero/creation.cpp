/*
 * Builds the hero for a run and puts the game back to its starting values. CreatePlayer makes the
 * camera, movement and power-up helpers, resets the game, places the selected character and then
 * adds animation, shadow and follow camera. Its order is fixed, because later steps use what
 * earlier ones made. OnCreated and OnFirstFrame do the wiring beforehand: they publish the
 * instance through m_GamePlayer, find the track object and subscribe to touch input.
 */
#include <fmt/core.h>

#include "engine/animation/clip_player.h"
#include "engine/math/random.h"
#include "engine/scene/scenes.h"
#include "player/animation/ghost_controller.h"
#include "player/animation/player_animation.h"
#include "player/camera/cutscene_camera_transform.h"
#include "player/camera/game_camera.h"
#include "player/camera/smooth_follow.h"
#include "player/game_player.h"
#include "player/hero/player_movement.h"
#include "player/hero/player_powerups.h"
#include "player/input/input_manager.h"
#include "progression/record/player_data.h"
#include "track/audio/audio_manager.h"
#include "track/world/character_registry.h"
#include "track/world/game_data.h"
#include "track/world/obstacle_components.h"
#include "track/world/run_controller.h"

namespace tandril {

namespace {

// The share of the first cell that already lies behind the hero; BookDeath multiplies the same
// timer by DistancePerTile to get a distance.
constexpr float kStartTimer = 0.7f;
constexpr Vec3 kOutOfSight{-10000, -10000, -10000};
// Where the camera glides to from the menu view before it begins to follow.
constexpr Vec3 kGlideEndPosition{0, 2.65f, 5.1f};
constexpr Vec3 kGlideEndAngles{14.03624f, 0, 0};

// Some characters have only a few of the five idle clips.
std::string RandomIdleClip(int character) {
    if (character == 17 || character == 25) return "Idle_Inter3";
    const int clips = character == 23 ? 2 : 5;
    // The upper bound is exclusive: character 23 draws from Range(1, 3) and gets clip 1 or 2.
    return fmt::format("Idle_Inter{}", Random::Range(1, clips + 1));
}

// Gives null for a character the registry does not know.
TemplatePtr LoadCharacter(ZOZCharaceBikeManager& registry, int character) {
    ZOZCharacterAssetData* record = registry.GetCharacter(character);
    if (!record) return nullptr;
    if (!record->IsLoaded()) {
        // Cleared before the load, so that the character about to be used is not cleared along
        // with the rest.
        registry.ClearCharacters();
        record->Load();
    }
    return record->ObjectData();
}

}  // namespace

// Defined here, where the camera, movement and power-up classes are complete; a unique_ptr needs
// the full type to destroy what it holds.
GamePlayer::GamePlayer() = default;
GamePlayer::~GamePlayer() = default;

// Answers Running while there is no player yet, so callers need no null check of their own.
PlayerState GamePlayer::GamePlayerPlayerState() {
    return m_GamePlayer ? m_GamePlayer->currentPlayerState : PlayerState::Running;
}

void GamePlayer::OnCreated() {
    Runner::OnCreated();
    drosselClass = Scenes::FindFirst<csDrossel>();
    m_GamePlayer = this;
}

void GamePlayer::OnFirstFrame() {
    m_InputManager->TouchSwipe.Subscribe(this, &GamePlayer::OnSwipeReceived);
    m_InputManager->TouchTap.Subscribe(this, &GamePlayer::OnTapReceived);
    // The lean in UpdateLeanCamera eases on from this value, so it starts where the hero stands.
    lerpCameraX = Position.x;
}

void GamePlayer::CreatePlayer() {
    gameCamera = std::make_unique<GameCamera>();
    playerMovement = std::make_unique<PlayerMovement>();
    playerPowerups = std::make_unique<PlayerPowerups>(*this);
    // Has to follow the helpers above, because ResetPlayerHeight writes through both gameCamera
    // and playerMovement.
    ResetGameValues();

    CreateCharacterModel(false);
    GameData::CharacterUsedOnRun = PlayerData::CharacterSelected();
    PlayerTransform->SetLocalScale(1);
    RestartSweepAt(ModelPosition());

    // The track must already hold a cell, as at(0) fails on an empty list.
    GameData::PlayerCurrentCell = drosselClass->m_cells.at(0);
    GameData::PlayerTimer = kStartTimer;
    m_PlayerDirection = enCellDir::North;

    // Bound to the model, so it can be built only after CreateCharacterModel has filled
    // m_PlayerObject.
    playerAnim = std::make_unique<PlayerAnimation>(*m_PlayerObject, *GrindSparkParticles, *SmokeParticles);
    CreateShadowAndStreaks();
    playerPowerups->Start();
    StartFollowCamera();
    FixMovement();
}

void GamePlayer::ResetGameValues() {
    boostMult = 1;
    AudioManager::Manager->StopAll();
    inPipe = false;
    ResetPlayerHeight();
    Position = kZero;
    currentPlayerState = PlayerState::Running;
    m_InputManager->ClearSwipeData();
    GameData::ResetData();
}

// A revival uses this too, so it clears the height and the jump but leaves x and z of the hero
// alone.
void GamePlayer::ResetPlayerHeight() {
    Position.y = 0;
    playerMovement->m_PlayerJumpHeight = 0;
    playerMovement->m_PlayerJumpVelocity = 0;
    playerMovement->playerPosAtJump = kZero;
    gameCamera->SetToHeight(0);
    m_CameraSmoothFollow->height = 0;
}

void GamePlayer::CreateCharacterModel(bool fromMenu) {
    const int character = PlayerData::CharacterSelected();
    Destroy(m_PlayerObject.Get());
    SceneObject& model = Instantiate(LoadCharacter(*CharacterBikeManager, character));
    m_PlayerObject = PlayerTransform = model;
    model.Get<ClipPlayer>()->Play(RandomIdleClip(character));

    if (fromMenu) {
        model.SetEulerAngles({0, 90, 0});
        model.SetLocalScale(1.6f);
        model.SetPosition({0, -0.36f, 9.3f});
    } else {
        model.SetLocalScale(1.7f);
        model.SetPosition({0, 0.02f, GameConstants::StartPosZ});
    }

    CarryParticleHolder(kZero);
    // Looked up again for each model, since the previous ones belonged to the object destroyed
    // above.
    lasers = model.Get<LaserController>();
    ghosts = model.Get<GhostController>();
}

void GamePlayer::CarryParticleHolder(Vec3 eulerAngles) {
    if (!particleHolder || !m_PlayerObject) return;
    // The parent is set first, because the local values that follow are relative to it.
    particleHolder->SetParent(m_PlayerObject);
    particleHolder->SetLocalPosition(kZero);
    particleHolder->SetLocalEulerAngles(eulerAngles);
    particleHolder->SetLocalScale(1);
}

void GamePlayer::CreateShadowAndStreaks() {
    m_PlayerShadow = Instantiate(ShadowPrefab, kOutOfSight);
    // Kept as the base size: PlaceShadow scales from this, as scaling from the current size would
    // compound with each call.
    shadowScale = m_PlayerShadow->LocalScale();

    if (!HillSpeedParticlesObject) return;
    m_HillSpeedParticlesObject = Instantiate(HillSpeedParticlesObject, m_PlayerObject);
    m_HillSpeedParticlesObject->SetLocalPosition(kZero);
    m_HillSpeedParticlesObject->SetActive(false);
}

void GamePlayer::StartFollowCamera() {
    // The menu view is applied first, so the glide has its starting point. The camera target must
    // also exist before SetNewTarget reads cameraTran.
    drosselClass->ApplyInstantCameraTransform(CutsceneCameraTransform::QX2_MAINMENU, false);
    gameCamera->CreateNewCameraTarget(*PlayerTransform);
    m_CameraSmoothFollow->SetNewTarget(gameCamera->cameraTran);
    m_CameraSmoothFollow->SetLerp(kGlideEndPosition, kGlideEndAngles);
    // The follow takes over at the distance where the glide ends, and eases back from there instead of jumping.
    m_CameraSmoothFollow->m_Distance = GameConstants::CameraNormalDistance;
}

}  // namespace tandril
