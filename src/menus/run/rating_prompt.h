#pragma once

#include "menus/menu.h"

namespace tandril {

namespace ui {
class Button;
}

// Asks, between a run and its end-of-run menu, whether the player enjoys the game, and leads to the store page.
// The scene owns it; it is an overlay that the player controller shows.
class RateMeMenu : public IMenu {
public:
    static constexpr int kFirstYesGift = 5;

    void Show() override;

    void YesBttnClicked();
    void NoButtonOnClick();
    void OkayBtnClicked();
    void ConfirmRating();
    void LaterButtonOnClick();
    void NeverBttnClicked();

    Ref<SceneObject> PartOne, PartTwo, PartThree;
    Ref<ui::Button> YesBtn, NoBtn, OkayBtn, RateBtn, LaterBtn, NeverBtn;
    int timesShown = 0;

protected:
    void OnFirstFrame() override;

private:
    void ShowPage(const SceneObject* page);
    void ContinueToEndOfRun();
};

}  // namespace tandril
