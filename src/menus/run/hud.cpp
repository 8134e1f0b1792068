/*
 * Keeps the in-run display in step with the game. `OnFirstFrame` hooks up the buttons and finds
 * the player, `Show` sets up the display and decides whether pausing and abilities are on offer,
 * and `OnUpdate` then refreshes the score, rival, tutorial prompt, reward timer and power-up bars.
 * Coins, multiplier and kills change when their own update methods are called. A pause goes
 * through the menu manager, and `WaitForPauseResume` ends it by restoring the buttons, the playing
 * state and the sound.
 */
#include "menus/run/hud.h"

#include "engine/animation/clip_player.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/services/analytics.h"
#include "engine/storage/culture.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "foundation/utility/utility.h"
#include "menus/menu_manager.h"
#include "menus/text.h"
#include "menus/tutorial_sections.h"
#include "player/game_player.h"
#include "progression/economy/resource_manager.h"
#include "progression/economy/wallet.h"
#include "progression/record/player_data.h"
#include "progression/rewards/timed_rewards.h"
#include "track/audio/audio_manager.h"
#include "track/audio/game_audio.h"
#include "track/level/editor_statics.h"
#include "track/world/game_data.h"
#include "track/world/run_controller.h"

namespace tandril {
namespace {

// A player who keeps dying early gets a slightly slower game each time the HUD returns.
constexpr int kEarlyDeathsBeforeSlowing = 7;
constexpr float kSlowingStep = 0.033f;
// Tested before the step is taken, so the scale can end a little lower: 0.85 still passes and
// becomes 0.817. From 1 the steps go 0.967, 0.934, 0.901, 0.868 and so on.
constexpr float kLowestScaleToSlow = 0.835f;

// How far into the tutorial's last cell the praise appears.
constexpr float kPraiseAtCellFraction = 0.08f;

constexpr float kHeadRestScale = 1.3f;
constexpr float kHeadPeakScale = 2;

// Relies on the order of the tutorial sections: `kFirstLevel` and those after it allow a pause.
bool TutorialAllowsPause() {
    return GameData::tutorialSection >= TutorialSection::kFirstLevel;
}

bool IsOnTutorialTile() {
    const CellPtr& cell = GameData::PlayerCurrentCell;
    return cell && cell->TileDefinition && cell->TileDefinition->Name.find("Tutorial") != std::string::npos;
}

}  // namespace

void MenuPlay::OnFirstFrame() {
    PauseButton->onClick.Subscribe(this, &MenuPlay::PauseButtonOnClick);
    lazers->onClick.Subscribe(this, &MenuPlay::OnLaserClick);
    invisibility->onClick.Subscribe(this, &MenuPlay::OnInvisClick);
    m_PlayerObject = Scenes::FindFirst<GamePlayer>();
    for (PowerupFill& slot : PowerupFills) slot.Holder->SetActive(false);
    if (TestRun::IsInTestingMode) CurrentTile->Object().SetActive(true);
    MKTimedRewards::giveReward.Subscribe(this, &MenuPlay::GiveTimedReward);
}

void MenuPlay::Show() {
    IMenu::Show();
    PauseButton->Object().SetActive(false);
    HideAbilityButtons();
    UpdateHighScore();
    // Passing true keeps a progress of 0 from being taken for a chest just earned, which would set
    // off the flash and the sound as the screen appears.
    UpdateBadguyKills(true);
    SlowDownAfterEarlyDeaths();
    UpdateCoinDisplay();
    UpdateMultiplier();
    if (GameData::GameState == GameState::Playing) {
        if (TutorialAllowsPause()) {
            ShowPause();
        } else if (!PlayerData::CompletedTutorial()) {
            // Lasts until the praise in `UpdateTutorialPrompt` turns it off.
            csDrossel::Instance->IsInvincible = true;
        }
    }
    superWoosh->Object().SetActive(false);
}

void MenuPlay::SlowDownAfterEarlyDeaths() {
    const int earlyDeaths = m_PlayerObject->timesDiedEarly;
    if (earlyDeaths < kEarlyDeathsBeforeSlowing) {
        Time::SetScale(1);
        return;
    }
    Analytics::LogEvent("Died", fmt::format("{} Times", earlyDeaths), "Slowed Down Time");
    if (Time::Scale() >= kLowestScaleToSlow) Time::SetScale(Time::Scale() - kSlowingStep);
}

void MenuPlay::OnUpdate() {
    for (PowerupFill& slot : PowerupFills) slot.Update();
    ScoreText->SetText(Culture::Grouped(GameData::ScoreThisRun));
    // The call also refreshes the label, so the points left are redrawn each frame while there is
    // a rival. At 0 or below the rival is beaten: the score is saved as the best and the next
    // rival is looked up.
    if (highScoreActive && ShowScoreToChase() <= 0) {
        PlayerData::SetBestScore(GameData::ScoreThisRun);
        UpdateHighScore();
    }
    UpdateTutorialPrompt();
    UpdateRewardTimer();
}

void MenuPlay::UpdateCoinDisplay() {
    CoinText->SetText(Culture::Grouped(GameData::CoinsCollectedOnRun));
}

void MenuPlay::UpdateMultiplier() {
    ScoreMultiplierText->SetText(fmt::format("x{}", GameData::ScoreMultiplier()));
}

void MenuPlay::UpdateHighScore() {
    rank = MultiplayerManager::Instance->GetNextRival();
    // Without a rival the panel is hidden and `OnUpdate` stops comparing scores.
    highScoreActive = rank.name != MultiplayerManager::kNoRival;
    ScoreChaseParent->SetActive(highScoreActive);
    if (!highScoreActive) return;
    ShowScoreToChase();
    ScoreName->SetText("TO BEAT " + ToUpper(rank.name));
}

int MenuPlay::ShowScoreToChase() {
    const int pointsNeeded = rank.score - static_cast<int>(GameData::ScoreThisRun);
    ScoreToChase->SetText(std::to_string(pointsNeeded));
    return pointsNeeded;
}

void MenuPlay::UpdateTutorialPrompt() {
    const CellPtr& cell = GameData::PlayerCurrentCell;
    if (cell && cell->CellType == enCellType::TutorialEnd && endTutorialTime > 0) {
        if (GameData::PlayerTimer > kPraiseAtCellFraction && !tutorial->ActiveSelf()) {
            ShowTutorialPrompt("Great Job!", nullptr);
            csDrossel::Instance->IsInvincible = false;
            endTutorialTime -= Time::Delta();
        }
        return;
    }
    if (PlayerData::CompletedTutorial()) {
        tutorial->SetActive(false);
        return;
    }
    switch (GameData::tutorialSection) {
        case TutorialSection::kSwipeLeft: return ShowTutorialPrompt("Swipe Left!", TutorialLeftArrow);
        case TutorialSection::kSwipeRight: return ShowTutorialPrompt("Swipe Right!", TutorialRightArrow);
        case TutorialSection::kJump: return ShowTutorialPrompt("Swipe Up To Jump!", TutorialUpArrow);
        case TutorialSection::kSlide: return ShowTutorialPrompt("Swipe Down To Slide!", TutorialDownArrow);
        default: return ShowTutorialPrompt("", nullptr);
    }
}

void MenuPlay::ShowTutorialPrompt(std::string_view text, const SceneObject* shownArrow) {
    tutorial->SetActive(true);
    tutorialText->SetText(text);
    for (SceneObject* arrow : {TutorialLeftArrow, TutorialRightArrow, TutorialUpArrow, TutorialDownArrow}) {
        // A null `shownArrow` matches no arrow, so text without a direction hides all four.
        arrow->SetActive(arrow == shownArrow);
    }
}

void MenuPlay::UpdateRewardTimer() {
    const MKTimedRewards& ladder = *MKTimedRewards::Instance;
    // Once the ladder is done, the display turns to the wait for its reset. Before that, a reward
    // at 45 of 180 seconds reads 02:15 and its bar stands at a quarter.
    const bool done = ladder.IsLadderDone();
    const float elapsed = done ? ladder.resetTimer : ladder.timer;
    const float wait = done ? ladder.resetTimerMax : ladder.timedRewards.at(ladder.currentReward).time;
    timerText->SetText(TimeSpan::FromSeconds(wait - elapsed).ToString(done ? "hh:mm:ss" : "mm:ss"));
    timerBar->fillAmount = elapsed / wait;
}

void MenuPlay::GiveTimedReward() {
    GameAudioController::PlayGemReward1();
    Wallet::AddGems(1);
}

void MenuPlay::UpdateBadguyKills(bool initial) {
    if (GameData::tutorialSection <= TutorialSection::kFirstKill && !PlayerData::CompletedTutorial()) {
        enemyKillsText->SetText("0/1");
        return;
    }
    const int progress = ResourceManager::Manager->CurrentChestProgress();
    const int needed = GameData::KillsPerChest;
    // Progress falls back to 0 on the kill that earns a chest. The label then shows the full
    // count, 50/50 for a chest of 50 kills, instead of 0/50.
    const bool earnedChest = !initial && progress == 0;
    enemyKillsText->SetText(fmt::format("{}/{}", earnedChest ? needed : progress, needed));
    if (!earnedChest) return;
    FlashNinjas();
    GameAudioController::PlayChestOpening(0);
    StartRoutine(PulseHead());
}

void MenuPlay::FlashNinjas() {
    StartRoutine(Shimmer());
}

Routine MenuPlay::Shimmer() {
    enemyKillShimmer->SetActive(true);
    enemyKillShimmerAnim->Play("Shimmer");
    co_await GameConstants::waitForOneSecond;
    enemyKillShimmer->SetActive(false);
}

// Grows by 2 percent a frame from 1.3 until it reaches 2, about 22 frames, and shrinks in about as
// many, so its length follows the frame rate. It ends near 1.29, but the next pulse starts from
// 1.3 again, so the difference does not build up.
Routine MenuPlay::PulseHead() {
    float scale = kHeadRestScale;
    while (scale < kHeadPeakScale) {
        scale *= 1.02f;
        enemyKillsImage->SetLocalScale(scale);
        co_await NextFrame{};
    }
    while (scale > kHeadRestScale) {
        scale *= 0.98f;
        enemyKillsImage->SetLocalScale(scale);
        co_await NextFrame{};
    }
}

void MenuPlay::OnBackButtonPressed() {
    if (Panel->ActiveInHierarchy() && TutorialAllowsPause() && !IsOnTutorialTile()) PauseButtonOnClick();
}

void MenuPlay::PauseButtonOnClick() {
    Analytics::LogEvent("InGameButtons", "ButtonClicked", "Pause");
    // The back button and a loss of focus come through here too, so the state is checked at this
    // point: a dead player or a run that is not playing gets no pause menu.
    if (GamePlayer::GamePlayerPlayerState() != PlayerState::Dead && GameData::GameState == GameState::Playing) {
        NMenuManager::Manager->DisplayPauseMenu();
    }
}

bool MenuPlay::CanPauseForLeavingApp() const {
    // Stricter about the player than the pause button, which turns away only a dead one: here the
    // player must be running.
    return GamePlayer::GamePlayerPlayerState() == PlayerState::Running && Panel->ActiveInHierarchy() &&
           TutorialAllowsPause();
}

void MenuPlay::OnAppFocus(bool hasFocus) {
    if (!hasFocus && CanPauseForLeavingApp() && GameData::PlayerCurrentCell) PauseButtonOnClick();
}

void MenuPlay::OnAppPause(bool paused) {
    if (paused && CanPauseForLeavingApp()) NMenuManager::Manager->DisplayPauseMenu();
}

void MenuPlay::ShowPause() {
    PauseButton->Object().SetActive(true);
    ShowAbilityButtons();
}

// Counts down on the HUD while the run stays frozen, so the player can find their lane again.
Routine MenuPlay::WaitForPauseResume() {
    PauseButton->Object().SetActive(false);
    ResumeCountdownLabel->Object().SetActive(true);
    // Three steps of three quarters of a second make 2.25 seconds in all.
    for (int step = 3; step > 0; --step) {
        ShowCountdownStep(step);
        co_await GameConstants::waitForHalfSecond;
        co_await GameConstants::waitForQuarterSecond;
    }
    GameAudioController::PlayCountdownGo();
    ResumeCountdownLabel->Object().SetActive(false);
    if (TutorialAllowsPause()) ShowPause();
    // Set only now, since code that tests for `Playing`, such as `PowerupFill::Update`, must stand
    // still through the countdown. The two calls below undo what `MenuPause::Show` did to the
    // sound.
    GameData::GameState = GameState::Playing;
    AudioManager::Manager->ResumeAll();
    csDrossel::Instance->PauseObstacleAudio(false);
}

void MenuPlay::ShowCountdownStep(int step) {
    ResumeCountdownLabel->SetText(std::to_string(step));
    GameAudioController::PlayCountdown();
    SceneObject& number = ResumeCountdownLabel->Object();
    // Set anew at each step, because the tween of the step before has changed it.
    number.SetLocalScale(3);
    BVUtility::TweenScaleEaseInOut(number, 0.6f, kOne);
}

void MenuPlay::ShowAbilityButtons() {
    lasersQty->SetText(std::to_string(PlayerData::Lasers()));
    invisQty->SetText(std::to_string(PlayerData::Invis()));
    ShowLaserButton();
    ShowInvisButton();
}

void MenuPlay::ShowLaserButton() {
    if (PlayerData::Lasers() <= 0) return;
    lazers->Object().SetActive(true);
    if (GameData::tutorialSection != TutorialSection::kFirstLaser) return;
    taptip->SetActive(true);
    bigTipTap->SetActive(true);
    // Moving on to `kDone` makes the tips a one-time hint; later calls stop at the check above.
    GameData::tutorialSection = TutorialSection::kDone;
}

void MenuPlay::ShowInvisButton() {
    if (PlayerData::Invis() > 0) invisibility->Object().SetActive(true);
}

void MenuPlay::HideAbilityButtons() {
    lazers->Object().SetActive(false);
    invisibility->Object().SetActive(false);
}

// A press that starts nothing, on a rail for example, leaves the buttons for a later one.
void MenuPlay::OnLaserClick() {
    if (!m_PlayerObject->LaserPress()) return;
    // Both buttons go, whichever ability was used, until they are shown again.
    HideAbilityButtons();
    taptip->SetActive(false);
}

void MenuPlay::OnInvisClick() {
    if (!m_PlayerObject->InvisPress()) return;
    HideAbilityButtons();
    taptip->SetActive(false);
}

void MenuPlay::HideTap() {
    StartRoutine(HideTapLater());
}

Routine MenuPlay::HideTapLater() {
    co_await GameConstants::waitForTwoSeconds;
    bigTipTap->SetActive(false);
}

void MenuPlay::ActivatePowerup(PowerUpType type, float length) {
    // A type that is already running restarts in its own slot, so it does not fill two. Otherwise
    // the first free slot takes it, and with none free no bar appears.
    const auto running = std::ranges::find_if(
        PowerupFills, [type](const PowerupFill& slot) { return slot.Active && slot.currentPowerupType == type; });
    const auto free = std::ranges::find(PowerupFills, false, &PowerupFill::Active);
    if (running != PowerupFills.end()) {
        running->ShowPowerup(length, type);
    } else if (free != PowerupFills.end()) {
        free->StartAnimation(length, type);
    }
}

void MenuPlay::DeactivatePowerup(PowerUpType type) {
    for (PowerupFill& slot : PowerupFills) {
        // An ended slot keeps its last type, so the type alone would also match slots that are no
        // longer in use.
        if (slot.Active && slot.currentPowerupType == type) slot.EndPowerup();
    }
}

}  // namespace tandril
