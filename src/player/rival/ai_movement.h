#pragma once

#include "player/runner_movement.h"

namespace tandril {

class AIAnimation;
class AIChase;

// The rival's lean, jump and fall; it never grinds or slides, and falls at a steady speed. The rival makes a new one
// whenever it is created.
class AIMovement : public RunnerMovement {
public:
    void UpdateAIMovement(float dTime, AIChase& rival, AIAnimation& playerAnim);

private:
    void UpdateAIJump(float dTime, AIChase& rival, AIAnimation& playerAnim);
    void Land(AIChase& rival);
};

}  // namespace tandril
