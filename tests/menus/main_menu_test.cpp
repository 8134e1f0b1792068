/*
 * Drives the main menu and its settings screen inside a whole running game, mostly with short
 * scripts that press controls by name and then read labels, balances and the screens on show. The
 * tests share the MenuTest fixture, so saved values and remote settings go in before Start, which
 * carries the launch through to MenuMain2. State changed after that is seen once ClearToMainMenu
 * or DisplayMainMenu brings the menu up again. The settings tests also quit and relaunch, to see
 * what the save has kept.
 */
#include "menus/main_menu.h"

#include "engine/services/addresses.h"
#include "engine/storage/files.h"
#include "engine/storage/settings.h"
#include "menus/menu_fixture.h"
#include "track/audio/audio_manager.h"

namespace tandril {
namespace {

using MainMenuTest = MenuTest;
using OptionsTest = MenuTest;

TEST_F(MainMenuTest, GemMachineLevelsOpenBiomes) {
    Start();
    // The pairs sit on both sides of a step: level 4 still has biome 0 as its highest and level 5
    // has biome 1, and the same holds at 14 and 15, 29 and 30, 44 and 45.
    const std::pair<int, int> highestByLevel[] = {{4, 0}, {5, 1}, {14, 1}, {15, 2}, {29, 2}, {30, 3}, {44, 3}, {45, 4}};
    for (const auto& [level, highest] : highestByLevel) {
        ResourceManager::Manager->currentLevel = level;
        // The level is set first, because the menu is expected to work out its highest biome while
        // it is being shown again.
        Menus().ClearToMainMenu();
        EXPECT_EQ(Menus().m_MenuMain2->highestEnvironmentLevel, highest) << "at level " << level;
    }
}

TEST_F(MainMenuTest, ALockedBiomeCanBeSeenButNotPlayed) {
    // Level 5 opens biome 1. The preview starts at the leftmost biome, so the first press to the
    // right reaches the open biome 1 and the second the locked biome 2.
    Preferences::SetInt("CurrentLevel", 5);
    Start();
    EXPECT_FALSE(CanPress("ChangeEnvironmentLeftBtn"));
    Run("press ChangeEnvironmentRightBtn\npress ChangeEnvironmentRightBtn");
    EXPECT_FALSE(CanPress("TapToPlay"));
    EXPECT_TRUE(Menus().m_MenuMain2->padlock->ActiveSelf());

    // Coming back, the preview shows the last open biome, and so Play must work.
    Run("press LeaderboardButton\nkey escape");
    Play();
    Run("expect CurrentTheme == Aztec");
}

TEST_F(MainMenuTest, ChargesCostCoinsOrAVideo) {
    // Exactly enough for one purchase: the lasers take all 500 coins, so the invisibility charge
    // that follows cannot be bought and has to come from a video.
    PlayerData::SetCoins(500);
    Start();
    Run(R"(press lasersBtn
           wait 0.4
           press buyLasersBtn
           expect Coins == 0
           expect labels.lasersQty == 1
           expect labels.description == You earned an extra charge of your lasers!
           press okayBtn
           press invisBtn
           wait 0.4
           press buyInvisBtn
           expect labels.invisQty == 0
           expect screens lacks MessageBox)");
    WatchVideo("adInvisBtn");
    Run("expect labels.invisQty == 1\nexpect labels.title == INVISIBILITY");
}

TEST_F(MainMenuTest, TheDailyRewardIsDueFromItsDeadlineOrWithoutAReadableOne) {
    Start();
    // The clock stands at 15:00:00 on 4 March, and deadlines are written with the day first. A
    // deadline one second ahead is not due, one equal to the clock is, and a text that is no date
    // counts as due.
    Calendar::Set(DateTime(2030, 3, 4, 15));
    const std::pair<const char*, bool> cases[] = {
        {"04/03/2030 15:00:01", false}, {"04/03/2030 15:00:00", true}, {"soon", true}};
    for (const auto& [deadline, due] : cases) {
        PlayerData::SetNextRewardDeadline(deadline);
        // Popping without quitting and then clearing the stack makes sure that the screen found on
        // top is the one DisplayMainMenu has just chosen.
        Menus().PopMenu(false);
        Menus().MenuStack.clear();
        Menus().DisplayMainMenu();
        EXPECT_EQ(Stack().back(), due ? "MenuDailyLogin" : "MenuMain2") << deadline;
    }
}

TEST_F(MainMenuTest, APlayerWhoLeftBeforeTheConsentStepIsAskedLater) {
    Preferences::DeleteKey("hasPickedConsent");
    Preferences::SetInt("TutorialSection", TutorialSection::kFirstChest);
    // Start is not used here, since the consent form comes before the main menu is free. The five
    // seconds after the answer stand in for its wait, so that the video has time to load.
    Run("until BVConsentForm 20\nwait 0.5\npress YesButton\nwait 5");
    WatchVideo("FreeStuffButton");
    Run("expect Gems == 1");
}

TEST_F(MainMenuTest, AStoredConsentIsNotAskedForAgain) {
    Start();
    // Puts the tutorial at the consent step although the returning player's save already holds an
    // answer; showing the menu again must then pass the step without the form.
    GameData::tutorialSection = TutorialSection::kConsent;
    Menus().ClearToMainMenu();
    Run("expect screens lacks BVConsentForm\nexpect tutorialSection == 10");
}

TEST_F(MainMenuTest, AnInterstitialComesBeforeTheRunWhenConfigured) {
    // Remote values have to be active before the launch reaches the menu. Six seconds after the
    // press the game is still in MainMenu, because the run waits for the advert to be closed.
    SetRemote(R"({"Interstitial_On_Play_AB": 1})");
    Start();
    Run("press TapToPlay\nwait 6\nexpect GameState == MainMenu\npress AdvertClose\nuntil MenuPlay 1");
    EXPECT_EQ(Logged("run_started"), 1);
}

TEST_F(MainMenuTest, TheBackKeyClosesWhatIsInFrontBeforeAskingToQuit) {
    Start();
    // One back key press closes one thing: first the settings, then, with nothing in front of the
    // menu, it opens the quit question, and the third press closes that question without quitting.
    Run(R"(press settingsBtn
           expect controls lacks TapToPlay
           key escape
           expect screens == ["MenuMain2"]
           key escape
           expect labels.title == ARE YOU SURE?
           key escape
           expect screens == ["MenuMain2"])");
}

TEST_F(OptionsTest, SwitchesAreReportedWhenTurnedOffAndOutliveTheLaunch) {
    Start();
    // Sound is pressed twice, so it goes off and on again: one SFX_Off is logged, nothing more for
    // switching on, and after the relaunch it reads ON while music and vibration read OFF.
    Run("press settingsBtn\nwait 0.4\npress MusicToggle\npress SoundToggle\npress SoundToggle\npress VibrateToggle");
    EXPECT_EQ(AudioManager::MusicSource()->Volume(), 0);
    EXPECT_EQ(Logged("Music_Off"), 1);
    EXPECT_EQ(Logged("SFX_Off"), 1);
    EXPECT_TRUE(RestartAndRun(R"(until MenuMain2 20
                                 press settingsBtn
                                 expect labels.MusicDescription == OFF
                                 expect labels.SoundDescription == ON
                                 expect labels.VibrationDescription == OFF)"));
}

TEST_F(OptionsTest, TheSoundSwitchesAreStoredAtOnceAsVibrationIs) {
    Start();
    Run("press settingsBtn\nwait 0.4\npress VibrateToggle\npress MusicToggle\npress SoundToggle");
    // A game killed now would leave the save as it is; quitting would flush it.
    const auto save = options.dataFolder / "preferences.json";
    // The copy is taken before Quit, and written back after it. The relaunch therefore reads the
    // save as the switches left it, without whatever quitting added.
    const std::optional<std::string> onDisk = Files::Read(save);
    ASSERT_TRUE(onDisk);
    Quit();
    Files::WriteAtomically(save, *onDisk);
    EXPECT_TRUE(RestartAndRun(R"(until MenuMain2 20
                                 press settingsBtn
                                 expect labels.MusicDescription == OFF
                                 expect labels.SoundDescription == OFF
                                 expect labels.VibrationDescription == OFF)"));
}

TEST_F(OptionsTest, MutedMusicStaysSilentAtLaunch) {
    // The mute is in the save before Start, so the silence can only come from reading it at
    // launch, not from pressing the switch.
    PlayerData::SetBoolSecure(AudioManager::MUSIC_MUTED, true);
    Start();
    EXPECT_EQ(AudioManager::MusicSource()->Volume(), 0);
}

TEST_F(OptionsTest, OpensThePublishersPages) {
    Settings::Current().publisherSite = "https://publisher.example";
    std::vector<std::string> opened;
    // The opener takes the place of a browser and notes each address, which lets the test check
    // the exact order and the paths added to the site.
    Addresses::SetOpener([&](const std::string& address) { opened.push_back(address); });
    Start();
    Run("press settingsBtn\nwait 0.4\npress PrivacyPolicyUI\npress TosUI\npress CloseButton\nexpect screens lacks "
        "MenuOptions");
    EXPECT_THAT(opened, testing::ElementsAre("https://publisher.example/privacy/", "https://publisher.example/tos/"));
}

TEST_F(OptionsTest, WithoutAPublisherSiteThePagesSayTheyAreNotAvailable) {
    Settings::Current().publisherSite = "";
    std::vector<std::string> opened;
    Addresses::SetOpener([&](const std::string& address) { opened.push_back(address); });
    Start();
    for (const auto& [button, title] :
         {std::pair{"PrivacyPolicyUI", "PRIVACY POLICY"}, {"TosUI", "TERMS OF SERVICE"}}) {
        Run(fmt::format("press settingsBtn\nwait 0.4\npress {}\nwait 0.5\nexpect labels.title == {}", button, title));
        // The message is closed before the settings are, so the next pass starts from the bare
        // main menu and can press settingsBtn again.
        Run("press okayBtn\nwait 0.5\nexpect screens lacks MessageBox\npress CloseButton");
    }
    EXPECT_THAT(opened, testing::IsEmpty());
}

}  // namespace
}  // namespace tandril
