#pragma once

#include <cstdint>

#include "engine/math/color.h"
#include "engine/math/geometry.h"
#include "engine/scene/component.h"

namespace tandril {

/// The layer of models that are drawn within the canvas, not by the camera.
inline constexpr int kInterfaceLayer = 5;

/// Looks along its object's forward axis and fills the screen. Screen points are pixels from the bottom left.
class Camera : public Component {
public:
    Camera();
    ~Camera() override;

    /// The oldest camera on an active object, whether enabled or not; none when the scene has no camera.
    static Camera* Main();

    float Aspect() const;
    Mat4 Projection() const;

    Ray ScreenPointToRay(Vec2 point) const;
    /// The z of a screen point is its depth in front of the camera.
    Vec3 ScreenToWorldPoint(Vec3 point) const;
    Vec3 WorldToScreenPoint(Vec3 point) const;
    Vec3 ScreenToViewportPoint(Vec3 point) const;

    float fieldOfView = 45;  // vertical, in degrees
    bool orthographic = false;
    float orthographicSize = 5;  // half the visible height
    float nearClip = 0.3f;
    float farClip = 1000;
    std::uint32_t cullingMask = ~(1u << kInterfaceLayer);
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    /// Sorts transparent objects by depth along the view, rather than by distance.
    bool orthographicTransparencySort = false;

private:
    Vec2 HalfViewSize(float depth) const;
    Vec3 OffsetToScreenPoint(Vec3 point) const;
};

}  // namespace tandril
