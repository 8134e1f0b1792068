/*
 * Finds a joint's pose at any point of a clip by blending the two nearest poses.
 */
#include "engine/animation/animation_clip.h"

namespace tandril {

JointPose JointTrack::Sample(float progress) const {
    if (poses.size() < 2) return poses.empty() ? JointPose{} : poses.front();
    const float place = Clamp01(progress) * static_cast<float>(poses.size() - 1);
    // With five poses, progress 1 gives place 4; the cap at 3 keeps index + 1 valid, and t becomes
    // 1.
    const std::size_t index = std::min(static_cast<std::size_t>(place), poses.size() - 2);
    const JointPose& from = poses[index];
    const JointPose& to = poses[index + 1];
    const float t = place - static_cast<float>(index);
    return {Lerp(from.offset, to.offset, t), Lerp(from.rotation, to.rotation, t), Lerp(from.scale, to.scale, t)};
}

}  // namespace tandril
