#pragma once

#include "engine/math/math.h"
#include "engine/scene/ref.h"
#include "player/player_state.h"

namespace tandril {

class csSmoothFollow;
class SceneObject;

// Places the invisible point that the follow camera looks at, and sets the field of view. The player controller makes
// one for each run and updates it in every motion step.
class GameCamera {
public:
    static constexpr float boostingFOV = 75;

    void CreateNewCameraTarget(const SceneObject& PlayerTransform);
    void Cleanup();
    void UpdatePosition(Vec3 Position, Quat newRotation, bool IsOnGround, float m_PlayerSlide, float dTime,
                        PlayerState currentState, csSmoothFollow& smoothFollow, bool inPipe, bool onSlide);

    void SetJumpUp(bool value) { jumpUp = value; }
    void SetToHeight(float y) { m_CurrentCameraHeight = y; }
    // Moves the look-at point along its own axes.
    void Translate(Vec3 translateBy);

    Ref<SceneObject> cameraTran;
    float playerHeight = 0;  // the level at which the point settles; it does not follow every jump
    float m_CurrentCameraHeight = 0;
    bool jumpUp = false;
    bool m_UsingCameraLevels = true;
    float slideMod = 0;
    float bridgeMod = 0;
    Vec3 BoostMod{0};
    float runningFOV = 45;
    float currentFOV = 45;

private:
    // A shift and a tilt of the look-at point, each on its way to a goal or back to zero.
    struct Blend {
        Vec3 shift{0};
        Vec3 tilt{0};
    };

    float UpdateLevel(float y, bool isOnGround, float dTime);
    void UpdateSlideDuck(float dTime, bool sliding, bool inPipe);
    void UpdateCameraForGrind(float dTime, bool isGrinding);
    void UpdateCameraForScaffold(float dTime, bool isScaffold);
    void UpdateCameraForRoofClip(float dTime, bool isClippingRoof);
    void ApplyBlend(Blend& blend, const Blend& goal, float shiftFraction, float tiltFraction);
    void UpdateFieldOfView(float dTime, PlayerState currentState);

    Blend grind_, scaffold_, roof_;
    float currentGrindCamHeight = 0;
};

}  // namespace tandril
