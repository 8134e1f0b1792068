#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/storage/date_time.h"
#include "menus/widgets/reward_collection.h"

namespace tandril {

namespace ui {
class Button;
class Image;
class Label;
}  // namespace ui

// A button that pays a small gift and then locks itself for some hours, also across restarts. The more-games panel owns
// it, forwards its presses and refreshes its countdown.
class MoreGamesFreeCoins : public Component {
public:
    enum class RewardType { Coins, Gems };

    struct RewardImages {
        SpritePtr coins, gems, keys;
    };

    void Init(int rewardAmount, RewardType type);
    bool CanClaim();
    void UpdateTime();
    // The claim, for the panel to start. It is not named OnClick, because that is one of a component's hooks.
    Routine Claim();

    bool claimed = false;
    Ref<ui::Button> button;
    Ref<ui::Label> amountText;
    Ref<ui::Image> rewardSprite;
    Ref<ui::Label> timerText;
    Ref<SceneObject> tick;
    RewardImages images;
    RewardCollection::AnimationStyle coinAnim, gemAnim, keyAnim;
    RewardType rewardType = RewardType::Coins;
    int amount = 0;
    int hoursToUnlock = 8;

private:
    RewardCollection::AnimationStyle& Flight() { return rewardType == RewardType::Coins ? coinAnim : gemAnim; }
    bool LockHasRunOut() const { return hoursLeft <= 0 && minutesLeft <= 0 && secondsLeft <= 0; }
    void ShowLock();

    DateTime timeRemaining;  // When the lock ends.
    int hoursLeft = 0, minutesLeft = 0, secondsLeft = 0;
    bool inFlight_ = false;
};

}  // namespace tandril
