#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace tandril {

namespace ui {
class Button;
class Image;
class Label;
}  // namespace ui

// The operations that an animation of the timed reward's emblem picture calls. It sits on that picture.
class GemsAnim : public Component {
public:
    void EnableGems();
    void SetGemsAmount();
    void SetRewardAmount();
    void PlaySounds23();

    Ref<ui::Label> GemsScore, rewardAmount;
    Ref<ui::Image> Gem;
    Ref<SceneObject> gem1x, gems2x, gems3x, gems4x;
    Color GemGray = Color::kGrey;
};

// What a reward card's animation calls once the reward has been shown. It sits on the card.
class UpdateRewardCard : public Component {
public:
    void RewardGiven();

    Ref<ui::Button> continueButton;
};

}  // namespace tandril
