#include <filesystem>

#include <fmt/format.h>

#include "drive/game_state.h"
#include "engine/host/application.h"
#include "engine/storage/culture.h"
#include "engine/storage/files.h"
#include "menus/tutorial_sections.h"
#include "platform/consent/consent_form.h"
#include "progression/record/player_data.h"
#include "support/game_fixture.h"
#include "track/world/game_data.h"

namespace tandril {
namespace {

// The script of a first launch up to each of its blank lines, and the whole of it. The first ends while the game
// loads, before it has stored anything.
std::vector<std::string> Beginnings() {
    const std::string script =
        Files::Read(std::filesystem::path(TANDRIL_SCENARIOS) / "steps/first_launch.drive").value();
    std::vector<std::string> beginnings{"wait 0.1"};
    for (std::size_t end = script.find("\n\n"); end != std::string::npos; end = script.find("\n\n", end + 1)) {
        beginnings.push_back(script.substr(0, end));
    }
    beginnings.push_back(script);
    return beginnings;
}

class InterruptedFirstLaunchTest : public GameTest, public testing::WithParamInterface<std::size_t> {
protected:
    // Does what a new player would with the screen in front.
    void TakeNextStep() {
        const std::pair<const char*, const char*> answers[] = {
            {"SliderAgePage", "press AgeSlider\npress OkayButton"},
            {"BVConsentForm", "press YesButton"},
            {"MenuWelcomePack", "press claimBtn"},
            {"MenuDailyLogin", "press claimButton\nwait 0.5\npress collectButton\nuntil MenuMain2 5"},
            {"MenuMain2", "press TapToPlay"},
            {"MenuPlay", "autopilot on\nwait 15\nautopilot off\nuntil MenuResurrection 90"},
            {"MenuResurrection", GameData::tutorialSection == TutorialSection::kFreeRevive
                                     ? "press FirstSaveMe\nuntil MenuEndOfLevel 90"
                                     : "until MenuEndOfLevel 4"},
        };
        for (const auto& [screen, script] : answers) {
            if (!IsScreenShowing(screen)) continue;
            Run(script);
            Run("wait 0.5");
            return;
        }
        FAIL() << "a dead end: " << DescribeGame();
    }
};

TEST_P(InterruptedFirstLaunchTest, TheNextLaunchLeadsToTheEndOfARun) {
    ASSERT_TRUE(RestartAndRun(Beginnings()[GetParam()]));
    Launch();
    ASSERT_TRUE(driver->WaitUntil([] { return !ShowingScreens().empty(); }, 20));
    // Whatever the game saved is its save.
    EXPECT_FALSE(std::filesystem::exists(options.dataFolder / "preferences.json.damaged"));
    Run("wait 0.5");
    for (int step = 0; step < 10 && !IsScreenShowing("MenuEndOfLevel") && !HasFailure(); ++step) TakeNextStep();
    Run("expect screens has MenuEndOfLevel");
    EXPECT_TRUE(PlayerData::CompletedTutorial());
    // Whoever is past the tutorial's own consent step has been asked.
    EXPECT_TRUE(BVConsentForm::hasPickedConsent() || GameData::tutorialSection < TutorialSection::kConsent);
}

INSTANTIATE_TEST_SUITE_P(EveryStep, InterruptedFirstLaunchTest, testing::Range<std::size_t>(0, Beginnings().size()));

// What a returning player does in the scenario of that name, after its restart, up to quitting by the back key.
std::string ReturningPlayersVisit() {
    const std::string script = Files::Read(std::filesystem::path(TANDRIL_SCENARIOS) / "returning_player.drive").value();
    const std::string restart = "# restart\n";
    return script.substr(script.find(restart) + restart.size());
}

class RestartTest : public GameTest, public testing::WithParamInterface<bool> {};

TEST_P(RestartTest, ShowsTheSameCoinsEmblemsAndBestScore) {
    Launch();
    Run(Beginnings().back());
    if (GetParam()) {
        Run(ReturningPlayersVisit());
        ASSERT_TRUE(Application::QuitRequested());
    }
    ASSERT_GT(PlayerData::BestScore(), 0);
    EXPECT_TRUE(
        RestartAndRun(fmt::format(R"(until MenuMain2 20
                                             expect labels.coinsCount == {}
                                             expect labels.gemsCount == {}
                                             expect labels.highscoreTxt == {})",
                                  Culture::Grouped(PlayerData::Coins()), PlayerData::Gems(), PlayerData::BestScore())));
}

INSTANTIATE_TEST_SUITE_P(AfterTheFirstLaunchAndAReturn, RestartTest, testing::Bool());

}  // namespace
}  // namespace tandril
