/*
 * Brings up the game with a known saved player and gives reward tests short ways to drive and
 * inspect it. The constructor launches and writes the save, a test may alter that save, and Start
 * then runs to the first screen. Presses and waits go through Run as script text, while balances
 * are read straight from the game's objects.
 */
#include "progression/reward_fixture.h"

#include <fmt/format.h>

#include "engine/storage/culture.h"
#include "engine/storage/preferences.h"
#include "engine/ui/interface.h"
#include "engine/ui/label.h"
#include "menus/menu_manager.h"
#include "menus/top_bar.h"
#include "progression/record/player_data.h"
#include "support/saves.h"
#include "track/world/game_data.h"

namespace tandril {

RewardTest::RewardTest() {
    Launch();
    WriteReturningPlayer();
    Save({{"CurrentLevel", 0}});
    // Written after WriteReturningPlayer so that these balances are the ones that stand, since
    // ExpectBalance is given totals built on kCoins and kEmblems.
    PlayerData::SetCoins(kCoins);
    PlayerData::SetGems(kEmblems);
}

void RewardTest::Save(std::initializer_list<std::pair<std::string_view, int>> values) {
    for (const auto& [key, value] : values) Preferences::SetInt(key, value);
}

void RewardTest::SaveGems(int red, int purple, int green, int blue) {
    Save({{"RedGems", red}, {"YellowGems", purple}, {"GreenGems", green}, {"BlueGems", blue}});
}

void RewardTest::Start(std::string_view firstScreen) {
    // The wait lets the adverts load.
    Run(fmt::format("until {} 20\nwait 5", firstScreen));
}

void RewardTest::WatchVideo(std::string_view button) {
    Run(fmt::format("press {}\nwait 6\npress AdvertClose\nwait 0.4", button));
}

std::string RewardTest::Label(std::string_view name) {
    // The first visible label of that name wins when several share it.
    for (const auto& label : ui::Interface::VisibleLabels()) {
        if (label.name == name) return label.text;
    }
    return {};
}

bool RewardTest::CanPress(std::string_view control) {
    return ui::Interface::FindPressPoint(control).problem.empty();
}

int RewardTest::GemsHeld() {
    int total = 0;
    for (const auto colour : ResourceManager::kGemColours) total += Economy().GetGemQty(colour);
    return total;
}

void RewardTest::ExpectBalance(int coins, int emblems) {
    // Start must have reached the menus before this, as the top bar is read through the menu
    // manager.
    const TopBarManager& topBar = *NMenuManager::Manager->topBarManager;
    EXPECT_EQ(PlayerData::Coins(), coins);
    EXPECT_EQ(GameData::CoinsToSpend(), coins);
    EXPECT_EQ(topBar.coinsCount->Text(), Culture::Grouped(coins));
    EXPECT_EQ(PlayerData::Gems(), emblems);
    EXPECT_EQ(GameData::gemsToSpend, emblems);
    EXPECT_EQ(topBar.gemsCount->Text(), Culture::Grouped(emblems));
}

void RewardTest::ExpectKeptBalance(int coins, int emblems) {
    ExpectBalance(coins, emblems);
    EXPECT_TRUE(RestartAndRun(fmt::format("wait 10\nexpect Coins == {}\nexpect Gems == {}", coins, emblems)));
}

}  // namespace tandril
