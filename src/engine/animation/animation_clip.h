#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/math.h"

namespace tandril {

/// What happens at the end of a clip. Once stops playing and leaves the last pose; ClampForever holds it and counts as
/// still playing. Default acts as Once.
enum class WrapMode { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

/// A joint's departure from the pose in which it was built.
struct JointPose {
    Vec3 offset = kZero;
    Quat rotation = kNoRotation;
    Vec3 scale = kOne;
};

/// The movement of one descendant of the animated object, as poses evenly spaced from the clip's start to its end.
struct JointTrack {
    /// The descendant's name; empty for the animated object itself.
    std::string joint;
    std::vector<JointPose> poses;

    /// progress runs from 0 to 1.
    JointPose Sample(float progress) const;
};

/// A named movement, built once and shared by every model that has the joints it names.
struct AnimationClip {
    std::string name;
    float length = 1;
    WrapMode wrapMode = WrapMode::Once;
    std::vector<JointTrack> tracks;
};
using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace tandril
