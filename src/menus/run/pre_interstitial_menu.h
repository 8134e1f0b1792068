#pragma once

#include "engine/render/sprite.h"
#include "menus/menu.h"

namespace tandril {

namespace ui {
class Button;
class Label;
}  // namespace ui

// Counts down to a rewarded interstitial that pays emblems, then hands over to the end of the run. The scene owns it.
class PreInterMenu : public IMenu {
public:
    static constexpr int kCountdownSeconds = 10;
    static constexpr int kReward = 5;

    void Show() override;
    void Hide() override;

    void OnWatchClicked();
    void OnSkipClicked();
    void OnWatchSuccess();

    Ref<ui::Button> watchNowBtn, skipBtn;
    Ref<ui::Label> timerTxt;
    SpritePtr rewardSprite;
    RoutineHandle timerRoutine;
    int timer = kCountdownSeconds;

protected:
    void OnFirstFrame() override;

private:
    void ShowTimer();
    Routine CountDown();
};

}  // namespace tandril
