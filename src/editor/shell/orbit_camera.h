#pragma once

#include "engine/math/math.h"
#include "engine/scene/ref.h"

namespace tandril {

class Camera;
class SceneObject;
class csSmoothFollow;

/// Steers the main camera around a point of the workspace, by the arrow keys and the wheel. The editor owns it.
class OrbitCamera {
public:
    void SetUp();
    void HeadFor(Vec3 point) { m_CameraTargetTargetPosition = point; }
    void Update(float dt);

    /// Factors of the usual distance and height.
    float Zoom() const { return m_CameraZoom; }
    float Height() const { return m_CameraHeight; }

private:
    Ref<Camera> m_MainCamera;
    Ref<csSmoothFollow> m_SmoothFollowCamera;
    Ref<SceneObject> m_CameraTarget;
    Vec3 m_CameraTargetPosition{0};
    Vec3 m_CameraTargetTargetPosition{0};
    float m_CameraZoom = 1;
    float m_CameraHeight = 1;
};

}  // namespace tandril
