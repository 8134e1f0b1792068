/*
 * Works out the rival's height in each step from a ground probe and a jump velocity. A rise
 * changes speed step by step, a fall has a set speed, and a landing puts the height back on the
 * ground and lets the rival start a queued jump. The caller must reset AIPosition.y to the base
 * height before each step, because the height is added to it.
 */
#include "player/rival/ai_movement.h"

#include "player/animation/ai_animation.h"
#include "player/rival/ai_chase.h"
#include "track/world/game_constants.h"

namespace tandril {
namespace {

// The rival falls at a set speed: the gravity of a sixtieth of a second, however long the steps are.
constexpr float kFallTuningStep = 1.0f / 60.0f;

}  // namespace

void AIMovement::UpdateAIMovement(float dTime, AIChase& rival, AIAnimation& playerAnim) {
    Lean(dTime, GameConstants::TiltSpeed, rival, rival.AIPosition);
    UpdateAIJump(dTime, rival, playerAnim);
}

void AIMovement::UpdateAIJump(float dTime, AIChase& rival, AIAnimation& playerAnim) {
    const std::optional<float> distance = ProbeGround(rival, rival.AIPosition.z);
    if (!distance) return;

    // The first steps of a jump are still within reach of the ground; IsRising keeps them from
    // counting as a landing.
    if ((*distance <= 0 || rival.IsOnGround()) && !IsRising()) {
        Land(rival);
    } else {
        if (*distance < kSunkDistance || m_PlayerJumpHeight < m_GroundRayCast.point.y) {
            Land(rival);
        } else if (IsRising()) {
            m_PlayerJumpVelocity += GameConstants::PlayerJumpGravity * dTime * GameConstants::JumpSpeedMod;
        } else {
            m_PlayerJumpVelocity = GameConstants::PlayerJumpGravity * kFallTuningStep * GameConstants::FallSpeedMod *
                                   (rival.isSpringing ? GameConstants::SpringDropForce : 1);
        }
        m_PlayerJumpHeight += m_PlayerJumpVelocity * dTime * GameConstants::JumpSpeedMod;
    }

    rival.AIPosition.y += m_PlayerJumpHeight;
    playerAnim.PlayAIRun();
    if (*distance > kLongFallDistance) rival.canJumpLand = true;
}

void AIMovement::Land(AIChase& rival) {
    // A rise that meets higher ground keeps its speed here and only has its height corrected.
    if (!IsRising())
        m_PlayerJumpVelocity = rival.ShouldInstaDrop() ? GameConstants::PlayerFallGravity * kSlopeDropFactor : 0;
    m_PlayerJumpHeight = m_GroundRayCast.point.y;
    // Comes last, because it may start a jump whose velocity and height the lines above would
    // overwrite.
    rival.OnJumpLanded(*m_GroundRayCast.object);
}

}  // namespace tandril
