#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/render/sprite.h"
#include "menus/menu.h"
#include "progression/economy/resource_manager.h"

namespace tandril {

namespace ui {
class Button;
class Image;
class Label;
}  // namespace ui

// The screen on which the player feeds colour gems to the machine, level by level, and takes each level's prize. The
// scene "main" owns it; the level and the gems belong to the economy.
class MenuGemMachine : public IMenu {
public:
    void Show() override;
    // Pays the gem that the advert button offered.
    void GemReward();

    void OnClosePress();
    void OnNextPress();
    void OnPrevPress();
    void OnUpgradePress();
    void OnAdPress();
    void OnSkipPress();
    void ClaimReward();

    Ref<ui::Button> closeBtn, nextBtn, prevBtn, upgradeBtn, adBtn, skipBtn;
    Ref<ui::Label> redGemQty, yellowGemQty, greenGemQty, blueGemQty;
    Ref<ui::Label> smallRewardQty, bigRewardName, level, skipCost;
    Ref<ui::Image> smallRewardImg, bigRewardImg, batteryImg, adGemImg, padlockImg, bubbleBorder;
    Ref<ui::Image> redGemImg, yellowGemImg, greenGemImg, blueGemImg;
    // "Yellow" stands for the purple gem, as it does in the store.
    SpritePtr redGem, yellowGem, greenGem, blueGem;
    SpritePtr batteryLow, batteryMed, batteryHigh, batteryFull;
    Ref<SceneObject> gemsHolder;
    Ref<SceneObject> collectedTick;  // Marks a prize that has been taken.
    Color lockedColour, unlockedColour;
    std::vector<Ref<SceneObject>> gemParticles;
    Ref<SceneObject> bzzapParticle, buttonTap;
    Ref<SceneObject> PrizePopup;
    Ref<ui::Button> claimBtn;
    Ref<ui::Image> prizeImg;
    Ref<ui::Label> prizeDescription;

protected:
    void OnFirstFrame() override;

private:
    enum class Stage { Idle, Charging, PrizeWaiting };

    int SkipPrice() const;
    void Browse(int position);
    void DisplayRewardDetails();
    void SetCurrentLevel();
    void ShowOtherLevel(bool completed);
    void HideOffers();
    void SetArrows();
    void UpdateGems();
    int UpdateGauges();
    void UpdateBattery(int gemsHeld);
    void SetUpgradeReady();
    void Skip(int price);
    Routine Upgrade();
    void ShowPopUp();
    static void GiveReward(const LevelUpReward& reward);

    bool upgradeReady = false;
    int upgradeCost = 1;
    int currentPosition = 1;  // The level being shown.
    ResourceManager::GemColour gemToAward = ResourceManager::GemColour::None;
    bool skipped = false;
    Stage stage_ = Stage::Idle;
};

}  // namespace tandril
