/*
 * Drives the hero through each frame of a run. `OnUpdate` first moves the player, then places the
 * effects at the new position and adjusts animation, boost effects and HUD. The movement goes
 * through `ForEachStep`, and each step sets the run speed, advances `PlayerTimer`, turns that into
 * a point on the track and lets `PlayerMovement` add the lane and height. Coins, power-ups and
 * obstacles are tested after the steps, and only then may the hero pass to the next cell.
 * `PlayerTimer` is the share of the current cell already covered, from 0 to 1.
 */
#include "engine/animation/clip_player.h"
#include "engine/input/input.h"
#include "engine/render/particle_system.h"
#include "engine/scene/time.h"
#include "menus/menu_manager.h"
#include "menus/run/hud.h"
#include "player/animation/ghost_controller.h"
#include "player/animation/player_animation.h"
#include "player/camera/game_camera.h"
#include "player/camera/smooth_follow.h"
#include "player/game_player.h"
#include "player/hero/player_movement.h"
#include "player/hero/player_powerups.h"
#include "player/track_tags.h"
#include "progression/record/achievements.h"
#include "progression/record/player_data.h"
#include "track/audio/audio_manager.h"
#include "track/audio/game_audio.h"
#include "track/level/editor_statics.h"
#include "track/world/game_data.h"
#include "track/world/run_controller.h"

namespace tandril {

namespace {

// The camera swings round gently until the run is this far along.
constexpr int kCameraSettledDistance = 30;
constexpr float kBodySinkSpeed = 3;
// With an update multiplier of 1 and no stumble, the run speed is in cells per second. A speed of
// 2 held for 0.5 seconds covers one cell and earns 100 points.
constexpr float kScorePerCell = 100;

// Factors on the run speed, besides GamePlayer::kBoostFactor. A boost only approaches its factor, at this rate, so the
// short tunnel boost stays far below its own.
constexpr float kBoostRate = 0.3f;
constexpr float kTunnelBoostFactor = 25;
constexpr float kSuperBoostEaseOutTime = 2;

// Longest ground probes that count as standing; on a slope or a rail the ground falls away between steps.
constexpr float kOnGroundDistance = 0.6f;
constexpr float kOnSlopeDistance = 0.75f;

float YawOf(enCellDir direction) {
    switch (direction) {
        case enCellDir::East: return 90;
        case enCellDir::South: return 180;
        case enCellDir::West: return 270;
        default: return 0;
    }
}

Vec3 HeadingOf(enCellDir direction) {
    switch (direction) {
        case enCellDir::East: return kRight;
        case enCellDir::South: return kBack;
        case enCellDir::West: return kLeft;
        default: return kForward;
    }
}

// Speed grows in a straight line with the running time. A start at `MinSpeed` reaches `MaxSpeed`
// after `TimeTillMaxSpeed`; a higher start gets there sooner and is held by the clamp.
float RampedSpeed(float timeRunning) {
    const float gain =
        timeRunning * (GameConstants::MaxSpeed - GameConstants::MinSpeed) / GameConstants::TimeTillMaxSpeed;
    return Clamp(TestRun::StartSpeed() + gain, GameConstants::MinSpeed, GameConstants::MaxSpeed);
}

}  // namespace

void GamePlayer::OnUpdate() {
    if (!m_PlayerObject) return;
    if (GameData::DistanceThisRun >= kCameraSettledDistance)
        m_CameraSmoothFollow->rotationDamping = GameConstants::CameraEndDamping;
    m_CameraSmoothFollow->distanceDamping = GameConstants::CameraDistanceEndDamping;

    UpdatePlayer();
    // Has to follow `UpdatePlayer`, because `PlaceEffects` reads this position and would otherwise
    // trail the model by a frame.
    GameData::PlayerPosition = ModelPosition();
    PlaceEffects();
    if (currentPlayerState == PlayerState::Dead)
        m_CameraSmoothFollow->TargetDistance = GameConstants::CameraChaseDistance;

    playerAnim->CheckRightAnimationPlaying(IsOnGround(), currentPlayerState);
    // Relies on the order of the enum: a state declared after `SuperBoost` falls back to Running
    // here, once the animation check has seen it. A new state that should last must be declared
    // before it.
    if (currentPlayerState > PlayerState::SuperBoost) currentPlayerState = PlayerState::Running;
    CheckScaffold();
    CheckRoof();

    if (GameData::GameState != GameState::Playing) return;
    const bool punchingThrough = (currentPlayerState == PlayerState::Running && GameData::IsBoosting) || TunnelBoost;
    PunchThroughLightning->SetActive(punchingThrough);
    // The sound has a looser condition than the lightning. A boost during a grind, outside a
    // tunnel, hides the lightning but leaves the sound alone.
    if (!punchingThrough && !GameData::IsBoosting) {
        AudioManager::Manager->StopSound(GameAudioController::Instance->SmashThroughBoostSFX);
    }
    if (MenuPlay* hud = NMenuManager::Manager->m_MenuPlay) hud->OnUpdate();
}

// The offsets are along the world axes and do not turn with the hero's heading.
void GamePlayer::PlaceEffects() {
    const Vec3 feet = GameData::PlayerPosition;
    const Vec3 chest = feet + Vec3{0, 0.5f, 0};
    PowerupParticles->SetPosition(chest + Vec3{0, 0, -0.5f});
    PunchThroughLightning->SetPosition(chest);
    StarExplosion->SetPosition(chest);
    SplashParticleEffect->SetPosition(feet);
    SlideParticles->SetPosition(feet + Vec3{0, 0.1f, 0});
    TunnelBoostExplosion->SetPosition(feet + Vec3{0, 1.5f, 1.5f});
    StumbleParticles->SetPosition(chest + kForward);
    CoinParticles->SetPosition(chest);
    for (ParticleSystem* dust : {feetCloudParticle.Get(), landingParticles.Get()}) {
        if (dust) dust->Object().SetPosition(feet);
    }
}

void GamePlayer::UpdatePlayer() {
    // Uses the ground hit left by the previous movement step, since this frame's steps have not
    // run yet.
    isGrounded = IsOnGround();
    if (currentPlayerState == PlayerState::Grinding) {
        PlayerData::SetGrindingTime(PlayerData::GrindingTime() + Time::Delta());
    } else {
        GrindMod = 0;
    }
    if (MenuPlay& hud = *NMenuManager::Manager->m_MenuPlay;
        currentPlayerState == PlayerState::Running && !hud.IsPanelShowing()) {
        hud.Show();
    }
    if (!isGrounded) {
        timeInAir += Time::Delta();
        Achievements::AddProgressToSpecificAchievements(Achievements::kAirTimeIndex, Time::Delta());
    }
    // The hero stands still behind this menu, but the grind and air times above have already been
    // counted for the frame.
    if (m_IsInResurrectionMenu) return;
    if (!GameData::InCutscene) GameAudioController::PlayRiding(!canJumpLand, currentPlayerState);

    if (currentPlayerState == PlayerState::Dead) {
        SettleBody();
    } else {
        CalculateStep();
        // Checks both ends of the move: the hero stays in the pipe only if the previous and the
        // present position are both inside it.
        CheckInPipe(previousPlayerPos);
        CheckInPipe(ModelPosition());
        UpdateCollisions();
        playerAnim->UpdateAnimationSpeeds(PlayerUpdateTimeMultiplier);
        UpdateTutorial();
        UpdateStumble();
        UpdateResurrectionTimers();
        ShadowUpdate();
    }

    if (Input::KeyDown(Key::Tab) && ghosts) ghosts->SwapMaterials();
}

// The ground is looked for a step back, where the body falls, rather than on whatever it ran into.
void GamePlayer::SettleBody() {
    Vec3 body = ModelPosition();
    const RayHit ground =
        Physics::Raycast({body.x, body.y + RAY_HEIGHT, Position.z - 1}, kDown, kProbeRange, m_BreakableLayerMask);
    if (!ground) return;
    // Sinks by 3 units a second and stops at the ground. From a height of 1 with a delta of 0.02
    // the body goes to 0.94, or to 0.95 if the ground is there. Without a ground hit it stays
    // where it is.
    body.y = std::max(body.y - kBodySinkSpeed * Time::Delta(), ground.point.y);
    PlayerTransform->SetPosition(body);
}

void GamePlayer::CalculateStep() {
    ForEachStep(Time::Delta(), [this](float dT) { IterativeUpdate(dT); });
}

// The order matters: the speed moves `PlayerTimer`, from which the position is worked out.
// `GrindMod` is copied last because the movement step may have cleared its own value on leaving a
// rail.
void GamePlayer::IterativeUpdate(float dT) {
    UpdateRunSpeed(dT);
    UpdatePosition(dT);
    drosselClass->ResetBackToOrigin();
    if (currentPlayerState == PlayerState::Grinding) {
        CheckGrindCurve();
    } else {
        GrindSparkParticles->SetActive(false);
    }
    GrindMod = playerMovement->grindMod;
}

void GamePlayer::UpdateRunSpeed(float dT) {
    if (GameData::GameState == GameState::Pause || GameData::InCutscene) return;

    if (!GameData::SpeedOverride) {
        GameData::UnaffectedPlayerRunSpeed = GameData::PlayerRunSpeed;
        if (PlayerData::CompletedTutorial()) timeRunning += dT;
        // Worked out afresh from the running time, so the boost factors applied next do not build
        // up from step to step. The running time itself waits until the tutorial is completed.
        GameData::PlayerRunSpeed = GameData::PlayerSpawnSpeed = RampedSpeed(timeRunning);
        ApplyBoosts(dT);
    } else if (currentPlayerState == PlayerState::Grinding) {
        GameData::PlayerRunSpeed = std::min(GameData::PlayerRunSpeed, kTopGrindSpeed);
    }
    GameData::PlayerRunSpeed *= tutorialMult;
    if (!DebuggingCamera && currentPlayerState != PlayerState::Dead) Advance(dT);
}

// The first matching case wins: super boost, tunnel boost or normal boost, grinding, then plain
// running. Only plain running puts `boostMult` back to 1, which is where the next boost starts
// from.
void GamePlayer::ApplyBoosts(float dT) {
    const auto showStreaks = [this](bool shown) {
        if (m_HillSpeedParticlesObject) m_HillSpeedParticlesObject->SetActive(shown);
    };
    const auto boostToward = [&](float factor) {
        // Moves a small part of the way to the factor in each step. From 1 towards 25 with a `dT`
        // of 0.02, the share is 0.006 and the result 1.144.
        boostMult = Lerp(boostMult, factor, dT * kBoostRate);
        GameData::PlayerRunSpeed *= boostMult;
        showStreaks(true);
    };

    if (currentPlayerState == PlayerState::SuperBoost) {
        // Aims back at 1 in the last two seconds, so the super boost fades instead of stopping
        // short.
        boostToward(GameData::SuperBoostTime < kSuperBoostEaseOutTime ? 1 : kBoostFactor);
    } else if (TunnelBoost || GameData::IsBoosting) {
        boostToward(TunnelBoost ? kTunnelBoostFactor : kBoostFactor);
        PunchThroughLightning->SetActive(true);
    } else if (currentPlayerState == PlayerState::Grinding) {
        GameData::PlayerRunSpeed = std::min(GameData::PlayerRunSpeed, kTopGrindSpeed);
    } else {
        boostMult = 1;
        showStreaks(false);
    }
}

void GamePlayer::Advance(float dT) {
    const float speed = GameData::PlayerRunSpeed;
    // A stumble slows the way along the track but not the score, which uses the full speed below.
    GameData::PlayerTimer += PlayerUpdateTimeMultiplier * dT * (m_Stumble > 0 ? speed / kStumbleSlowdown : speed);

    const int multiplier = GameData::ScoreMultiplier();
    // A multiplier of 1 earns no bonus. With a `multiBoost` of 30 and a multiplier of 2 it comes
    // to 1 point a second.
    const float bonus = multiplier == 1 ? 0 : multiBoost * static_cast<float>(multiplier) / 60 * dT;
    GameData::AddScoreToRun(dT * kScorePerCell * speed + bonus);
}

// A timer of 0 gives half a cell before `CellPosition`, 0.5 the position itself and 1 half a cell
// past it, so the end of one cell meets the start of the next in a straight run. Height is left at
// 0 for the movement step to fill in.
Vec3 GamePlayer::TrackPoint() const {
    const float fromCentre = GameData::PlayerTimer * GameConstants::CellSpacing - GameConstants::CellSpacing / 2;
    const Vec3 point = GameData::PlayerCurrentCell->CellPosition + HeadingOf(m_PlayerDirection) * fromCentre;
    return {point.x, 0, std::max(point.z, GameConstants::StartPosZ)};
}

void GamePlayer::UpdatePosition(float dT) {
    if (m_PlayerDirection != newDirection) {
        yRotation = YawOf(m_PlayerDirection);
        newDirection = m_PlayerDirection;
    }
    Position = TrackPoint();
    playerMovement->UpdatePlayerMovement(dT, *this, *playerAnim, *playerAnim->playerAnim);
    PlayerTransform->SetPosition(Position);
    PlayerTransform->SetRotation(Euler(playerMovement->xRot, yRotation, 0));

    // The model already has its lane by now. Clearing x gives the camera a point on the centre
    // line, so it does not follow lane changes through this position.
    Position.x = 0;
    const bool onGround = IsOnGround();  // also refreshes onSlide
    gameCamera->UpdatePosition(Position, Euler(drosselClass->CameraRotOffset), onGround, playerMovement->m_PlayerSlide,
                               dT, currentPlayerState, *m_CameraSmoothFollow, inPipe, onSlide);
    UpdateLeanCamera(dT);

    if (GameData::IsSuperBoosting) StartSuperBoost();
    SmokeParticles->Object().SetPosition({0, 1, Position.z - 1.8f});
}

void GamePlayer::UpdateCollisions() {
    ForEachSample([this](Vec3 sample) {
        UpdateCoins(sample);
        playerPowerups->UpdatePowerUpCollisions(sample);
        CalculateForwardCollisionForPosition(sample);
    });
    // Kept out of the samples, because the timers must lose the frame's time once and not once per
    // sample.
    playerPowerups->UpdatePowerups(Time::Delta());
    // Comes last, since it may replace the current cell, whose power-ups the samples above have to
    // test.
    UpdateDistance();
}

void GamePlayer::UpdateDistance() {
    CellPtr& cell = GameData::PlayerCurrentCell;
    // Passes at most one cell per frame, and the new cell starts at 0. A resurrection used on a
    // cell is counted when the hero leaves that cell.
    if (GameData::PlayerTimer >= 1) {
        GameData::AddDistanceToRun(GameConstants::DistancePerTile);
        GameData::PlayerTimer = 0;
        if (cell->RezUsedOnCell) {
            ++GameData::ResurrectionsThisRun;
            OnUsedResurrection();
        }
        cell = CellPtr(cell->NeighbourN);
    }
    // With no northern neighbour the run goes on from the first cell in the list, heading north.
    if (!cell) {
        cell = drosselClass->m_cells.at(0);
        m_PlayerDirection = enCellDir::North;
    }
    cell->Visited = true;
}

void GamePlayer::UpdateTutorial() {
    tutorialMult = std::max(tutorialMult, 1.0f);
    GameData::TutorialSpeed = tutorialMult;
}

// Works on the last stored ground hit and casts no ray for it. At a distance of 0.7 the hero
// stands on a slope but is in the air over flat ground. A roof does not count as ground.
bool GamePlayer::IsOnGround() {
    const float reach = ShouldInstaDrop() ? kOnSlopeDistance : kOnGroundDistance;
    const RayHit& ground = playerMovement->m_GroundRayCast;
    return ground && !ground.HasTag(TrackTag::kRoof) && ground.distance <= reach;
}

// Besides answering, this refreshes `onSlide`, which the camera update reads. The extra ray for a
// rail is cast only while grinding and off a slide.
bool GamePlayer::ShouldInstaDrop() {
    onSlide = playerMovement->m_GroundRayCast.HasTag(TrackTag::kSlide);
    return onSlide || (currentPlayerState == PlayerState::Grinding && CheckFutureGrind());
}

bool GamePlayer::CheckFutureGrind() const {
    // Starts one unit above and one ahead of the model, so the ray of length 4 reaches 3 units
    // below the model's height.
    return Physics::Raycast(ModelPosition() + Vec3{0, 1, 1}, kDown, 4).HasTag(TrackTag::kGrind);
}

void GamePlayer::CheckInPipe(Vec3 position) {
    // Can only end the pipe state, not begin it, and a missing collider ends it too.
    inPipe = inPipe && pipeCollider && pipeCollider->WorldBounds().Contains(position + kForward * 0.1f);
}

// Every stored position gets the same offset, so that the hero and the camera target keep their
// places relative to the track.
void GamePlayer::MoveWithTrack(Vec3 offset) {
    ShiftModelAndSweep(offset);
    Position += offset;
    GameData::PlayerPosition += offset;
    if (SceneObject* lookAt = gameCamera->cameraTran) lookAt->SetPosition(lookAt->Position() + offset);
}

}  // namespace tandril
