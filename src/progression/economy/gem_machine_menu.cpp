/*
 * Shows one level at a time with its prize and, for the level in progress, the gems held, and
 * raises that level for gems or emblems. Browse redraws the screen for a position, while
 * UpdateGems redraws just the offers and gauges. stage_ steers the upgrade: Idle allows a
 * purchase, the Upgrade routine sets Charging and then PrizeWaiting, and ClaimReward returns to
 * Idle. LevelUp is called only in ClaimReward, so the level does not rise until the prize is
 * taken. upgradeCost must be fetched before a redraw, because the skip price and the gauges are
 * worked out from it.
 */
#include "progression/economy/gem_machine_menu.h"

#include <algorithm>
#include <array>
#include <utility>

#include <fmt/format.h>

#include "engine/scene/scene_object.h"
#include "engine/services/analytics.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/visibility.h"
#include "menus/menu_manager.h"
#include "menus/message_box.h"
#include "menus/tutorial_sections.h"
#include "platform/adverts/video_reward_helper.h"
#include "progression/characters/character_data.h"
#include "progression/economy/resource_manager.h"
#include "progression/economy/wallet.h"
#include "progression/record/player_data.h"
#include "track/audio/game_audio.h"
#include "track/world/game_constants.h"
#include "track/world/game_data.h"

namespace tandril {
namespace {

using GemColour = ResourceManager::GemColour;

constexpr int kFirstSkippableLevel = 2;
constexpr int kEmblemsPerGem = 5;

ResourceManager& Economy() {
    return *ResourceManager::Manager;
}

void UnlockEnvironmentWith(int characterId) {
    Economy().UpgradeUnlockLevel();
    CharacterData::GetDataForID(characterId)->UnlockAndSelect();
}

}  // namespace

void MenuGemMachine::OnFirstFrame() {
    closeBtn->onClick.Subscribe(this, &MenuGemMachine::OnClosePress);
    nextBtn->onClick.Subscribe(this, &MenuGemMachine::OnNextPress);
    prevBtn->onClick.Subscribe(this, &MenuGemMachine::OnPrevPress);
    upgradeBtn->onClick.Subscribe(this, &MenuGemMachine::OnUpgradePress);
    adBtn->onClick.Subscribe(this, &MenuGemMachine::OnAdPress);
    claimBtn->onClick.Subscribe(this, &MenuGemMachine::ClaimReward);
    skipBtn->onClick.Subscribe(this, &MenuGemMachine::OnSkipPress);
}

void MenuGemMachine::Show() {
    IMenu::Show();
    // The game was closed after a skip had been paid for, and the prize still waits.
    if (stage_ == Stage::Idle && Economy().IsSkipPaid()) {
        // ClaimReward passes this flag to LevelUp, so a skip paid for before the restart is still
        // counted as one.
        skipped = true;
        stage_ = Stage::PrizeWaiting;
    }
    upgradeCost = Economy().GetLevelUpgradeCost();
    // Browse comes before the popup and the tutorial check: ShowPopUp copies the prize it draws,
    // and UpdateGems sets upgradeReady on the way.
    Browse(Economy().currentLevel);
    if (stage_ == Stage::PrizeWaiting) ShowPopUp();
    GameAudioController::PlayGemMachineHum();
    Analytics::LogEvent("GemMachine_Visited");

    const bool tutorial = GameData::tutorialSection == TutorialSection::kFirstLevel;
    if (tutorial) Analytics::LogEvent("Menu_Tutorial", "step", "Gem_Machine");
    // The tutorial holds the player here only when the level can be bought.
    const bool mustUpgrade = tutorial && upgradeReady;
    closeBtn->interactable = !mustUpgrade;
    buttonTap->SetActive(mustUpgrade);
}

void MenuGemMachine::OnClosePress() {
    GameAudioController::PlayBackUIClick();
    Hide();
    NMenuManager::Manager->ShowBackAd([] { NMenuManager::Manager->ClearToMainMenu(); });
}

void MenuGemMachine::OnNextPress() {
    GameAudioController::PlayMenuForward();
    Browse(std::min(currentPosition + 1, ResourceManager::kTopLevel));
}

void MenuGemMachine::OnPrevPress() {
    GameAudioController::PlayMenuForward();
    Browse(std::max(currentPosition - 1, 0));
}

void MenuGemMachine::Browse(int position) {
    currentPosition = position;
    DisplayRewardDetails();
    SetCurrentLevel();
    SetArrows();
}

// No browsing while the machine charges, because ShowPopUp afterwards takes the prize from
// whatever level is on show.
void MenuGemMachine::SetArrows() {
    const bool canBrowse = stage_ != Stage::Charging;
    ui::SetShown(prevBtn, canBrowse && currentPosition != 0);
    ui::SetShown(nextBtn, canBrowse && currentPosition != ResourceManager::kTopLevel - 1);
}

void MenuGemMachine::DisplayRewardDetails() {
    const LevelUpReward& reward = Economy().GetRewardDetails(currentPosition);
    const bool chest = reward.rewardType == LevelUpReward::RewardType::Chest;
    // Chests and coins use the small picture with a caption; the other prizes use the big one with
    // the environment's name. Exactly one of the two is shown, and ShowPopUp relies on that.
    const bool small = chest || reward.rewardType == LevelUpReward::RewardType::Coins;
    ui::SetShown(smallRewardImg, small);
    ui::SetShown(bigRewardImg, !small);
    if (small) {
        smallRewardImg->sprite = reward.rewardImage;
        smallRewardQty->SetText(chest ? "CHEST" : std::to_string(reward.rewardValue));
    } else {
        bigRewardImg->sprite = reward.rewardImage;
        bigRewardName->SetText(reward.environmentName);
    }
}

void MenuGemMachine::SetCurrentLevel() {
    level->SetText(std::to_string(currentPosition));
    skipCost->SetText(std::to_string(SkipPrice()));
    // With currentLevel at 3, positions 0 to 2 are ticked and drawn as completed, 3 shows the
    // gems, and 4 upwards are drawn as locked.
    collectedTick->SetActive(currentPosition < Economy().currentLevel);
    if (currentPosition == Economy().currentLevel) {
        UpdateGems();
    } else {
        ShowOtherLevel(currentPosition < Economy().currentLevel);
    }
}

void MenuGemMachine::ShowOtherLevel(bool completed) {
    gemsHolder->SetActive(false);
    HideOffers();
    batteryImg->sprite = completed ? batteryFull : batteryLow;
    bubbleBorder->color = completed ? unlockedColour : lockedColour;
}

void MenuGemMachine::HideOffers() {
    for (const auto& button : {upgradeBtn, adBtn, skipBtn}) ui::SetShown(button, false);
}

void MenuGemMachine::UpdateGems() {
    if (Economy().IsLevelUnlocked(currentPosition)) {
        ShowOtherLevel(true);
        return;
    }
    gemsHolder->SetActive(true);
    // Shown first, because UpdateBattery below hides it again when the level can be bought.
    ui::SetShown(padlockImg, true);
    bubbleBorder->color = lockedColour;
    ui::SetShown(skipBtn,
                 currentPosition >= kFirstSkippableLevel && Economy().currentLevel < ResourceManager::kTopLevel);

    const GemColour missing = Economy().MissingGemColour();
    ui::SetShown(upgradeBtn, missing == GemColour::None);
    ui::SetShown(adBtn, missing != GemColour::None);
    if (missing != GemColour::None) {
        // The sprites stand in the order of GemColour, whose values must count from 0; None is
        // kept out by the test above, as it has no picture here.
        adGemImg->sprite = std::array{redGem, yellowGem, greenGem, blueGem}[static_cast<int>(missing)];
        gemToAward = missing;
    }
    UpdateBattery(UpdateGauges());
    // The back key can take the player away and back while a level is being raised; it must not be bought again.
    if (stage_ != Stage::Idle) HideOffers();
}

// Returns how many gems are held in all.
int MenuGemMachine::UpdateGauges() {
    // Both arrays must follow the colour order of kGemColours, as one index serves all three.
    const std::array labels{redGemQty, yellowGemQty, greenGemQty, blueGemQty};
    const std::array gauges{redGemImg, yellowGemImg, greenGemImg, blueGemImg};
    int total = 0;
    for (std::size_t i = 0; i < gauges.size(); ++i) {
        const int held = Economy().GetGemQty(ResourceManager::kGemColours[i]);
        labels[i]->SetText(fmt::format("{}/{}", held, upgradeCost));
        gauges[i]->fillAmount = static_cast<float>(held) / static_cast<float>(upgradeCost);
        total += held;
    }
    return total;
}

void MenuGemMachine::UpdateBattery(int gemsHeld) {
    // A third of all the gems needed, rounded down. Four colours at a cost of 2 need 8, so third
    // is 2: 0 or 1 gem shows low, 2 or 3 medium, and 4 or more high. Full is not read from the
    // total, which says nothing about the colours held; the economy decides it.
    const int third = static_cast<int>(ResourceManager::kGemColours.size()) * upgradeCost / 3;
    if (Economy().IsUpgradeReady()) {
        batteryImg->sprite = batteryFull;
        SetUpgradeReady();
    } else if (gemsHeld < third) {
        batteryImg->sprite = batteryLow;
    } else {
        batteryImg->sprite = gemsHeld < 2 * third ? batteryMed : batteryHigh;
    }
}

void MenuGemMachine::SetUpgradeReady() {
    ui::SetShown(upgradeBtn, true);
    ui::SetShown(padlockImg, false);
    upgradeReady = true;
}

void MenuGemMachine::OnAdPress() {
    VideoRewardHelper::Instance()->WatchVideo(RewardType::colourGem);
}

void MenuGemMachine::GemReward() {
    Economy().AddGem(gemToAward);
    UpdateGems();
}

void MenuGemMachine::OnUpgradePress() {
    if (stage_ != Stage::Idle) return;
    if (upgradeReady) {
        StartRoutine(Upgrade());
    } else {
        MessageBox::Show("NOT READY!", "You need more gems for this upgrade", MsgBoxType::Okay);
    }
}

int MenuGemMachine::SkipPrice() const {
    // Charges 5 emblems for each gem of the cost beyond the first: a cost of 3 gives (3 - 1) * 5 =
    // 10, and a cost of 1 gives 0.
    return (upgradeCost - 1) * kEmblemsPerGem;
}

void MenuGemMachine::OnSkipPress() {
    const int price = SkipPrice();
    // The price is fixed when the question is asked, so the player pays the figure that was shown.
    MessageBox::Show("ARE YOU SURE?",
                     fmt::format("Are you sure you want to spend {} emblems to skip this level?", price),
                     MsgBoxType::YesNo, [screen = Ref(*this), price](MsgBoxResponse response) {
                         if (response == MsgBoxResponse::Yes) screen->Skip(price);
                     });
}

void MenuGemMachine::Skip(int price) {
    if (stage_ != Stage::Idle) return;
    // Emblems are counted in gemsToSpend, apart from the colour gems. A price of 10 with 7 held
    // reports 3 lacking.
    if (const int lacking = price - GameData::gemsToSpend; lacking > 0) {
        MessageBox::Show("NOT ENOUGH EMBLEMS", fmt::format("You need {} more emblem(s) for this!", lacking),
                         MsgBoxType::Okay);
        return;
    }
    skipped = true;
    // Paid before the charging starts; IsSkipPaid lets Show bring back the prize if the game
    // closes in between.
    Economy().PayForSkip(price);
    Wallet::RefreshTopBar();
    Analytics::LogEvent("Level_Up_Skipped");
    StartRoutine(Upgrade());
}

Routine MenuGemMachine::Upgrade() {
    // Set before the first wait, since OnUpgradePress and Skip refuse to start a second upgrade
    // while the stage is not Idle.
    stage_ = Stage::Charging;
    Analytics::LogEvent(fmt::format("Level_Up_{}", currentPosition + 1));
    if (GameData::tutorialSection == TutorialSection::kFirstLevel) {
        // Show turned the close button off for this step, so it is turned on again as the step
        // ends.
        GameData::tutorialSection = TutorialSection::kConsent;
        closeBtn->interactable = true;
    }
    GameAudioController::PlayGemMachineCharge();
    HideOffers();
    SetArrows();
    ui::SetShown(closeBtn, false);
    buttonTap->SetActive(false);

    // Each colour waits 0.75 seconds, so four take 3; the 2.5 seconds after them make the whole
    // charge last 5.5. gemParticles needs an entry for each colour, or at() throws.
    for (std::size_t i = 0; i < ResourceManager::kGemColours.size(); ++i) {
        co_await GameConstants::waitForHalfSecond;
        co_await GameConstants::waitForQuarterSecond;
        gemParticles.at(i)->SetActive(true);
    }
    co_await GameConstants::waitForTwoSeconds;
    GameAudioController::PlayGemMachineBlast();
    bzzapParticle->SetActive(true);
    co_await GameConstants::waitForHalfSecond;

    for (const auto& particles : gemParticles) particles->SetActive(false);
    upgradeReady = false;
    stage_ = Stage::PrizeWaiting;
    for (const auto& button : {closeBtn, nextBtn, prevBtn}) ui::SetShown(button, true);
    ShowPopUp();
}

void MenuGemMachine::ShowPopUp() {
    const bool small = smallRewardImg->Object().ActiveSelf();
    prizeImg->sprite = (small ? smallRewardImg : bigRewardImg)->sprite;
    prizeDescription->SetText((small ? smallRewardQty : bigRewardName)->Text());
    PrizePopup->SetActive(true);
}

void MenuGemMachine::ClaimReward() {
    if (stage_ != Stage::PrizeWaiting) return;
    // Idle has to be set before the redraw at the end, or UpdateGems would hide the offers for the
    // new level.
    stage_ = Stage::Idle;
    upgradeReady = false;
    // The exchange reads the skip flag and clears it in one step, so the next level does not count
    // as skipped.
    GiveReward(Economy().LevelUp(std::exchange(skipped, false)));
    PrizePopup->SetActive(false);
    upgradeCost = Economy().GetLevelUpgradeCost();
    OnNextPress();
    UpdateGems();
}

void MenuGemMachine::GiveReward(const LevelUpReward& reward) {
    // There is no default, so a new reward type pays nothing until it is given a case.
    switch (reward.rewardType) {
        case LevelUpReward::RewardType::Coins:
            Wallet::AddCoins(reward.rewardValue);
            Wallet::RefreshTopBar();
            break;
        case LevelUpReward::RewardType::Chest:
            // The key starts as for every other chest won, but a key that is already ready stays ready.
            if (Economy().IsKeyReady()) {
                ++Economy().extraChests;
            } else {
                Economy().GainBonusChest();
            }
            break;
        case LevelUpReward::RewardType::LazerVision:
            Economy().UpgradeUnlockLevel();
            PlayerData::SetLasers(PlayerData::Lasers() + 1);
            Analytics::LogEvent("Menu_Tutorial", "step", "First_Upgrade");
            break;
        case LevelUpReward::RewardType::WildWest: Economy().UpgradeUnlockLevel(); break;
        case LevelUpReward::RewardType::Egypt: UnlockEnvironmentWith(CharacterIds::kEgyptPrize); break;
        case LevelUpReward::RewardType::City: UnlockEnvironmentWith(CharacterIds::kCityPrize); break;
        case LevelUpReward::RewardType::Aztec: UnlockEnvironmentWith(CharacterIds::kAztecPrize); break;
    }
}

}  // namespace tandril
