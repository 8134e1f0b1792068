/*
 * Samples a pose function into an evenly spaced track and adds it to a piece as its only clip
 * here.
 */
#include "content/screens/screen_clip.h"

namespace tandril::content {

ClipPlayer& AddPieceClip(screen_kit::Parent piece, std::string name, float seconds, WrapMode wrapMode,
                         const std::function<JointPose(float)>& pose) {
    constexpr int kSteps = 32;
    JointTrack track;
    // Both ends are included, giving 33 poses; `pose` is called only during this loop and is not
    // kept.
    for (int step = 0; step <= kSteps; ++step) track.poses.push_back(pose(static_cast<float>(step) / kSteps));

    auto& player = piece->Add<ClipPlayer>();
    player.AddClip(std::make_shared<AnimationClip>(AnimationClip{std::move(name), seconds, wrapMode, {track}}));
    return player;
}

}  // namespace tandril::content
