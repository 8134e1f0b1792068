
/*
 * Plays runs through the crash to the screens that follow: the tally, the rating prompt, the free
 * character offer and the countdown before an advert. Most tests start a run, end it through
 * EndRun with the screen expected next, wait for the tally and then drive the menu by script.
 * Counters and stored preferences are set beforehand where a test needs a certain prompt or total.
 * The results are read from labels, the screen stack, logged events and player data.
 */
#include "engine/ui/image.h"
#include "menus/menu_fixture.h"
#include "menus/run/end_of_run_menu.h"
#include "menus/run/revive_menu.h"
#include "platform/adverts/video_reward_helper.h"
#include "platform/plugin_interface.h"

namespace tandril {
namespace {

using testing::ElementsAre;

class EndOfRunTest : public MenuTest {
protected:
    static MenuEndOfLevel& Menu() { return *Menus().m_MenuDeath2; }

    // No interstitial follows the decline.
    void EndRun(std::string_view nextScreen = "MenuEndOfLevel") {
        VideoRewardHelper::Instance()->RestartInterstitialPacing();
        CrashAndDecline(nextScreen);
    }
};
using RatingPromptTest = EndOfRunTest;
using PreInterstitialTest = EndOfRunTest;

TEST_F(EndOfRunTest, TalliesCoinsKillsAndChestsBeforeTheButtonsWork) {
    // 20 stored kills and 46 new ones make 66: two chests at 30 each, with 6 left over for the
    // progress bar.
    Preferences::SetInt("EnemyKills", 20);
    StartRun();
    for (int kill = 0; kill < 46; ++kill) ResourceManager::Manager->AddEnemyKill();
    GameData::CoinsCollectedOnRun = 1234;
    EndRun();
    EXPECT_FALSE(CanPress("playButton"));
    WaitForTally();
    Run("expect labels.coinsTxt == 1,234\nexpect labels.ninjaTally == +46\nexpect labels.chestTallyTxt == 2");
    EXPECT_EQ(Menu().scoreTxt->Text(), std::to_string(static_cast<int>(GameData::ScoreThisRun)));
    EXPECT_NEAR(Menu().progressBar->fillAmount, 6 / 30.0f, 1e-4f);
    EXPECT_EQ(Logged("GemChest_Earned"), 2);
    EXPECT_TRUE(CanPress("playButton"));
}

TEST_F(EndOfRunTest, PlayStartsOneRunAndEveryThirdLeadsToTheCharacters) {
    PlayerData::SetTimesDied(3);
    PlayerData::SetHasRated(true);
    StartRun();
    // StartRun made the first run, so the two presses here start runs 2 and 3. The press after the
    // third run leads to the characters instead.
    for (int runs : {2, 3}) {
        EndRun();
        WaitForTally();
        Play("playButton");
        EXPECT_THAT(Stack(), ElementsAre("MenuMain2", "MenuPlay"));
        EXPECT_EQ(PlayerData::RunsDone(), runs);
        EXPECT_EQ(Logged("run_started"), runs);
        EXPECT_EQ(Logged("Run_Started"), runs);
    }
    EndRun();
    WaitForTally();
    Run("press playButton\nexpect GameState == MainMenu");
    EXPECT_THAT(Stack(), ElementsAre("MenuMain2", "MenuCharacterSelect"));
}

TEST_F(EndOfRunTest, LeavingDuringTheTallyDoesNotSpoilTheNextOne) {
    StartRun();
    EndRun();
    // Escape comes while the tally is still counting. The next run is kept alive for 4 seconds,
    // long enough for a leftover tally to mark the death screen as seen if leaving had not stopped
    // it.
    Run("wait 0.6\nkey escape\npress TapToPlay");
    csDrossel::Instance->IsInvincible = true;
    Run("wait 4");
    EXPECT_FALSE(GameData::HasSeenDeathScreenThisRun);
}

TEST_F(EndOfRunTest, TheFreeCharacterIsOfferedOnceBeforeTheTally) {
    SetRemote(R"({"Character_Popup": 1})");
    StartRun();
    EndRun("FreeCharPopup");
    Run("wait 0.5\npress closeBtn");
    Run(R"(expect screens == ["MenuEndOfLevel"])");
    // The detour through the offer must not count the same death twice.
    EXPECT_EQ(PlayerData::TimesDied(), 1);
}

TEST_F(EndOfRunTest, ABonusChestAloneCountsAsOne) {
    SetRemote(R"({"Free_Chest_On_Double": 1})");
    StartRun();
    EndRun();
    WaitForTally();
    WatchVideo("doubleRewardButton");
    // No kills were made, so the one chest shown is the bonus from the video, and the button is
    // gone once used.
    Run("press okayBtn\nwait 1.2\nexpect labels.chestTallyTxt == 1\nexpect controls lacks doubleRewardButton");
}

TEST_F(EndOfRunTest, TheBackKeyClosesTheSettingsFirst) {
    StartRun();
    EndRun();
    WaitForTally();
    Run(R"(press settingsBtn
           key escape
           expect screens == ["MenuEndOfLevel"]
           key escape)");
    // The stack is a history: going back to the main menu adds it again on top and does not remove
    // the earlier entries.
    EXPECT_THAT(Stack(), ElementsAre("MenuMain2", "MenuEndOfLevel", "MenuMain2"));
}

TEST_F(RatingPromptTest, OnlyTheFirstYesPaysAndOnlyRateOrNeverEndIt) {
    PlayerData::SetTimesDied(6);
    PlayerData::SetNumTimesPlayed(2);
    StartRun();
    EndRun("RateMeMenu");
    // Yes pays 5 but does not count as having rated, so after Later the prompt can come again.
    Run("wait 0.4\npress YesBtn\nexpect Gems == 5\nwait 0.4\npress OkayBtn\nwait 0.4\npress LaterBtn");
    EXPECT_FALSE(PlayerData::HasRated());
    EXPECT_THAT(Stack(), ElementsAre("MenuMain2", "MenuEndOfLevel"));

    WaitForTally();
    PlayerData::SetNumTimesPlayed(2);
    Play("playButton");
    EndRun("RateMeMenu");
    // The total is still 5 after a second Yes, so the reward is paid once; Never then counts as
    // rated and ends the prompts.
    Run("wait 0.4\npress YesBtn\nexpect Gems == 5\nwait 0.4\npress NeverBtn");
    Run(R"(expect screens == ["MenuEndOfLevel"])");
    EXPECT_TRUE(PlayerData::HasRated());
}

TEST_F(PreInterstitialTest, WithNoAdvertReadyTheCountdownEndsAsASkip) {
    StartRun();
    Crash();
    // The crash opens the revive menu; its routines are stopped so that they do not move the game
    // on under the screen being tested.
    Menus().m_MenuResurrection->StopAllRoutines();
    Menus().DisplayPreInter();
    // At 10.5 seconds the label still shows 1; the screen must give way within a further second,
    // without a reward.
    Run("wait 10.5\nexpect labels.timerTxt == AD STARTING IN 1...\nuntil MenuEndOfLevel 1\nexpect Gems == 0");
    EXPECT_EQ(Logged("RewardedInter_Skipped"), 1);
}

TEST_F(PreInterstitialTest, WatchingPaysAndThenEndsTheRun) {
    StartRun();
    // The answer is dropped; this call is what the set-up adds to that of the test above, and it
    // comes before the crash.
    PluginInterface::AdsInstance().RewardedInter.IsReady();
    Crash();
    Menus().m_MenuResurrection->StopAllRoutines();
    Menus().DisplayPreInter();
    Run("wait 0.5");
    WatchVideo("watchNowBtn");
    Run("expect labels.description == You earned 5 Tokens!\npress okayBtn\nuntil MenuEndOfLevel 1\nexpect Gems == 5");
}

}  // namespace
}  // namespace tandril
