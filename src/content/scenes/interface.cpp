/*
 * Builds the canvas that holds the menus and wires each screen to the menu manager. Some screens
 * take the top bar or the character registry as they are built, so those two come first. Links
 * between screens, such as the portal and the settings panel of the main menu, are made once both
 * ends exist. The caller gets back the parts that the run controller, the runners and the sound
 * are still to be joined to.
 */
#include "content/scenes/interface.h"

#include "content/screens/platform_screens.h"
#include "content/screens/reward_screens.h"
#include "content/screens/run_screens.h"
#include "content/ui/screen_kit.h"
#include "engine/ui/interface.h"
#include "menus/leaderboard/leaderboard.h"
#include "menus/leaderboard/leaderboard_menu.h"
#include "menus/main_menu.h"
#include "menus/menu_manager.h"
#include "menus/options_menu.h"
#include "menus/run/end_of_run_menu.h"
#include "menus/run/hud.h"
#include "menus/run/pause_menu.h"
#include "menus/run/pre_interstitial_menu.h"
#include "menus/run/revive_menu.h"
#include "menus/top_bar.h"
#include "platform/consent/age_page.h"
#include "platform/consent/consent_form.h"
#include "platform/promotion/more_games.h"
#include "progression/characters/character_select_menu.h"
#include "progression/characters/free_character_popup.h"
#include "progression/economy/chests_menu.h"
#include "progression/economy/gem_machine_menu.h"
#include "progression/rewards/daily_login_menu.h"
#include "progression/rewards/prize_wheel.h"
#include "progression/rewards/welcome_pack_menu.h"

namespace tandril::content {

using namespace screen_kit;

InterfaceParts BuildInterface(ZOZCharaceBikeManager& characters) {
    ui::Canvas& canvas = MakeCanvas(SceneObject::Create("Interface"));
    // Back to front.
    SceneObject& screens = AddGroup(canvas, "Screens");
    // Its place between the two groups keeps the bar over the screens and under the overlays, so
    // moving this line changes what covers what.
    TopBarManager& topBar = BuildTopBar(canvas.Object());
    SceneObject& overlays = AddGroup(canvas, "Overlays");

    SceneObject& host = SceneObject::Create("MenuManager");
    host.Add<MultiplayerManager>();
    auto& manager = host.Add<NMenuManager>();
    manager.topBarManager = topBar;

    manager.m_MenuPlay = BuildHud(screens);
    // The shop is built as an argument, so it exists before the main menu that takes it and joins
    // the group of screens ahead of it.
    manager.m_MenuMain2 = BuildMainMenu(screens, topBar, BuildShopScreen(screens, topBar));
    manager.m_MenuPause = BuildPauseScreen(screens);
    manager.m_MenuResurrection = BuildReviveScreen(screens);
    manager.m_MenuDeath2 = BuildEndOfRunScreen(screens, topBar, characters);
    manager.m_PreInter = BuildPreInterstitialScreen(screens);
    manager.m_multiplayer = BuildLeaderboardScreen(screens);
    manager.m_MenuCharacterSelect = BuildCharacterSelectScreen(screens, topBar);
    manager.m_freeChar = BuildFreeCharacterScreen(screens);
    manager.m_ChestMenu = BuildChestsScreen(screens, topBar);
    manager.m_gemMachine = BuildGemMachineScreen(screens, topBar);
    manager.m_MenuWheelSpin = BuildPrizeWheelScreen(screens, topBar);
    manager.m_DailyLogin = BuildDailyLoginScreen(screens, topBar);
    manager.m_MenuWelcomePack = BuildWelcomePackScreen(screens);
    manager.m_MoreGames = BuildMoreGamesScreen(screens, topBar);

    // Those that come up when a run ends, while the world still moves behind them. Their art is held from then on, as
    // it would be after their first showing; the rest is drawn when first shown, at the cost of a longer frame.
    for (const Ref<SceneObject>& hidden :
         {manager.m_MenuResurrection->Panel, manager.m_MenuResurrection->SaveMePanel, manager.m_MenuDeath2->Panel}) {
        // The list above reads the panels through the manager's fields, so this loop has to stay
        // below the lines that fill them.
        ui::Interface::DrawAhead(*hidden);
    }

    SceneObject& portal = BuildStartPortal(overlays, *manager.m_MenuMain2);
    RateMeMenu& ratingPrompt = BuildRatingPrompt(overlays);
    manager.m_MenuSettings = BuildOptionsScreen(overlays);
    // The options screen lies among the overlays, not with the main menu, so the menu is handed
    // its panel here, after both have been built.
    manager.m_MenuMain2->SettingsObject = manager.m_MenuSettings->Panel;
    SliderAgePage& agePage = BuildAgePage(overlays);
    manager.m_ConsentForm = BuildConsentForm(overlays);
    VideoRewardHelper& videoRewards = BuildVideoLoadingScreen(overlays);
    BuildMessageBox();

    // These are references into the scene, so they hold only as long as its objects do. The age
    // page is passed on as its panel, not as the component or the root object.
    return {canvas, manager, *agePage.Parent, portal, ratingPrompt, videoRewards};
}

}  // namespace tandril::content
