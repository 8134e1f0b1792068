/*
 * Decides what happens when the hero meets something on the track: obstacles, enemies, rails,
 * pipes, springs, walls beside the lane and coins. For each sampled position
 * CalculateForwardCollisionForPosition sweeps ahead, and CheckFrontRayTran sorts the hit into one
 * that only starts an effect, through ReactToHarmless, or one that hurts. Hurtful hits and bad
 * landings both end in TakeHit, which weighs invincibility and the shield before it calls
 * KillPlayer. Forward and side probes share m_FrontRayCast, so a result has to be used before the
 * next probe runs. Coins take a separate path over the current cell and its neighbours, where an
 * active coin is either collected or handed to the magnet pull.
 */
#include <array>

#include "engine/render/particle_system.h"
#include "menus/menu_manager.h"
#include "menus/run/hud.h"
#include "platform/android/vibrator.h"
#include "player/animation/player_animation.h"
#include "player/enemies/enemy.h"
#include "player/game_player.h"
#include "player/hero/player_movement.h"
#include "player/track_tags.h"
#include "progression/record/player_data.h"
#include "track/audio/audio_manager.h"
#include "track/audio/game_audio.h"
#include "track/world/coin_manager.h"
#include "track/world/game_data.h"
#include "track/world/obstacle_components.h"
#include "track/world/run_controller.h"

namespace tandril {

namespace {

using namespace TrackTag;
using AnimationType = HLObstacleDefinition::AnimationType;
using HitSound = HLObstacleDefinition::HitSound;

// Running through these does nothing at all.
constexpr std::array kInertTags{kHarmless, kRamp, kScaffoldEnd, kScaffoldStart, kEnemy, kPortal};

// Enemies are kicked from a distance: this applies when the sweep counted no touch but its hit is
// an enemy at most 3.5 away.
constexpr float kKickReach = 3.5f;
constexpr float kLeadingSideTouchDistance = 1;
constexpr float kSideProbeRange = 100;
constexpr float kHitVibration = 0.5f;
// Where the wall stands that a tunnel boost is about to punch through.
constexpr Vec3 kTunnelWallOffset{0, 0.5f, 30};
constexpr float kCoinScore = 10;
constexpr float kMagnetPullSpeed = 20;

// Moves the coin for the time that one sample point stands for, so that it flies in as fast at any frame rate.
void PullCoin(Coin& coin, Vec3 toward, float sampleTime) {
    // With no magnet time left the reach is 0, so a coin with a gap on any axis stays put. The
    // test is a box, not a sphere: a coin towards a corner is pulled from further off than one
    // straight ahead.
    const float reach = GameData::MagnetTimeRemaining > 0 ? GameConstants::MagnetDistance : 0;
    const Vec3 gap = toward - coin.Position;
    if (std::abs(gap.z) > reach || std::abs(gap.x) > reach || std::abs(gap.y) > reach) return;
    // The step is speed times sample time: a sample of 0.01 moves the coin by 20 * 0.01 = 0.2.
    coin.Position += Normalized(gap) * (kMagnetPullSpeed * sampleTime);
    coin.Object().SetPosition(coin.Position);
    coin.Magnetised = true;
}

}  // namespace

// Samples must come in the order of travel, since each sweep starts at the position the last call
// stored. That way an obstacle lying between two samples is not jumped over.
void GamePlayer::CalculateForwardCollisionForPosition(Vec3 playerPosition) {
    if (currentPlayerState == PlayerState::SuperBoost) return;
    // kZero stands for "no earlier sample"; the first sweep then starts at the hero and not at the
    // origin.
    if (previousPlayerPos == kZero) previousPlayerPos = playerPosition;

    const Vec3 probe = PLAYER_RAY_OFFSET + playerMovement->ProbeLift();
    const LayerMask mask = playerMovement->IsSliding() ? m_SlidingCollisionMask : m_ForwardCollisionMask;
    // Worked out before the main sweep, because LeadingSideHits sweeps too and would replace the
    // hit in m_FrontRayCast that the branches below read. During a lane change a hit counts as
    // full only if the leading side meets something as well.
    const bool hitBoth = !playerMovement->IsChangingLane() || LeadingSideHits(playerPosition, mask);

    if (SceneObject* around = drosselClass->CheckIfCollides(playerPosition + probe)) {
        CheckFrontRayTran(*around, true, hitBoth);
    } else if (SweepForward(previousPlayerPos + probe, mask, playerPosition + PLAYER_RAY_OFFSET, kTouchDistance)) {
        CheckFrontRayTran(*m_FrontRayCast.object, true, hitBoth);
    } else if (m_FrontRayCast.HasTag(kEnemy) && m_FrontRayCast.distance <= kKickReach) {
        KickEnemy(*m_FrontRayCast.object);
    }

    ProbeSlide(playerPosition);
    previousPlayerPos = playerPosition;
}

bool GamePlayer::LeadingSideHits(Vec3 playerPosition, LayerMask mask) {
    const Vec3 side = playerPosition + LeadingSideOffset();
    const Vec3 lift = playerMovement->ProbeLift();
    return SweepForward(side + lift, mask, side, kLeadingSideTouchDistance) ||
           drosselClass->CheckIfCollides(side + kLeadingSideReach + lift);
}

void GamePlayer::ProbeSlide(Vec3 playerPosition) {
    if (!playerMovement->IsSliding()) {
        SlideParticles->SetActive(false);
        return;
    }
    if (IsOnGround() && !onSlide) SlideParticles->SetActive(true);
    if (SceneObject* pipe = SweepForPipe(playerPosition, m_ForwardCollisionMask)) EnterPipe(*pipe);
}

// A dying enemy stays in reach for several more samples, and is not kicked again.
void GamePlayer::KickEnemy(SceneObject& collider) {
    auto* enemy = collider.GetInParent<Enemy>();
    if (!enemy || enemy->isDying) return;
    enemy->OnDeath();
    GameAudioController::PlayHit();
    playerAnim->PlayAttack();
    NMenuManager::Manager->m_MenuPlay->UpdateBadguyKills(false);
}

// Effects come first and harm second: ReactToHarmless runs even in invisMode, which stops only
// what follows. A ramp clears canHarm, so a full hit on it still passes through Smash and
// ReadHitStyle but brings no sound, vibration or damage. A glancing hit on a real obstacle skips
// those two calls and still reaches TakeHit.
void GamePlayer::CheckFrontRayTran(SceneObject& frontRayTran, bool canHarm, bool hitBoth) {
    if (ReactToHarmless(frontRayTran)) canHarm = false;
    if (invisMode) return;

    // A glancing hit in the middle of a lane change names no obstacle, and keeps the last death animation.
    SceneObject* obstacle = nullptr;
    if (hitBoth && !frontRayTran.HasTag(kHarmless) && !frontRayTran.HasTag(kGrind)) {
        obstacle = frontRayTran.Parent();
        Smash(frontRayTran);
        ReadHitStyle(obstacle);
        if (canHarm) GameAudioController::PlayObstacleHit(obsHitSound);
    }
    if (!canHarm) return;
    MKVibrator::Vibrate(kHitVibration);
    TakeHit(obstacle);
}

void GamePlayer::ReadHitStyle(const SceneObject* obstacle) {
    const ObstacleOverride* style = obstacle ? obstacle->Get<ObstacleOverride>() : nullptr;
    deathAnim = style ? style->animationToPlay : AnimationType::DEFAULT;
    obsHitSound = style ? style->hitSoundToPlay : HitSound::DEFAULT;
}

// Starts whatever touching the object starts; false for an object that hurts instead.
bool GamePlayer::ReactToHarmless(SceneObject& touched) {
    const std::string_view tag = touched.Tag();
    if (std::ranges::find(kInertTags, tag) != kInertTags.end()) return true;

    if (tag == kAutoJump) {
        OnSwipeReceived(nullptr, Swipe::SwipeDirection::Up);
    } else if (tag == kTunnelBlock) {
        SmashTunnelBlock();
    } else if (tag == kTunnelBoostStart) {
        StartTunnelBoost();
    } else if (tag == kSlideStart) {
        playerMovement->OnSlide(*playerAnim);
    } else if (tag == kSpring) {
        BounceOffSpring();
    } else if (tag == kGrind) {
        currentPlayerState = PlayerState::Grinding;
        ApplyJumpForce(false, kRailHopForce);
    } else if (IsOnGround() && ParentHasTag(touched, kPipe)) {
        // Only a hero on the ground enters; touching a pipe from the air falls through to false
        // and counts as a hit.
        EnterPipe(touched);
    } else {
        return false;
    }
    return true;
}

void GamePlayer::EnterPipe(SceneObject& pipe) {
    inPipe = true;
    pipeCollider = pipe.Get<BoxCollider>();
}

void GamePlayer::BounceOffSpring() {
    GameAudioController::PlaySpring();
    Springing = true;
    ApplyJumpForce(false, GameConstants::SpringForce);
}

void GamePlayer::StartTunnelBoost() {
    PunchParticles->SetPosition(ModelPosition() + kTunnelWallOffset);
    PunchParticles->SetActive(true);
    PunchThroughLightning->SetActive(true);
    TunnelBoost = true;
    AudioManager::Manager->PlaySoundOneShot(GameAudioController::Instance->SmashThroughBoostSFX);
}

// Ends what StartTunnelBoost began: the flag, the lightning and the boost sound, which is stopped
// before the explosion plays. The track is rebuilt only for players who have completed the
// tutorial.
void GamePlayer::SmashTunnelBlock() {
    GameData::PlayerCurrentCell->RemoveObstacles();
    if (PlayerData::CompletedTutorial()) drosselClass->DestroyAndCreate();
    SmokeParticles->Play();
    TunnelBoost = false;
    TunnelBoostExplosion->SetActive(true);
    if (!AudioManager::SFXMuted) {
        AudioManager::Manager->StopSound(GameAudioController::Instance->SmashThroughBoostSFX);
        AudioManager::Manager->PlaySoundOneShot(GameAudioController::Instance->SmashThroughExplosionSFX);
    }
    PunchThroughLightning->SetActive(false);
    boostMult = 1;
}

// The gate between a hit and death; a shield is given up in place of the hero. The object may be
// null, after a glancing hit or a landing on road works, and KillPlayer then has no bomb to set
// off and no name to report.
void GamePlayer::TakeHit(SceneObject* hitObject) {
    if (GameData::IsInvincible || superMode || invisMode) return;
    if (isShielded) {
        StopShield();
    } else {
        KillPlayer(false, hitObject);
    }
}

// Bounces the hero back into its old lane when the new one is walled off.
void GamePlayer::CheckSide(Vec3 position, Vec3 side) {
    m_FrontRayCast =
        Physics::Raycast(position + PLAYER_RAY_OFFSET_SIDE, side, kSideProbeRange, m_SideCheckCollisionMask);
    // The second ray is cast only when the first meets nothing at all in range. A first hit that
    // is merely too far away ends the check.
    if (!m_FrontRayCast) {
        m_FrontRayCast =
            Physics::Raycast(position + PLAYER_RAY_OFFSET_SIDE2, side, kSideProbeRange, m_SideCheckCollisionMask);
    }
    if (!m_FrontRayCast || m_FrontRayCast.distance >= GameConstants::STUMBLE_DISTANCE) return;
    if (m_FrontRayCast.HasTag(kRamp) || m_FrontRayCast.HasTag(kFinish)) return;

    // Undoes the lane step: with side.x at 1 the target drops by one TiltRange, with -1 it rises
    // by one.
    playerMovement->m_TargetTilt -= side.x * GameConstants::TiltRange;
    Stumble(true);
    // Stops UpdateLeanCamera from probing again. Otherwise the same wall, still close on the next
    // frame, would shift the target a second time.
    checkSides = false;
}

void GamePlayer::OnJumpLanded(const SceneObject& rayTran) {
    const bool alive = currentPlayerState != PlayerState::Dead;
    const bool superBoosting = currentPlayerState == PlayerState::SuperBoost;
    // Cleared before the tags are read, since landing on a spring sets it again through
    // BounceOffSpring.
    Springing = false;
    canDoubleJump = true;
    if (alive) playerAnim->JumpLand();

    if (rayTran.HasTag(kSpring) && !superBoosting) {
        BounceOffSpring();
    } else if (rayTran.HasTag(kGrind)) {
        // A hero who swipes off a rail is still on it for a few steps, and the grind would steer it straight back.
        const bool crossing = checkSides && playerMovement->IsChangingLane();
        if (!superBoosting && !crossing) currentPlayerState = PlayerState::Grinding;
    } else if (rayTran.HasTag(kRoadWorks) && !superBoosting) {
        // Set by hand, because no ObstacleOverride is read on this path and the animation of an
        // earlier hit would play instead.
        deathAnim = AnimationType::HIT_DUCK;
        m_PlayerShadow->SetActive(false);
        TakeHit(nullptr);
    } else if (alive && canJumpLand) {
        // Needs the time in the air before it is zeroed below.
        GameAudioController::PlayLand(timeInAir);
        if (landingParticles) landingParticles->Play();
    }
    canJumpLand = false;
    timeInAir = 0;
}

void GamePlayer::UpdateCoins(Vec3 playerPosition) {
    // Coins close to a cell border may belong to the cell before or after, so three cells are
    // searched. CheckCoins skips a neighbour that is null.
    stCell& cell = *GameData::PlayerCurrentCell;
    CheckCoins(playerPosition, cell.Previous().get());
    CheckCoins(playerPosition, &cell);
    CheckCoins(playerPosition, cell.NeighbourN.get());
}

void GamePlayer::CheckCoins(Vec3 playerPosition, stCell* cell) {
    if (!cell || cell->m_Coins.empty()) return;
    const bool onGround = IsOnGround();
    bool collected = false;
    // Runs backwards so that erasing shifts only entries already seen: taking index 2 out of 4
    // moves index 3 down, and the loop goes on with 1. The index must be signed, or it could not
    // fall below 0 and end the loop.
    for (auto i = std::ssize(cell->m_Coins) - 1; i >= 0; --i) {
        Coin& coin = *cell->m_Coins[i];
        if (!coin.IsActive) continue;
        if (Reaches(playerPosition, coin, onGround)) {
            // The coin is still used after its entry is gone, so this list must not be its owner.
            cell->m_Coins.erase(cell->m_Coins.begin() + i);
            CollectCoin(coin);
            collected = true;
        } else {
            PullCoin(coin, playerPosition, SampleTime());
        }
    }
    // One sound for each cell and call, however many coins were taken.
    if (collected) GameAudioController::PlayCoin(true);
}

void GamePlayer::CollectCoin(Coin& coin) {
    GameData::AddCoinsToRun(coin.MonetaryValue);
    NMenuManager::Manager->UpdateCoinDisplay();
    GameData::AddScoreToRun(kCoinScore);
    CoinParticles->SetPosition(coin.Position);
    // Switched off and on so that the burst starts afresh when coins follow each other closely.
    CoinParticles->SetActive(false);
    CoinParticles->SetActive(true);
    // Comes last, since the value and position above are read from the coin.
    CoinManager->DestroyCoin(coin, CoinDestroyReason::PLAYER_PICKUP);
}

}  // namespace tandril
