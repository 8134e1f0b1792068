#pragma once

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "track/level/track_enums.h"

namespace tandril {

class GamePlayer;

// Picks up the power-ups that the hero touches and runs down their timers. The player controller makes one for each
// run; the timers themselves are part of the run state.
class PlayerPowerups {
public:
    explicit PlayerPowerups(GamePlayer& player) : player_(player) {}

    void Start() { CanDoubleJump = false; }
    void UpdatePowerUpCollisions(Vec3 playerPosition);
    void UpdatePowerups(float dT);

    bool CanDoubleJump = false;

private:
    void Apply(PowerUpType type);
    // Takes `dT` off a running timer and shows its glow; true when that ran it out.
    bool RunDown(float& timer, float dT, Color glow);

    GamePlayer& player_;
};

}  // namespace tandril
