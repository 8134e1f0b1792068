/*
 * Gives the run its physical feel: camera lean, the shadow under the hero, speed lanes and the
 * shake after a stumble. The downward ray that places the shadow also tells which lane lies below;
 * ShadowUpdate keeps it in _shadowRay and starts one routine for the speed and another that waits
 * for the lane to end. Stumble sets m_Stumble to 1, and UpdateStumble runs it down while turning
 * the camera.
 */
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scene/time.h"
#include "player/animation/player_animation.h"
#include "player/camera/game_camera.h"
#include "player/game_player.h"
#include "player/hero/player_movement.h"
#include "player/track_tags.h"
#include "track/audio/game_audio.h"
#include "track/world/game_data.h"
#include "track/world/run_controller.h"

namespace tandril {

namespace {

// Applied twice, so the camera follows about four fifths of a lane change.
constexpr float kCameraLean = 0.9f;
constexpr float kShadowProbeRange = 100;
// A stumble fades from 1 to 0 at this rate, so it lasts half a second at a time multiplier of 1.
constexpr float kStumbleRecoveryRate = 2;
constexpr float kStumbleShakeAngle = 3;
constexpr float kStumbleShakeRate = 15;

RayHit GroundForShadow(Vec3 feet) {
    // Starts above the feet, so the ray still finds ground that lies level with them.
    return Physics::Raycast(feet + kUp * Runner::RAY_HEIGHT, kDown, kShadowProbeRange,
                            GamePlayer::m_ShadowCollisionMask);
}

}  // namespace

void GamePlayer::UpdateLeanCamera(float dTime) {
    lerpCameraX = Lerp(lerpCameraX, playerMovement->m_tilt * kCameraLean, dTime * GameConstants::CameraXLevelDamping);
    gameCamera->Translate({lerpCameraX * kCameraLean, 0, 0});

    const Vec3 feet = ModelPosition();
    if (checkSides) m_MovingLeft ? CheckLeft(feet) : CheckRight(feet);
    if (const RayHit ground = GroundForShadow(feet)) {
        PlaceShadow(ground, 0.01f);
    } else {
        m_PlayerShadow->SetPosition({feet.x, 0, feet.z});
    }
}

// The shadow grows as the hero rises.
void GamePlayer::PlaceShadow(const RayHit& ground, float lift) {
    m_PlayerShadow->SetPosition(ground.point + kUp * lift);
    m_PlayerShadow->SetRotation(Quat(kUp, ground.normal));
    // Taking off RAY_HEIGHT leaves the height of the feet above the ground: standing gives a
    // factor of 1, a height of 2 gives 3.
    m_PlayerShadow->SetLocalScale(shadowScale * (ground.distance - RAY_HEIGHT + 1));
}

void GamePlayer::ShadowUpdate() {
    // Kept in a member because ObstaclePowerUpDisable polls it; that routine sees the lane end
    // only if this method keeps running.
    _shadowRay = GroundForShadow(ModelPosition());
    if (!_shadowRay) {
        m_PlayerShadow->SetPosition(m_PlayerShadow->Position() * Vec3{1, 0, 1});
        return;
    }
    PlaceShadow(_shadowRay, 0);

    if (!IsOnGround() || _obstaclePowerUpDisabled) return;
    if (_shadowRay.HasTag(TrackTag::kFastLane)) {
        SpeedLaneFunction(fastLane, fastLaneSpeedDuration, true);
        StartRoutine(ObstaclePowerUpDisable(TrackTag::kFastLane));
    } else if (_shadowRay.HasTag(TrackTag::kSlowLane)) {
        SpeedLaneFunction(slowLane, slowLaneSpeedDuration, false);
        StartRoutine(ObstaclePowerUpDisable(TrackTag::kSlowLane));
    }
}

void GamePlayer::SpeedLaneFunction(float speed, float duration, bool speedUp) {
    if (!speedUp && feetCloudParticle) feetCloudParticle->Play();
    // The earlier change is stopped first, or its end would restore normal speed in the middle of
    // the new one.
    _tempSpeed.Stop();
    _tempSpeed = StartRoutine(TemporarilyChangeSpeed(speed, duration, speedUp));
}

Routine GamePlayer::TemporarilyChangeSpeed(float speed, float duration, bool speedUp) {
    GameData::SpeedOverride = true;
    // The speed is a factor on the unaffected speed, so lanes do not compound: from 10, a factor
    // of 1.5 gives 15, and 0.5 right after it gives 5.
    GameData::PlayerRunSpeed = GameData::UnaffectedPlayerRunSpeed * speed;
    if (speedUp) {
        if (speedLineParticles) speedLineParticles->Play();
        GameAudioController::PlaySpeedLaneSound();
    }

    // Time passes in whole waits, so a duration of 0.25 takes three tenths of a second.
    for (GameData::speedTime = 0; GameData::speedTime < duration;
         GameData::speedTime += GameConstants::waitForTenthSecond.seconds) {
        co_await GameConstants::waitForTenthSecond;
    }

    GameData::PlayerRunSpeed = GameData::UnaffectedPlayerRunSpeed;
    GameData::SpeedOverride = false;
    // Done for slow lanes too, which clears the lines of a fast lane whose routine was stopped
    // early.
    if (speedLineParticles) speedLineParticles->Stop();
}

// One strip of lane fires once, however long the hero runs on it.
Routine GamePlayer::ObstaclePowerUpDisable(std::string_view tag) {
    // The tag is a view held across the waits, so its text must outlive the routine.
    _obstaclePowerUpDisabled = true;
    while (_shadowRay.HasTag(tag)) co_await GameConstants::waitForTenthSecond;
    _obstaclePowerUpDisabled = false;
}

void GamePlayer::Stumble(bool playAnim) {
    if (!onSlide) StumbleParticles->SetActive(true);
    stumbleRot = 0;
    if (playAnim) playerAnim->Stumble();
    m_Stumble = 1;
}

void GamePlayer::UpdateStumble() {
    if (m_Stumble <= 0) return;
    if (!onSlide) StumbleParticles->SetActive(true);
    m_Stumble = std::max(m_Stumble - Time::Delta() * PlayerUpdateTimeMultiplier * kStumbleRecoveryRate, 0.0f);

    // The range narrows as the stumble fades: 3 degrees either way at 1, 1.5 at 0.5.
    const float shake = Random::Range(-kStumbleShakeAngle * m_Stumble, kStumbleShakeAngle * m_Stumble);
    stumbleRot = Lerp(stumbleRot, shake, Time::Delta() * kStumbleShakeRate) - stumbleRot;
    drosselClass->mainCamera->Object().Rotate({0, stumbleRot, 0});
}

}  // namespace tandril
