#pragma once

#include "engine/math/ease.h"
#include "engine/math/math.h"

namespace tandril {

class SceneObject;

/// Moves, turns or scales an object from where it is now, over game time. A new tween replaces one of the same kind on
/// that object, and a tween ends with its object.
namespace Tween {

void MoveTo(SceneObject& object, Vec3 position, float seconds, Ease ease = Ease::Linear);
void MoveLocalTo(SceneObject& object, Vec3 position, float seconds, Ease ease = Ease::Linear);
void RotateTo(SceneObject& object, Quat rotation, float seconds, Ease ease = Ease::Linear);
void RotateLocalTo(SceneObject& object, Quat rotation, float seconds, Ease ease = Ease::Linear);
void ScaleTo(SceneObject& object, Vec3 scale, float seconds, Ease ease = Ease::Linear);
/// Leaves the object where it is.
void Stop(const SceneObject& object);
bool IsRunning(const SceneObject& object);

/// For the host.
void Advance(float deltaTime);

}  // namespace Tween
}  // namespace tandril
