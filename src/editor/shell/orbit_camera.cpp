#include "editor/shell/orbit_camera.h"

#include "editor/settings.h"
#include "editor/utility.h"
#include "engine/render/camera.h"
#include "engine/scene/log.h"
#include "engine/scene/scene_object.h"
#include "player/camera/smooth_follow.h"

namespace tandril {
namespace {

constexpr float kFarthestFollow = 100;
constexpr float kCatchUpRate = 10;
constexpr float kZoomPerWheelNotch = -0.12f;
// Without it a factor near 0 would take ages to grow again.
constexpr float kLeastZoomPace = 0.1f;
constexpr float kLeastFactor = 0.01f;

void ApplyZoom(float& factor, float input) {
    factor = std::max(factor + input * std::max(factor, kLeastZoomPace), kLeastFactor);
}

}  // namespace

void OrbitCamera::SetUp() {
    Log::Info("InitCameraSettings");
    m_MainCamera = Camera::Main();
    m_CameraTarget = SceneObject::Create("Camera Target");
    auto& follow = m_MainCamera->Object().Add<csSmoothFollow>();
    follow.SetNewTarget(m_CameraTarget);
    follow.MaxDistance = kFarthestFollow;
    follow.rotationDamping = RESettings::CameraRotationDamping;
    follow.heightDamping = RESettings::CameraHeightDamping;
    follow.distanceDamping = RESettings::CameraDistanceDamping;
    m_SmoothFollowCamera = follow;
}

void OrbitCamera::Update(float dt) {
    m_CameraTargetPosition = Lerp(m_CameraTargetPosition, m_CameraTargetTargetPosition, dt * kCatchUpRate);
    m_CameraTarget->SetPosition(m_CameraTargetPosition);
    m_CameraTarget->Rotate(kUp *
                           (REUtility::ShortcutAxis(Key::Right, Key::Left) * RESettings::CameraRotationSpeed * dt));

    const float input = REUtility::ShortcutAxis(Key::Up, Key::Down) * RESettings::CameraZoomSpeed * dt +
                        REUtility::ShortcutScroll() * kZoomPerWheelNotch;
    if (!REUtility::CommandControlHeld()) ApplyZoom(m_CameraZoom, input);
    ApplyZoom(m_CameraHeight, input);
    m_SmoothFollowCamera->height = m_CameraHeight * RESettings::CameraDefaultHeight;
    m_SmoothFollowCamera->TargetDistance = m_CameraZoom * RESettings::CameraDefaultDistance;

    if (REUtility::ShortcutDown(Key::P)) m_MainCamera->orthographic = false;
    if (REUtility::ShortcutDown(Key::O)) m_MainCamera->orthographic = true;
    // Both projections show the target at the same size.
    const float distance = std::hypot(m_SmoothFollowCamera->height, m_SmoothFollowCamera->m_Distance);
    m_MainCamera->orthographicSize = distance * std::tan(m_MainCamera->fieldOfView / 2 * kDegToRad);
}

}  // namespace tandril
