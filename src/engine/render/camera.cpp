/*
 * Converts between screen pixels and world space, and keeps a list of all constructed cameras for
 * Main to choose from. HalfViewSize gives the extent of the view at a depth, and the conversions
 * both ways rest on it, so they undo each other. Pose and screen size are read at each call.
 */
#include "engine/render/camera.h"

#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/host/screen.h"
#include "engine/scene/scene_object.h"

namespace tandril {
namespace {

// Never freed, because the scene's cameras may be destroyed after any static is.
std::vector<Camera*>& Cameras() {
    static auto* cameras = new std::vector<Camera*>;
    return *cameras;
}

}  // namespace

Camera::Camera() {
    Cameras().push_back(this);
}

Camera::~Camera() {
    std::erase(Cameras(), this);
}

Camera* Camera::Main() {
    for (Camera* camera : Cameras()) {
        if (camera->IsAlive() && camera->Object().ActiveInHierarchy()) return camera;
    }
    return nullptr;
}

float Camera::Aspect() const {
    return Screen::Size().x / Screen::Size().y;
}

Vec2 Camera::HalfViewSize(float depth) const {
    // At a field of view of 90 and a depth of 10 the half height is 10. An orthographic view
    // ignores the depth.
    const float height = orthographic ? orthographicSize : depth * std::tan(fieldOfView / 2 * kDegToRad);
    return {height * Aspect(), height};
}

Mat4 Camera::Projection() const {
    const Vec2 half = HalfViewSize(nearClip);
    return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                        : glm::perspectiveLH_NO(fieldOfView * kDegToRad, Aspect(), nearClip, farClip);
}

Vec3 Camera::OffsetToScreenPoint(Vec3 point) const {
    // Maps pixels to -1 to 1: on an 800 by 600 screen, (600, 300) becomes (0.5, 0).
    const Vec2 fromMiddle = Vec2(point) / Screen::Size() * 2.0f - 1.0f;
    return Object().Rotation() * Vec3(fromMiddle * HalfViewSize(point.z), point.z);
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    const Vec3 offset = OffsetToScreenPoint({point, nearClip});
    // The ray starts on the near plane, so hit distances count from there and not from the camera.
    return {Object().Position() + offset, orthographic ? Object().Forward() : glm::normalize(offset)};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
    return Object().Position() + OffsetToScreenPoint(point);
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    const Vec3 seen = glm::conjugate(Object().Rotation()) * (point - Object().Position());
    // Behind a perspective camera the half size turns negative and mirrors x and y, so check that
    // z is positive before using them.
    return {(Vec2(seen) / HalfViewSize(seen.z) + 1.0f) / 2.0f * Screen::Size(), seen.z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 point) const {
    return {Vec2(point) / Screen::Size(), point.z};
}

}  // namespace tandril
