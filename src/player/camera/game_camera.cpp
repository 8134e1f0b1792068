/*
 * Rebuilds the look-at point from the hero's pose in each motion step, then layers eased offsets
 * on it for ducks, grinds, scaffolds, roofs and boosts. The point is set anew each time, so the
 * offsets do not pile up. `CreateNewCameraTarget` has to come before `UpdatePosition`, and again
 * after `Cleanup`. The follow camera takes up the point's position and yaw and
 * `smoothFollow.height`, while the field of view is set directly.
 */
#include "player/camera/game_camera.h"

#include "engine/render/camera.h"
#include "player/camera/smooth_follow.h"
#include "player/game_player.h"
#include "player/hero/player_movement.h"
#include "track/world/game_data.h"
#include "track/world/run_controller.h"

namespace tandril {

namespace {

// The hero may rise this far above the camera's level before it pulls the level along.
constexpr float kLevelSlack = 0.7f;
constexpr float kDeepestDuck = -1.7f;
constexpr float kSuperBoostExtraFOV = 25;
constexpr float kBoostFOVRate = 2;

// Zero, so the grind's blend only tilts; the lower view comes from GRIND_CAM_HEIGHT.
constexpr Vec3 GRIND_TARGET = kZero;
constexpr Vec3 GRIND_CAMERA_ROTATION{-15, 5, 0};
constexpr float GRIND_CAM_HEIGHT = -0.5f;
constexpr float GRIND_CAM_POS_SPEED = 0.25f;
constexpr float GRIND_CAM_ROTATION_SPEED = 6;
constexpr float GRIND_CAM_HEIGHT_SPEED = 0.25f;

constexpr Vec3 kScaffoldShift{0, -1.2f, 2};
constexpr Vec3 kScaffoldTilt{11, 0, 0};
constexpr float SCAFFOLD_START_CAM_SPEED = 5;

constexpr Vec3 ROOF_CAM_HEIGHT{0, -1, 0};
// Serves as the tilt goal, with ROOF_CAM_HEIGHT as the shift.
constexpr Vec3 ROOF_START_TARGET{11, 0, 0};
constexpr float ROOF_START_CAM_SPEED = 5;

}  // namespace

void GameCamera::CreateNewCameraTarget(const SceneObject& PlayerTransform) {
    cameraTran = SceneObject::Create("Camera Lookat");
    cameraTran->SetPosition(PlayerTransform.Position() + Vec3{0, 0.25f, 0.1f});
}

void GameCamera::Cleanup() {
    // Clears the reference while handing the object back, so that a recycled object is not held
    // here.
    PoolingManager::Recycle(std::exchange(cameraTran, nullptr).Get());
}

void GameCamera::Translate(Vec3 translateBy) {
    cameraTran->Translate(translateBy);
}

void GameCamera::UpdatePosition(Vec3 Position, Quat newRotation, bool IsOnGround, float m_PlayerSlide, float dTime,
                                PlayerState currentState, csSmoothFollow& smoothFollow, bool inPipe, bool onSlide) {
    // Without levels the point takes the given height directly, and the stored level stands still.
    if (m_UsingCameraLevels) Position.y = UpdateLevel(Position.y, IsOnGround, dTime);
    // The pose has to be set before the offsets: `Translate` moves along these axes, and each
    // blend's tilt turns them for the shifts that follow.
    cameraTran->SetRotation(newRotation);
    cameraTran->SetPosition(Position);

    UpdateSlideDuck(dTime, m_PlayerSlide > PlayerMovement::kSlideEnding && !onSlide, inPipe);
    UpdateCameraForGrind(dTime, currentState == PlayerState::Grinding);
    UpdateCameraForScaffold(dTime, GamePlayer::m_GamePlayer->onScaffold);
    UpdateCameraForRoofClip(dTime, GamePlayer::m_GamePlayer->clippingRoof);

    // The two ducks add up only as far as the limit: -1 and -1 give -1.7, not -2.
    const float duck = std::max(slideMod + bridgeMod, kDeepestDuck);
    Translate(BoostMod);
    Translate(Vec3{0, GameConstants::CameraTargetOffsetUp + duck, GameConstants::CameraTargetOffsetForward} +
              csDrossel::Instance->CameraPosOffset);

    UpdateFieldOfView(dTime, currentState);
    smoothFollow.height = currentGrindCamHeight + GameConstants::SMOOTH_START_HEIGHT;
}

// Eases up to a higher level, and drops to a lower one at once.
float GameCamera::UpdateLevel(float y, bool isOnGround, float dTime) {
    // A flagged jump holds the level for one step. Otherwise, in the air above level 0, a `y` of
    // 0.5 leaves the level at 0 and a `y` of 1 raises it to 0.3.
    if (jumpUp) {
        jumpUp = false;
    } else if (isOnGround || y < playerHeight) {
        playerHeight = y;
    } else if (y > playerHeight + kLevelSlack) {
        playerHeight = y - kLevelSlack;
    }
    const float eased = Lerp(m_CurrentCameraHeight, playerHeight, dTime * GameConstants::CameraHeightLevelUpDamping);
    // Easing from 3 towards 1 still gives more than 1, so the cap takes 1 at once.
    m_CurrentCameraHeight = std::min(eased, playerHeight);
    return m_CurrentCameraHeight;
}

void GameCamera::UpdateSlideDuck(float dTime, bool sliding, bool inPipe) {
    if (inPipe) {
        slideMod = Lerp(slideMod, GameConstants::CameraPipeDuck, dTime * GameConstants::CameraPipeDamping);
    } else {
        slideMod =
            Lerp(slideMod, sliding ? GameConstants::CameraSlideDuck : 0, dTime * GameConstants::CameraSlideDamping);
    }
}

void GameCamera::UpdateCameraForGrind(float dTime, bool isGrinding) {
    currentGrindCamHeight =
        Lerp(currentGrindCamHeight, isGrinding ? GRIND_CAM_HEIGHT : 0, dTime * GRIND_CAM_HEIGHT_SPEED);
    ApplyBlend(grind_, isGrinding ? Blend{GRIND_TARGET, GRIND_CAMERA_ROTATION} : Blend{}, dTime * GRIND_CAM_POS_SPEED,
               dTime * GRIND_CAM_ROTATION_SPEED);
}

void GameCamera::UpdateCameraForScaffold(float dTime, bool isScaffold) {
    const float fraction = dTime * SCAFFOLD_START_CAM_SPEED;
    ApplyBlend(scaffold_, isScaffold ? Blend{kScaffoldShift, kScaffoldTilt} : Blend{}, fraction, fraction);
}

void GameCamera::UpdateCameraForRoofClip(float dTime, bool isClippingRoof) {
    const float fraction = dTime * ROOF_START_CAM_SPEED;
    ApplyBlend(roof_, isClippingRoof ? Blend{ROOF_CAM_HEIGHT, ROOF_START_TARGET} : Blend{}, fraction, fraction);
}

// Closes a fraction of the remaining gap, so a zero goal fades the effect out instead of cutting
// it. The shift comes before the tilt and so runs along axes that this blend has not yet turned.
void GameCamera::ApplyBlend(Blend& blend, const Blend& goal, float shiftFraction, float tiltFraction) {
    blend.shift = Lerp(blend.shift, goal.shift, shiftFraction);
    blend.tilt = Lerp(blend.tilt, goal.tilt, tiltFraction);
    Translate(blend.shift);
    cameraTran->Rotate(blend.tilt);
}

void GameCamera::UpdateFieldOfView(float dTime, PlayerState currentState) {
    // Either boost here takes precedence over SuperBoost. From 45, a step of 1/60 closes 1/30 of
    // the way to 75, which gives 46.
    if (GameData::IsBoosting || GamePlayer::m_GamePlayer->TunnelBoost) {
        currentFOV = Lerp(currentFOV, boostingFOV, dTime * kBoostFOVRate);
    } else {
        currentFOV =
            Lerp(currentFOV, runningFOV + (currentState == PlayerState::SuperBoost ? kSuperBoostExtraFOV : 0), dTime);
    }
    csDrossel::Instance->mainCamera->fieldOfView = currentFOV;
}

}  // namespace tandril
