/*
 * Moves a runner sideways toward its lane and measures the ground below it. Lean adds the current
 * offset to the step position, while ProbeGround leaves its hit and the ray's start in public
 * fields.
 */
#include "player/runner_movement.h"

#include "player/runner.h"
#include "player/track_tags.h"
#include "track/world/game_data.h"

namespace tandril {

namespace {

constexpr float kSettledTilt = 0.15f;

}  // namespace

bool RunnerMovement::IsChangingLane() const {
    return std::abs(m_tilt - m_TargetTilt) > kSettledTilt;
}

void RunnerMovement::Lean(float dTime, float tiltSpeed, Runner& runner, Vec3& stepPosition) {
    m_TargetTilt = Clamp(m_TargetTilt, -GameConstants::TiltRange, GameConstants::TiltRange);
    const float target = m_TargetTilt + grindMod;
    // Scaled by the run speed, so a lane change always takes the same length of track.
    const float step = tiltSpeed * dTime * (GameData::PlayerRunSpeed / GameConstants::MinSpeed);
    // The min prevents overshoot: at 0.9 with a target of 1 and a step of 0.3, the tilt moves by
    // 0.1.
    if (m_tilt < target) {
        m_tilt += std::min(step, target - m_tilt);
    } else if (m_tilt > target) {
        m_tilt -= std::min(step, m_tilt - target);
    } else {
        runner.checkSides = false;
    }
    stepPosition.x += m_tilt;
}

std::optional<float> RunnerMovement::ProbeGround(const Runner& runner, float z) {
    const Vec3 feet = runner.PlayerTransform->Position();
    playerPosAtJump = {feet.x, feet.y + Runner::RAY_HEIGHT, z};
    m_GroundRayCast = Physics::Raycast(playerPosAtJump, kDown, Runner::kProbeRange, Runner::m_BreakableLayerMask);
    if (!m_GroundRayCast) return std::nullopt;
    // The ray starts 0.55 above the feet, so a hit at 0.45 gives -0.1, feet sunk in. A roof counts
    // as 0 at whatever distance.
    return m_GroundRayCast.HasTag(TrackTag::kRoof) ? 0 : m_GroundRayCast.distance - Runner::RAY_HEIGHT;
}

}  // namespace tandril
