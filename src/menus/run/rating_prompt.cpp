/*
 * Walks the player through three pages, one visible at a time, and records how it ended. `Show`
 * opens the first page; a yes leads to the second or third, and the other answers, like those on
 * the last page, go through `ContinueToEndOfRun`. `OnFirstFrame` has to come before `Show`,
 * because it loads the stored count that `Show` raises and saves.
 */
#include "menus/run/rating_prompt.h"

#include "engine/host/application.h"
#include "engine/scene/scene_object.h"
#include "engine/services/addresses.h"
#include "engine/services/analytics.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "menus/menu_manager.h"
#include "progression/economy/wallet.h"
#include "progression/record/player_data.h"
#include "track/audio/game_audio.h"

namespace tandril {
namespace {

constexpr std::string_view kTimesShownKey = "timesShown";

}  // namespace

void RateMeMenu::OnFirstFrame() {
    YesBtn->onClick.Subscribe(this, &RateMeMenu::YesBttnClicked);
    NoBtn->onClick.Subscribe(this, &RateMeMenu::NoButtonOnClick);
    OkayBtn->onClick.Subscribe(this, &RateMeMenu::OkayBtnClicked);
    RateBtn->onClick.Subscribe(this, &RateMeMenu::ConfirmRating);
    LaterBtn->onClick.Subscribe(this, &RateMeMenu::LaterButtonOnClick);
    NeverBtn->onClick.Subscribe(this, &RateMeMenu::NeverBttnClicked);
    timesShown = Preferences::GetInt(kTimesShownKey);
}

void RateMeMenu::Show() {
    IMenu::Show();
    ShowPage(PartOne);
    // Counted before anything is tapped, so the very first showing has the value 1 that
    // `YesBttnClicked` looks for.
    Preferences::SetInt(kTimesShownKey, ++timesShown);
    Analytics::LogEvent("RateMe", "TimesShown", std::to_string(timesShown));
}

void RateMeMenu::ShowPage(const SceneObject* page) {
    for (SceneObject* part : {PartOne, PartTwo, PartThree}) part->SetActive(part == page);
}

void RateMeMenu::ContinueToEndOfRun() {
    NMenuManager::Manager->OnDeathMenuShow(false);
    Hide();
}

void RateMeMenu::YesBttnClicked() {
    Analytics::LogEvent("RateMe", "EnjoyingGame", "Yes");
    GameAudioController::PlayMenuForward();
    // The count outlives the session, so the gift of 5 and its page belong to the first showing
    // alone; from the second on, a yes goes straight to the rating page.
    const bool firstShowing = timesShown == 1;
    ShowPage(firstShowing ? PartTwo : PartThree);
    if (firstShowing) Wallet::AddGems(kFirstYesGift);
}

void RateMeMenu::NoButtonOnClick() {
    Analytics::LogEvent("RateMe", "EnjoyingGame", "No");
    ContinueToEndOfRun();
}

void RateMeMenu::OkayBtnClicked() {
    GameAudioController::PlayMenuForward();
    ShowPage(PartThree);
}

void RateMeMenu::ConfirmRating() {
    Analytics::LogEvent("RateMe", "Rated", "ConfirmedRating");
    PlayerData::SetHasRated(true);
    GameAudioController::PlayMenuForward();
    Addresses::Open(Addresses::StorePage(Application::kPackageId));
    ContinueToEndOfRun();
}

void RateMeMenu::LaterButtonOnClick() {
    Analytics::LogEvent("RateMe", "Rated", "Later");
    ContinueToEndOfRun();
}

void RateMeMenu::NeverBttnClicked() {
    Analytics::LogEvent("RateMe", "Rated", "Never");
    // The same flag that `ConfirmRating` sets: it means that the question is settled, not that a
    // rating was given. Later and No leave it alone.
    PlayerData::SetHasRated(true);
    ContinueToEndOfRun();
}

}  // namespace tandril
