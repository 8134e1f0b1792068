/*
 * Declares the clip names, the recorded `AnimationState` and the actions that set it. The actions
 * start clips, and `CheckRightAnimationPlaying` replaces a finished one with the clip that suits
 * the state it is given.
 */
#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "player/player_state.h"
#include "track/level/tile_definition.h"

namespace tandril {

class ClipPlayer;
class ParticleSystem;
class SceneObject;

// Chooses the hero's clip from its actions and corrects it to its state each frame. The player controller makes one for
// each run.
class PlayerAnimation {
public:
    // The last action recorded, which need not be the clip on screen: a death plays its clip while
    // this stays as it was. STUMBLE and IDLE share their names with clip strings below, so member
    // functions have to write them with `AnimationState::`.
    enum class AnimationState { RUNNING, JUMPING, FALLING, SLIDING, STUMBLE, GRINDING, IDLE, ATTACKING };

    // A constant's name need not match its clip: SLIDE holds the duck clip, IDLE holds
    // `Idle_Inter3` and IDLE_INTERRUPTION_3 holds `Idle_Inter4`. `ClipPlayer` is asked for clips
    // by these strings.
    static constexpr std::string_view RUN = "Running_Run";
    static constexpr std::string_view MOVE_LEFT = "Running_MoveLeft";
    static constexpr std::string_view MOVE_RIGHT = "Running_MoveRight";
    static constexpr std::string_view JUMP = "Running_Jump";
    static constexpr std::string_view JUMP_DROP = "Running_JumpDrop";
    static constexpr std::string_view JUMP_LAND = "Running_JumpLand";
    static constexpr std::string_view SLIDE = "Running_Duck";
    static constexpr std::string_view HIT_LARGE = "Running_HitLarge";
    static constexpr std::string_view STUMBLE = "Running_StumbleLeft";
    static constexpr std::string_view SWIM = "HB_Char_Swim";
    static constexpr std::string_view GRIND = "New Grind";
    static constexpr std::string_view ATTACK = "runKick";
    static constexpr std::string_view HIT_MOVING = "Running_HitMoving";
    static constexpr std::string_view HIT_JUMP = "Running_HitJump";
    static constexpr std::string_view HIT_DUCK = "Running_HitDuck";
    static constexpr std::string_view HELMET_HIT = "Running_Stumble";
    static constexpr std::string_view IDLE_INTERRUPTION_1 = "Idle_Inter1";
    static constexpr std::string_view IDLE_INTERRUPTION_2 = "Idle_Inter2";
    static constexpr std::string_view IDLE_INTERRUPTION_3 = "Idle_Inter4";
    static constexpr std::string_view IDLE = "Idle_Inter3";

    PlayerAnimation(SceneObject& model, SceneObject& grindSparks, ParticleSystem& smoke);

    void CheckRightAnimationPlaying(bool IsOnGround, PlayerState currentState);
    void UpdateAnimationSpeeds(float PlayerUpdateTimeMultiplier);

    void PlayRun(bool forceReset);
    void PlayBoost() { PlayRun(false); }
    void ChangeLane(bool left, bool IsOnGround);
    void Jump(bool doubleJump);
    // `distance` is from the feet to the ground.
    void JumpDrop(bool IsDead, float distance);
    void JumpLand();
    void Slide();
    bool IsSliding() const;
    void CheckSlide();
    void Stumble();
    void PlayAttack();
    void PlayDeathAnim(HLObstacleDefinition::AnimationType deathAnim);
    void PlayPlayerAnimation(std::string_view anim, bool crossfade);
    void CheckIdle(ClipPlayer& anim);

    AnimationState m_playerAnimationState = AnimationState::RUNNING;
    Ref<ClipPlayer> playerAnim;

private:
    bool IsPlayingAny(std::initializer_list<std::string_view> clips) const;
    void CorrectRun(bool isOnGround);
    void CorrectGrind(bool isOnGround);
    void CorrectIdle();
    void StartGrind();
    Routine ChangeIdle(float wait);

    // Set when the grind clip starts, and cleared by running or jumping. While it is set, a grind
    // clip that has stopped comes back with a blend.
    bool startedGrind = false;
    // Comes from the last `CheckRightAnimationPlaying`. Starting at Running lets `JumpDrop` work
    // before the first check.
    PlayerState currentPlayerState = PlayerState::Running;
    Ref<SceneObject> GrindSparks, playerTransform;
};

}  // namespace tandril
