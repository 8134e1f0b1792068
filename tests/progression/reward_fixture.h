#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "progression/economy/resource_manager.h"
#include "support/game_fixture.h"

namespace tandril {

// The running game of a player who has finished the tutorial and taken today's reward.
class RewardTest : public GameTest {
protected:
    static constexpr int kCoins = 1000;
    static constexpr int kEmblems = 20;

    // Writes the saved game, which the test may then change before it calls Start.
    RewardTest();
    void Save(std::initializer_list<std::pair<std::string_view, int>> values);
    void SaveGems(int red, int purple, int green, int blue);
    void Start(std::string_view firstScreen = "MenuMain2");

    void WatchVideo(std::string_view button);
    // Empty when no such label is visible.
    static std::string Label(std::string_view name);
    static bool CanPress(std::string_view control);
    static ResourceManager& Economy() { return *ResourceManager::Manager; }
    static int GemsHeld();

    // In the record, in its mirror and on the top bar.
    void ExpectBalance(int coins, int emblems);
    // The same, and again after a restart, which ends the game in this process.
    void ExpectKeptBalance(int coins, int emblems);
};

}  // namespace tandril
