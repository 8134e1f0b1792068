/*
 * Puts a run into the pause state, halts its sound and shows how far the next chest is. Resuming
 * does not undo this here: it pops the menu and hands over to the HUD's countdown, which restores
 * state and sound at its end. Going home ends the run instead.
 */
#include "menus/run/pause_menu.h"

#include "engine/scene/scenes.h"
#include "engine/services/analytics.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "menus/menu_manager.h"
#include "menus/run/hud.h"
#include "menus/tutorial_sections.h"
#include "player/game_player.h"
#include "progression/economy/resource_manager.h"
#include "progression/record/player_data.h"
#include "track/audio/audio_manager.h"
#include "track/audio/game_audio.h"
#include "track/world/game_data.h"
#include "track/world/run_controller.h"

namespace tandril {

void MenuPause::OnFirstFrame() {
    ResumeButton->onClick.Subscribe(this, &MenuPause::BackButtonOnClick);
    HomeButton->onClick.Subscribe(this, &MenuPause::MainMenuButtonOnClick);
    m_PlayerObject = Scenes::FindFirst<GamePlayer>();
}

void MenuPause::Show() {
    // Returns before anything changes, so early in the tutorial the run simply goes on.
    if (GameData::tutorialSection < TutorialSection::kFirstLevel) return;
    IMenu::Show();
    Analytics::LogEvent("MenuPause");
    GameData::GameState = GameState::Pause;
    AudioManager::Manager->PauseAll();
    csDrossel::Instance->PauseObstacleAudio(true);
    ShowChestProgress();
}

void MenuPause::ShowChestProgress() {
    const ResourceManager& economy = *ResourceManager::Manager;
    // The float comes first to avoid integer division: 12 of 50 kills fill 0.24.
    chestBar->fillAmount = 1.0f / GameData::KillsPerChest * economy.CurrentChestProgress();
    chestQtyText->SetText(std::to_string(economy.GetTotalChestQty()));
    chestQtyGO->SetActive(economy.GetTotalChestQty() != 0);
    starburst->SetActive(economy.IsChestAvailable());
    nextChestText->SetText(economy.IsChestAvailable() ? "Chest Available!" : "Next Chest");
}

void MenuPause::OnBackButtonPressed() {
    BackButtonOnClick();
}

void MenuPause::BackButtonOnClick() {
    // Keeps a late call, such as the one `HideMe` makes a frame on, from popping some other menu
    // once this one is closed.
    if (!Panel->ActiveInHierarchy()) return;
    GameAudioController::PlayMenuBack();
    NMenuManager::Manager->PopMenu();
    NMenuManager::Manager->SetPlayResumeCountdown();
}

void MenuPause::MainMenuButtonOnClick() {
    NMenuManager& manager = *NMenuManager::Manager;
    // The sounds that the pause held will never be resumed, and would keep their sources for good.
    AudioManager::Manager->StopAll();
    m_PlayerObject->KillPlayer(true);
    manager.EndGame();
    Hide();
    manager.m_MenuPlay->Hide();
    manager.ClearToMainMenu();
    m_PlayerObject->currentPlayerState = PlayerState::Idle;
    // Leaving a run through this button counts as a death in the player's record.
    PlayerData::SetTimesDied(PlayerData::TimesDied() + 1);
}

Routine MenuPause::HideMe() {
    co_await NextFrame{};
    BackButtonOnClick();
}

}  // namespace tandril
