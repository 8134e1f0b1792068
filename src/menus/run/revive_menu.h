#pragma once

#include "menus/menu.h"

namespace tandril {

namespace ui {
class Button;
class Image;
class Label;
}  // namespace ui
class GamePlayer;

// The offer after a fatal hit: revive for emblems or a video before the clock runs out, or for free in the tutorial.
// The scene owns it.
class MenuResurrection : public IMenu {
public:
    static constexpr float TIME_ALLOWED = 3.0f;

    static inline int resurrectionCost = 0;

    void Show() override;
    void Hide() override;
    void OnBackButtonPressed() override;

    void ButtonSaveMeOnClick();
    void ButtonVideoOnClick();
    void VideoWatched();
    void FreeReviveOnClick();
    void TapToSkipOnClick();
    // Declines the offer and ends the run.
    void BackButtonOnClick();
    void CloseInter();

    bool canPlayAudio = false;
    float timeInCountdown = 0.0f;
    bool m_Animating = false;
    Ref<ui::Label> GemsCostText;
    Ref<ui::Image> TimerFill;
    Ref<ui::Label> CurrentGems;
    Ref<ui::Button> ButtonSaveMe, ButtonVideo, FirstSaveMe, TapToSkip;
    bool m_Showing = false;  // The offer is open and no answer has been taken.
    Ref<GamePlayer> m_GamePlayer;
    Ref<SceneObject> SaveMePanel, LoadingAd;

protected:
    void OnFirstFrame() override;

private:
    void ShowButtons(bool freeRevive);
    void OpenOffer();
    void Revive();
    bool ShowInterstitialIfDue();
    Routine RunClock();
    Routine ReviveForGems();
    Routine ReviveForAdvert();

    RoutineHandle clock_;
};

}  // namespace tandril
