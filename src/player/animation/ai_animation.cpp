#include "player/animation/ai_animation.h"

#include "engine/animation/clip_player.h"
#include "engine/scene/scene_object.h"
#include "track/world/game_data.h"

namespace tandril {

namespace {

constexpr float kRunClipSpeed = 1.8f;

void SetSpeed(ClipPlayer& player, std::string_view clip, float speed) {
    if (ClipState* state = player.State(clip)) state->speed = speed;
}

}  // namespace

AIAnimation::AIAnimation(SceneObject& model) : playerAnimations(model.Get<ClipPlayer>()) {}

void AIAnimation::PlayAIRun() {
    if (!GameData::aiEnabled) return;
    SetSpeed(*playerAnimations, RUN_AI, kRunClipSpeed);
    playerAnimations->CrossFade(RUN_AI);
}

void AIAnimation::PlayAIFall() {
    SetSpeed(*playerAnimations, FALL_AI, 1);
    playerAnimations->CrossFade(FALL_AI);
}

void AIAnimation::PlayAIBomb() {
    SetSpeed(*playerAnimations, BOMB_AI, 1);
    playerAnimations->Play(BOMB_AI);
}

void AIAnimation::CheckRightAnimationPlaying(bool IsOnGround, PlayerState currentState) {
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
