#include "progression/rewards/welcome_pack_menu.h"

#include "engine/services/analytics.h"
#include "engine/ui/button.h"
#include "menus/main_menu.h"
#include "menus/menu_manager.h"
#include "progression/economy/wallet.h"

namespace tandril {

void MenuWelcomePack::OnFirstFrame() {
    claimBtn->onClick.Subscribe(this, &MenuWelcomePack::ClaimOnClick);
}

void MenuWelcomePack::ClaimOnClick() {
    Wallet::AddGems(kEmblems);
    Wallet::AddCoins(kCoins);
    NMenuManager::Manager->m_MenuMain2->TapToPlayOnClick();
    Hide();
    Analytics::LogEvent("Tutorial_Complete");
}

}  // namespace tandril
