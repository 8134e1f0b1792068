/*
 * Tests what the menus share: the screen stack, back adverts, room for the banner, purchases, the
 * message queue, and what the player is told when a save fails. The stack tests call NMenuManager
 * directly and compare its whole stack with the screens on show. The message box tests follow
 * answers through callbacks. The save tests damage files in the data folder or block writing to
 * them, and then check both the message and what is left on disk. They quit before they touch the
 * save itself, so that the running game does not write over the damage.
 */
#include <filesystem>
#include <map>
#include <optional>

#include <fmt/format.h>

#include "engine/host/application.h"
#include "engine/storage/files.h"
#include "engine/ui/button.h"
#include "menus/main_menu.h"
#include "menus/menu_fixture.h"
#include "menus/message_box.h"
#include "menus/top_bar.h"
#include "platform/adverts/video_reward_helper.h"
#include "platform/plugin_interface.h"
#include "progression/record/player_data.h"
#include "support/log_capture.h"

namespace tandril {
namespace {

using testing::ElementsAre;
using MenuManagerTest = MenuTest;
using MessageBoxTest = MenuTest;
using SaveTroubleTest = MenuTest;

TEST_F(MenuManagerTest, TheStackShowsOnlyItsTop) {
    Start();
    Menus().DisplayLeaderboard();
    // Asking for the screen that is already on top must not push it again, so the stack stays at
    // two.
    Menus().DisplayLeaderboard();
    EXPECT_THAT(Stack(), ElementsAre("MenuMain2", "MultiplayerMenu"));
    Run(R"(expect screens == ["MultiplayerMenu"])");

    // Closing the leaderboard shows the main menu by pushing it once more instead of popping, so
    // the stack grows to three. ClearToMainMenu below brings it back to one.
    Run("wait 0.5\npress closeBtn");
    EXPECT_THAT(Stack(), ElementsAre("MenuMain2", "MultiplayerMenu", "MenuMain2"));
    Run("press LeaderboardButton\nkey p");
    Run(R"(expect screens == ["MenuMain2"])");

    Menus().ClearToMainMenu();
    EXPECT_THAT(Stack(), ElementsAre("MenuMain2"));
    // With the daily reward due, clearing leaves two screens, as the login screen is put on top of
    // the main menu.
    PlayerData::SetNextRewardDeadline("");
    Menus().ClearToMainMenu();
    EXPECT_THAT(Stack(), ElementsAre("MenuMain2", "MenuDailyLogin"));
}

TEST_F(MenuManagerTest, AnEmptyStackIgnoresPopsAndTheBackKey) {
    Start();
    // Passing false takes the last screen away without quitting. The plain PopMenu after it meets
    // an empty stack, and must not ask to quit either.
    Menus().PopMenu(false);
    Menus().PopMenu();
    Run("key escape\nexpect screens == []");
    EXPECT_FALSE(Application::QuitRequested());
}

TEST_F(MenuManagerTest, PoppingTheLastScreenQuitsAndSaves) {
    Start();
    PlayerData::SetCoins(777);
    // Here the popped screen is the last one and no false is passed, so the game asks to quit. The
    // relaunch finds the 777 coins, which shows that they were saved on the way out.
    Menus().PopMenu();
    EXPECT_TRUE(Application::QuitRequested());
    EXPECT_TRUE(RestartAndRun("until MenuMain2 20\nexpect Coins == 777"));
}

TEST_F(MenuManagerTest, EveryNthBackActionWaitsForAnInterstitial) {
    SetRemote(R"({"Interstitial_On_Back_AB": 3, "Interstitial_On_Play_AB": 2})");
    Start();
    // Both values are given, yet the play value of 2 leaves AdOnPlay off; this test is about the
    // back value of 3.
    EXPECT_FALSE(Menus().AdOnPlay);
    int continued = 0;
    // The first two calls go on at once, and the third holds its callback until the advert is
    // closed. So the count is 2 while the advert is up and 3 afterwards.
    for (int i = 0; i < 3; ++i) Menus().ShowBackAd([&] { ++continued; });
    Run("wait 6");
    EXPECT_EQ(continued, 2);
    Run("press AdvertClose\nwait 0.2");
    EXPECT_EQ(continued, 3);

    // Its successor has not loaded yet.
    for (int i = 0; i < 3; ++i) Menus().ShowBackAd([&] { ++continued; });
    EXPECT_EQ(continued, 6);
    EXPECT_EQ(Menus().adTracker, 0);
}

TEST_F(MenuManagerTest, ScreensMakeRoomForTheBannerWithoutDrifting) {
    Start();
    const auto barY = [] { return ui::RectTransform::Of(*Menus().topBarManager->panel).AnchoredPosition().y; };
    // The menu is shown several times so that an offset added anew each time would show: the bar
    // must sit one banner height down, not two or three.
    for (int i = 0; i < 2; ++i) Menus().ClearToMainMenu();
    ASSERT_GT(csDrossel::BannerHeight(), 0);
    EXPECT_NEAR(barY(), -csDrossel::BannerHeight(), 0.01f);
    EXPECT_NEAR(Menus().m_MenuMain2->bannerAdjustments->AnchoredPosition().y, -csDrossel::BannerHeight(), 0.01f);

    // The banner leaves with the settings, and its room stays until the screen is shown again.
    Run("press settingsBtn\nkey escape\nwait 0.5");
    EXPECT_FALSE(PluginInterface::AdsInstance().Banner.isShowing);
    EXPECT_NEAR(barY(), -csDrossel::BannerHeight(), 0.01f);
    // Hiding and showing the same screen without the banner on show must not shift the bar a
    // second time either.
    Menus().m_MenuMain2->Hide();
    Menus().m_MenuMain2->Show();
    EXPECT_NEAR(barY(), -csDrossel::BannerHeight(), 0.01f);

    Menus().ClearToMainMenu();
    // At this tutorial step the menu shows no banner, so the bar has to return to 0 instead of
    // keeping the room made earlier.
    GameData::tutorialSection = TutorialSection::kFirstLevel;
    Menus().ClearToMainMenu();
    EXPECT_FALSE(PluginInterface::AdsInstance().Banner.isShowing);
    EXPECT_NEAR(barY(), 0, 0.01f);
}

// Where each control that can be pressed now would be touched.
std::map<std::string, Vec2> PressPoints() {
    std::map<std::string, Vec2> points;
    for (const std::string& name : ui::Interface::PressableControls()) {
        points[name] = ui::Interface::FindPressPoint(name).point;
    }
    return points;
}

// A screen that comes back keeps every control where it was, and once it has come in nothing moves under the finger.
TEST_F(MenuManagerTest, NoControlMovesUnderThePlayersFinger) {
    Start();
    Menus().ClearToMainMenu();
    ASSERT_TRUE(PluginInterface::AdsInstance().Banner.isShowing);
    // Compares the controls found in both sets, with a tolerance of less than one unit. A control
    // that was not there before is passed over, and one that has gone is not reported.
    const auto expectStill = [](const std::map<std::string, Vec2>& before, std::string_view after) {
        for (const auto& [name, point] : PressPoints()) {
            // The main menu's bubble drifts by design, as a thing to catch.
            if (name == "FreeStuffButton" || !before.contains(name)) continue;
            EXPECT_LT(glm::distance(point, before.at(name)), 1) << name << " moved after " << after;
        }
    };
    // Taken once, before the first visit, and not renewed. Small shifts that add up over the four
    // visits are therefore caught as well.
    const auto menu = PressPoints();
    for (const std::string_view visit :
         {"press settingsBtn\nwait 0.5\nkey escape", "press settingsBtn\nwait 0.5\npress CloseButton",
          "press Characters\nwait 0.5\nkey escape", "press ChestsButton\nwait 0.5\nkey escape"}) {
        Run(visit);
        Run("wait 0.5");
        expectStill(menu, visit);
        // After the wait the screen should have settled; checking frame by frame also catches a
        // control that moves away and comes back.
        for (int frame = 0; frame < 30; ++frame) {
            driver->Frame();
            expectStill(menu, visit);
        }
    }
}

TEST_F(MenuManagerTest, PurchasesNeedTheWholePrice) {
    using enum NMenuManager::PurchaseResult;
    PlayerData::SetGems(3);
    Start();
    // The returning player has 200 coins, so 201 is refused and takes nothing, while 200 succeeds
    // and leaves 0. A successful check is the payment itself. Gems go the same way: 4 of 3 is
    // refused, then 2 leave 1.
    EXPECT_EQ(Menus().CanSpendAmountAndPurchase(201), NO_CURRENCY);
    EXPECT_EQ(Menus().CanSpendAmountAndPurchase(200), HAS_ENOUGH_GOLD);
    EXPECT_EQ(Menus().CanSpendGemAmountAndPurchase(4), NO_CURRENCY);
    EXPECT_EQ(Menus().CanSpendGemAmountAndPurchase(2), HAS_ENOUGH_GEMS);
    Menus().topBarManager->UpdateTopBar();
    Run("expect Coins == 0\nexpect labels.coinsCount == 0\nexpect Gems == 1\nexpect labels.gemsCount == 1");
    EXPECT_THROW(Menus().DisplayShopMenu("Shop Screen", {}), NotImplementedError);
}

TEST_F(MessageBoxTest, MessagesWaitTheirTurn) {
    Start();
    std::vector<MsgBoxResponse> answers;
    const auto note = [&](MsgBoxResponse answer) { answers.push_back(answer); };
    // The third message is asked for inside the first one's answer, when the second is already
    // waiting. It must join behind it, so the titles come as FIRST?, SECOND, THIRD.
    MessageBox::Show("First?", "", MsgBoxType::YesNo, [&](MsgBoxResponse answer) {
        note(answer);
        MessageBox::Show("Third", "", MsgBoxType::Okay, note);
    });
    // This type offers yesAdBtn and exitBtn, and leaving by exitBtn counts as No in the answers
    // below.
    MessageBox::Show("Second", "", MsgBoxType::YesNoAd, note);
    Run(R"(wait 0.5
           expect labels.title == FIRST?
           expect controls == ["noBtn","yesBtn"]
           press yesBtn
           expect labels.title == SECOND
           expect controls == ["yesAdBtn","exitBtn"]
           press exitBtn
           expect labels.title == THIRD
           press okayBtn)");
    EXPECT_THAT(answers, ElementsAre(MsgBoxResponse::Yes, MsgBoxResponse::No, MsgBoxResponse::Okay));
    EXPECT_FALSE(MessageBox::IsShowingDialog());
}

TEST_F(MessageBoxTest, DismissingKeepsTheQueueAndGivesNoAnswer) {
    Start();
    // A loading message has no control to press, so the back key is the way out. The callback
    // fails the test if that dismissal is taken for an answer.
    MessageBox::Show("Dismissed", "", MsgBoxType::VideoLoading, [](MsgBoxResponse) { ADD_FAILURE(); });
    MessageBox::Show("Waiting", "", MsgBoxType::Okay);
    Run("expect controls == []\nkey escape\nexpect screens lacks MessageBox");
    // Dismissing does not bring up the waiting message by itself. The next Show does, and the
    // older message goes first, so WAITING appears and not NEWEST.
    MessageBox::Show("Newest", "", MsgBoxType::Okay);
    Run("expect labels.title == WAITING");
}

TEST_F(MessageBoxTest, AnIncompleteDialogAnswersAtOnce) {
    Start();
    // Without a panel nothing can be pressed, so Show has to call back itself or its caller would
    // wait forever. YesNo is answered with Yes and Okay with Okay, and a warning is logged.
    MessageBox::instance->panel = nullptr;
    LogCapture log;
    std::vector<MsgBoxResponse> answers;
    for (MsgBoxType type : {MsgBoxType::YesNo, MsgBoxType::Okay}) {
        MessageBox::Show("", "", type, [&](MsgBoxResponse answer) { answers.push_back(answer); });
    }
    EXPECT_THAT(answers, ElementsAre(MsgBoxResponse::Yes, MsgBoxResponse::Okay));
    EXPECT_THAT(log.Take(), testing::Contains("W: MsgBox: Panel is null"));
}

TEST_F(SaveTroubleTest, AFailedWriteIsToldAfterTheRunUnlessASaveCaughtUpMeanwhile) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    // One logged error for each of the two writes that are made to fail; the ErrorCount checks
    // below show when each one happens.
    allowedErrors = 2;
    const std::filesystem::path save = options.dataFolder / "preferences.json";
    // The save is written beside first; a link there to /dev/full is a disk that is full for the next write.
    const auto fillDisk = [&] { std::filesystem::create_symlink("/dev/full", std::filesystem::path(save) += ".tmp"); };
    const auto endRun = [&](int coins) {
        // The coins are set by hand before the crash, so the total that the end of the run should
        // store is known exactly.
        GameData::CoinsCollectedOnRun = coins;
        VideoRewardHelper::Instance()->RestartInterstitialPacing();
        Crash();
        // Neither the run nor the revive offer is interrupted.
        Run("expect screens lacks MessageBox\nwait 0.4\npress TapToSkip\nuntil MenuEndOfLevel 1\nwait 0.2");
    };
    const auto saved = [&] { return Files::Read(save).value_or(""); };
    Start();

    // The write at the start of the run fails, and the one at its end catches up: there is nothing to tell.
    fillDisk();
    Play();
    ASSERT_EQ(Log::ErrorCount(), 1);
    Run("wait 3\nexpect screens lacks MessageBox");
    endRun(1234);
    Run("expect screens lacks MessageBox");
    EXPECT_THAT(saved(), testing::HasSubstr("\"TotalCoins\": 1234"));

    // The write at the end of the next run fails: that is told, and the next save catches up.
    WaitForTally();
    // The second run has to begin before the disk is filled, because starting a run writes the
    // save too and would use up the failure.
    Play("playButton");
    fillDisk();
    endRun(1000);
    ASSERT_EQ(Log::ErrorCount(), 2);
    Run(R"(expect labels.title == PROGRESS NOT SAVED
           expect labels.description has the disk is full
           press okayBtn
           expect screens lacks MessageBox)");
    // The disk still holds the first run's total. Once the next run starts, its save writes 1234 +
    // 1000 = 2234, so the coins were kept in memory all along.
    EXPECT_THAT(saved(), testing::HasSubstr("\"TotalCoins\": 1234"));
    WaitForTally();
    Play("playButton");
    EXPECT_THAT(saved(), testing::HasSubstr("\"TotalCoins\": 2234"));
}

TEST_F(SaveTroubleTest, ASaveThatCannotBeReadIsToldAndKeptAsItWas) {
    allowedErrors = 1;
    const std::filesystem::path save = options.dataFolder / "preferences.json";
    PlayerData::SetCoins(4321);
    Quit();
    // Read after Quit, which leaves the coins in the .bak copy too, and kept to compare with at
    // the end.
    const std::optional<std::string> lastGood = Files::Read(std::filesystem::path(save) += ".bak");
    std::filesystem::remove(save);
    // A folder under the save's name can be neither read nor replaced as a file, while the .bak
    // copy beside it is whole; the 4,321 coins shown below come from there.
    std::filesystem::create_directory(save);

    Launch();
    Run(R"(until MenuMain2 20
           wait 1
           expect labels.title == SAVE NOT LOADED
           expect labels.description has a folder in its place
           press okayBtn
           expect labels.coinsCount == 4,321)");
    // Plays a run to its end and quits, which are moments when the game saves. As long as the
    // folder is in the way, neither it nor the last good copy may change.
    StartRun();
    CrashAndDecline();
    Quit();
    EXPECT_TRUE(std::filesystem::is_directory(save));
    EXPECT_EQ(Files::Read(std::filesystem::path(save) += ".bak"), lastGood);
}

TEST_F(SaveTroubleTest, ASaveOfNoneOfTheGamesKeysGivesWayToTheLastGoodCopy) {
    const std::filesystem::path save = options.dataFolder / "preferences.json";
    PlayerData::SetCoins(4321);
    Quit();
    // This is readable JSON, but none of its keys belong to the game. It must count as damaged,
    // not as a player with no progress.
    Files::WriteAtomically(save, "{\"a\":\"b\"}");

    Launch();
    Run(R"(until MenuMain2 20
           wait 1
           expect screens == ["MenuMain2"]
           expect labels.coinsCount == 4,321)");
    Quit();
    EXPECT_EQ(Files::Read(std::filesystem::path(save) += ".damaged"), "{\"a\":\"b\"}");
    // After quitting, both files hold the coins again, so the foreign content has not been copied
    // over the good one.
    for (const char* name : {"preferences.json", "preferences.json.bak"}) {
        EXPECT_THAT(Files::Read(options.dataFolder / name).value(), testing::HasSubstr("\"Coins\": 4321")) << name;
    }
}

// Without a good copy to fall back on, the damaged save gives way to a new game, and the player is told once.
TEST_F(SaveTroubleTest, ASaveWithoutAGoodCopyIsSetAsideAndTheNewGameToldOnce) {
    const std::filesystem::path save = options.dataFolder / "preferences.json";
    const std::filesystem::path lastGood = std::filesystem::path(save) += ".bak";
    // An empty lastGood means that no .bak file is written at all. lastGoodDamaged tells whether
    // the copy should be set aside as well.
    struct Case {
        std::optional<std::string> lastGood;
        bool lastGoodDamaged;
        const char* told;
    };
    const Case cases[] = {
        {"{\"Coins\": 4321, \"Ti", true,
         "Your save and its last good copy are damaged. Both are set aside, and a new game has begun."},
        {std::nullopt, false,
         "Your save is damaged, and there is no last good copy of it. It is set aside, and a new game has begun."},
        // What a new player's first save leaves.
        {"{}", false,
         "Your save is damaged, and its last good copy holds no progress. It is set aside, and a new game has begun."},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.told);
        Quit();
        // Clears what the previous case left behind; a .damaged copy from the first case would
        // otherwise spoil the check in the next two.
        for (const auto& path : {save, lastGood, std::filesystem::path(lastGood) += ".damaged"}) {
            std::filesystem::remove(path);
        }
        Files::WriteAtomically(save, "{\"Coins\": 43");
        if (test.lastGood) Files::WriteAtomically(lastGood, *test.lastGood);

        Launch();
        // The age page, in place of the main menu, shows that a new game has begun, and the 200
        // coins that the 43 in the cut-off save was not used.
        Run(fmt::format(R"(until SliderAgePage 20
               wait 1
               expect labels.title == SAVE NOT LOADED
               expect labels.description == {}
               press okayBtn
               wait 1
               expect screens lacks MessageBox
               expect Coins == 200)",
                        test.told));
        Quit();
        EXPECT_EQ(Files::Read(std::filesystem::path(save) += ".damaged"), "{\"Coins\": 43");
        // Where the copy was not damaged there must be no such file, and Read then gives nullopt.
        EXPECT_EQ(Files::Read(std::filesystem::path(lastGood) += ".damaged"),
                  test.lastGoodDamaged ? test.lastGood : std::nullopt);
        // The second launch finds the save of the new game, so the message must not come back.
        Launch();
        Run("until SliderAgePage 20\nwait 1\nexpect screens lacks MessageBox");
    }
}

}  // namespace
}  // namespace tandril
