#include "content/tables/economy_tables.h"
#include "content/ui/art.h"
#include "progression/economy/resource_manager.h"
#include "progression/rewards/timed_rewards.h"

namespace tandril::content {
namespace {

using Prize = LevelUpReward::RewardType;

struct Milestone {
    int levelReached;
    Prize prize;
    std::string_view caption;
    ArtName picture;
};

// The environments come at the levels from which the main menu lets a run start in them.
constexpr Milestone kMilestones[] = {
    {1, Prize::LazerVision, "LASER VISION", Icon::Laser},    {5, Prize::Aztec, "AZTEC", Icon::WorldAztec},
    {15, Prize::Egypt, "EGYPT", Icon::WorldEgypt},           {30, Prize::City, "CITY", Icon::WorldCity},
    {45, Prize::WildWest, "WILD WEST", Icon::WorldWildWest},
};
// Between the milestones, every third level gives a chest and the others ever more coins.
constexpr int kLevelsPerChest = 3;
constexpr int kBaseCoins = 100;
constexpr int kCoinsPerLevel = 100;

SpritePtr CoinsPicture(int coins) {
    return coins >= 1000 ? Icon::CoinsBig : coins >= 400 ? Icon::CoinsMedium : Icon::CoinsSmall;
}

LevelUpReward RewardForCompleting(int level) {
    const int reached = level + 1;
    for (const Milestone& milestone : kMilestones) {
        if (milestone.levelReached == reached)
            return {level, milestone.picture, 0, std::string(milestone.caption), milestone.prize};
    }
    if (reached % kLevelsPerChest == 0) return {level, Icon::ChestClosed, 1, "", Prize::Chest};
    const int coins = kBaseCoins + kCoinsPerLevel * reached;
    return {level, CoinsPicture(coins), coins, "", Prize::Coins};
}

}  // namespace

std::vector<LevelUpReward> LevelRewards() {
    std::vector<LevelUpReward> rewards;
    for (int level = 0; level < ResourceManager::kTopLevel; ++level) rewards.push_back(RewardForCompleting(level));
    return rewards;
}

std::vector<MenuDailyLogin::Reward> DailyRewards() {
    using enum MenuDailyLogin::LoginRewardType;
    return {{Coins, 250, Icon::CoinsSmall}, {Tokens, 3, Icon::Emblem}, {Coins, 500, Icon::CoinsMedium},
            {Chest, 1, Icon::ChestClosed},  {Tokens, 5, Icon::Emblem}, {Coins, 1500, Icon::CoinsBig},
            {Tokens, 15, Icon::Emblems}};
}

// The run's display adds one emblem of its own to each rung.
std::vector<MKTimedRewards::TimedReward> PlayTimeRewards() {
    using enum MKTimedRewards::RewardType;
    return {{"Warm-up", Gems, 1, 60}, {"Steady", Gems, 2, 120}, {"Marathon", Gems, 3, 300}};
}

}  // namespace tandril::content
