#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace tandril {

// Starts one of the named clips, chosen at random, on its object.
class PickRandomAnimation : public Component {
public:
    std::vector<std::string> Animations;

protected:
    void OnFirstFrame() override;
};

// Sets the speed of its object's default clip.
class SlowAnimation : public Component {
public:
    float Speed = 1;

protected:
    void OnFirstFrame() override;
};

// Marks an object that is animated in a cutscene.
class CutsceneAnimationObject : public Component {};

// Names the two flames of a jetpack model.
class JetpackParticles : public Component {
public:
    Ref<SceneObject> LeftFlame, RightFlame;
};

}  // namespace tandril
