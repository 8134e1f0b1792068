/*
 * Decides what follows a fatal hit. `Show` picks by tutorial section between a free revive, the
 * death menu and the timed offer of `OpenOffer`. Gems, a finished video and the free button all
 * end in `Revive`, while a skip or the end of `RunClock` ends in `BackButtonOnClick`. `m_Showing`
 * ties the offer's routines together: they test it after their waits, so an answer that comes too
 * late has no effect.
 */
#include "menus/run/revive_menu.h"

#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/services/analytics.h"
#include "engine/storage/culture.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "menus/menu_manager.h"
#include "menus/message_box.h"
#include "menus/tutorial_sections.h"
#include "platform/adverts/video_reward_helper.h"
#include "platform/plugin_interface.h"
#include "player/game_player.h"
#include "progression/economy/wallet.h"
#include "progression/record/player_data.h"
#include "track/audio/game_audio.h"
#include "track/world/game_data.h"
#include "track/world/run_controller.h"

namespace tandril {
namespace {

// The price stops doubling here, where it would otherwise overflow.
constexpr int kMostDoublings = 28;

}  // namespace

void MenuResurrection::OnFirstFrame() {
    ButtonSaveMe->onClick.Subscribe(this, &MenuResurrection::ButtonSaveMeOnClick);
    ButtonVideo->onClick.Subscribe(this, &MenuResurrection::ButtonVideoOnClick);
    FirstSaveMe->onClick.Subscribe(this, &MenuResurrection::FreeReviveOnClick);
    TapToSkip->onClick.Subscribe(this, &MenuResurrection::TapToSkipOnClick);
    m_GamePlayer = Scenes::FindFirst<GamePlayer>();
}

// The tutorial gives one free revive. `FreeReviveOnClick` moves the section on to
// `kFinishFirstRun`, so the next death in that section skips the offer and goes straight to the
// death menu.
void MenuResurrection::Show() {
    IMenu::Show();
    if (GameData::tutorialSection == TutorialSection::kFreeRevive) {
        Analytics::LogEvent("Menu_Tutorial", "step", "First_Death");
        ShowButtons(true);
    } else if (GameData::tutorialSection == TutorialSection::kFinishFirstRun) {
        NMenuManager::Manager->PopMenu();
        m_GamePlayer->SendToDeathMenu();
    } else {
        OpenOffer();
    }
}

void MenuResurrection::Hide() {
    IMenu::Hide();
    canPlayAudio = false;
    GameAudioController::StopGameOverTimer();
}

void MenuResurrection::ShowButtons(bool freeRevive) {
    ButtonSaveMe->Object().SetActive(!freeRevive);
    ButtonVideo->Object().SetActive(!freeRevive);
    FirstSaveMe->Object().SetActive(freeRevive);
}

void MenuResurrection::OpenOffer() {
    ShowButtons(false);
    CurrentGems->SetText(std::to_string(GameData::gemsToSpend));
    SaveMePanel->SetActive(true);
    LoadingAd->SetActive(false);
    canPlayAudio = true;
    m_GamePlayer->dead = false;
    GameAudioController::PlayGameOverTimer();
    // The price doubles with each revive bought in this run: a base price of 2 after three
    // purchases costs 2 << 3 = 16. `ReviveForGems` raises the count and `ReviveForAdvert` does
    // not, so a video leaves the price as it was.
    resurrectionCost = PlayerData::ResurrectionGemPrice
                       << std::min(GameData::BoughtResurrectionsThisRun, kMostDoublings);
    GemsCostText->SetText(Culture::Grouped(resurrectionCost));
    m_Showing = true;

    // Fills up the pacing time on this one death, so that `ShowInterstitialIfDue` finds an
    // interstitial due if the offer is declined, however little time has passed.
    if (PlayerData::TimesDied() == GameConstants::FirstAdDeath) {
        VideoRewardHelper& videos = *VideoRewardHelper::Instance();
        videos.TimeBeforeInterstitialShows = videos.IntersitialShowThreshold;
    }
    // After a quick second death the last offer's clock is still running, and would eat into this one's time.
    clock_.Stop();
    TimerFill->fillAmount = 1;
    clock_ = StartRoutine(RunClock());
}

Routine MenuResurrection::RunClock() {
    if (MessageBox::IsShowingDialog()) co_return;
    // While this is set, `BackButtonOnClick` returns at once, so the offer can't be declined in
    // its first quarter second.
    m_Animating = true;
    co_await GameConstants::waitForQuarterSecond;
    m_Animating = false;
    if (PlayerData::Revived() && MessageBox::IsShowingDialog()) co_return;

    // A skip tapped during that quarter second is forgotten here, as it had only moved this value.
    timeInCountdown = 0;
    while (timeInCountdown < TIME_ALLOWED) {
        // The clock stands still under a message box, so reading one costs none of the three
        // seconds.
        if (!MessageBox::IsShowingDialog()) timeInCountdown += Time::Delta();
        TimerFill->fillAmount = 1.01f - timeInCountdown / TIME_ALLOWED;
        co_await NextFrame{};
    }
    // An accepted offer has cleared `m_Showing`, and then the clock runs out without declining
    // anything.
    if (m_Showing) BackButtonOnClick();
}

void MenuResurrection::OnBackButtonPressed() {
    if (!MessageBox::IsShowingDialog()) TapToSkipOnClick();
}

void MenuResurrection::TapToSkipOnClick() {
    if (LoadingAd->ActiveSelf()) return;
    // Leaves the clock a hair short of its end, so the next step of `RunClock` passes the limit
    // and declines the offer just as a timeout would. Under a message box that step waits until
    // the box closes.
    timeInCountdown = TIME_ALLOWED - 0.00001f;
    // An offer that opened under a message box has no clock to end, and must still be possible to turn down.
    if (m_Showing && !clock_.IsRunning()) BackButtonOnClick();
}

void MenuResurrection::ButtonSaveMeOnClick() {
    if (GameData::gemsToSpend < resurrectionCost) return;
    StartRoutine(ReviveForGems());
    Analytics::LogEvent("Revive_Tokens");
}

Routine MenuResurrection::ReviveForGems() {
    // Starts again from the stored balance. If that is below the price, the routine waits frame by
    // frame until `gemsToSpend` is raised elsewhere or the offer is answered.
    GameData::gemsToSpend = PlayerData::Gems();
    while (GameData::gemsToSpend < resurrectionCost) {
        if (!m_Showing) co_return;
        co_await NextFrame{};
    }
    co_await GameConstants::waitForTenthSecond;
    while (MessageBox::IsShowingDialog()) co_await NextFrame{};
    // Gems are spent after this last test, so an offer that closed during the waits costs nothing.
    // If two taps started two routines, the first clears `m_Showing` in `Revive` without waiting
    // in between, and the second stops here.
    if (!m_Showing) co_return;
    Wallet::SpendGems(resurrectionCost);
    ++GameData::BoughtResurrectionsThisRun;
    Revive();
}

void MenuResurrection::ButtonVideoOnClick() {
    VideoRewardHelper::Instance()->WatchVideo(RewardType::basicRez);
}

void MenuResurrection::VideoWatched() {
    if (VideoRewardHelper::Instance()->lastVideoRewardType == RewardType::basicRez) StartRoutine(ReviveForAdvert());
}

Routine MenuResurrection::ReviveForAdvert() {
    while (MessageBox::IsShowingDialog()) co_await NextFrame{};
    if (!m_Showing) co_return;
    PlayerData::SetRevived(true);
    Revive();
    Analytics::LogEvent("Revive_Ad");
}

void MenuResurrection::FreeReviveOnClick() {
    GameData::tutorialSection = TutorialSection::kFinishFirstRun;
    PlayerData::SetRevived(true);
    GameData::IsInvincible = false;
    csDrossel::Instance->IsInvincible = false;
    Revive();
    Analytics::LogEvent("Menu_Tutorial", "step", "Revive");
}

void MenuResurrection::Revive() {
    // Cleared first, so that a clock or a second revive still waiting sees the offer as answered.
    m_Showing = false;
    m_GamePlayer->OnMenuResurrect();
    NMenuManager::Manager->PopMenu();
}

void MenuResurrection::BackButtonOnClick() {
    if (LoadingAd->ActiveSelf() || m_Animating) return;
    // Ends pending revives along with the clock, so none can go through once the run is given up.
    StopAllRoutines();
    m_Showing = false;
    MessageBox::DisableBox();
    GameAudioController::PlayMenuBack();
    const bool advertWasDue = ShowInterstitialIfDue();
    NMenuManager::Manager->PopMenu(!advertWasDue);
    m_GamePlayer->SendToDeathMenu();
}

// True when one was due, whether or not it was ready.
bool MenuResurrection::ShowInterstitialIfDue() {
    VideoRewardHelper& videos = *VideoRewardHelper::Instance();
    MKInterstitial& interstitial = PluginInterface::AdsInstance().Interstitial;
    if (videos.TimeBeforeInterstitialShows < videos.IntersitialShowThreshold ||
        PlayerData::TimesDied() < GameConstants::FirstAdDeath) {
        return false;
    }
    // An advert that is due but not ready leaves the pacing time as it is, so the next declined
    // offer can try again.
    if (interstitial.IsReady()) {
        interstitial.Show();
        videos.RestartInterstitialPacing();
    }
    return true;
}

void MenuResurrection::CloseInter() {
    NMenuManager::Manager->PopMenu();
    m_GamePlayer->SendToDeathMenu();
    LoadingAd->SetActive(false);
}

}  // namespace tandril
