#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace tandril {

// Keeps its camera behind and above a target, and can glide it to a given pose first. It sits on the main camera of the
// game and on the level editor's.
class csSmoothFollow : public Component {
public:
    void SetNewTarget(SceneObject* camTarget);
    // Starts a glide of one second, during which `GameData::InCutscene` is set. A zero position keeps the last one.
    void SetLerp(Vec3 LerpPos, Vec3 Rotation);
    void ForceToPosition(Vec3 pos);
    void UpdateCameraAngle(float /*value*/) {}

    Ref<SceneObject> target;
    float TargetDistance = 0.6f;
    float m_Distance = 0.6f;
    float MaxDistance = 6;
    float height = 5;
    float heightDamping = 2;  // unused by the follow: the height is set outright
    float rotationDamping = 3;
    float distanceDamping = 5;
    bool lerping = false;
    // The game's camera hides the models that it passes through (HiddenFromCloseCamera); the level editor's shows
    // everything, since a designer has to see what they edit, however close.
    bool hidesWhatItPasses = false;

protected:
    void OnFirstFrame() override;
    void OnLateFrame() override;

private:
    void Glide();
    void Follow();

    Vec3 lerpPos{0}, startLerpPos{0};
    Quat lerpRot{1, 0, 0, 0}, startLerpRot{1, 0, 0, 0};
    float lerpTime = 0;
};

}  // namespace tandril
