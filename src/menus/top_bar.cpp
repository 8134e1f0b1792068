/*
 * Copies the balances in `GameData` into two labels and shifts the bar to make room for a banner.
 * The labels hold plain text, so they keep an old number until an update method runs.
 */
#include "menus/top_bar.h"

#include "engine/scene/scene_object.h"
#include "engine/storage/culture.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "menus/menu_manager.h"
#include "track/world/game_data.h"
#include "track/world/run_controller.h"

namespace tandril {

void TopBarManager::OnFirstFrame() {
    settingsBtn->onClick.Subscribe(this, [] { NMenuManager::Manager->DisplaySettingsMenu(); });
    UpdateTopBar();
}

void TopBarManager::UpdateTopBar() {
    OnCoinsUpdate();
    OnGemsUpdate();
}

void TopBarManager::OnCoinsUpdate() {
    coinsCount->SetText(Culture::Grouped(GameData::CoinsToSpend()));
}

void TopBarManager::OnGemsUpdate() {
    gemsCount->SetText(Culture::Grouped(GameData::gemsToSpend));
}

void TopBarManager::SetButtonsActive(bool includeSettings) {
    settingsBtn->Object().SetActive(includeSettings);
}

void TopBarManager::AdjustPositionForBanner(bool adjust) {
    // The resting place is stored once, before the first shift, and later shifts count from it.
    // With y at -20 and a banner of 50, repeated calls give -70 and not -120, and `adjust` false
    // returns to -20.
    if (!panelRect) {
        panelRect = ui::RectTransform::Of(*panel);
        startPos = Vec3(panelRect->AnchoredPosition(), 0);
    }
    panelRect->SetAnchoredPosition({startPos.x, startPos.y - (adjust ? csDrossel::BannerHeight() : 0)});
}

}  // namespace tandril
