/*
 * Moves the camera late in the frame, either gliding to a set view or trailing its target.
 * `SetLerp` begins a glide, and `GameData::InCutscene` is set until it ends. Following then takes
 * over in the same frame if there is a target.
 */
#include "player/camera/smooth_follow.h"

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "player/camera/camera_markers.h"
#include "track/world/game_data.h"

namespace tandril {

void csSmoothFollow::OnFirstFrame() {
    m_Distance = TargetDistance;
}

void csSmoothFollow::SetNewTarget(SceneObject* camTarget) {
    target = camTarget;
}

void csSmoothFollow::SetLerp(Vec3 LerpPos, Vec3 Rotation) {
    // A zero position keeps the goal already held, so a call can change the rotation alone.
    if (!NearlyEqual(LerpPos, kZero)) lerpPos = LerpPos;
    lerpRot = Euler(Rotation);
    startLerpPos = Object().Position();
    startLerpRot = Object().Rotation();
    lerpTime = 0;
    lerping = true;
    GameData::InCutscene = true;
}

void csSmoothFollow::ForceToPosition(Vec3 pos) {
    lerpPos = pos;
    startLerpPos = Object().Position();
    m_Distance = TargetDistance;
}

void csSmoothFollow::OnLateFrame() {
    if (lerping) Glide();
    if (!lerping && target) Follow();
    const Camera* camera = Object().Get<Camera>();
    // Comes after the move, because the test uses the camera's new place.
    if (hidesWhatItPasses && camera) HiddenFromCloseCamera::UpdateAll(*camera);
}

void csSmoothFollow::Glide() {
    // The elapsed time is itself the fraction of the way, so the glide ends when it reaches 1.
    lerpTime += Time::Delta();
    Object().SetPosition(Lerp(startLerpPos, lerpPos, lerpTime));
    Object().SetRotation(Lerp(startLerpRot, lerpRot, lerpTime));
    if (lerpTime < 1) return;
    lerping = false;
    GameData::InCutscene = false;
}

// Only the yaw and the distance are damped: whoever places the target smooths the rest.
void csSmoothFollow::Follow() {
    SceneObject& camera = Object();
    const float yaw = LerpAngle(camera.EulerAngles().y, target->EulerAngles().y, rotationDamping * Time::Delta());
    m_Distance = std::min(Lerp(m_Distance, TargetDistance, distanceDamping * Time::Delta()), MaxDistance);

    const Vec3 lookAt = target->Position();
    camera.SetPosition(lookAt - Euler(0, yaw, 0) * kForward * m_Distance + kUp * height);
    camera.LookAt(lookAt);
}

}  // namespace tandril
