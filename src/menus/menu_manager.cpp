/*
 * Keeps the stack of screens and decides which one is showing, hears the back key and carries a
 * run from start to end. Pushing hides the screen below and shows the new one; popping does the
 * reverse, and popping the last one closes the game. Settings and the consent form are shown
 * outside the stack, over whatever is on top. It also tells the player of trouble with the save,
 * puts interstitials before certain actions and takes payment in coins and gems.
 */
#include "menus/menu_manager.h"

#include <cctype>
#include <cerrno>

#include <fmt/format.h>

#include "engine/host/application.h"
#include "engine/input/input.h"
#include "engine/services/remote_config.h"
#include "engine/storage/calendar.h"
#include "engine/storage/preferences.h"
#include "engine/ui/label.h"
#include "menus/leaderboard/leaderboard_menu.h"
#include "menus/main_menu.h"
#include "menus/message_box.h"
#include "menus/options_menu.h"
#include "menus/run/end_of_run_menu.h"
#include "menus/run/hud.h"
#include "menus/run/pause_menu.h"
#include "menus/run/pre_interstitial_menu.h"
#include "menus/run/revive_menu.h"
#include "menus/top_bar.h"
#include "menus/widgets/drawing_settings.h"
#include "platform/consent/consent_form.h"
#include "platform/plugin_interface.h"
#include "platform/promotion/more_games.h"
#include "progression/characters/character_select_menu.h"
#include "progression/characters/free_character_popup.h"
#include "progression/economy/chests_menu.h"
#include "progression/economy/gem_machine_menu.h"
#include "progression/economy/wallet.h"
#include "progression/record/achievements.h"
#include "progression/record/player_data.h"
#include "progression/rewards/daily_login_menu.h"
#include "progression/rewards/prize_wheel.h"
#include "progression/rewards/welcome_pack_menu.h"
#include "track/audio/game_audio.h"
#include "track/world/environment_registry.h"
#include "track/world/game_data.h"
#include "track/world/run_controller.h"

namespace tandril {

// Other screens reach the manager through this static pointer, so it is set before anything else
// is done.
void NMenuManager::OnCreated() {
    Manager = this;
    DrawingSettings::DetectDimensions();
    ZOZEnvironmentManager::Instance().Initialise();
}

void NMenuManager::OnFirstFrame() {
    // Loaded first, because showing the main menu already reads game data.
    LoadGameData();
    DisplayMainMenu();
    if (Application::IsDevelopmentBuild()) {
        MessageBox::Show("Debug Mode!", "You're currently in development mode!", MsgBoxType::Okay);
    }
    topBarManager->UpdateTopBar();
    // Play has a plain switch, on only at 1, while the back value is a count that ShowBackAd
    // compares with.
    AdOnPlay = RemoteConfig::GetInt("Interstitial_On_Play_AB") == 1;
    AdOnBack = RemoteConfig::GetInt("Interstitial_On_Back_AB");
}

void NMenuManager::OnFrame() {
    TellOfSaveTrouble();
    if (!Input::KeyDown(Key::Escape) && !Input::KeyDown(Key::P)) return;
    // The top screen decides what going back means; with an empty stack the key does nothing.
    if (IMenu* top = TopMenu()) top->OnBackButtonPressed();
}

namespace {

// The reason in the player's words.
std::string SaveTroubleReason(std::error_code cause) {
    // A full quota has no std::errc name, so it is compared by its number.
    if (cause == std::errc::no_space_on_device || cause.value() == EDQUOT) return "the disk is full";
    if (cause == std::errc::permission_denied || cause == std::errc::operation_not_permitted) return "no permission";
    if (cause == std::errc::read_only_file_system) return "a read-only disk";
    if (cause == std::errc::is_a_directory) return "a folder in its place";
    // What reading answers for a pipe or a device, and for a link to nothing.
    if (cause == std::errc::invalid_argument) return "not an ordinary file";
    if (cause == std::errc::no_such_file_or_directory) return "a link to a missing file";
    if (cause == std::errc::io_error) return "a disk error";
    std::string message = cause.message();
    // The message lands in brackets in the middle of a sentence, hence the small first letter. The
    // cast is needed because tolower is undefined for negative char values.
    if (!message.empty()) message[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(message[0])));
    return message;
}

// The troubles after which a new game has begun, and what the player is told of each.
struct FreshStart {
    Preferences::Trouble::Kind kind;
    const char* told;
};
constexpr FreshStart kFreshStarts[] = {
    {Preferences::Trouble::Kind::kBothDamaged,
     "Your save and its last good copy are damaged. Both are set aside, and a new game has begun."},
    {Preferences::Trouble::Kind::kDamagedWithoutCopy,
     "Your save is damaged, and there is no last good copy of it. It is set aside, and a new game has begun."},
    {Preferences::Trouble::Kind::kDamagedWithEmptyCopy,
     "Your save is damaged, and its last good copy holds no progress. It is set aside, and a new game has begun."},
};

}  // namespace

void NMenuManager::TellOfSaveTrouble() {
    // Not while a run is played, nor over a screen with a clock running.
    const IMenu* top = TopMenu();
    const bool calm = top && top != m_MenuPlay.Get() && top != m_MenuResurrection.Get() && top != m_PreInter.Get() &&
                      GameData::GameState != GameState::Playing;
    if (!calm) return;
    // Taken only after the calm check, so trouble met during a run stays with Preferences until a
    // later frame can show it. Each frame takes one at most.
    const std::optional<Preferences::Trouble> trouble = Preferences::TakeTrouble();
    if (!trouble) return;

    using Kind = Preferences::Trouble::Kind;
    // These kinds have a fixed text and need no cause; reaching the end of the table means that
    // the kind is one of those handled below.
    if (const auto* fresh = std::ranges::find(kFreshStarts, trouble->kind, &FreshStart::kind);
        fresh != std::end(kFreshStarts)) {
        return MessageBox::Show("Save Not Loaded", fresh->told, MsgBoxType::Okay);
    }
    const std::string reason = SaveTroubleReason(trouble->cause);
    // The one kind that promises another try; the texts below all say that nothing will be saved.
    if (trouble->kind == Kind::kUnwritable) {
        return MessageBox::Show("Progress Not Saved",
                                fmt::format("Your progress could not be saved ({}). The game will try again.", reason),
                                MsgBoxType::Okay);
    }
    // Each text stops short of its full stop, because the shared ending is joined on last: "Your
    // save could not be read (no permission). It is left as it was, and nothing will be saved this
    // time."
    std::string text;
    if (trouble->kind == Kind::kUnreadable) {
        text = fmt::format("Your save could not be read ({}). It is left as it was", reason);
    } else if (trouble->kind == Kind::kLastGoodUnreadable) {
        text = fmt::format(
            "Your save is damaged and its last good copy could not be read ({}). Both are left as they were", reason);
    } else {
        text = fmt::format("Your save is damaged and could not be set aside ({}). It is left as it was", reason);
    }
    MessageBox::Show("Save Not Loaded", text + ", and nothing will be saved this time.", MsgBoxType::Okay);
}

IMenu* NMenuManager::TopMenu() const {
    return MenuStack.empty() ? nullptr : MenuStack.back().Get();
}

// Pushing the screen that is already on top does nothing, not even show it again. Only the top is
// compared, so a screen further down can be stacked a second time.
void NMenuManager::PushMenu(IMenu* menu) {
    IMenu* covered = TopMenu();
    if (covered == menu) return;
    if (covered) covered->Hide();
    // Stacked before it is shown, because its Show may push another screen, as the main menu does
    // with the daily reward. The other way round, the two would end up in the wrong order.
    MenuStack.emplace_back(menu);
    ShowMenu(menu);
}

// Neither hides the screen below nor shows the new one; it comes into view when what is later
// pushed over it is popped.
void NMenuManager::PushDontShowMenu(IMenu* menu) {
    if (TopMenu() != menu) MenuStack.emplace_back(menu);
}

void NMenuManager::ShowMenu(IMenu* menu) {
    // The music is settled before Show: if Show pushes a further screen, that screen's choice
    // comes last and stands.
    if (menu->ShouldPlayMusic) {
        GameAudioController::ResumeMusic();
    } else {
        GameAudioController::PauseMusic();
    }
    menu->Show();
}

void NMenuManager::PopMenu() {
    PopMenu(true);
}

// With false, the screen below stays hidden and the caller must show or push something itself. An
// empty stack is left alone and does not close the game.
void NMenuManager::PopMenu(bool showNextMenu) {
    IMenu* popped = TopMenu();
    if (!popped) return;
    MenuStack.pop_back();
    popped->Hide();
    if (!showNextMenu) return;
    if (IMenu* next = TopMenu()) {
        ShowMenu(next);
    } else {
        Application::RequestClose();
    }
}

// Hides just the top, since PushMenu has hidden the screens it covered. The stack must be empty
// before the main menu is pushed, or a main menu already on top would not be shown again.
void NMenuManager::ClearToMainMenu() {
    if (IMenu* top = TopMenu()) top->Hide();
    MenuStack.clear();
    DisplayMainMenu();
    // The main menu may have opened the daily reward while being shown; PushMenu then ignores this
    // second call.
    if (DailyRewardDeadline() < Calendar::Now()) DisplayDailyLoginMenu();
}

// A deadline that cannot be parsed counts as the earliest date, so the reward is due at once.
DateTime NMenuManager::DailyRewardDeadline() {
    return DateTime::Parse(PlayerData::NextRewardDeadline()).value_or(DateTime::MinValue());
}

void NMenuManager::DisplayMainMenu() {
    PushMenu(m_MenuMain2);
}

void NMenuManager::DisplayLevelEndMenu() {
    PushMenu(m_MenuDeath2);
}

void NMenuManager::DisplayPlayMenu() {
    PushMenu(m_MenuPlay);
}

void NMenuManager::DisplayCharacterSelect() {
    PushMenu(m_MenuCharacterSelect);
}

void NMenuManager::DisplayChestsMenu() {
    PushMenu(m_ChestMenu);
}

void NMenuManager::DisplayGemsMenu() {
    PushMenu(m_gemMachine);
}

void NMenuManager::DisplayFreeChar() {
    PushMenu(m_freeChar);
}

void NMenuManager::DisplayLeaderboard() {
    PushMenu(m_multiplayer);
}

void NMenuManager::DisplayWelcomePack() {
    PushMenu(m_MenuWelcomePack);
}

void NMenuManager::DisplayDailyLoginMenu() {
    PushMenu(m_DailyLogin);
}

void NMenuManager::DisplayMoreGames() {
    PushMenu(m_MoreGames);
}

void NMenuManager::DisplayPreInter() {
    PushMenu(m_PreInter);
}

void NMenuManager::OpenResurrectionMenu() {
    PushMenu(m_MenuResurrection);
}

void NMenuManager::ShowDeathMenu() {
    DisplayLevelEndMenu();
}

// Pausing is refused while the revive screen is up and while the countdown after an earlier pause
// still runs.
void NMenuManager::DisplayPauseMenu() {
    if (m_MenuResurrection->IsPanelShowing()) return;
    if (m_MenuPlay->ResumeCountdownLabel->Object().ActiveInHierarchy()) return;
    PushMenu(m_MenuPause);
}

void NMenuManager::DisplayMenuWheelSpin() {
    // PushMenu hides only the top screen, so the character screen is hidden here wherever it lies
    // in the stack.
    m_MenuCharacterSelect->Hide();
    PushMenu(m_MenuWheelSpin);
}

// Not stacked, so the screen beneath stays on top and still gets the back key; its handler has to
// close the settings, as both the base menu and the main menu do.
void NMenuManager::DisplaySettingsMenu() {
    m_MenuSettings->Show();
}

void NMenuManager::HideSettingsMenu() {
    m_MenuSettings->Hide();
}

void NMenuManager::DisplayConsentForm() {
    m_ConsentForm->ShowConsentForm();
}

void NMenuManager::HideConsentForm() {
    m_ConsentForm->Hide();
}

// Overwrites the live options with the recorded ones. SaveGameData goes the other way and has to
// run first if changed options are to survive, because starting and restarting a run both load.
void NMenuManager::LoadGameData() {
    GameData::LoadSavedData();
    GameData::OptionSensitivity = PlayerData::Sensitivity();
    GameData::OptionSoundVolume = PlayerData::Sound();
    GameData::OptionMusicVolume = PlayerData::Music();
}

void NMenuManager::SaveGameData() {
    PlayerData::SetSensitivity(GameData::OptionSensitivity);
    PlayerData::SetSound(GameData::OptionSoundVolume);
    PlayerData::SetMusic(GameData::OptionMusicVolume);
}

void NMenuManager::PlayGame() {
    LoadGameData();
    csDrossel::Instance->StartNewGame();
    DisplayPlayMenu();
}

// Leaves the stack as it is, so the caller sees to which screen is showing.
void NMenuManager::RestartGame() {
    LoadGameData();
    csDrossel::Instance->ResetWorld();
}

void NMenuManager::EndGame() {
    csDrossel::Instance->EndGame();
    GameData::GameState = GameState::MainMenu;
}

void NMenuManager::ResumeGame() {
    if (!GameData::IsPaused) return;
    // Expects the pause screen on top: popping it brings back the play screen, on which the
    // countdown then runs.
    PopMenu();
    SetPlayResumeCountdown();
}

// Drops the current screen without showing the one below. After a mystery box the end screen is
// only stacked, to appear once the screen pushed over it is popped; otherwise it is shown at once.
void NMenuManager::OnDeathMenuShow(bool gotMysteryBox) {
    PopMenu(false);
    if (gotMysteryBox) {
        PushDontShowMenu(m_MenuDeath2);
    } else {
        DisplayLevelEndMenu();
    }
}

void NMenuManager::OnResurrectionUsed() {
    Achievements::AddProgressToAchievements(AchievementType::Resurrect, 1);
}

void NMenuManager::SetPlayResumeCountdown() {
    m_MenuPlay->StartRoutine(m_MenuPlay->WaitForPauseResume());
}

void NMenuManager::UpdateCoinDisplay() {
    m_MenuPlay->UpdateCoinDisplay();
}

void NMenuManager::UpdateMultiplier() {
    m_MenuPlay->UpdateMultiplier();
}

void NMenuManager::ShowBackAd(std::function<void()> callback) {
    // With AdOnBack at 3, the first two calls go straight on, and the third resets the count and
    // tries for an ad. At 0 nothing is counted. The count starts again even if no ad was ready.
    if (AdOnBack != 0 && ++adTracker == AdOnBack) {
        adTracker = 0;
        ContinueAfterInterstitial(std::move(callback));
    } else {
        callback();
    }
}

// The continuation runs either at once or when the ad is closed, so it must own what it uses, and
// callers should do nothing after this call that relies on it having run.
void NMenuManager::ContinueAfterInterstitial(std::function<void()> continuation) {
    MKInterstitial& interstitial = PluginInterface::AdsInstance().Interstitial;
    if (interstitial.IsReady()) {
        interstitial.Show();
        interstitial.OnInterstitialClosed.Subscribe(std::move(continuation));
    } else {
        continuation();
    }
}

// Does more than check: on success the coins are already taken. A price equal to the balance
// passes and leaves 0. The spendable amount in GameData is set from the record afterwards, so that
// the two agree.
NMenuManager::PurchaseResult NMenuManager::CanSpendAmountAndPurchase(int moneyVal) {
    if (PlayerData::Coins() < moneyVal) return PurchaseResult::NO_CURRENCY;
    PlayerData::SetCoins(PlayerData::Coins() - moneyVal);
    GameData::SetCoinsToSpend(PlayerData::Coins());
    GameAudioController::PlayShopUpgrade();
    return PurchaseResult::HAS_ENOUGH_GOLD;
}

NMenuManager::PurchaseResult NMenuManager::CanSpendGemAmountAndPurchase(int gemVal) {
    if (PlayerData::Gems() < gemVal) return PurchaseResult::NO_CURRENCY;
    PlayerData::SetGems(PlayerData::Gems() - gemVal);
    GameData::gemsToSpend = PlayerData::Gems();
    GameAudioController::PlayShopUpgrade();
    return PurchaseResult::HAS_ENOUGH_GEMS;
}

}  // namespace tandril
