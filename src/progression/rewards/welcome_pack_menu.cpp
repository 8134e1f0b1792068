#include "progression/rewards/welcome_pack_menu.h"

#include "engine/services/analytics.h"
#include "engine/ui/button.h"
#include "menus/main_menu.h"
#include "menus/menu_manager.h"
#include "progression/economy/wallet.h"
#include "track/world/run_controller.h"

namespace tandril {

void MenuWelcomePack::OnFirstFrame() {
    claimBtn->onClick.Subscribe(this, &MenuWelcomePack::ClaimOnClick);
}

// The gift is given as the first run starts, so where no run can start, the pack stays to be claimed once one can.
void MenuWelcomePack::ClaimOnClick() {
    if (!csDrossel::Instance->CanStartRun()) return;
    Wallet::AddGems(kEmblems);
    Wallet::AddCoins(kCoins);
    NMenuManager::Manager->m_MenuMain2->TapToPlayOnClick();
    Hide();
    Analytics::LogEvent("Tutorial_Complete");
}

}  // namespace tandril
