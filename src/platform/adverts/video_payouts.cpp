/*
 * Turns a finished video into its reward. PayForVideo picks the payout by type: currencies, gems
 * and character progress are handled by the helpers above it, the rest by a direct call to the
 * menu or manager concerned. Where a helper changes the wallet, it does so before it refreshes the
 * top bar, so that the bar can show the new balance. The menus are reached through the global menu
 * manager, which must exist by then.
 */
#include "platform/adverts/video_payouts.h"

#include <fmt/format.h>

#include "engine/math/random.h"
#include "engine/services/analytics.h"
#include "engine/services/remote_config.h"
#include "menus/main_menu.h"
#include "menus/menu_manager.h"
#include "menus/message_box.h"
#include "menus/run/end_of_run_menu.h"
#include "menus/run/revive_menu.h"
#include "menus/top_bar.h"
#include "platform/adverts/video_reward_helper.h"
#include "platform/android/vibrator.h"
#include "progression/characters/character_rewards.h"
#include "progression/characters/character_select_menu.h"
#include "progression/economy/chests_menu.h"
#include "progression/economy/gem_machine_menu.h"
#include "progression/economy/resource_manager.h"
#include "progression/economy/wallet.h"
#include "progression/rewards/daily_login_menu.h"
#include "progression/rewards/prize_wheel.h"
#include "track/world/game_data.h"

namespace tandril {
namespace {

constexpr int kVideoCoins = 1000;
constexpr float kBuzzSeconds = 0.05f;

NMenuManager& Menus() {
    return *NMenuManager::Manager;
}
void LogWatched(const std::string& what) {
    Analytics::LogEvent("Ad", "Watched", what);
}
void Announce(const std::string& text) {
    MessageBox::Show("Reward", text, MsgBoxType::Okay);
}

void PayCoins() {
    MKVibrator::Vibrate(kBuzzSeconds);
    Wallet::AddCoins(kVideoCoins);
    Menus().topBarManager->OnCoinsUpdate();
    Analytics::LogEvent(Analytics::kEventEarnVirtualCurrency,
                        {{Analytics::kParameterVirtualCurrencyName, "coins"},
                         {Analytics::kParameterValue, std::to_string(kVideoCoins)}});
    Announce(fmt::format("You've earned {} Coins!", kVideoCoins));
}

// The answer to the box comes after this function has returned, so the callback captures its own
// Ref to the helper. Yes requests the same reward type again, so the offer can repeat after each
// video.
void PayToken(Ref<VideoRewardHelper> helper) {
    MKVibrator::Vibrate(kBuzzSeconds);
    Wallet::AddGems(1);
    Menus().topBarManager->OnGemsUpdate();
    LogWatched("FreeTokenFromBubble");
    // The token is already paid here; a dialog that is open costs the player only the offer of
    // another video.
    if (MessageBox::IsShowingDialog()) return;
    MessageBox::Show("Reward", "You earned 1 Token! \n Would you like to watch another advert to earn another Token?",
                     MsgBoxType::YesNoAd, [helper](MsgBoxResponse answer) {
                         if (answer == MsgBoxResponse::Yes) helper->WatchLastVideoAgain();
                     });
}

void MultiplyRunCoins(VideoRewardHelper& helper) {
    // The extra is what the multiplier adds on top of the run's own coins: 120 coins with a
    // multiplier of 3 give 120 * 2 = 240, and a multiplier of 1 gives 0.
    const int extra = GameData::CoinsCollectedOnRun * (RemoteConfig::GetInt("Death_Coin_Multiplier") - 1);
    Wallet::AddCoins(extra);
    Menus().topBarManager->OnCoinsUpdate();
    const bool withChest = RemoteConfig::GetInt("Free_Chest_On_Double") == 1;
    if (withChest) {
        ResourceManager::Manager->GainBonusChest();
        helper.StartRoutine(Menus().m_MenuDeath2->IncrementChests());
    }
    // Cleared only after the extra has been worked out. A second payout for the same run then
    // finds 0 coins to multiply.
    GameData::CoinsCollectedOnRun = 0;
    LogWatched("CoinsDoubledUp");
    Announce(fmt::format("You earned another {} Coin(s){}!", extra, withChest ? ", and a bonus chest" : ""));
}

// The index must name an existing entry, since at() throws otherwise. The entry is taken by
// reference, so the raised count stays in the shared list, and it is raised before GiveReward so
// that listeners see the new value.
void CountTowardCharacter(int entryIndex) {
    MKVibrator::Vibrate(kBuzzSeconds);
    MKCharacterRewards::CharacterReward& entry = MKCharacterRewards::Instance->characterRewards.at(entryIndex);
    ++entry.videosWatched;
    MKCharacterRewards::GiveReward.Raise();
    Menus().m_MenuCharacterSelect->SetEquipText(entry.characterID);
    // Equality lets the unlock run once: with videosToWatch at 3, the first two videos only update
    // the text, the third unlocks, and a fourth would stop here again.
    if (entry.videosWatched != entry.videosToWatch) return;
    Menus().m_MenuCharacterSelect->EquipOnPress();
    LogWatched("Unlocked " + entry.name);
    Announce("You've unlocked a new character!");
}

void PayRandomGem() {
    constexpr const char* kColourNames[] = {"Red", "Purple", "Green", "Blue"};
    // One index from 0 to 3 serves both the name and the GemColour cast, so the names must keep
    // the order of that enum. A draw of 2 adds the gem with enum value 2 and announces "Green".
    const int colour = Random::Range(0, static_cast<int>(std::size(kColourNames)));
    ResourceManager::Manager->AddGem(static_cast<ResourceManager::GemColour>(colour));
    LogWatched("RandomGem");
    Announce(fmt::format("You earned a {} gem!", kColourNames[colour]));
}

}  // namespace

void PayForVideo(RewardType type, VideoRewardHelper& helper) {
    // There is no default case, so a new reward type pays nothing until it gets a case here.
    switch (type) {
        case RewardType::none: return;
        case RewardType::basicCoins: return PayCoins();
        case RewardType::basicGem: return PayToken(helper);
        case RewardType::doubleCoins: return MultiplyRunCoins(helper);
        // The entry number is read when the video is paid, not when it is requested, so it has to
        // keep its value until then.
        case RewardType::Character: return CountTowardCharacter(helper.rewardCharacterNo);
        case RewardType::randomGem: return PayRandomGem();
        case RewardType::freeCharacter:
            ResourceManager::Manager->IncrementAdViews();
            return Analytics::LogEvent("Free_Character_Ad");
        case RewardType::basicRez: Menus().m_MenuResurrection->VideoWatched(); return LogWatched("Resurrect");
        case RewardType::InvisFree:
            Menus().m_MenuMain2->MoreInvis();
            Analytics::LogEvent("Invisibility_AD");
            return LogWatched("FreeInvisibilityFromPopup");
        case RewardType::LasersFree:
            Menus().m_MenuMain2->MoreLasers();
            Analytics::LogEvent("Laser_AD");
            return LogWatched("FreeLasersFromPopup");
        case RewardType::BasicChest: Menus().m_ChestMenu->OpenChest(); return LogWatched("KeyForChest");
        case RewardType::SpinWheel:
            // Spin is a routine that can go on after this function returns, so the event and the
            // log entry below do not wait for the wheel to stop.
            helper.StartRoutine(Menus().m_MenuWheelSpin->Spin());
            Analytics::LogEvent("Wheel_Ad_Spin");
            return LogWatched("FreeWheelSpin");
        case RewardType::doubleDailyLogin:
            Menus().m_DailyLogin->GiveReward(true);
            return LogWatched("DoubleDailyLogin");
        case RewardType::colourGem: Menus().m_gemMachine->GemReward(); return LogWatched("RequiredGemForLevelUp");
    }
}

}  // namespace tandril
