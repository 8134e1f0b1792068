#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tandril {

class ClipPlayer;
class ClipState;

// Makes the clips of its object follow the game's pause, slow motion and tutorial speed. It sits on an animated object
// and is driven by the scene's `AnimationSpeedController`.
class AnimationSpeed : public Component {
public:
    struct InternalAnimationStates {
        bool animationPaused = false;
        ClipState* state = nullptr;
        float prevSpeed = 0;  // the speed to go back to
    };

    ClipPlayer* Animation();

    void PauseAnimations();
    void ResumeAnimations();
    void SlowMoAnimations();
    void UpdateTutorialSpeed();
    void UpdateNormalSpeed();

protected:
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    Ref<ClipPlayer> m_Animation;
    std::vector<InternalAnimationStates> animationStates;
};

// Tells every `AnimationSpeed` when the game's pace changes. The game scene has one.
class AnimationSpeedController : public Component {
public:
    static inline std::vector<Ref<AnimationSpeed>> AnimationPauseList;

protected:
    void OnFrame() override;

private:
    bool paused = false;
    float currentSpeed = 1;
};

}  // namespace tandril
