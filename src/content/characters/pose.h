#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include "engine/animation/animation_clip.h"

namespace tandril::content {

/// The whole rig at one moment, in the terms an animator would use. Angles are degrees, and all zeros is standing
/// straight with the arms down.
struct Pose {
    struct Shift {
        float right = 0, up = 0, forward = 0;
    };
    /// Leaning forward, turning right and tilting left are positive.
    struct Turn {
        float lean = 0, twist = 0, tilt = 0;
    };
    /// Swinging forward and spreading outward are positive; elbows and knees bend their natural way.
    struct Limb {
        float swing = 0, spread = 0, bend = 0;
    };

    Shift shift;
    Turn body, torso, head;
    Limb leftArm, rightArm, leftLeg, rightLeg;
    /// How far the two pieces of the cape or tail stream out behind, and how far it swings to the right.
    float cape = 0, capeTip = 0, capeSway = 0;
    /// Leans whatever is on the head forward.
    float crest = 0;
    /// Above 0 taller and thinner, below 0 squashed.
    float stretch = 0;
    /// 1 shuts the eyes.
    float blink = 0;
    /// 1 shrinks the figure to nothing.
    float vanish = 0;
};

Pose Mix(const Pose& from, const Pose& to, float t);
/// Left for right.
Pose Mirrored(Pose pose);

struct KeyPose {
    float at;
    Pose pose;
};
/// Eases from each key to the next; `t` and the keys' times run from 0 to 1.
Pose Through(std::initializer_list<KeyPose> keys, float t);

/// Samples a movement, given as a function from 0..1 to a pose, into a clip for the common rig.
AnimationClipPtr BakeClip(std::string name, float seconds, WrapMode wrapMode,
                          const std::function<Pose(float)>& movement);

}  // namespace tandril::content
