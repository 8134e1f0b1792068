#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/storage/date_time.h"
#include "progression/economy/level_up_reward.h"

namespace tandril {

// The economy: chests and their key, colour gems and the gem machine's level, the free spin's cooldown and the free
// character's offer. The scene "main" owns it; its counters live in memory and are stored with every flush.
class ResourceManager : public Component {
public:
    enum class GemColour { Red, Purple, Green, Blue, None };

    static constexpr std::array kGemColours{GemColour::Red, GemColour::Purple, GemColour::Green, GemColour::Blue};
    static constexpr int kTopLevel = 50;
    static constexpr int kAdViewsForCharacter = 20;

    static inline Ref<ResourceManager> Manager;

    // Chests earned by kills and not yet opened. A new player holds one.
    int GetChestQty() const;
    // The same with the bonus chests.
    int GetTotalChestQty() const { return GetChestQty() + extraChests; }
    bool IsChestAvailable() const { return GetTotalChestQty() > 0; }
    // Kills toward the next chest.
    int CurrentChestProgress() const;
    int GetKillsOnRun() const;
    void AddEnemyKill();
    // Takes one kill chest to open it.
    void GainChest();
    void GainBonusChest();
    void IncrementOpenedChests() { ++chestsOpened; }

    bool IsKeyReady() const { return keyReady; }
    void ResetTimer();
    std::string GetKeyText() const;

    int GetGemQty(GemColour colour) const;
    void AddGem(GemColour colour);
    // In gems of each colour.
    int GetLevelUpgradeCost() const;
    bool IsUpgradeReady() const;
    // None unless exactly one colour is short.
    GemColour MissingGemColour() const;
    // True for the levels that are still ahead.
    bool IsLevelUnlocked(int level) const { return currentLevel < level; }
    // Takes the emblems for skipping the current level and stores the skip along with them, so that a game closed
    // before the prize is claimed still owes the level. The level's LevelUp settles it.
    void PayForSkip(int emblems);
    // A skip of the current level has been paid for, and its prize is not yet claimed.
    bool IsSkipPaid() const;
    // Returns the reward of the level just completed, which the caller pays. Throws at the top level.
    const LevelUpReward& LevelUp(bool freeUpgrade);
    const LevelUpReward& GetRewardDetails(int level) const;
    int GetCurrentLevel() const { return currentLevel; }

    // How many environments the gem machine has unlocked.
    int GetUnlockLevel() const;
    void UpgradeUnlockLevel();

    std::string GetCharacterTime() const;
    std::string GetCharacterAdsText() const;
    void IncrementAdViews();

    // Writes the counters to the store, without flushing it.
    void LogPrefs() const;

    int extraChests = 0;
    SpritePtr sparkleHead;
    bool hasSpunWheel = false;
    std::vector<LevelUpReward> levelUpRewards;
    int currentLevel = 1;

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnAppFocus(bool hasFocus) override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override { LogPrefs(); }

private:
    void LoadCharacterWindow();
    void StartKeyTimer();

    float timer = 0;
    bool keyTimerActive = false;
    float timeForKey = 60;
    bool keyReady = false;
    int totalKills = 0;
    int chestsReceived = 0;
    int chestsOpened = 0;
    float wheelTimer = 0;
    float timeForSpin = 600;
    DateTime characterTimerEnd;
    int characterAdViews = 0;
};

}  // namespace tandril
