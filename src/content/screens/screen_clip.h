#pragma once

#include <functional>
#include <string>

#include "content/ui/placement.h"
#include "engine/animation/clip_player.h"

namespace tandril::content {

// Gives a piece of a screen one clip, which plays whenever the piece is shown. `pose` is asked for times from 0 to 1.
ClipPlayer& AddPieceClip(screen_kit::Parent piece, std::string name, float seconds, WrapMode wrapMode,
                         const std::function<JointPose(float)>& pose);

}  // namespace tandril::content
