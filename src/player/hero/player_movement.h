#pragma once

#include "player/runner_movement.h"

namespace tandril {

class ClipPlayer;
class GamePlayer;
class PlayerAnimation;

// The hero's lean, jump, fall and slide, and its way off a rail. The player controller makes one for each run.
class PlayerMovement : public RunnerMovement {
public:
    static constexpr float kSlideTime = 1.5f;
    // With no more slide time left than this, another slide may start and the camera comes back up.
    static constexpr float kSlideEnding = 0.2f;
    static constexpr float kSlamVelocity = -50;

    void UpdatePlayerMovement(float dTime, GamePlayer& player, PlayerAnimation& playerAnim, ClipPlayer& anim);
    void OnSlide(PlayerAnimation& playerAnim);

private:
    void UpdateLean(float dTime, GamePlayer& player);
    void UpdateJump(float dTime, GamePlayer& player, PlayerAnimation& playerAnim);
    void UpdateSlide(float dTime, GamePlayer& player, PlayerAnimation& playerAnim, ClipPlayer& anim);
    void UpdateRailExit(GamePlayer& player, PlayerAnimation& playerAnim);
    void LeaveRailIntoLane(GamePlayer& player, float threshold);
    void Land(GamePlayer& player, float dropFactor);
};

}  // namespace tandril
