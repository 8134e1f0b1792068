/*
 * Turns the hero's actions and state into clips on one `ClipPlayer`. Action methods such as
 * `Jump`, `Slide` and `Stumble` start a clip and record an `AnimationState`.
 * `CheckRightAnimationPlaying` then compares that record with the clips still playing and moves on
 * to the run, grind or idle clip. What may interrupt what is thus split between the actions and
 * the corrections, which have to be changed together. Deaths and lane changes play their clips
 * without touching the record.
 */
#include "player/animation/player_animation.h"

#include <algorithm>
#include <array>

#include "engine/animation/clip_player.h"
#include "engine/math/random.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "track/audio/audio_manager.h"
#include "track/audio/game_audio.h"
#include "track/world/game_constants.h"

namespace tandril {

namespace {

using enum PlayerAnimation::AnimationState;

// A shorter drop, such as a step down a ramp, is run through.
constexpr float kShortestFall = 0.3f;

}  // namespace

// Sparks and smoke both start off. The sparks are kept for `CorrectGrind`, while the smoke is only
// stopped here.
PlayerAnimation::PlayerAnimation(SceneObject& model, SceneObject& grindSparks, ParticleSystem& smoke)
    : playerAnim(model.Get<ClipPlayer>()), GrindSparks(grindSparks), playerTransform(model) {
    grindSparks.SetActive(false);
    smoke.Stop();
}

bool PlayerAnimation::IsPlayingAny(std::initializer_list<std::string_view> clips) const {
    return std::ranges::any_of(clips, [this](std::string_view clip) { return playerAnim->IsPlaying(clip); });
}

// Stores the state first, since `JumpDrop` reads it later. A state that is not named here leaves
// the clip alone.
void PlayerAnimation::CheckRightAnimationPlaying(bool IsOnGround, PlayerState currentState) {
    currentPlayerState = currentState;
    if (currentState == PlayerState::Running || currentState == PlayerState::SuperBoost) CorrectRun(IsOnGround);
    if (currentState == PlayerState::Grinding) CorrectGrind(IsOnGround);
    if (currentState == PlayerState::Idle) CorrectIdle();
}

// Goes back to the run once whatever interrupted it has played out.
void PlayerAnimation::CorrectRun(bool isOnGround) {
    // With this cleared, a grind entered again while the record still says GRINDING starts its
    // clip outright instead of blending.
    startedGrind = false;
    bool isOver = false;
    switch (m_playerAnimationState) {
        // Landing and lane-change clips play out under RUNNING, so they count as the run here and
        // are not cut short.
        case RUNNING: isOver = !IsPlayingAny({RUN, JUMP_LAND, MOVE_LEFT, MOVE_RIGHT}); break;
        case FALLING: isOver = isOnGround && !IsPlayingAny({RUN, MOVE_LEFT, MOVE_RIGHT, SLIDE, GRIND}); break;
        case SLIDING: isOver = isOnGround && !IsSliding(); break;
        // The enumerator needs its prefix because the class's own STUMBLE string hides it; the
        // bare name is the clip.
        case AnimationState::STUMBLE: isOver = isOnGround && !playerAnim->IsPlaying(STUMBLE); break;
        default: break;
    }
    if (isOver) PlayRun(false);
}

void PlayerAnimation::CorrectGrind(bool isOnGround) {
    GrindSparks->SetActive(isOnGround);
    if (isOnGround) GrindSparks->SetPosition(playerTransform->Position() + kUp * 0.1f);

    const bool isGrinding = playerAnim->IsPlaying(GRIND);
    switch (m_playerAnimationState) {
        case RUNNING:
        case FALLING:
        case SLIDING:
            if (!isGrinding) StartGrind();
            break;
        // The jump clip is left to finish: the grind starts only when the hero is on the ground
        // and JUMP has ended.
        case JUMPING:
            startedGrind = false;
            if (isOnGround && !isGrinding && !playerAnim->IsPlaying(JUMP)) StartGrind();
            break;
        case GRINDING:
            if (!isGrinding) PlayPlayerAnimation(GRIND, std::exchange(startedGrind, true));
            break;
        case ATTACKING:
            if (!playerAnim->IsPlaying(ATTACK)) StartGrind();
            break;
        default: break;
    }
}

void PlayerAnimation::StartGrind() {
    playerAnim->Play(GRIND);
    m_playerAnimationState = GRINDING;
    startedGrind = true;
}

void PlayerAnimation::CorrectIdle() {
    constexpr std::array kIdles{IDLE_INTERRUPTION_1, IDLE_INTERRUPTION_2, IDLE_INTERRUPTION_3, IDLE};
    if (std::ranges::all_of(kIdles, [this](std::string_view clip) { return playerAnim->IsPlaying(clip); })) return;
    playerAnim->CrossFade(IDLE);
    m_playerAnimationState = AnimationState::IDLE;
}

void PlayerAnimation::UpdateAnimationSpeeds(float PlayerUpdateTimeMultiplier) {
    playerAnim->SetSpeed(RUN, 1);
    if (PlayerUpdateTimeMultiplier == 1) return;
    // Capped at 1: a multiplier of 0.5 halves both speeds, while 1.5 gives the plain constants.
    const float speed = std::min(PlayerUpdateTimeMultiplier, 1.0f);
    playerAnim->SetSpeed(JUMP, speed * GameConstants::AnimationSpeedJump);
    playerAnim->SetSpeed(SLIDE, speed * GameConstants::AnimationSpeedSlide);
}

void PlayerAnimation::PlayRun(bool forceReset) {
    if (forceReset) playerAnim->Stop();
    playerAnim->CrossFade(RUN);
    m_playerAnimationState = RUNNING;
}

// A repeated move to the same side rewinds its clip, so that it shows from the start again. A
// first one on the ground cuts straight to the clip; in the air it blends. The recorded state
// stays, so a lane change during a jump is still a jump.
void PlayerAnimation::ChangeLane(bool left, bool IsOnGround) {
    GameAudioController::PlayDodge();
    const std::string_view clip = left ? MOVE_LEFT : MOVE_RIGHT;
    const bool again = playerAnim->IsPlaying(clip);
    if (again) playerAnim->Rewind(clip);
    PlayPlayerAnimation(clip, again || !IsOnGround);
}

void PlayerAnimation::Jump(bool /*doubleJump*/) {
    if (IsSliding()) playerAnim->Stop();
    playerAnim->CrossFade(JUMP);
    m_playerAnimationState = JUMPING;
}

void PlayerAnimation::JumpDrop(bool IsDead, float distance) {
    if (IsDead || currentPlayerState != PlayerState::Running) return;
    if (IsPlayingAny({JUMP_DROP, SLIDE, JUMP, HELMET_HIT, JUMP_LAND})) return;
    if (distance > kShortestFall) playerAnim->CrossFade(JUMP_DROP);
    m_playerAnimationState = FALLING;
}

void PlayerAnimation::JumpLand() {
    if (!playerAnim->IsPlaying(JUMP_DROP)) return;
    playerAnim->Play(JUMP_LAND);
    // RUNNING lets `CorrectRun` start the run clip once JUMP_LAND has ended.
    m_playerAnimationState = RUNNING;
}

void PlayerAnimation::Slide() {
    playerAnim->Stop();
    playerAnim->CrossFade(SLIDE);
    m_playerAnimationState = SLIDING;
}

bool PlayerAnimation::IsSliding() const {
    return playerAnim->IsPlaying(SLIDE);
}

void PlayerAnimation::CheckSlide() {
    if (!IsSliding()) PlayRun(false);
}

void PlayerAnimation::Stumble() {
    m_playerAnimationState = AnimationState::STUMBLE;
    playerAnim->CrossFade(STUMBLE);
}

void PlayerAnimation::PlayAttack() {
    // An attack during a slide is dropped, and the slide goes on.
    if (m_playerAnimationState == SLIDING) return;
    playerAnim->Play(ATTACK);
    m_playerAnimationState = ATTACKING;
}

void PlayerAnimation::PlayDeathAnim(HLObstacleDefinition::AnimationType deathAnim) {
    using Death = HLObstacleDefinition::AnimationType;
    switch (deathAnim) {
        case Death::HIT_MOVING:
            GameAudioController::PlayCarSkid();
            playerAnim->Play(HIT_MOVING);
            break;
        case Death::SWIM:
            AudioManager::Manager->PlaySound(GameAudioController::Instance->WaterSplash);
            playerAnim->Play(SWIM);
            break;
        case Death::HIT_DUCK: playerAnim->Play(HIT_DUCK); break;
        case Death::HIT_JUMP: playerAnim->Play(HIT_JUMP); break;
        // A type without a case of its own gets the large hit.
        default: playerAnim->Play(HIT_LARGE); break;
    }
}

void PlayerAnimation::PlayPlayerAnimation(std::string_view anim, bool crossfade) {
    if (crossfade) {
        playerAnim->CrossFade(anim);
    } else {
        playerAnim->Play(anim);
    }
}

// The wait is the length of the default clip, so without one no routine is started.
void PlayerAnimation::CheckIdle(ClipPlayer& anim) {
    if (m_playerAnimationState != AnimationState::IDLE || !anim.DefaultClip()) return;
    anim.StartRoutine(ChangeIdle(anim.DefaultClip()->length));
}

Routine PlayerAnimation::ChangeIdle(float wait) {
    // IDLE is listed twice, so an even draw over the five gives it 2 times in 5.
    constexpr std::array kChoices{IDLE, IDLE, IDLE_INTERRUPTION_1, IDLE_INTERRUPTION_2, IDLE_INTERRUPTION_3};
    co_await WaitForSeconds{wait};
    PlayPlayerAnimation(kChoices[Random::Range(0, static_cast<int>(kChoices.size()))], true);
    m_playerAnimationState = AnimationState::IDLE;
}

}  // namespace tandril
