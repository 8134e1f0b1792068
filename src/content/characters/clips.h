#pragma once

#include <vector>

#include "engine/animation/animation_clip.h"

/// The clips of each role on the common rig. The first of a list is its default.
namespace tandril::content {

const std::vector<AnimationClipPtr>& HeroClips();
const std::vector<AnimationClipPtr>& NinjaClips();
const std::vector<AnimationClipPtr>& RivalClips();

}  // namespace tandril::content
