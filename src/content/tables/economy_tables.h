#pragma once

#include <vector>

#include "progression/characters/character_rewards.h"
#include "progression/economy/level_up_reward.h"
#include "progression/rewards/daily_login_menu.h"
#include "progression/rewards/timed_rewards.h"

namespace tandril {
class CharacterData;
}

// What things cost and what they pay.
namespace tandril::content {

// Fills in the character with that id.
void DescribeCharacter(CharacterData& character, int id);
std::vector<MKCharacterRewards::CharacterReward> VideoCharacters();

// One for each level of the gem machine, from level 0.
std::vector<LevelUpReward> LevelRewards();
std::vector<MenuDailyLogin::Reward> DailyRewards();
std::vector<MKTimedRewards::TimedReward> PlayTimeRewards();

}  // namespace tandril::content
