/*
 * Shows the state of a run and passes presses on to the player object and the menus. `Show`
 * prepares the screen, `OnUpdate` refreshes what can change with each frame, and methods such as
 * `UpdateCoinDisplay` redraw a single figure on request. `ShowPause` brings up the pause button
 * together with the abilities, both at the start of play and after a pause.
 */
#pragma once

#include <deque>
#include <string_view>

#include "menus/leaderboard/leaderboard.h"
#include "menus/menu.h"
#include "menus/run/powerup_fill.h"

namespace tandril {

namespace ui {
class Button;
class Image;
class Label;
}  // namespace ui
class ClipPlayer;
class GamePlayer;

// The screen in front during a run: score, coins, rival, kills, power-up bars, abilities and tutorial prompts.
// The scene owns it; the player controller, not the engine, calls `OnUpdate` each frame of play.
class MenuPlay : public IMenu {
public:
    using PowerupFill = tandril::PowerupFill;

    void Show() override;
    void OnBackButtonPressed() override;

    void OnUpdate();
    void UpdateCoinDisplay();
    void UpdateMultiplier();
    void UpdateHighScore();
    // With `initial` true only the text is set; with false a progress of 0 also celebrates a
    // chest.
    void UpdateBadguyKills(bool initial);
    void FlashNinjas();
    void GiveTimedReward();

    void PauseButtonOnClick();
    void ShowPause();
    Routine WaitForPauseResume();

    void ShowAbilityButtons();
    void ShowLaserButton();
    void ShowInvisButton();
    void HideAbilityButtons();
    void OnLaserClick();
    void OnInvisClick();
    void HideTap();

    void ActivatePowerup(PowerUpType type, float length);
    void DeactivatePowerup(PowerUpType type);

    float endTutorialTime = 2.0f;
    Ref<SceneObject> ScoreChaseParent;
    Ref<ui::Label> ScoreToChase, ScoreName;
    // Holds a rival to chase only while `highScoreActive` is true.
    MultiplayerManager::Rank rank;
    bool highScoreActive = false;
    Ref<SceneObject> tutorial;
    Ref<ui::Label> tutorialText, lasersQty, invisQty;
    Ref<SceneObject> TutorialLeftArrow, TutorialRightArrow, TutorialDownArrow, TutorialUpArrow;
    Ref<ui::Button> lazers, invisibility;
    Ref<SceneObject> taptip, bigTipTap, enemyKillShimmer;
    Ref<ClipPlayer> enemyKillShimmerAnim;
    Ref<ui::Image> superWoosh;
    // Each active slot has its address in `PowerupFill::ActivePowerups`, so the slots must not
    // move. A deque keeps its elements in place when it grows at either end; a vector may not.
    std::deque<PowerupFill> PowerupFills;
    Ref<ui::Button> PauseButton;
    Ref<ui::Label> ResumeCountdownLabel, ScoreText, CoinText, ScoreMultiplierText;
    Ref<GamePlayer> m_PlayerObject;
    Ref<ui::Label> CurrentTile;
    Ref<ui::Image> timerBar;
    Ref<ui::Label> timerText, enemyKillsText;
    Ref<SceneObject> enemyKillsImage;

protected:
    void OnFirstFrame() override;
    void OnAppFocus(bool hasFocus) override;
    void OnAppPause(bool paused) override;

private:
    bool CanPauseForLeavingApp() const;
    void SlowDownAfterEarlyDeaths();
    // Returns the points still needed; 0 or less means that the rival is beaten.
    int ShowScoreToChase();
    void UpdateTutorialPrompt();
    void ShowTutorialPrompt(std::string_view text, const SceneObject* shownArrow);
    void UpdateRewardTimer();
    void ShowCountdownStep(int step);
    Routine Shimmer();
    Routine PulseHead();
    Routine HideTapLater();
};

}  // namespace tandril
