#pragma once

#include "platform/adverts/reward_type.h"

namespace tandril {

class VideoRewardHelper;

// Grants what a watched video of that type earns, with its analytics events and its message. Routines that a reward
// starts run on `helper`.
void PayForVideo(RewardType type, VideoRewardHelper& helper);

}  // namespace tandril
