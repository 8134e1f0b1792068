#include "menus/menu.h"

#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "menus/menu_manager.h"
#include "menus/options_menu.h"
#include "menus/run/end_of_run_menu.h"
#include "menus/run/pause_menu.h"
#include "menus/top_bar.h"
#include "menus/tutorial_sections.h"
#include "platform/plugin_interface.h"
#include "progression/characters/character_select_menu.h"
#include "track/audio/game_audio.h"
#include "track/world/game_data.h"
#include "track/world/run_controller.h"

namespace tandril {
namespace {

bool IsShowing(const IMenu* menu) {
    return menu && menu->IsPanelShowing();
}

// These screens hand the banner on to the next one, so that it does not flicker between them.
bool BannerIsKept() {
    const NMenuManager* manager = NMenuManager::Manager;
    return manager && (IsShowing(manager->m_MenuCharacterSelect) || IsShowing(manager->m_MenuDeath2) ||
                       IsShowing(manager->m_MenuPause));
}

}  // namespace

void IMenu::OnFirstFrame() {
    if (bannerAdjustments) bannerStuffStartPos = Vec3(bannerAdjustments->AnchoredPosition(), 0);
}

// Controls stay where the screen first showed them, or a tap could land on whatever slid under the finger: a banner
// that the settings or the back key take away leaves its room until the screen is next shown. Only resizing, which
// changes the banner's height and moves everything anyway, places them again.
void IMenu::OnLateFrame() {
    if (bannerAdjustments && IsPanelShowing() && Screen::Size() != placedForScreen_) MakeRoomForBanner();
}

void IMenu::Show() {
    if (showBanner && GameData::tutorialSection > TutorialSection::kConsent) {
        PluginInterface::AdsInstance().Banner.Show();
    } else {
        PluginInterface::AdsInstance().Banner.Hide();
    }
    if (TopBar) {
        TopBar->panel->SetActive(true);
        TopBar->SetButtonsActive(ShouldShowSettings);
    }
    Panel->SetActive(true);
    if (csDrossel::Instance && csDrossel::Instance->mainCamera) {
        csDrossel::Instance->mainCamera->SetEnabled(!disableMainCamera);
    }
    if (bannerAdjustments) MakeRoomForBanner();
}

void IMenu::MakeRoomForBanner() {
    placedForScreen_ = Screen::Size();
    const bool bannerShows = PluginInterface::AdsInstance().Banner.isShowing;
    const float drop = bannerShows ? csDrossel::BannerHeight() : 0;
    bannerAdjustments->SetAnchoredPosition({bannerStuffStartPos.x, bannerStuffStartPos.y - drop});
    if (TopBar) TopBar->AdjustPositionForBanner(bannerShows);
}

void IMenu::Hide() {
    if (!BannerIsKept()) PluginInterface::AdsInstance().Banner.Hide();
    Panel->SetActive(false);
    if (TopBar) TopBar->panel->SetActive(false);
}

void IMenu::OnBackButtonPressed() {
    GameAudioController::PlayMenuBack();
    NMenuManager& manager = *NMenuManager::Manager;
    if (manager.m_MenuSettings && Panel == manager.m_MenuSettings->Panel) {
        manager.HideSettingsMenu();
    } else {
        manager.PopMenu();
    }
    PluginInterface::AdsInstance().Banner.Hide();
    Log::Warning("IMenu: OnBackButtonPressed Not Implemented!!!");
}

bool IMenu::IsPanelShowing() const {
    return Panel && Panel->ActiveSelf();
}

}  // namespace tandril
