#pragma once

#include "menus/menu.h"

namespace tandril {

namespace ui {
class Button;
class Image;
class Label;
}  // namespace ui
class GamePlayer;

// Freezes a run, shows the progress toward the next chest, and offers resume and home. The scene owns it.
class MenuPause : public IMenu {
public:
    void Show() override;
    void OnBackButtonPressed() override;

    // Resumes the run, after the HUD's countdown.
    void BackButtonOnClick();
    void MainMenuButtonOnClick();
    Routine HideMe();

    Ref<ui::Button> ResumeButton, HomeButton;
    Ref<GamePlayer> m_PlayerObject;
    Ref<ui::Image> chestBar;
    Ref<SceneObject> starburst, chestQtyGO;
    Ref<ui::Label> nextChestText, chestQtyText;

protected:
    void OnFirstFrame() override;

private:
    void ShowChestProgress();
};

}  // namespace tandril
