/*
 * Runs the hub screen: it wires up its buttons once, and on each showing refreshes what the player
 * owns and has unlocked. Showing goes through the base menu first, which settles the banner and
 * the panel, and may then open one due screen on top. The selected biome drives the preview, the
 * arrows, the padlock and the play button together, and only an unlocked one becomes the start of
 * a run. Ability charges are bought with coins or asked for through a video, and most other
 * buttons hand over to the menu manager.
 */
#include "menus/main_menu.h"

#include <array>

#include "engine/host/application.h"
#include "engine/math/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/world_text.h"
#include "engine/scene/scene_object.h"
#include "engine/services/analytics.h"
#include "engine/services/remote_config.h"
#include "engine/storage/calendar.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "menus/menu_manager.h"
#include "menus/message_box.h"
#include "menus/top_bar.h"
#include "menus/tutorial_sections.h"
#include "platform/adverts/video_reward_helper.h"
#include "platform/consent/consent_form.h"
#include "platform/plugin_interface.h"
#include "player/camera/cutscene_camera_transform.h"
#include "progression/characters/character_data.h"
#include "progression/characters/free_character_popup.h"
#include "progression/economy/resource_manager.h"
#include "progression/economy/wallet.h"
#include "progression/record/player_data.h"
#include "track/audio/game_audio.h"
#include "track/world/game_data.h"
#include "track/world/run_controller.h"
#include "track/world/scene_effects.h"

namespace tandril {
namespace {

// The gem-machine level that opens each biome after the first.
constexpr std::array kBiomeUnlockLevels{5, 15, 30, 45};

constexpr float kArrowX = 298;
constexpr float kArrowY = 177;
constexpr float kArrowYUnderBanner = 115;

// Both the bubble's picture and the reward of its video follow this flag, so what is shown and
// what is given agree.
bool BubbleGivesGems() {
    return RemoteConfig::GetInt("Gems_From_Bubble") == 1;
}

// A player who closed the game before the tutorial's consent step is asked at the next chance.
bool ConsentStepIsDue() {
    // At the consent step itself the form is due whatever was picked before; past it, only while
    // no choice is recorded.
    return GameData::tutorialSection == TutorialSection::kConsent ||
           (GameData::tutorialSection > TutorialSection::kConsent && !BVConsentForm::hasPickedConsent());
}

void OpenPopup(SceneObject& popup) {
    popup.SetActive(true);
    GameAudioController::PlayMenuForward();
}

void ClosePopup(SceneObject& popup) {
    popup.SetActive(false);
    GameAudioController::PlayMenuBack();
}

}  // namespace

// Subscribes once for the life of the screen, not on each showing, or a click would run its
// handler several times. Each button in the table must be assigned, because it is dereferenced
// without a check.
void MenuMain2::OnFirstFrame() {
    const std::pair<ui::Button*, void (MenuMain2::*)()> bindings[] = {
        {TapToPlay, &MenuMain2::TapToPlayOnClick},
        {ChestsButton, &MenuMain2::ChestsOnClick},
        {Characters, &MenuMain2::CharactersButtonOnClick},
        {Characters2, &MenuMain2::CharactersButtonOnClick},
        {GemMachine, &MenuMain2::GemMachineButtonOnClick},
        {WheelButton, &MenuMain2::WheelOnClick},
        {MoreGames, &MenuMain2::MoreGamesOnClick},
        {FreeStuffButton, &MenuMain2::FreeStuffOnClick},
        {FreeCharButton, &MenuMain2::FreeCharOnClick},
        {LeaderboardButton, &MenuMain2::LeaderboardOnClick},
        {ChangeEnvironmentLeftBtn, &MenuMain2::ScrollEnvLeftOnClick},
        {ChangeEnvironmentRightBtn, &MenuMain2::ScrollEnvRightOnClock},
        {lasersBtn, &MenuMain2::LasersOnClick},
        {buyLasersBtn, &MenuMain2::BuyLasersOnClick},
        {adLasersBtn, &MenuMain2::AdLasersOnClick},
        {closeLasersBtn, &MenuMain2::CloseLasersOnclick},
        {invisBtn, &MenuMain2::InvisOnClick},
        {buyInvisBtn, &MenuMain2::BuyInvisOnClick},
        {adInvisBtn, &MenuMain2::AdInvisOnClick},
        {closeInvisBtn, &MenuMain2::CloseInvisOnclick},
    };
    for (const auto& [button, handler] : bindings) button->onClick.Subscribe(this, handler);
}

// The order matters from the base call on: the arrows need the banner settled, and a due screen
// may cover this one before the remaining steps run.
void MenuMain2::Show() {
    csDrossel& runs = *csDrossel::Instance;
    ApplyRemoteLooks();
    WheelIndicator->SetActive(!ResourceManager::Manager->hasSpunWheel);
    // Clears the hint left by an earlier showing; ShowHintLater turns one on again.
    for (SceneObject* hint : {TippityTap, TipTapWheel, TipTapCharacters}) hint->SetActive(false);
    ShowChargeCounts();
    if (runs.mainCamera) GameAudioController::PlayAmbientStreet();
    Analytics::LogEvent("Main_Menu");

    // Until something has been played, both buttons stay hidden.
    for (ui::Button* button : {ChestsButton, Characters}) {
        button->Object().SetActive(runs.hasPlayed != 0);
        button->interactable = true;
    }
    TapToPlay->interactable = true;
    // The flag lasts until Hide, so showing the screen twice in a row does not create a second
    // character.
    if (!createdCharacter) runs.CreateCharacter(false, true);
    createdCharacter = true;
    // Seven significant digits: 1234567 is printed in full, while 12345678 becomes 1.234568E+07.
    highscoreTxt->SetText(fmt::format("{:.7G}", PlayerData::BestScore()));

    // Must come before PlaceBiomeArrows, which reads whether the banner is showing, and before
    // OpenDueScreen: a screen pushed there hides this panel, and a later base call would turn it
    // on again.
    IMenu::Show();
    PlaceBiomeArrows();
    StartCameraTransition();
    OpenDueScreen();

    NMenuManager::Manager->topBarManager->UpdateTopBar();
    bubble->ResetBubble();
    ShowProgress();
    StartRoutine(ShowHintLater());
}

void MenuMain2::Hide() {
    createdCharacter = false;
    IMenu::Hide();
}

void MenuMain2::StartCameraTransition() {
    csDrossel::Instance->ApplyInstantCameraTransform(CutsceneCameraTransform::QX2_MAINMENU, true);
}

// Only swaps looks in and never back; with any other flag value the looks set in the scene remain.
void MenuMain2::ApplyRemoteLooks() {
    if (RemoteConfig::GetInt("Green_Orange_Go_Button") == 1) TapToPlay->image->sprite = orangeGo;
    if (BubbleGivesGems()) {
        // The prize picture has to be the button's first child and carry an image.
        SceneObject& prize = FreeStuffButton->Object().Child(0);
        prize.Get<ui::Image>()->sprite = gemSprite;
        prize.SetLocalScale({1.2f, 0.5f, 1});
    }
}

void MenuMain2::ShowChargeCounts() {
    lasersQty->SetText(std::to_string(PlayerData::Lasers()));
    invisQty->SetText(std::to_string(PlayerData::Invis()));
}

// Runs only as the screen is shown, so the arrows keep their place if the banner goes away later.
// With a banner they sit 62 units lower.
void MenuMain2::PlaceBiomeArrows() {
    const float y = PluginInterface::AdsInstance().Banner.isShowing ? kArrowYUnderBanner : kArrowY;
    ChangeEnvironmentLeftBtn->Rectangle().SetAnchoredPosition({-kArrowX, y});
    ChangeEnvironmentRightBtn->Rectangle().SetAnchoredPosition({kArrowX, y});
}

// Opens one screen at most, in order of urgency: the age page, then consent, then the daily
// reward. A reward that has to wait is considered again at the next showing.
void MenuMain2::OpenDueScreen() {
    NMenuManager& manager = *NMenuManager::Manager;
    if (csDrossel::Instance->AgePage->ActiveSelf()) {
        manager.topBarManager->panel->SetActive(false);
    } else if (ConsentStepIsDue()) {
        Log::Info("{}", GameData::tutorialSection);
        manager.DisplayConsentForm();
    } else if (NMenuManager::DailyRewardDeadline() <= Calendar::Now()) {
        manager.DisplayDailyLoginMenu();
    }
}

void MenuMain2::ShowProgress() {
    const ResourceManager& economy = *ResourceManager::Manager;
    csDrossel& runs = *csDrossel::Instance;
    const int level = economy.currentLevel;

    // The number of thresholds reached is also the id of the highest open biome: level 17 has
    // passed 5 and 15, which gives 2; below 5 it is 0, and from 45 on it is 4, equal to
    // kLastBiome. A new threshold therefore needs a new kLastBiome and another material.
    highestEnvironmentLevel =
        std::ranges::count_if(kBiomeUnlockLevels, [level](int needed) { return level >= needed; });
    // The preview is about to show the biome that the run starts in, so a locked one is not left selected behind it.
    if (selectedBiomeID > highestEnvironmentLevel) selectedBiomeID = runs.StartingBiomeID;
    // Needs the count above, since it decides between padlock and play button.
    SetBiome(selectedBiomeID);
    if (auto* sign = runs.GetHub().GetInChildren<WorldText>(Inactive::Include)) sign->SetText(std::to_string(level));

    GemIndicator->SetActive(economy.IsUpgradeReady());
    // These buttons are switched on here but not off, so below level 1 they keep the state the
    // scene gave them.
    if (level >= 1) {
        lasersBtn->Object().SetActive(true);
        invisBtn->Object().SetActive(true);
    }
    // The offer appears once the tutorial is done and goes away when the character is unlocked.
    FreeCharButton->Object().SetActive(!CharacterData::GetDataForID(CharacterIds::kFreeOffer)->isUnlocked &&
                                       GameData::tutorialSection >= TutorialSection::kDone);
    chestQty->SetText(std::to_string(economy.GetTotalChestQty()));
    chestAnimator->SetEnabled(economy.IsChestAvailable());
    chestIndicator->SetActive(economy.IsChestAvailable());
}

// Waits first, then turns on one of the three hints at random.
Routine MenuMain2::ShowHintLater() {
    co_await GameConstants::waitForFiveSeconds;
    const std::array hints{TippityTap, TipTapWheel, TipTapCharacters};
    hints[Random::Range(0, static_cast<int>(hints.size()))]->SetActive(true);
}

// Replaces the base behaviour, which would pop this screen. One press closes one thing: an open
// dialog first, then the settings, and only with neither open does it offer to quit.
void MenuMain2::OnBackButtonPressed() {
    if (!IsPanelShowing()) return;
    if (MessageBox::IsShowingDialog()) {
        MessageBox::DisableBox();
    } else if (SettingsObject->ActiveSelf()) {
        SettingsObject->SetActive(false);
        PluginInterface::AdsInstance().Banner.Hide();
    } else {
        // Progress is saved before the question, so the answer does not matter to it.
        PlayerData::SaveAll();
        MessageBox::Show("Are You Sure?", "Are you sure you want to quit the game?", MsgBoxType::YesNo,
                         [](MsgBoxResponse response) {
                             if (response == MsgBoxResponse::Yes) Application::RequestClose();
                         });
    }
}

void MenuMain2::OnQuitButtonPressed() {
    Application::RequestClose();
}

void MenuMain2::TapToPlayOnClick() {
    if (NMenuManager::Manager->AdOnPlay) {
        // The continuation may run long after this call returns, so it holds a Ref to the menu;
        // with no ad ready it runs at once.
        NMenuManager::ContinueAfterInterstitial([menu = Ref(this)] { menu->PlayGame(); });
    } else {
        PlayGame();
    }
}

void MenuMain2::PlayGame() {
    // Checked here and not at the tap, because an ad may have come between the two.
    if (!csDrossel::Instance->CanStartRun()) return;
    // A selected character without an entry in characterHeads throws here, before the run begins.
    portalHead->sprite = characterHeads.at(PlayerData::CharacterSelected());
    csDrossel::Instance->portal->SetActive(true);
    Analytics::LogEvent("run_started");
    NMenuManager::Manager->PlayGame();
    // By now the play screen has covered this one. The routine still runs on this component, whose
    // object stays active when the panel is hidden.
    StartRoutine(ClosePortalLater());
}

Routine MenuMain2::ClosePortalLater() {
    co_await GameConstants::waitForTwoSeconds;
    csDrossel::Instance->portal->SetActive(false);
}

void MenuMain2::SetEnvironmentImage(MeshRenderer* renderer) {
    EnvironmentImage = renderer;
}

// Takes ids from 0 to kLastBiome and does not clamp; with a preview image set, an id without a
// material throws.
void MenuMain2::SetBiome(int biome) {
    selectedBiomeID = biome;
    if (EnvironmentImage) EnvironmentImage->SetMaterial(environmentMaterials.at(biome));
    UpdateBiomeControls();
}

// A locked biome can be looked at but not started. With biome 2 the highest open and 3 selected,
// the padlock shows, play is disabled and StartingBiomeID keeps its last unlocked value.
void MenuMain2::UpdateBiomeControls() {
    ChangeEnvironmentLeftBtn->Object().SetActive(selectedBiomeID != 0);
    ChangeEnvironmentRightBtn->Object().SetActive(selectedBiomeID != kLastBiome);
    const bool unlocked = highestEnvironmentLevel >= selectedBiomeID;
    if (unlocked) csDrossel::Instance->StartingBiomeID = selectedBiomeID;
    TapToPlay->interactable = unlocked;
    padlock->SetActive(!unlocked);
}

// Clamping makes a step past either end select the same biome again. Without a preview image the
// selection does not move.
void MenuMain2::ScrollBiome(int step) {
    if (EnvironmentImage) SetBiome(Clamp(selectedBiomeID + step, 0, kLastBiome));
}

void MenuMain2::ScrollEnvLeftOnClick() {
    ScrollBiome(-1);
}

void MenuMain2::ScrollEnvRightOnClock() {
    ScrollBiome(1);
}

void MenuMain2::ChestsOnClick() {
    GameAudioController::PlayMenuForward();
    NMenuManager::Manager->DisplayChestsMenu();
}

void MenuMain2::CharactersButtonOnClick() {
    GameAudioController::PlayMenuForward();
    NMenuManager::Manager->DisplayCharacterSelect();
}

void MenuMain2::GemMachineButtonOnClick() {
    GameAudioController::PlayMenuForward();
    NMenuManager::Manager->DisplayGemsMenu();
}

void MenuMain2::WheelOnClick() {
    GameAudioController::PlayMenuForward();
    NMenuManager::Manager->DisplayMenuWheelSpin();
}

void MenuMain2::MoreGamesOnClick() {
    Analytics::LogEvent("MainMenuButtons", "ButtonClicked", "MoreGames");
    NMenuManager::Manager->DisplayMoreGames();
}

void MenuMain2::FreeStuffOnClick() {
    GameAudioController::PlayMenuForward();
    Analytics::LogEvent("Ad_Bubble_Pressed");
    VideoRewardHelper::Instance()->WatchVideo(BubbleGivesGems() ? RewardType::randomGem : RewardType::basicGem);
    // The bubble goes away whatever comes of the video, as no result is looked at here.
    FreeStuffButton->Object().SetActive(false);
}

void MenuMain2::FreeCharOnClick() {
    // Set before the popup is shown, so that a value left from the death menu does not carry over.
    NMenuManager::Manager->m_freeChar->fromDeathMenu = false;
    NMenuManager::Manager->DisplayFreeChar();
}

void MenuMain2::LeaderboardOnClick() {
    NMenuManager::Manager->DisplayLeaderboard();
}

void MenuMain2::LasersOnClick() {
    OpenPopup(*lasersPopup);
}

void MenuMain2::InvisOnClick() {
    OpenPopup(*invisPopup);
}

void MenuMain2::CloseLasersOnclick() {
    ClosePopup(*lasersPopup);
}

void MenuMain2::CloseInvisOnclick() {
    ClosePopup(*invisPopup);
}

// Only asks for the video; no charge is added here.
void MenuMain2::AdLasersOnClick() {
    VideoRewardHelper::Instance()->WatchVideo(RewardType::LasersFree);
}

void MenuMain2::AdInvisOnClick() {
    VideoRewardHelper::Instance()->WatchVideo(RewardType::InvisFree);
}

void MenuMain2::BuyLasersOnClick() {
    if (PayForCharge("Laser_Bought")) MoreLasers();
}

void MenuMain2::BuyInvisOnClick() {
    if (PayForCharge("Invisibility_Bought")) MoreInvis();
}

// Returns false, with nothing changed and no sound, when the player has fewer than 500 coins;
// exactly 500 is enough. On true the coins are already gone, so the caller must hand over the
// charge.
bool MenuMain2::PayForCharge(const char* analyticsEvent) {
    if (GameData::CoinsToSpend() < kChargePrice) return false;
    Analytics::LogEvent(analyticsEvent);
    GameAudioController::PlayCoin(false);
    Wallet::SpendCoins(kChargePrice);
    Wallet::RefreshTopBar();
    return true;
}

// Adds a charge without asking for payment, which is the caller's part. The popup is closed
// directly, without ClosePopup's sound, before the message comes up.
void MenuMain2::MoreLasers() {
    PlayerData::SetLasers(PlayerData::Lasers() + 1);
    ShowChargeCounts();
    lasersPopup->SetActive(false);
    MessageBox::Show("Lasers", "You earned an extra charge of your lasers!", MsgBoxType::Okay);
}

void MenuMain2::MoreInvis() {
    PlayerData::SetInvis(PlayerData::Invis() + 1);
    ShowChargeCounts();
    invisPopup->SetActive(false);
    MessageBox::Show("Invisibility", "You earned an extra charge of your invisibility!", MsgBoxType::Okay);
}

}  // namespace tandril
