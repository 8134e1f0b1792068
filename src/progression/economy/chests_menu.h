#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "menus/menu.h"
#include "menus/widgets/reward_collection.h"

namespace tandril {

namespace ui {
class Button;
class Image;
class Label;
}  // namespace ui

// The screen on which the player opens chests for colour gems, with the key or for an advert. The scene "main" owns it;
// the chests, the key and the gems belong to the economy.
class MenuChests : public IMenu {
public:
    void Show() override;
    // Opens one chest whether or not the key is ready. Does nothing when none is held.
    void OpenChest();

    void OnReturnClick();
    void OnGoClick();
    void OnClaimClick();
    void OnAdClick();
    void OnFreeClick();
    void GemMachineClick();

    Ref<ui::Button> returnBtn, goBtn, claimBtn, adBtn, freeOpenBtn, gemMachineBtn;
    Ref<ui::Label> timer, chestQty;
    Ref<ui::Image> progressBar;
    Ref<SceneObject> keyTimerGO, progressBarGO;
    Ref<SceneObject> starburst, chestQuantityIcon;
    Ref<SceneObject> gemTap, gemAlert;
    std::vector<RewardCollection::AnimationStyle> rewards;  // One for each gem of a chest; at least four.
    std::vector<SpritePtr> gemSprites;                      // By GemColour.

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void ShowTutorialChest();
    void PayTutorialChest();
    void ActivateReward(RewardCollection::AnimationStyle& style, int colour);
    void ResetScreen();
    Routine DelayTextPopup();
};

}  // namespace tandril
