#pragma once

#include <string_view>

#include "engine/scene/ref.h"
#include "player/player_state.h"

namespace tandril {

class ClipPlayer;
class SceneObject;

// Plays the rival's three clips. The rival makes one for each of its models.
class AIAnimation {
public:
    static constexpr std::string_view RUN_AI = "Run";
    static constexpr std::string_view FALL_AI = "StandIdle";
    static constexpr std::string_view BOMB_AI = "Running_StumbleLeft";

    explicit AIAnimation(SceneObject& model);

    void PlayAIRun();
    void PlayAIFall();
    void PlayAIBomb();
    void JumpLand() { PlayAIRun(); }
    void CheckRightAnimationPlaying(bool IsOnGround, PlayerState currentState);
    void PlayPlayerAnimation(std::string_view anim, bool crossfade, float crossFadeDuration);

private:
    Ref<ClipPlayer> playerAnimations;
};

}  // namespace tandril
