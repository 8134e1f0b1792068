/*
 * Shows the calendar of daily rewards and pays the current one. Show dresses the tiles,
 * ClaimOnClick swaps them for the claim panel, and CollectOnClick pays through GiveReward, which
 * lets one payout run at a time. The payout flies the picture, credits the wallet and then moves
 * the stored day on. The steps all find their reward through Today(), so the order in which that
 * day changes matters.
 */
#include "progression/rewards/daily_login_menu.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/services/analytics.h"
#include "engine/storage/calendar.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/visibility.h"
#include "menus/menu_manager.h"
#include "menus/top_bar.h"
#include "platform/adverts/video_reward_helper.h"
#include "progression/economy/resource_manager.h"
#include "progression/economy/wallet.h"
#include "progression/record/player_data.h"
#include "track/audio/game_audio.h"
#include "track/world/game_constants.h"

namespace tandril {
namespace {

constexpr int kDays = 7;
constexpr Color kTodayTint{1, 1, 0.25f, 1};
constexpr float kStarBurstSpeed = 10;
constexpr TimeSpan kEndOfDay{23, 59, 59};

enum TilePart { kCaption, kPicture, kCollectedMark, kAmount };

// Clamps the stored day to 0 to 6, so that a value out of range still names a tile: 9 gives 6, and
// -1 gives 0.
int Today() {
    return std::clamp(PlayerData::CurrentDay(), 0, kDays - 1);
}

}  // namespace

void MenuDailyLogin::OnFirstFrame() {
    claimButton->onClick.Subscribe(this, &MenuDailyLogin::ClaimOnClick);
    collectButton->onClick.Subscribe(this, &MenuDailyLogin::CollectOnClick);
    doubleButton->onClick.Subscribe(this, &MenuDailyLogin::DoubleOnClick);
}

// By LoginRewardType.
std::array<RewardCollection::AnimationStyle*, 3> MenuDailyLogin::Flights() {
    // IGiveReward indexes this array with the reward type's number, so the order must stay Coins
    // 0, Tokens 1, Chest 2. The entries are pointers because ClaimOnClick sets the sprites of the
    // members themselves.
    return {&coinRewardAnimation, &gemRewardAnimation, &otherRewardAnimation};
}

void MenuDailyLogin::Show() {
    IMenu::Show();
    NMenuManager::Manager->topBarManager->panel->SetActive(false);
    rewardsPanel->SetActive(true);
    claimPanel->SetActive(false);
    for (int day = 0; day < std::ssize(dailyLoginObjects); ++day) SetUpObject(day);
}

void MenuDailyLogin::SetUpObject(int day) {
    SceneObject& tile = *dailyLoginObjects[day];
    // The loop in Show runs over the tiles, so there must be at least as many rewards as tiles;
    // at() throws otherwise.
    const Reward& reward = dailyLoginRewards.at(day);
    tile.Child(kPicture).Get<ui::Image>()->sprite = reward.rewardSprite;
    tile.Child(kAmount).Get<ui::Label>()->SetText(std::to_string(reward.rewardValue));
    // The mark follows the day's position, not the stored collected flags. On day index 3, tiles 0
    // to 2 carry it; once the index wraps to 0, none does.
    tile.Child(kCollectedMark).SetActive(day < Today());
    // The other tiles are reset as well, since the game may have stayed open overnight.
    tile.Get<ui::Image>()->color = day == Today() ? kTodayTint : Color::kWhite;
    tile.Child(kCaption).Get<ui::Label>()->SetText(day == Today() ? "TODAY" : fmt::format("DAY {}", day + 1));
}

void MenuDailyLogin::ClaimOnClick() {
    // A press during a payout would bring back the two buttons that IGiveReward has just hidden.
    if (payout_.IsRunning()) return;
    GameAudioController::PlayMenuBack();
    rewardsPanel->SetActive(false);
    claimPanel->SetActive(true);
    ui::SetShown(collectButton, true);
    ui::SetShown(doubleButton, true);
    NMenuManager::Manager->topBarManager->panel->SetActive(true);
    // The turning routine runs for as long as its object exists, so a second one started on a
    // later claim would add its rotation to the first and double the speed.
    if (!starBurstTurn_.IsRunning()) starBurstTurn_ = StartRoutine(AnimateStarBurst(starBurst, kStarBurstSpeed));

    const Reward& reward = dailyLoginRewards.at(Today());
    ui::SetShown(rewardIcon, true);
    rewardIcon->Object().SetLocalPosition(kZero);
    rewardIcon->Object().SetLocalScale(1);
    rewardIcon->sprite = reward.rewardSprite;
    for (auto* flight : Flights()) flight->sprite = reward.rewardSprite;
    rewardAmount->SetText(std::to_string(reward.rewardValue));

    // Logged when the claim panel opens, not when the reward is paid.
    if (Today() == 0) Analytics::LogEvent("DailyLogin_Day1");
    if (Today() == kDays - 1) Analytics::LogEvent("DailyLogin_Day7");
}

Routine MenuDailyLogin::AnimateStarBurst(Ref<SceneObject> burst, float speed) {
    // The loop ends when the reference becomes empty. Scaling by the frame time keeps the speed
    // the same at any frame rate.
    while (burst) {
        burst->Rotate({0, 0, speed * Time::Delta()});
        co_await NextFrame{};
    }
}

void MenuDailyLogin::CollectOnClick() {
    Analytics::LogEvent("Daily_Login_Claimed");
    GiveReward(false);
}

void MenuDailyLogin::DoubleOnClick() {
    VideoRewardHelper::Instance()->WatchVideo(RewardType::doubleDailyLogin);
}

// The back key brings the calendar up again while the reward is still in the air; it must not pay a second day.
void MenuDailyLogin::GiveReward(bool doubled) {
    if (!payout_.IsRunning()) payout_ = StartRoutine(IGiveReward(doubled));
}

Routine MenuDailyLogin::IGiveReward(bool doubled) {
    ui::SetShown(collectButton, false);
    ui::SetShown(doubleButton, false);
    const auto& flight = *Flights()[static_cast<int>(dailyLoginRewards.at(Today()).rewardType)];
    flight.PerformAnimation();
    // The flight's speed serves here as a number of seconds, so the wallet is credited after that
    // wait and not at the press.
    co_await WaitForSeconds{flight.speed};

    HandleReward(doubled);
    // Must come after HandleReward, which reads Today() to choose the reward and the flag to set.
    // After the last day, (6 + 1) % 7 gives 0 and the calendar starts over.
    PlayerData::SetCurrentDay((Today() + 1) % kDays);
    Wallet::RefreshTopBar();
    co_await GameConstants::waitForOneSecond;

    for (const auto* style : Flights()) style->DisableParticles();
    // By now the player may have left with the back key, and even begun a run.
    if (IsPanelShowing()) NMenuManager::Manager->DisplayMainMenu();
}

void MenuDailyLogin::HandleReward(bool doubled) {
    const Reward& reward = dailyLoginRewards.at(Today());
    const int amount = reward.rewardValue * (doubled ? 2 : 1);
    PlayerData::SetRewardCollected(Today(), 1);
    // The deadline is a time on today's date, not a span counted from the moment of the claim.
    PlayerData::SetNextRewardDeadline((Calendar::Today() + kEndOfDay).ToString());
    switch (reward.rewardType) {
        case LoginRewardType::Coins: Wallet::AddCoins(amount); break;
        case LoginRewardType::Tokens: Wallet::AddGems(amount); break;
        case LoginRewardType::Chest: ResourceManager::Manager->GainBonusChest(); break;
    }
}

}  // namespace tandril
