#pragma once

#include <vector>

#include "engine/render/sprite.h"

namespace tandril {

// One thing that a Chest may hold, with the chances of its variants.
struct ChestReward {
    enum class RewardType { Coins, Keys, Gems, Boosts, CharacterToken };
    enum class SubRewardType { Coins, Keys, Gems, Boards, HeadStarts, ScoreMultiply, CharacterToken };

    struct SubReward {
        SubRewardType thisReward = SubRewardType::Coins;
        float SubRewardTypeChance = 0;
        int RewardValue = 0;
        SpritePtr RewardIcon;
    };

    RewardType thisReward = RewardType::Coins;
    bool isAvailable = false;
    float RewardChance = 0;
    std::vector<SubReward> SubRewards;
    SpritePtr RewardIcon;
};

// Describes a chest with a wait and contents of its own. The economy's chests are all alike and do not use it.
struct Chest {
    enum class ChestType { Free, Standard, Premium, Tutorial, RateMe };

    SpritePtr thisChest;
    ChestType ThisChestType = ChestType::Free;
    int HoursToOpen = 0;
    int MinutesToOpen = 0;
    std::vector<ChestReward> Rewards;
};

}  // namespace tandril
