#pragma once

#include <functional>
#include <vector>

#include "engine/storage/date_time.h"
#include "menus/menu_manager_base.h"

namespace tandril {

class BVConsentForm;
class FreeCharPopup;
class IMenu;
class MenuCharacterSelect;
class MenuChests;
class MenuDailyLogin;
class MenuEndOfLevel;
class MenuGemMachine;
class MenuMain2;
class MenuOptions;
class MenuPause;
class MenuPlay;
class MenuResurrection;
class MenuWelcomePack;
class MoskelMoreGamesManager;
class MultiplayerMenu;
class PreInterMenu;
class TandrilHeroWheel;
class TopBarManager;

// Holds every screen and the stack of those that are open, routes the back key, and starts and ends runs.
// The scene "main" owns it for as long as it runs, so it also hosts routines for objects that are not components.
class NMenuManager : public IMenuManager {
public:
    enum class PurchaseResult { HAS_ENOUGH_GOLD, HAS_ENOUGH_GEMS, NO_CURRENCY };

    static inline Ref<NMenuManager> Manager;

    void PushMenu(IMenu* menu);
    void PushDontShowMenu(IMenu* menu);
    void ShowMenu(IMenu* menu);
    void PopMenu() override;
    // Quits the game when there is a next menu to show and the stack has none.
    void PopMenu(bool showNextMenu);
    void ClearToMainMenu();
    // When the next daily reward falls due; the earliest date when none is stored or it cannot be read.
    static DateTime DailyRewardDeadline();

    void DisplayMainMenu() override;
    void DisplayLevelEndMenu() override;
    void DisplayPauseMenu() override;
    void DisplayPlayMenu() override;
    void DisplayCharacterSelect() override;
    void DisplayMenuWheelSpin() override;
    void DisplayChestsMenu();
    void DisplayGemsMenu();
    void DisplayFreeChar();
    void DisplayLeaderboard();
    void DisplayWelcomePack();
    void DisplayDailyLoginMenu();
    void DisplayMoreGames();
    void DisplayPreInter();
    void OpenResurrectionMenu();
    void ShowDeathMenu();

    // Overlays: these never enter the stack.
    void DisplaySettingsMenu() override;
    void HideSettingsMenu();
    void DisplayConsentForm();
    void HideConsentForm();

    void LoadGameData();
    void SaveGameData();
    void PlayGame();
    // Rebuilds the world for another run without starting it.
    void RestartGame();
    void EndGame();
    void ResumeGame();
    void OnDeathMenuShow(bool gotMysteryBox);
    void OnResurrectionUsed();
    void SetPlayResumeCountdown();
    void UpdateCoinDisplay();
    void UpdateMultiplier();

    // Runs `callback` at once, or on every `AdOnBack`th call after an interstitial.
    void ShowBackAd(std::function<void()> callback);
    // Runs `continuation` when an interstitial has closed, or at once when none is ready.
    static void ContinueAfterInterstitial(std::function<void()> continuation);

    PurchaseResult CanSpendAmountAndPurchase(int moneyVal);
    PurchaseResult CanSpendGemAmountAndPurchase(int gemVal);

    Ref<TopBarManager> GetTopBar() const { return topBarManager; }
    Ref<MenuPlay> GetMenuPlay() const { return m_MenuPlay; }
    Ref<MenuMain2> GetMainMenu2() const { return m_MenuMain2; }
    Ref<MenuCharacterSelect> GetCharacterSelect() const { return m_MenuCharacterSelect; }
    Ref<MenuResurrection> GetResMenu() const { return m_MenuResurrection; }

    std::vector<Ref<IMenu>> MenuStack;  // The last is the screen in front.
    Ref<MenuEndOfLevel> m_MenuDeath2;
    Ref<MenuMain2> m_MenuMain2;
    Ref<MenuCharacterSelect> m_MenuCharacterSelect;
    Ref<MenuOptions> m_MenuSettings;
    Ref<MenuPause> m_MenuPause;
    Ref<MenuPlay> m_MenuPlay;
    Ref<MenuResurrection> m_MenuResurrection;
    Ref<TandrilHeroWheel> m_MenuWheelSpin;
    Ref<BVConsentForm> m_ConsentForm;
    Ref<MoskelMoreGamesManager> m_MoreGames;
    Ref<MenuChests> m_ChestMenu;
    Ref<MenuDailyLogin> m_DailyLogin;
    Ref<MenuWelcomePack> m_MenuWelcomePack;
    Ref<TopBarManager> topBarManager;
    Ref<MenuGemMachine> m_gemMachine;
    Ref<FreeCharPopup> m_freeChar;
    Ref<MultiplayerMenu> m_multiplayer;
    Ref<PreInterMenu> m_PreInter;
    bool AdOnPlay = false;
    int AdOnBack = 0;  // 0: never.
    int adTracker = 0;

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    IMenu* TopMenu() const;
    // Tells the player once when the save could not be read or written, at a screen where no run is at stake.
    void TellOfSaveTrouble();
};

}  // namespace tandril
