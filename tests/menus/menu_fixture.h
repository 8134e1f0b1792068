/*
 * Gives the menu tests a launched game with a returning player's save, and the steps they have in
 * common. Its order is fixed: the constructor launches and writes the save, a test may then adjust
 * it, Start brings up the main menu, Play begins a run, and Crash ends it with the revive offer.
 * Most helpers are thin wrappers around Run scripts, while a subscription made in the constructor
 * gathers analytics events for Logged to count.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/scene/event.h"
#include "engine/services/analytics.h"
#include "engine/services/remote_config.h"
#include "engine/ui/interface.h"
#include "engine/ui/label.h"
#include "menus/menu.h"
#include "menus/menu_manager.h"
#include "player/game_player.h"
#include "progression/economy/resource_manager.h"
#include "support/game_fixture.h"
#include "support/saves.h"
#include "track/world/game_data.h"
#include "track/world/run_controller.h"

namespace tandril {

// The whole game of a returning player. A test may change the save until it calls one of the Start functions.
class MenuTest : public GameTest {
protected:
    MenuTest() {
        Launch();
        WriteReturningPlayer();
        Analytics::Logged().Subscribe(this,
                                      [this](const JsonNode& record) { events_.push_back(record["event"].Text()); });
    }

    static NMenuManager& Menus() { return *NMenuManager::Manager; }
    static void SetRemote(std::string_view json) { RemoteConfig::Activate(JsonNode::Parse(json)); }

    // The wait lets the adverts load.
    void Start() { Run("until MenuMain2 20\nwait 4"); }
    // Nothing on the track can end this run; only Crash does.
    void Play(std::string_view button = "TapToPlay") {
        Run(fmt::format("press {}", button));
        // Set right after the press and before any time passes, so the run is protected from its
        // first second on.
        csDrossel::Instance->IsInvincible = true;
        Run("wait 1");
    }
    void StartRun() {
        Start();
        Play();
    }
    void Crash() {
        GamePlayer::m_GamePlayer->KillPlayer(false);
        GameData::IsResurrectionActive = false;
        Run("until MenuResurrection 2");
    }
    void CrashAndDecline(std::string_view nextScreen = "MenuEndOfLevel") {
        Crash();
        // The short wait lets the offer finish opening, as a skip during the opening is ignored.
        Run(fmt::format("wait 0.4\npress TapToSkip\nuntil {} 1", nextScreen));
    }
    void WaitForTally() {
        // A fatal failure here returns from this helper alone, and the calling test carries on.
        ASSERT_TRUE(driver->WaitUntil([] { return GameData::HasSeenDeathScreenThisRun; }, 20));
    }
    void WatchVideo(std::string_view button) {
        // Six seconds cover the advert up to the point where AdvertClose can be pressed; the last
        // wait lets the game react to the closing.
        Run(fmt::format("press {}\nwait 6\npress AdvertClose\nwait 0.4", button));
    }

    static bool CanPress(std::string_view control) { return ui::Interface::FindPressPoint(control).problem.empty(); }
    // Listed from bottom to top, so back() is the screen in front; a screen that was pushed twice
    // appears twice.
    static std::vector<std::string> Stack() {
        std::vector<std::string> names;
        for (const IMenu* menu : Menus().MenuStack) names.push_back(TypeName(typeid(*menu)));
        return names;
    }
    int Logged(std::string_view event) const { return static_cast<int>(std::ranges::count(events_, event)); }

private:
    // Never cleared, so Logged counts from construction on, across several runs in one test.
    std::vector<std::string> events_;
};

}  // namespace tandril
