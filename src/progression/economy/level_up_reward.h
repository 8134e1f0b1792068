#pragma once

#include <string>

#include "engine/render/sprite.h"

namespace tandril {

// What the gem machine pays for completing one level. The economy holds one for each level, in order.
struct LevelUpReward {
    enum class RewardType { Coins, Chest, LazerVision, WildWest, Egypt, City, Aztec };

    int level = 0;
    SpritePtr rewardImage;
    int rewardValue = 0;
    std::string environmentName;
    RewardType rewardType = RewardType::Coins;
};

}  // namespace tandril
