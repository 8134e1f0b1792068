/*
 * Presents the result of a finished run and leads the player on to the main menu, the chests or
 * another run. `Show` may first give way to a free character offer; otherwise it records the run,
 * builds the character's model, sets the buttons for the tutorial and starts the tally of score
 * and coins. `Hide` undoes the parts that must not outlive the screen, the tally and the model.
 * Run figures and tutorial progress live in `GameData` and `PlayerData`, so the order in which
 * they are read and changed matters across these methods.
 */
#include "menus/run/end_of_run_menu.h"

#include "engine/animation/clip_player.h"
#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/services/analytics.h"
#include "engine/services/remote_config.h"
#include "engine/storage/culture.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "foundation/extensions/helpers.h"
#include "menus/main_menu.h"
#include "menus/menu_manager.h"
#include "menus/options_menu.h"
#include "menus/run/revive_menu.h"
#include "menus/top_bar.h"
#include "menus/tutorial_sections.h"
#include "platform/adverts/video_reward_helper.h"
#include "player/camera/cutscene_camera_transform.h"
#include "progression/characters/character_data.h"
#include "progression/characters/free_character_popup.h"
#include "progression/economy/resource_manager.h"
#include "progression/record/achievements.h"
#include "progression/record/player_data.h"
#include "track/audio/audio_manager.h"
#include "track/audio/game_audio.h"
#include "track/world/character_registry.h"
#include "track/world/game_data.h"
#include "track/world/run_controller.h"

namespace tandril {
namespace {

struct CharacterPlacement {
    std::string_view aspect;
    Vec3 scale, position;
};

// Matched by exact text in `PlaceCharacter`, so a ratio must be written just as `GetAspectRatio`
// returns it.
constexpr CharacterPlacement kCharacterPlacements[] = {
    {"19.5:9", {600, 600, 320}, {20, -277, -150}}, {"18:9", {550, 550, 320}, {0, -200, -150}},
    {"16:9", {400, 400, 320}, {0, -94, -150}},     {"16:10", {400, 400, 320}, {0, -105, -150}},
    {"5:3", {320, 320, 320}, {0, 0, -150}},        {"4:3", {320, 320, 320}, {0, 0, -150}},
};

}  // namespace

void MenuEndOfLevel::OnFirstFrame() {
    homeButton->onClick.Subscribe(this, &MenuEndOfLevel::HomeButtonOnClick);
    playButton->onClick.Subscribe(this, &MenuEndOfLevel::PlayButtonOnClick);
    chestsButton->onClick.Subscribe(this, &MenuEndOfLevel::ChestsButtonOnClick);
    doubleRewardButton->onClick.Subscribe(this, &MenuEndOfLevel::DoubleRewardButtonOnClick);
    coinMultiplier = RemoteConfig::GetInt("Death_Coin_Multiplier");
    coinsMultTxt->SetText(fmt::format("x{}", coinMultiplier));
}

void MenuEndOfLevel::Show() {
    if (RemoteConfig::GetInt("Free_Chest_On_Double") == 1) bonusChestIndicator->SetActive(true);
    // Comes before anything is recorded: when the offer takes over, the run is left for the
    // showing that follows its close.
    if (OfferFreeCharacter()) return;

    tapFinger->SetActive(false);
    csDrossel::Instance->IsInvincible = false;
    GameAudioController::PlayDeathMusic();
    NMenuManager::Manager->topBarManager->UpdateTopBar();
    csDrossel::Instance->ApplyInstantCameraTransform(CutsceneCameraTransform::QX2_MAINMENU, false);
    RecordRun();
    MakeCharacter(GameData::CharacterUsedOnRun);
    // The cast keeps the fraction: 5 kills of 20 fill the bar to 0.25, where whole-number division
    // would give 0. The count is the one from the start of the run.
    progressBar->fillAmount = static_cast<float>(GameData::KillsAtStartOfRun) / GameData::KillsPerChest;
    chestTallyGO->SetActive(false);
    chestTallyTxt->SetText("1");

    IMenu::Show();
    chestAnimator->SetEnabled(false);
    chestIndicator->SetActive(false);
    IncrementAchievements();
    characterBikeManager->ClearCharacters();
    multiplierTxt->SetText(fmt::format("x{}", GameData::ScoreMultiplier()));
    ShowButtonsForTutorial();

    // A run already tallied shows its final figures at once; a new one starts from 0 and lets the
    // routine count up.
    const bool tallied = GameData::HasSeenDeathScreenThisRun;
    scoreTxt->SetText(Culture::Grouped(tallied ? GameData::ScoreThisRun : 0));
    coinsTxt->SetText(Culture::Grouped(tallied ? GameData::CoinsCollectedOnRun : 0));
    // The handle is kept so that `Hide` can stop the routine.
    if (!tallied) tally_ = StartRoutine(Tally());
    if (auto* clips = characterObj->GetInChildren<ClipPlayer>()) clips->Play("Idle_Inter3");
}

void MenuEndOfLevel::Hide() {
    // The back key can leave in the middle of the tally, which must not tick on into the menus and the next run.
    if (tally_.IsRunning()) {
        tally_.Stop();
        EndTally();
    }
    Destroy(characterObj);
    IMenu::Hide();
}

// True when the offer has taken this screen's place; closing it shows this screen again.
bool MenuEndOfLevel::OfferFreeCharacter() {
    // Counts showings that reach this point, including the one after an offer closes. With
    // `Character_Popup` at 3, that showing already makes the count 1, so the next offer comes two
    // showings later.
    ++charRuns;
    if (CharacterData::GetDataForID(CharacterIds::kFreeOffer)->isUnlocked) return false;
    if (charRuns < RemoteConfig::GetInt("Character_Popup")) return false;
    // With an offer at every run, the showing that follows its close would only open it again.
    if (std::exchange(offeredFreeCharacter_, true)) return false;
    charRuns = 0;
    // Set before the popup opens, to mark that it was opened from this screen.
    NMenuManager::Manager->m_freeChar->fromDeathMenu = true;
    NMenuManager::Manager->DisplayFreeChar();
    return true;
}

void MenuEndOfLevel::RecordRun() {
    offeredFreeCharacter_ = false;
    Analytics::LogEvent("run_finished", "run_finished", "run_finished");
    // `PlayButtonOnClick` later uses this count to choose between a direct restart and the
    // character select.
    PlayerData::SetTimesDied(PlayerData::TimesDied() + 1);
    GameData::IsScoreBoosting = false;
    Analytics::LogEvent("MenuDeath");
    PlayerData::SetTotalScore(PlayerData::TotalScore() + GameData::ScoreThisRun);
}

// Two tutorial sections narrow the choice: `kFinishFirstRun` leaves just Play and `kFirstChest`
// just Chests. In any other section all four buttons are active.
void MenuEndOfLevel::ShowButtonsForTutorial() {
    const bool onlyPlay = GameData::tutorialSection == TutorialSection::kFinishFirstRun;
    const bool onlyChests = GameData::tutorialSection == TutorialSection::kFirstChest;
    homeButton->Object().SetActive(!onlyPlay && !onlyChests);
    doubleRewardButton->Object().SetActive(!onlyPlay && !onlyChests);
    chestsButton->Object().SetActive(!onlyPlay);
    playButton->Object().SetActive(!onlyChests);
    if (onlyPlay) {
        PlayerData::SetCompletedTutorial(true);
        // The tutorial's chest price ends here. `Show` has already filled the progress bar by now,
        // so this showing's fill was worked out with the earlier value.
        GameData::KillsPerChest = RemoteConfig::GetInt("Chest_Earn_Amount");
    }
}

void MenuEndOfLevel::ToggleChestIndicators() {
    const bool available = ResourceManager::Manager->IsChestAvailable();
    chestAnimator->SetEnabled(available);
    chestIndicator->SetActive(available);
}

void MenuEndOfLevel::IncrementAchievements() {
    // Reads and clears the flag in one step, so a score counts once: after 1200 points are added,
    // a second showing adds nothing until `ScoreChanged` is set again.
    if (std::exchange(GameData::ScoreChanged, false)) {
        Achievements::AddProgressToAchievements(AchievementType::ScorePoints, GameData::ScoreThisRun);
    }
}

// The back key takes the Home path, with the same checks.
void MenuEndOfLevel::OnBackButtonPressed() {
    HomeButtonOnClick();
}

void MenuEndOfLevel::HomeButtonOnClick() {
    NMenuManager& manager = *NMenuManager::Manager;
    // The screen cannot be left while the revive menu's loading sign is up.
    if (manager.m_MenuResurrection->LoadingAd->ActiveSelf()) return;
    // With the settings open, a press closes them and stays here; the next press leaves.
    if (manager.m_MenuSettings->Panel->ActiveInHierarchy()) {
        manager.m_MenuSettings->Panel->SetActive(false);
        return;
    }
    GameAudioController::PlayMenuBack();
    // The run is ended before the main menu comes up.
    manager.EndGame();
    manager.DisplayMainMenu();
}

void MenuEndOfLevel::ChestsButtonOnClick() {
    Analytics::LogEvent("DeathMenuButtons", "ButtonClicked", "Chests");
    GameAudioController::PlayMenuForward();
    // Takes the Home path first, so that, unless its checks hold it back, the run has ended and
    // the main menu is up before the chests open.
    HomeButtonOnClick();
    NMenuManager::Manager->DisplayChestsMenu();
}

void MenuEndOfLevel::DoubleRewardButtonOnClick() {
    VideoRewardHelper::Instance()->WatchVideo(RewardType::doubleCoins);
    // Hidden after one use; `ShowButtonsForTutorial` decides on it again at the next showing.
    doubleRewardButton->Object().SetActive(false);
}

void MenuEndOfLevel::PlayButtonOnClick() {
    NMenuManager& manager = *NMenuManager::Manager;
    // If `DeathsBeforeCharacterSelect` were 3, deaths 1 and 2 would restart directly and death 3
    // would open the character select. Sections before `kConsent` restart whatever the count,
    // which relies on the order of the enum's values.
    if (PlayerData::TimesDied() % GameConstants::DeathsBeforeCharacterSelect != 0 ||
        GameData::tutorialSection < TutorialSection::kConsent) {
        AudioManager::Manager->PlaySound(GameAudioController::Instance->MenuBongoTry);
        // With false no next menu is shown, so an empty stack does not quit the game.
        manager.PopMenu(false);
        manager.RestartGame();
        // `RestartGame` rebuilds the world but does not start the run, so the main menu's own
        // handler is called after it.
        manager.m_MenuMain2->TapToPlayOnClick();
    } else {
        manager.EndGame();
        GameAudioController::PlayMenuForward();
        manager.PopMenu(false);
        manager.DisplayCharacterSelect();
    }
    // Changed last, because the choice above still reads the old section. The next showing then
    // offers just the chests.
    if (GameData::tutorialSection == TutorialSection::kFinishFirstRun) {
        GameData::tutorialSection = TutorialSection::kFirstChest;
    }
}

void MenuEndOfLevel::MakeCharacter(int id) {
    // Finds a character's record and loads it unless that is already done. An unknown index throws
    // instead of passing on a null record.
    const auto load = [this](int index) -> ZOZCharacterAssetData& {
        ZOZCharacterAssetData* record = characterBikeManager->GetCharacter(index);
        if (!record) throw std::out_of_range(fmt::format("There is no character {}", index));
        if (!record->IsLoaded()) record->Load();
        return *record;
    };
    // Removes the model of an earlier showing, so that the holder does not end up with two.
    Destroy(characterObj);
    characterObj = Instantiate(load(id).ObjectData(), characterBikeHolder);
    PlaceCharacter();
    MoveToLayer(*characterObj, kInterfaceLayer);

    // Loads the neighbours on both sides, wrapping at the ends: with 5 characters, id 0 loads 4
    // and 1, and id 4 loads 3 and 0. Adding `count` before the remainder keeps the index of the
    // first one's neighbour from being negative.
    const int count = std::ssize(characterBikeManager->characters);
    load((id + count - 1) % count);
    load((id + 1) % count);
}

void MenuEndOfLevel::PlaceCharacter() {
    const auto aspect = Moskel::MKHelpers::GetAspectRatio(Screen::Width(), Screen::Height());
    // A ratio missing from the table leaves the scale and position as they were instantiated; the
    // half turn below applies in either case. For "16:9" the model is scaled to 400, 400, 320 and
    // lowered by 94.
    for (const CharacterPlacement& placement : kCharacterPlacements) {
        if (placement.aspect != aspect) continue;
        characterObj->SetLocalScale(placement.scale);
        characterObj->SetLocalPosition(placement.position);
    }
    characterObj->SetLocalEulerAngles({0, 180, 0});
}

void MenuEndOfLevel::MoveToLayer(SceneObject& root, int layer) {
    root.SetLayerOfTree(layer);
}

}  // namespace tandril
