#pragma once

#include <array>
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

// The seven-day calendar: one reward a day, which an advert doubles. A missed day costs nothing. The scene "main" owns
// it; the day and the deadline live in the player record.
class MenuDailyLogin : public IMenu {
public:
    enum class LoginRewardType { Coins, Tokens, Chest };

    struct Reward {
        LoginRewardType rewardType = LoginRewardType::Coins;
        int rewardValue = 0;
        SpritePtr rewardSprite;
    };

    void Show() override;
    void GiveReward(bool doubled);

    void ClaimOnClick();
    void CollectOnClick();
    void DoubleOnClick();

    Ref<SceneObject> rewardsPanel, claimPanel;
    Ref<ui::Button> claimButton, collectButton, doubleButton;
    Ref<SceneObject> starBurst;
    Ref<ui::Image> rewardIcon;
    Ref<ui::Label> rewardAmount;
    RewardCollection::AnimationStyle coinRewardAnimation, gemRewardAnimation, otherRewardAnimation;
    std::vector<Reward> dailyLoginRewards;
    // A tile's children are its caption, its picture, its collected mark and its amount, in that order.
    std::vector<Ref<SceneObject>> dailyLoginObjects;

protected:
    void OnFirstFrame() override;

private:
    std::array<RewardCollection::AnimationStyle*, 3> Flights();
    void SetUpObject(int day);
    void HandleReward(bool doubled);
    Routine IGiveReward(bool doubled);
    Routine AnimateStarBurst(Ref<SceneObject> burst, float speed);

    RoutineHandle payout_;
    RoutineHandle starBurstTurn_;
};

}  // namespace tandril
