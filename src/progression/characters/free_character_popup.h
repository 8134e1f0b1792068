#pragma once

#include "menus/menu.h"

namespace tandril {

namespace ui {
class Button;
class Label;
}  // namespace ui

// Offers one character for a number of adverts watched within a week; the economy keeps the count and the deadline. The
// scene "main" owns it, and the main menu and the end of a run open it.
class FreeCharPopup : public IMenu {
public:
    void Show() override;
    void UpdateTexts();
    void AdBtnOnClick();
    void CloseBtnOnClick();

    Ref<ui::Button> adBtn, closeBtn;
    Ref<ui::Label> timerTxt, viewQtyTxt;
    bool fromDeathMenu = false;

protected:
    void OnFirstFrame() override;
};

}  // namespace tandril
