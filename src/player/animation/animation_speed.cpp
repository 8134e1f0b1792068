/*
 * Pauses, resumes and rescales the clips of the registered objects as the game's state and time
 * factor change. Each AnimationSpeed enters itself in a shared list, and the controller picks at
 * most one operation a frame for the whole list. Pausing and resuming come before a change of time
 * factor, and the tutorial's speed is applied only when none of these took the frame.
 */
#include "player/animation/animation_speed.h"

#include "engine/animation/clip_player.h"
#include "engine/scene/scene_object.h"
#include "progression/record/player_data.h"
#include "track/world/game_data.h"

namespace tandril {

namespace {

void TellAll(void (AnimationSpeed::*operation)()) {
    for (AnimationSpeed* animated : AnimationSpeedController::AnimationPauseList) {
        if (animated) (animated->*operation)();
    }
}

}  // namespace

ClipPlayer* AnimationSpeed::Animation() {
    if (!m_Animation) m_Animation = Object().Get<ClipPlayer>();
    return m_Animation;
}

void AnimationSpeed::OnFirstFrame() {
    if (ClipPlayer* player = Animation()) {
        // Keeps pointers to the player's own states, so a speed written through an entry acts on
        // the clip itself.
        for (ClipState& state : player->States()) animationStates.push_back({.state = &state});
    }
    AnimationSpeedController::AnimationPauseList.emplace_back(this);
}

void AnimationSpeed::OnDestroyed() {
    // Entries that have already gone null are cleared out along with this one.
    std::erase_if(AnimationSpeedController::AnimationPauseList,
                  [this](AnimationSpeed* entry) { return !entry || entry == this; });
}

void AnimationSpeed::PauseAnimations() {
    for (InternalAnimationStates& entry : animationStates) {
        // A second pause would otherwise save the zero speed set by the first.
        if (entry.animationPaused) continue;
        entry.animationPaused = true;
        // During a tutorial slowdown the current speed is already scaled. Saving 0.5 in place of 1
        // would let UpdateTutorialSpeed halve it again, to 0.25.
        if (GameData::TutorialSpeed == 1) entry.prevSpeed = entry.state->speed;
        entry.state->speed = 0;
    }
}

void AnimationSpeed::ResumeAnimations() {
    for (InternalAnimationStates& entry : animationStates) {
        if (std::exchange(entry.animationPaused, false)) entry.state->speed = entry.prevSpeed;
    }
}

void AnimationSpeed::SlowMoAnimations() {
    for (InternalAnimationStates& entry : animationStates) {
        entry.prevSpeed = GameData::UpdateTimeMultiplier;
        // A paused clip only remembers the new factor and takes it up on resuming; a stopped one
        // stays stopped.
        if (!entry.animationPaused && entry.state->speed != 0) entry.state->speed = entry.prevSpeed;
    }
}

// Works from the saved speed and not the current one, so calling it each frame does not compound
// the slowdown.
void AnimationSpeed::UpdateTutorialSpeed() {
    for (InternalAnimationStates& entry : animationStates)
        entry.state->speed = entry.prevSpeed * GameData::TutorialSpeed;
}

void AnimationSpeed::UpdateNormalSpeed() {
    for (InternalAnimationStates& entry : animationStates) {
        // A saved speed of zero counts as none, so the current speed is recorded first and
        // restored by later calls.
        if (entry.prevSpeed != 0) {
            entry.state->speed = entry.prevSpeed;
        } else {
            entry.prevSpeed = entry.state->speed;
        }
    }
}

void AnimationSpeedController::OnFrame() {
    if (GameData::GameState == GameState::Pause) {
        if (!std::exchange(paused, true)) TellAll(&AnimationSpeed::PauseAnimations);
    } else if (std::exchange(paused, false)) {
        TellAll(&AnimationSpeed::ResumeAnimations);
    } else if (currentSpeed != GameData::UpdateTimeMultiplier) {
        // A factor that changed during a pause is picked up one frame after the resume, since
        // resuming takes a frame of its own.
        currentSpeed = GameData::UpdateTimeMultiplier;
        TellAll(&AnimationSpeed::SlowMoAnimations);
    } else if (!PlayerData::CompletedTutorial()) {
        TellAll(GameData::TutorialSpeed == 1 ? &AnimationSpeed::UpdateNormalSpeed
                                             : &AnimationSpeed::UpdateTutorialSpeed);
    }
}

}  // namespace tandril
