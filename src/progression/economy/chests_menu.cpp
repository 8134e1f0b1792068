/*
 * Switches the screen between two states, progress towards the next chest or a chest waiting for
 * its key, and pays out gems when one is opened. The claim and free buttons both go through
 * OpenChest, which takes the chest, starts the reward animations, credits the gems and leaves the
 * redraw to a routine. In the tutorial, buttons are hidden or turned off step by step, so that the
 * player goes from the free chest to the gem machine.
 */
#include "progression/economy/chests_menu.h"

#include "engine/math/random.h"
#include "engine/scene/scene_object.h"
#include "engine/services/analytics.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/visibility.h"
#include "menus/main_menu.h"
#include "menus/menu_manager.h"
#include "menus/message_box.h"
#include "menus/tutorial_sections.h"
#include "platform/adverts/video_reward_helper.h"
#include "progression/economy/resource_manager.h"
#include "track/audio/game_audio.h"
#include "track/world/game_constants.h"
#include "track/world/game_data.h"

namespace tandril {
namespace {

constexpr int kColours = ResourceManager::kGemColours.size();

ResourceManager& Economy() {
    return *ResourceManager::Manager;
}
bool InTutorial() {
    return GameData::tutorialSection == TutorialSection::kFirstChest;
}

}  // namespace

void MenuChests::OnFirstFrame() {
    returnBtn->onClick.Subscribe(this, &MenuChests::OnReturnClick);
    goBtn->onClick.Subscribe(this, &MenuChests::OnGoClick);
    claimBtn->onClick.Subscribe(this, &MenuChests::OnClaimClick);
    adBtn->onClick.Subscribe(this, &MenuChests::OnAdClick);
    freeOpenBtn->onClick.Subscribe(this, &MenuChests::OnFreeClick);
    gemMachineBtn->onClick.Subscribe(this, &MenuChests::GemMachineClick);
}

void MenuChests::OnFrame() {
    if (!IsPanelShowing()) return;
    timer->SetText(Economy().GetKeyText());
    // The key can arrive while the player is looking.
    if (keyTimerGO->ActiveSelf()) starburst->SetActive(Economy().IsKeyReady() && Economy().IsChestAvailable());
}

void MenuChests::Show() {
    IMenu::Show();
    for (const auto& style : rewards) ui::SetShown(style.rewardAnimationObject, false);
    if (InTutorial()) {
        ShowTutorialChest();
    } else {
        ResetScreen();
    }
    gemTap->SetActive(false);
    for (const auto& button : {returnBtn, goBtn, adBtn, claimBtn}) button->interactable = true;
}

// The loop ends only if GainBonusChest makes a chest available, so a change there that could leave
// none would hang the game here.
void MenuChests::ShowTutorialChest() {
    // A player who began the tutorial again may have opened the first chest already, and this step needs one.
    while (!Economy().IsChestAvailable()) Economy().GainBonusChest();
    for (const auto& button : {returnBtn, goBtn, claimBtn, adBtn}) ui::SetShown(button, false);
    keyTimerGO->SetActive(false);
    progressBarGO->SetActive(false);
    ui::SetShown(freeOpenBtn, true);
    gemMachineBtn->interactable = false;
    Analytics::LogEvent("Menu_Tutorial", "step", "Chest_Screen");
}

void MenuChests::ResetScreen() {
    const bool available = Economy().IsChestAvailable();
    gemAlert->SetActive(Economy().IsUpgradeReady());
    // Both counts are cast first, since whole-number division would leave the bar at 0 until it
    // was full: 25 of 100 must give 0.25.
    progressBar->fillAmount =
        static_cast<float>(Economy().CurrentChestProgress()) / static_cast<float>(GameData::KillsPerChest);
    progressBarGO->SetActive(!available);
    ui::SetShown(goBtn, !available);
    keyTimerGO->SetActive(available);
    ui::SetShown(claimBtn, available);
    ui::SetShown(adBtn, available);
    starburst->SetActive(available && Economy().IsKeyReady());
    chestQuantityIcon->SetActive(available);
    chestQty->SetText(std::to_string(Economy().GetTotalChestQty()));
}

void MenuChests::OpenChest() {
    // Also stops a second press in the moment before DelayTextPopup redraws the buttons.
    if (!Economy().IsChestAvailable()) return;
    // Extra chests go first: with two held, two openings bring the count to 0 and the third calls
    // GainChest.
    if (Economy().extraChests > 0) {
        --Economy().extraChests;
    } else {
        Economy().GainChest();
    }
    GameAudioController::PlayChestOpening(0);
    if (InTutorial()) {
        PayTutorialChest();
    } else {
        // Each gem is drawn on its own, so colours can repeat. The draw must stay below kColours,
        // or the lookup in ActivateReward would throw.
        for (auto& style : rewards) ActivateReward(style, Random::Range(0, kColours));
    }
    Economy().IncrementOpenedChests();
    Analytics::LogEvent("GemChest_Opened");
    StartRoutine(DelayTextPopup());
}

// One gem of each colour is exactly what the first level costs.
void MenuChests::PayTutorialChest() {
    for (int colour = 0; colour < kColours; ++colour) ActivateReward(rewards.at(colour), colour);
    // MenuGemMachine::Show looks for this step, and InTutorial is false from here on.
    GameData::tutorialSection = TutorialSection::kFirstLevel;
    gemTap->SetActive(true);
    gemMachineBtn->interactable = true;
    for (const auto& button : {returnBtn, goBtn, adBtn, claimBtn}) button->interactable = false;
}

// The sprite must be set before the animation starts. The gem is credited here and not when the
// animation ends. gemSprites and kGemColours share one index, so they must list the colours in the
// same order.
void MenuChests::ActivateReward(RewardCollection::AnimationStyle& style, int colour) {
    style.sprite = gemSprites.at(colour);
    style.PerformAnimation();
    Economy().AddGem(ResourceManager::kGemColours.at(colour));
}

// Half a second plus a quarter leaves the old screen up for 0.75 seconds while the rewards play.
Routine MenuChests::DelayTextPopup() {
    co_await GameConstants::waitForHalfSecond;
    co_await GameConstants::waitForQuarterSecond;
    ResetScreen();
}

void MenuChests::OnClaimClick() {
    if (Economy().IsKeyReady()) {
        OpenChest();
    } else {
        MessageBox::Show("NOT READY!", "Your key isn't ready yet!", MsgBoxType::Okay);
    }
}

void MenuChests::OnAdClick() {
    // The button outlasts the last chest by a moment, and nobody should watch an advert for nothing.
    if (Economy().IsChestAvailable()) VideoRewardHelper::Instance()->WatchVideo(RewardType::BasicChest);
}

void MenuChests::OnFreeClick() {
    OpenChest();
    ui::SetShown(freeOpenBtn, false);
    // Shown but not yet pressable, because PayTutorialChest turned it off; GemMachineClick or the
    // next Show turns it on.
    ui::SetShown(returnBtn, true);
}

void MenuChests::OnReturnClick() {
    GameAudioController::PlayBackUIClick();
    NMenuManager::Manager->DisplayMainMenu();
}

void MenuChests::OnGoClick() {
    Hide();
    NMenuManager::Manager->m_MenuMain2->TapToPlayOnClick();
    NMenuManager::Manager->m_MenuMain2->Hide();
}

void MenuChests::GemMachineClick() {
    returnBtn->interactable = true;
    goBtn->interactable = true;
    Hide();
    NMenuManager::Manager->DisplayGemsMenu();
}

}  // namespace tandril
