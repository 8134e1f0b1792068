/*
 * Blends an object's position, rotation or scale from its value at the call to a target. Each
 * starter reads the current value and passes it with the matching setter to Start, which stores an
 * entry in one shared list. Advance ages the entries, applies the eased blend through the stored
 * setter and drops the finished ones.
 */
#include "engine/scene/tween.h"

#include <functional>
#include <vector>

#include "engine/scene/scene_object.h"

namespace tandril::Tween {
namespace {

enum class Kind { Position, Rotation, Scale };

struct Running {
    Ref<SceneObject> object;
    Kind kind;
    float seconds;
    Ease ease;
    std::function<void(SceneObject&, float)> apply;
    float elapsed = 0;
};

std::vector<Running> tweens;

// The blends are not clamped, so that an ease can overshoot.
Vec3 Blend(Vec3 from, Vec3 to, float t) {
    return glm::mix(from, to, t);
}
Quat Blend(Quat from, Quat to, float t) {
    // glm::slerp mixes linearly when the two rotations are nearly equal, so the result is brought
    // back to unit length.
    return glm::normalize(glm::slerp(from, to, t));
}

template <typename Value>
void Start(SceneObject& object, Kind kind, void (SceneObject::*set)(Value), Value from, Value to, float seconds,
           Ease ease) {
    // Runs before the check for zero seconds, so an instant change also cancels the tween it
    // replaces. World and local variants share a kind, so MoveLocalTo replaces a running MoveTo.
    std::erase_if(tweens, [&](const Running& tween) { return tween.object == &object && tween.kind == kind; });
    if (seconds <= 0) return (object.*set)(to);
    tweens.push_back(
        {object, kind, seconds, ease, [=](SceneObject& target, float t) { (target.*set)(Blend(from, to, t)); }});
}

}  // namespace

void MoveTo(SceneObject& object, Vec3 position, float seconds, Ease ease) {
    Start(object, Kind::Position, &SceneObject::SetPosition, object.Position(), position, seconds, ease);
}

void MoveLocalTo(SceneObject& object, Vec3 position, float seconds, Ease ease) {
    Start(object, Kind::Position, &SceneObject::SetLocalPosition, object.LocalPosition(), position, seconds, ease);
}

void RotateTo(SceneObject& object, Quat rotation, float seconds, Ease ease) {
    Start(object, Kind::Rotation, &SceneObject::SetRotation, object.Rotation(), rotation, seconds, ease);
}

void RotateLocalTo(SceneObject& object, Quat rotation, float seconds, Ease ease) {
    Start(object, Kind::Rotation, &SceneObject::SetLocalRotation, object.LocalRotation(), rotation, seconds, ease);
}

void ScaleTo(SceneObject& object, Vec3 scale, float seconds, Ease ease) {
    Start<Vec3>(object, Kind::Scale, &SceneObject::SetLocalScale, object.LocalScale(), scale, seconds, ease);
}

void Stop(const SceneObject& object) {
    std::erase_if(tweens, [&](const Running& tween) { return tween.object == &object; });
}

bool IsRunning(const SceneObject& object) {
    return std::any_of(tweens.begin(), tweens.end(), [&](const Running& tween) { return tween.object == &object; });
}

void Advance(float deltaTime) {
    for (Running& tween : tweens) {
        tween.elapsed += deltaTime;
        if (tween.object) tween.apply(*tween.object, Eased(tween.ease, tween.elapsed / tween.seconds));
    }
    // Removal waits until after the loop, so a tween that has run its time still gets its last
    // blend applied.
    std::erase_if(tweens, [](const Running& tween) { return !tween.object || tween.elapsed >= tween.seconds; });
}

}  // namespace tandril::Tween
