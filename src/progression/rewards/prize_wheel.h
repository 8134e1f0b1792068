#pragma once

#include <string_view>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "menus/menu.h"

namespace tandril {

namespace ui {
class Button;
class Label;
}  // namespace ui
class ClipPlayer;

// The prize wheel, with one free spin for each cooldown and more for adverts. The prize is drawn first, and the wheel
// then turns to its colour. The scene "main" owns it; the cooldown belongs to the economy.
class TandrilHeroWheel : public IMenu {
public:
    enum class WheelColours { Orange, Red, Purple, Blue, Teal, Green, Lime, Yellow };
    enum class Rewards { Coins, Emblems, Chest, Jackpot };

    struct WheelReward {
        WheelColours rewardColour = WheelColours::Orange;
        Rewards rewardType = Rewards::Coins;
        int rewardValue = 0;
        float rewardChance = 0;  // Out of 100.
        Ref<SceneObject> wheelSegment;
    };

    // The spinner's angle when a spin begins. A spin ends one degree past its colour's place.
    static constexpr float kStartAngle = 156;
    static constexpr float kSegmentAngle = 45;

    void Show() override;
    // The caller starts it.
    Routine Spin();
    void GiveReward(WheelReward prize);

    void OnReturnClick();
    void OnAdSpinClick();
    void OnFreeSpinClick();

    Ref<ui::Button> returnBtn, freeSpinBtn, adSpinBtn;
    Ref<ui::Label> bottomText;
    Ref<SceneObject> spinner;
    Ref<ClipPlayer> tandrilAnim;
    // Each has a picture as its first child and a label as its second.
    std::vector<Ref<SceneObject>> wheelSegments;
    SpritePtr chestSprite, jackpotSprite, emblemSprite, smallCoinsSprite, medCoinsSprite, bigCoinsSprite;
    std::vector<WheelReward> wheelRewards;
    Event<> onStopped;  // For the layout's celebration.

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void ReadPrizes(std::string_view text);
    void Dress(const WheelReward& prize) const;
    WheelReward PickPrize() const;
    void UpdateButtons();

    bool spinning_ = false;
};

// Keeps a decorative wheel turning. It sits anywhere in the scene that shows that wheel.
class SpinWheel : public Component {
public:
    Ref<SceneObject> wheel;

protected:
    void OnFrame() override;
};

}  // namespace tandril
