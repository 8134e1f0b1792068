/*
 * Keeps kills, chests, the gem machine's level and the cooldowns in memory: OnCreated loads them,
 * OnFrame advances the timers, and LogPrefs writes them back when the game loses focus, pauses,
 * quits or flushes its store. The number of chests in hand is not stored but worked out from kills
 * and chests taken, and the key's countdown starts only while it is above zero. Gems, a paid skip,
 * the unlock level and ad views go to Preferences at once.
 */
#include "progression/economy/resource_manager.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/scene/event.h"
#include "engine/scene/time.h"
#include "engine/services/remote_config.h"
#include "engine/storage/calendar.h"
#include "engine/storage/preferences.h"
#include "menus/main_menu.h"
#include "menus/menu_manager.h"
#include "menus/message_box.h"
#include "menus/tutorial_sections.h"
#include "progression/characters/character_data.h"
#include "progression/characters/free_character_popup.h"
#include "progression/economy/wallet.h"
#include "progression/record/player_data.h"
#include "track/world/game_data.h"
#include "track/world/run_controller.h"

namespace tandril {
namespace {

using GemColour = ResourceManager::GemColour;

constexpr std::string_view kKillsKey = "EnemyKills";
constexpr std::string_view kChestsReceivedKey = "ChestsReceived";
constexpr std::string_view kBonusChestsKey = "BonusChests";
constexpr std::string_view kLevelKey = "CurrentLevel";
constexpr std::string_view kTutorialSectionKey = "TutorialSection";
constexpr std::string_view kKeyTimerKey = "KeyTimer";
constexpr std::string_view kWheelTimerKey = "WheelTimer";
constexpr std::string_view kUnlockLevelKey = "UnlockLevel";
// The level whose skip is paid for and not yet claimed.
constexpr std::string_view kSkippedLevelKey = "SkippedLevel";
constexpr std::string_view kCharacterEndKey = "CharacterTimeEnd";
constexpr std::string_view kCharacterViewsKey = "CharacterAdsViewed";
// By GemColour. Saved games keep the purple gem under the yellow key.
constexpr std::string_view kGemKeys[] = {"RedGems", "YellowGems", "GreenGems", "BlueGems"};

// The key after the tutorial's chest comes quickly, so that a new player sees one arrive.
constexpr float kSecondKeySeconds = 10;
constexpr int kCharacterWindowDays = 7;

// The price for the levels up to and including lastLevel. Bands must stand in rising order, since
// GetLevelUpgradeCost takes the first that fits: level 3 costs 2 gems of each colour, level 4
// costs 3.
struct CostBand {
    int lastLevel;
    int gemsOfEachColour;
};
constexpr CostBand levelUpgradeCosts[] = {{1, 1}, {3, 2}, {13, 3}, {28, 4}, {33, 5}, {43, 6}, {49, 7}};
constexpr int kCostPastTheTop = 999;

// The environments of biome ids 1 and up, as level rewards name them.
constexpr std::string_view kRewardBiomes[] = {"AZTEC", "EGYPT", "CITY", "WILD WEST"};

std::string_view GemKey(GemColour colour) {
    return kGemKeys[static_cast<int>(colour)];
}

// Sets the biome for the run and the menu together: "EGYPT" stands at index 1, so it gives biome
// 2. A name outside the list changes nothing.
void StartInBiome(std::string_view environmentName) {
    const auto found = std::ranges::find(kRewardBiomes, environmentName);
    if (found == std::end(kRewardBiomes)) return;
    const int biome = static_cast<int>(found - kRewardBiomes) + 1;
    csDrossel::Instance->StartingBiomeID = biome;
    NMenuManager::Manager->m_MenuMain2->SetBiome(biome);
}

}  // namespace

void ResourceManager::OnCreated() {
    if (!Manager) Manager = this;
    // Before anything counts chests: the tutorial's one kill earns a chest, and every later chest the full count.
    if (PlayerData::CompletedTutorial()) GameData::KillsPerChest = RemoteConfig::GetInt("Chest_Earn_Amount");

    totalKills = Preferences::GetInt(kKillsKey);
    chestsReceived = Preferences::GetInt(kChestsReceivedKey);
    extraChests = Preferences::GetInt(kBonusChestsKey);
    currentLevel = std::max(Preferences::GetInt(kLevelKey), 0);
    // Level 0 is valid, but a multiplier of 0 would wipe out the score.
    GameData::InnerScoreMultiplier = std::max(currentLevel, 1);
    chestsOpened = PlayerData::ChestsOpened();
    LoadCharacterWindow();

    // A tutorial that was left part-way is not taken up again.
    const int section = Preferences::GetInt(kTutorialSectionKey);
    GameData::tutorialSection = section > 0 ? std::max(section, TutorialSection::kDone) : section;

    // Needs the kill and chest totals loaded above. Without a chest the saved countdown is left
    // unread, and the next one starts from zero.
    if (IsChestAvailable()) {
        keyTimerActive = true;
        timer = Preferences::GetFloat(kKeyTimerKey);
    }
    wheelTimer = Preferences::GetFloat(kWheelTimerKey);
    // OnFrame zeroes this timer when the cooldown ends, so any other stored value means that one
    // was still running.
    hasSpunWheel = wheelTimer != 0;
    timeForKey = static_cast<float>(RemoteConfig::GetLong("Key_Time_Amount"));
    timeForSpin = static_cast<float>(RemoteConfig::GetLong("Free_Wheel_Spin"));

    Preferences::BeforeFlush().Subscribe(this, [this] { LogPrefs(); });
}

// Takes up the stored offer if its end still lies ahead. A missing, unreadable or past end opens a
// new window and drops the views gathered before; both values are stored at once, so that the next
// launch finds the same window.
void ResourceManager::LoadCharacterWindow() {
    const auto end = DateTime::Parse(Preferences::GetString(kCharacterEndKey));
    if (end && *end > Calendar::Now()) {
        characterTimerEnd = *end;
        characterAdViews = Preferences::GetInt(kCharacterViewsKey);
        return;
    }
    characterTimerEnd = Calendar::Today().AddDays(kCharacterWindowDays);
    characterAdViews = 0;
    Preferences::SetString(kCharacterEndKey, characterTimerEnd.ToString());
    Preferences::SetInt(kCharacterViewsKey, 0);
}

void ResourceManager::OnFrame() {
    if (keyTimerActive) {
        timer += Time::Delta();
        if (timer >= (chestsOpened == 1 ? kSecondKeySeconds : timeForKey)) {
            keyTimerActive = false;
            keyReady = true;
            timer = 0;
        }
    }
    if (hasSpunWheel) {
        wheelTimer += Time::Delta();
        if (wheelTimer >= timeForSpin) {
            hasSpunWheel = false;
            wheelTimer = 0;
        }
    }
}

void ResourceManager::OnAppFocus(bool hasFocus) {
    if (!hasFocus) LogPrefs();
}

void ResourceManager::OnAppPause(bool paused) {
    if (paused) LogPrefs();
}

void ResourceManager::LogPrefs() const {
    Preferences::SetFloat(kKeyTimerKey, timer);
    Preferences::SetInt(kKillsKey, totalKills);
    Preferences::SetInt(kChestsReceivedKey, chestsReceived);
    Preferences::SetInt(kLevelKey, currentLevel);
    Preferences::SetInt(kTutorialSectionKey, GameData::tutorialSection);
    Preferences::SetFloat(kWheelTimerKey, wheelTimer);
    Preferences::SetInt(kBonusChestsKey, extraChests);
    PlayerData::SetChestsOpened(chestsOpened);
}

// The added 1 is the new player's chest: 45 kills at 20 a chest give 2 + 1, less the chests
// already taken. A KillsPerChest of 0 earns nothing instead of dividing by zero.
int ResourceManager::GetChestQty() const {
    const int earned = GameData::KillsPerChest == 0 ? 0 : totalKills / GameData::KillsPerChest;
    return earned + 1 - chestsReceived;
}

int ResourceManager::CurrentChestProgress() const {
    return GameData::KillsPerChest == 0 ? totalKills : totalKills % GameData::KillsPerChest;
}

// Rebuilds the kills since the snapshot: a run that starts at 15 of 20 kills and ends one chest
// richer with 7 gives 7 + 20 - 15 = 12. This holds only while no chest is taken or granted between
// the snapshot and the call.
int ResourceManager::GetKillsOnRun() const {
    // The snapshot counts bonus chests too, so they cancel out.
    const int chestsEarned = GetTotalChestQty() - GameData::ChestsAtStartOfRun;
    return CurrentChestProgress() + GameData::KillsPerChest * chestsEarned - GameData::KillsAtStartOfRun;
}

void ResourceManager::AddEnemyKill() {
    ++totalKills;
    StartKeyTimer();
}

void ResourceManager::GainChest() {
    ++chestsReceived;
    ResetTimer();
}

void ResourceManager::GainBonusChest() {
    ++extraChests;
    ResetTimer();
}

// GainChest and GainBonusChest change the count before they call this, because StartKeyTimer does
// nothing when no chest is left.
void ResourceManager::ResetTimer() {
    keyReady = false;
    StartKeyTimer();
}

// Leaves timer as it is, so a kill in the middle of a countdown does not begin it again.
void ResourceManager::StartKeyTimer() {
    if (IsChestAvailable()) keyTimerActive = true;
}

// Empty without a chest. With 90 seconds to wait and 25 gone, the 65 left read "1:05".
std::string ResourceManager::GetKeyText() const {
    if (!IsChestAvailable()) return {};
    if (keyReady) return "Ready to open!";
    const TimeSpan left = TimeSpan::FromSeconds(timeForKey - timer);
    return fmt::format("{}:{:02}", left.Minutes(), left.Seconds());
}

// A stored count below zero is reset to 0 in the store too, although the method is const. None has
// no entry in kGemKeys, so it must be turned away before GemKey.
int ResourceManager::GetGemQty(GemColour colour) const {
    if (colour == GemColour::None) return 0;
    if (Preferences::GetInt(GemKey(colour)) < 0) Preferences::SetInt(GemKey(colour), 0);
    return Preferences::GetInt(GemKey(colour));
}

void ResourceManager::AddGem(GemColour colour) {
    if (colour != GemColour::None) Preferences::SetInt(GemKey(colour), GetGemQty(colour) + 1);
}

int ResourceManager::GetLevelUpgradeCost() const {
    for (const CostBand& band : levelUpgradeCosts) {
        if (currentLevel <= band.lastLevel) return band.gemsOfEachColour;
    }
    return kCostPastTheTop;
}

bool ResourceManager::IsUpgradeReady() const {
    const auto enough = [this](GemColour colour) { return GetGemQty(colour) >= GetLevelUpgradeCost(); };
    return currentLevel < kTopLevel && std::ranges::all_of(kGemColours, enough);
}

// With a cost of 3 and gems of 3, 3, 1 and 5, only green is short and is returned. Two short
// colours give None.
GemColour ResourceManager::MissingGemColour() const {
    const auto isShort = [this](GemColour colour) { return GetGemQty(colour) < GetLevelUpgradeCost(); };
    if (currentLevel >= kTopLevel || std::ranges::count_if(kGemColours, isShort) != 1) return GemColour::None;
    return *std::ranges::find_if(kGemColours, isShort);
}

// The emblems come from the wallet, not from the colour gems. Storing the level instead of a flag
// keeps the skip from counting for another level.
void ResourceManager::PayForSkip(int emblems) {
    Wallet::SpendGems(emblems);
    Preferences::SetInt(kSkippedLevelKey, currentLevel);
}

bool ResourceManager::IsSkipPaid() const {
    return currentLevel < kTopLevel && Preferences::GetInt(kSkippedLevelKey, -1) == currentLevel;
}

const LevelUpReward& ResourceManager::LevelUp(bool freeUpgrade) {
    if (currentLevel >= kTopLevel)
        throw std::logic_error("ResourceManager.LevelUp: the gem machine is at its top level");
    // Looked up before anything is taken, so a missing entry throws with gems and level unchanged.
    // The reference points into levelUpRewards and lasts only while that list is left alone.
    const LevelUpReward& reward = levelUpRewards.at(currentLevel);
    if (!freeUpgrade) {
        for (GemColour colour : kGemColours)
            Preferences::SetInt(GemKey(colour), GetGemQty(colour) - GetLevelUpgradeCost());
    }
    // Must follow the payment, because the cost depends on currentLevel: going from 3 to 4 takes 2
    // gems of each colour, not 3.
    GameData::InnerScoreMultiplier = ++currentLevel;
    Preferences::DeleteKey(kSkippedLevelKey);
    StartInBiome(reward.environmentName);
    return reward;
}

// A level past the end gives the first reward instead of throwing; an empty list still throws.
const LevelUpReward& ResourceManager::GetRewardDetails(int level) const {
    return levelUpRewards.at(level < std::ssize(levelUpRewards) ? level : 0);
}

int ResourceManager::GetUnlockLevel() const {
    return Preferences::GetInt(kUnlockLevelKey);
}
void ResourceManager::UpgradeUnlockLevel() {
    Preferences::SetInt(kUnlockLevelKey, GetUnlockLevel() + 1);
}

std::string ResourceManager::GetCharacterTime() const {
    // The window is renewed only at a launch, so it can run out while the game is open.
    const TimeSpan left = std::max(characterTimerEnd - Calendar::Now(), TimeSpan());
    return fmt::format("{}D {}H", left.Days(), left.Hours());
}

std::string ResourceManager::GetCharacterAdsText() const {
    return fmt::format("{}/{}", characterAdViews, kAdViewsForCharacter);
}

void ResourceManager::IncrementAdViews() {
    Preferences::SetInt(kCharacterViewsKey, ++characterAdViews);
    NMenuManager& menus = *NMenuManager::Manager;
    // The 19th view only refreshes the texts; the 20th goes on to the unlock.
    if (characterAdViews < kAdViewsForCharacter) {
        menus.m_freeChar->UpdateTexts();
        return;
    }
    CharacterData::GetDataForID(CharacterIds::kFreeOffer)->UnlockAndSelect();
    // The offer also follows a run, whose track must not be left standing behind the main menu.
    if (GameData::GameState == GameState::Death) menus.EndGame();
    menus.DisplayMainMenu();
    MessageBox::Show("UNLOCKED!", "Unlocked Rozovoz Oruvodi!", MsgBoxType::Okay, {}, sparkleHead);
}

}  // namespace tandril
