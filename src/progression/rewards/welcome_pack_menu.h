#pragma once

#include "menus/menu.h"

namespace tandril {

namespace ui {
class Button;
}  // namespace ui

// The gift that greets a new player and starts the first run. The scene "main" owns it, and the age page opens it.
class MenuWelcomePack : public IMenu {
public:
    static constexpr int kEmblems = 10;
    static constexpr int kCoins = 1000;

    void ClaimOnClick();

    Ref<ui::Button> claimBtn;

protected:
    void OnFirstFrame() override;
};

}  // namespace tandril
