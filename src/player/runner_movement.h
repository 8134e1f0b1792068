#pragma once

#include <optional>
#include <vector>

#include "engine/math/math.h"
#include "engine/physics/physics.h"

namespace tandril {

class Runner;

// The motion that a runner makes on top of its place along the track: the lean toward its lane and its height. Its
// runner owns it, steers it through the public fields and steps it at least 60 times a second.
class RunnerMovement {
public:
    void OnJump() { playerYChange.clear(); }
    float GetXRot() const { return xRot; }

    bool IsSliding() const { return m_PlayerSlide > 0; }
    bool IsRising() const { return m_PlayerJumpVelocity > 0; }
    bool IsChangingLane() const;
    // Forward probes are raised during a climb, so that a late jump still clears a low obstacle.
    Vec3 ProbeLift() const { return {0, IsRising() ? 0.25f : 0, 0}; }

    RayHit m_GroundRayCast;
    float m_PlayerJumpHeight = 0;  // world height of the feet
    float m_PlayerJumpVelocity = 0;
    float m_PlayerSlide = 0;  // slide time left
    float m_tilt = 0;         // offset from the centre line
    float m_TargetTilt = 0;   // the lane aimed at
    float grindMod = 0;       // from that lane to the rail being ridden
    float xRot = 0;
    Vec3 playerPosAtJump{0};
    std::vector<float> playerYChange;

protected:
    // Feet this far into the ground have landed, whichever way they move.
    static constexpr float kSunkDistance = -0.1f;
    static constexpr float kLongFallDistance = 1;
    // Multiples of the fall gravity that keep a runner pressed to a slope or a rail.
    static constexpr float kSlopeDropFactor = 3;
    static constexpr float kRailDropFactor = 8;

    void Lean(float dTime, float tiltSpeed, Runner& runner, Vec3& stepPosition);
    // The distance from the feet to the ground; nothing when there is no ground below.
    std::optional<float> ProbeGround(const Runner& runner, float z);
};

}  // namespace tandril
