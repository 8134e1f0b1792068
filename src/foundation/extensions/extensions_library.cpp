/*
 * Independent helpers for vectors, rotations, bodies and scene objects. They keep no state of
 * their own: what must last between calls, such as the derivative of SmoothDamp, belongs to the
 * caller.
 */
#include "foundation/extensions/extensions_library.h"

#include <limits>

#include "engine/host/application.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/scene/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace tandril::Moskel::Extensions::ExtensionsLibrary {

// The direction along a surface that keeps the vector's heading. On level ground it is the
// vector's horizontal part at unit length. A vertical vector has no heading, as its product with
// `kUp` is zero.
Vec3 Tangent(Vec3 vector, Vec3 normal) {
    return Normalized(Cross(normal, Cross(vector, kUp)));
}

Vec3 ProjectPointOnPlane(Vec3 point, Vec3 planeOrigin, Vec3 planeNormal) {
    const Vec3 normal = Normalized(planeNormal);
    return point - normal * Dot(point - planeOrigin, normal);
}

float Round(float f, int places) {
    const float scale = std::pow(10.0f, static_cast<float>(places));
    // In the default rounding mode halves go to the even neighbour: to 0 places, 2.5 gives 2 and
    // 3.5 gives 4.
    return std::nearbyint(f * scale) / scale;
}

Quat SmoothDamp(Quat rotation, Quat target, Vec4& derivative, float time) {
    if (Time::Delta() < std::numeric_limits<float>::denorm_min()) return rotation;
    // A quaternion and its negative are the same rotation; the nearer one avoids the long way
    // round.
    if (glm::dot(rotation, target) <= 0) target = -target;

    Vec4 result(rotation.x, rotation.y, rotation.z, rotation.w);
    const Vec4 goal(target.x, target.y, target.z, target.w);
    for (int i = 0; i < 4; ++i) result[i] = tandril::SmoothDamp(result[i], goal[i], derivative[i], time, Time::Delta());
    result = glm::normalize(result);
    // Speed along the rotation itself would only change its length.
    derivative -= glm::dot(derivative, result) / glm::dot(result, result) * result;
    // The quaternion takes w first, while the vector holds it last.
    return {result.w, result.x, result.y, result.z};
}

bool RandomChance(float chance) {
    // The chance is in percent: 25 succeeds about one time in four.
    return chance >= Random::Range(0.0f, 100.0f);
}

void ApplyImpulse(Body& body, float impulse, Vec3 direction) {
    // The old vertical speed is dropped, so a fall does not weaken a jump: (3, -8, 0) with an
    // upward impulse of 5 becomes (3, 5, 0).
    body.velocity = OnlyXZ(body.velocity) + direction * impulse;
}

void ApplyUpwardImpulse(Body& body, float impulse) {
    body.velocity.y = impulse;
}

void SetLayerMask(int& mask, int& ignoreLayer) {
    // Purely an output: the value passed in is overwritten.
    ignoreLayer = kIgnoreRaycastLayer;
    mask &= ~(1 << ignoreLayer);
}

void ResetTransform(SceneObject& transform) {
    transform.SetPosition(kZero);
    transform.SetLocalRotation(kNoRotation);
    transform.SetLocalScale(kOne);
}

void DestroyChildren(SceneObject& transform) {
    // The index advances only past a child that stays, because a removal brings the next one to
    // the same index.
    for (int index = 0; index < transform.ChildCount();) {
        SceneObject& child = transform.Child(index);
        DestroyNow(&child);
        // A child that is already running its last hooks stays until they end, and must not be waited for.
        if (child.Parent() == &transform) ++index;
    }
}

void CheckComponent(const Component* component, std::string_view typeName, std::string_view objectName) {
    if (component) return;
    Log::Error("Information: A {} has not been attached to the \"{}\" game object. Please ensure one is added.",
               typeName, objectName);
    Quit();
}

void Quit() {
    Log::Warning("*****Quitting Game*****");
    Application::Quit();
}

}  // namespace tandril::Moskel::Extensions::ExtensionsLibrary
