/*
 * Moves the hero through one time step: first the sideways lean, then the jump or fall with the
 * way off a rail, then the slide. The jump part starts with a ground probe, and `m_GroundRayCast`
 * then decides the height to land at and whether a rail is underfoot. Data goes both ways, as the
 * step reads and writes the position and state of `GamePlayer`, which in turn reads the ground hit
 * and the slide timer. `OnSlide` only sets the timer and a downward velocity, which later steps
 * use up.
 */
#include "player/hero/player_movement.h"

#include "engine/animation/clip_player.h"
#include "player/animation/player_animation.h"
#include "player/game_player.h"
#include "player/track_tags.h"
#include "track/audio/game_audio.h"
#include "track/world/game_constants.h"

namespace tandril {

namespace {

// How far from the centre line a hero who leaves a rail must be to count as in a side lane.
constexpr float kLaneThresholdOnGround = 0.7f;
constexpr float kLaneThresholdInAir = 0.5f;

// Both comparisons are strict, so an offset equal to the threshold still counts as the centre
// lane. At x = 0.6 the hero gets a side lane with the air threshold of 0.5, but the centre with
// the ground threshold of 0.7.
float NearestLane(float x, float threshold) {
    if (x < -threshold) return -GameConstants::TiltRange;
    return x > threshold ? GameConstants::TiltRange : 0;
}

bool IsGrinding(const GamePlayer& player) {
    return player.currentPlayerState == PlayerState::Grinding;
}

}  // namespace

void PlayerMovement::UpdatePlayerMovement(float dTime, GamePlayer& player, PlayerAnimation& playerAnim,
                                          ClipPlayer& anim) {
    UpdateLean(dTime, player);
    UpdateJump(dTime, player, playerAnim);
    UpdateSlide(dTime, player, playerAnim, anim);
}

void PlayerMovement::OnSlide(PlayerAnimation& playerAnim) {
    if (m_PlayerSlide > kSlideEnding) return;
    GameAudioController::PlaySlide();
    m_PlayerSlide = kSlideTime;
    // Replaces any upward velocity, so a slide begun in mid-jump drives the hero down.
    m_PlayerJumpVelocity = kSlamVelocity;
    playerAnim.Slide();
}

void PlayerMovement::UpdateLean(float dTime, GamePlayer& player) {
    const bool grinding = IsGrinding(player);
    if (grinding && !player.jumping) player.Position.x = NearestLane(player.Position.x, kLaneThresholdOnGround);
    Lean(dTime, grinding ? GameConstants::GrindTiltSpeed : GameConstants::TiltSpeed, player, player.Position);
}

void PlayerMovement::UpdateJump(float dTime, GamePlayer& player, PlayerAnimation& playerAnim) {
    const std::optional<float> distance = ProbeGround(player, player.Position.z);
    if (!distance) return;
    // Has to come before the landing tests: it may turn Grinding into Running, and `Land` then
    // gets the slope factor instead of the rail one.
    UpdateRailExit(player, playerAnim);

    if ((*distance <= 0 || player.IsOnGround()) && !IsRising()) {
        Land(player, IsGrinding(player) ? kRailDropFactor : kSlopeDropFactor);
    } else {
        m_PlayerJumpHeight += m_PlayerJumpVelocity * dTime * GameConstants::JumpSpeedMod;
        // Catches a hero whom this step has carried into the ground. Gravity is added only if the
        // hero is still above it.
        if (*distance < kSunkDistance || m_PlayerJumpHeight < m_GroundRayCast.point.y) {
            Land(player, IsGrinding(player) && !player.goingUp ? kRailDropFactor : kSlopeDropFactor);
        } else {
            m_PlayerJumpVelocity += GameConstants::PlayerJumpGravity * dTime * GameConstants::JumpSpeedMod;
        }
    }

    // `TrackPoint` puts y back to 0 for each step, so the height is added to zero and does not
    // pile up.
    player.Position.y += m_PlayerJumpHeight;
    playerAnim.JumpDrop(player.currentPlayerState == PlayerState::Dead, *distance);
    if (*distance > kLongFallDistance) player.canJumpLand = true;
}

// A hero who is still rising keeps its velocity, so a ramp that catches up with a jump does not cut it short.
void PlayerMovement::Land(GamePlayer& player, float dropFactor) {
    if (!IsRising())
        m_PlayerJumpVelocity = player.ShouldInstaDrop() ? GameConstants::PlayerFallGravity * dropFactor : 0;
    m_PlayerJumpHeight = m_GroundRayCast.point.y;
    player.OnJumpLanded(*m_GroundRayCast.object);
}

void PlayerMovement::UpdateRailExit(GamePlayer& player, PlayerAnimation& playerAnim) {
    using AnimationState = PlayerAnimation::AnimationState;
    const bool onGround = player.IsOnGround();
    const bool overRail = m_GroundRayCast.HasTag(TrackTag::kGrind);

    if (!IsGrinding(player) || (overRail && !player.jumping)) {
        // A jump off a turn would otherwise keep its offset, and run on between two lanes.
        if (!IsGrinding(player)) grindMod = 0;
        if (onGround && playerAnim.m_playerAnimationState == AnimationState::GRINDING) {
            grindMod = 0;
            playerAnim.m_playerAnimationState = AnimationState::RUNNING;
            // The grind clip loops, and nothing else ends one that began on the last step of a rail.
            if (!IsGrinding(player)) playerAnim.PlayRun(false);
        }
    } else if (!overRail && onGround) {
        // Set before the lane is chosen, so that the rest of this step already treats the hero as
        // running.
        player.currentPlayerState = PlayerState::Running;
        LeaveRailIntoLane(player, kLaneThresholdOnGround);
    } else if (player.jumping && player.checkSides) {
        grindMod = 0;  // the lane change under way decides the lane
    } else {
        LeaveRailIntoLane(player, kLaneThresholdInAir);
    }
}

void PlayerMovement::LeaveRailIntoLane(GamePlayer& player, float threshold) {
    grindMod = 0;
    // Target and position get the same lane, so the next lean does not pull the hero back towards
    // an older target.
    m_TargetTilt = NearestLane(player.Position.x, threshold);
    player.Position.x = m_TargetTilt;
}

void PlayerMovement::UpdateSlide(float dTime, GamePlayer& player, PlayerAnimation& playerAnim, ClipPlayer& anim) {
    if (!IsSliding()) return;
    // Slide time stands still in a pipe. The cap at 1 keeps a faster player update from shortening
    // the slide.
    const float spent =
        player.inPipe ? 0 : std::min(player.PlayerUpdateTimeMultiplier, 1.0f) * dTime * GameConstants::SlideMultiplier;
    m_PlayerSlide -= spent;
    if (IsSliding() && !IsGrinding(player)) return;

    const bool stillDucked = anim.IsPlaying(PlayerAnimation::SLIDE);
    const bool canStand = player.IsOnGround() && !IsRising() && player.currentPlayerState != PlayerState::Dead;
    if ((canStand && !stillDucked) || IsGrinding(player)) {
        m_PlayerSlide = 0;
        playerAnim.CheckSlide();
    } else if (stillDucked) {
        // Gives the time back while the clip still plays, so that the end is tested again in the
        // next step. With 0.01 left and 0.016 spent, the timer falls to -0.006 and returns to
        // 0.01.
        m_PlayerSlide += spent;
    }
}

}  // namespace tandril
