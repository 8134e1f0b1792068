/*
 * Drives the clip player of one model: the run and the fall are blended in, while the bomb's
 * stumble starts at once.
 */
#include "player/animation/ai_animation.h"

#include "engine/animation/clip_player.h"
#include "engine/scene/scene_object.h"
#include "track/world/game_data.h"

namespace tandril {

namespace {

constexpr float kRunClipSpeed = 1.8f;

}  // namespace

AIAnimation::AIAnimation(SceneObject& model) : playerAnimations(model.Get<ClipPlayer>()) {}

void AIAnimation::PlayAIRun() {
    // JumpLand and CheckRightAnimationPlaying go through here too, so neither starts a run while
    // the rival is disabled.
    if (!GameData::aiEnabled) return;
    playerAnimations->SetSpeed(RUN_AI, kRunClipSpeed);
    playerAnimations->CrossFade(RUN_AI);
}

void AIAnimation::PlayAIFall() {
    playerAnimations->SetSpeed(FALL_AI, 1);
    playerAnimations->CrossFade(FALL_AI);
}

void AIAnimation::PlayAIBomb() {
    playerAnimations->SetSpeed(BOMB_AI, 1);
    playerAnimations->Play(BOMB_AI);
}

void AIAnimation::CheckRightAnimationPlaying(bool IsOnGround, PlayerState currentState) {
    // A run already playing is left alone, so repeated calls do not start its blend again.
    if (IsOnGround && currentState == PlayerState::Running && !playerAnimations->IsPlaying(RUN_AI)) PlayAIRun();
}

void AIAnimation::PlayPlayerAnimation(std::string_view anim, bool crossfade, float crossFadeDuration) {
    if (crossfade) {
        playerAnimations->CrossFade(anim, crossFadeDuration);
    } else {
        playerAnimations->Play(anim);
    }
}

}  // namespace tandril
