/*
 * Checks the loop that turns kills into chests, chests into coloured gems, and gems into levels
 * with prizes, along with the free character's time window. Tests save counters and gems, start
 * the game, and then either call the economy directly or press through the chest and gem machine
 * menus. Waiting matters: the chest key becomes ready by time, and the gem machine charges for
 * some seconds before its claim button pays the level. Several tests restart the game or reopen
 * the preferences to compare what was stored with what was held in memory.
 */
#include <gtest/gtest.h>

#include "engine/storage/calendar.h"
#include "engine/storage/preferences.h"
#include "menus/menu_manager.h"
#include "menus/tutorial_sections.h"
#include "progression/characters/character_data.h"
#include "progression/characters/character_rewards.h"
#include "progression/economy/chests_menu.h"
#include "progression/economy/resource_manager.h"
#include "progression/record/player_data.h"
#include "progression/reward_fixture.h"
#include "progression/rewards/timed_rewards.h"
#include "track/world/game_data.h"
#include "track/world/run_controller.h"

namespace tandril {
namespace {

using EconomyTest = RewardTest;
using ChestsTest = RewardTest;
using GemMachineTest = RewardTest;

TEST_F(EconomyTest, KillsEarnChestsAndBonusChestsDoNotDisturbTheRunsCount) {
    Save({{"EnemyKills", 25}, {"BonusChests", 2}});
    Start();
    EXPECT_EQ(Economy().GetChestQty(), 1);
    Run("press TapToPlay");
    EXPECT_EQ(Economy().GetKillsOnRun(), 0);
    // The seven kills lead from 25 to 32 and so pass 30, which earns a second chest and leaves a
    // progress of 2. Two earned and two bonus chests make the total of 4.
    for (int kill = 0; kill < 7; ++kill) Economy().AddEnemyKill();
    EXPECT_EQ(Economy().GetKillsOnRun(), 7);
    EXPECT_EQ(Economy().CurrentChestProgress(), 2);
    EXPECT_EQ(Economy().GetTotalChestQty(), 4);
}

// Chests are counted in the full number of kills from the launch on, and the key waits for a chest to be held.
TEST_F(EconomyTest, AfterALaunchTheKeyStartsOnlyWithTheNextChest) {
    // As many chests were opened as received, so none is held and ten seconds of waiting must not
    // start the key. The kill after `Start()` is the 30th and earns the chest that does.
    Save({{"EnemyKills", 29}, {"ChestsReceived", 1}, {"ChestsOpened", 1}});
    Start();
    Run("wait 10");
    EXPECT_FALSE(Economy().IsChestAvailable());
    Economy().AddEnemyKill();
    Run("press ChestsButton\nwait 0.5");
    EXPECT_EQ(Label("timer"), "4:59");
    // With the half second before, 10.1 seconds have passed since the chest came, just over the
    // ten that the key needs.
    Run("wait 9.6");
    EXPECT_EQ(Label("timer"), "Ready to open!") << "the second key comes after ten seconds";
}

TEST_F(EconomyTest, EveryFlushStoresTheCountersKeptInMemory) {
    SaveGems(1, 1, 1, 1);
    Start();
    Economy().LevelUp(false);
    Economy().AddEnemyKill();
    // These two counters are set in memory without a setter, so nothing but `SaveAll` can have
    // stored them.
    MKCharacterRewards::Instance->characterRewards[0].videosWatched = 3;
    MKTimedRewards::Instance->currentReward = 2;
    PlayerData::SaveAll();

    // Opening the preferences again reads them from the data folder, so the values below are the
    // stored ones.
    Preferences::Open(options.dataFolder);
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(Preferences::GetInt("RedGems", -1), 0);
    EXPECT_EQ(Preferences::GetInt("CurrentLevel"), 1);
    EXPECT_EQ(Preferences::GetInt("EnemyKills"), 1);
    EXPECT_EQ(Preferences::GetInt("Character4VidsWatched"), 3);
    EXPECT_EQ(Preferences::GetInt("CurrentReward"), 2);
}

TEST_F(EconomyTest, TheFreeCharactersWindowRunsInLocalTime) {
    // West of Greenwich the end has passed in UTC, with three hours still to go here.
    Calendar::Set({2030, 3, 4, 20, 30, 0}, TimeSpan::FromHours(-8));
    Preferences::SetString("CharacterTimeEnd", "05/03/2030 00:00:00");
    Save({{"CharacterAdsViewed", 12}});
    Start();
    EXPECT_EQ(Economy().GetCharacterAdsText(), "12/20");
    EXPECT_EQ(Economy().GetCharacterTime(), "0D 3H");
    Calendar::Advance(TimeSpan::FromDays(2));
    EXPECT_EQ(Economy().GetCharacterTime(), "0D 0H");
}

TEST_F(EconomyTest, AnEndedWindowStartsOverAndAHalfDoneTutorialIsDropped) {
    // The window has already ended at launch, so the count of adverts goes back to 0 and the new
    // end lies seven days after the old one. The saved tutorial section 7 gives way to 11.
    Preferences::SetString("CharacterTimeEnd", "04/03/2030 00:00:00");
    Save({{"CharacterAdsViewed", 12}, {"TutorialSection", 7}});
    Start();
    EXPECT_EQ(Economy().GetCharacterAdsText(), "0/20");
    EXPECT_EQ(Preferences::GetString("CharacterTimeEnd"), "11/03/2030 00:00:00");
    EXPECT_EQ(GameData::tutorialSection, 11);
}

TEST_F(EconomyTest, FiftyLevelsCostWhatTheyShouldAndOpenEachWorldInTurn) {
    // The levels take 223 gems of each colour, so 300 are enough and the loop ends because no
    // level is left, not for want of gems. 77 of each remain, 308 in all.
    SaveGems(300, 300, 300, 300);
    Start();
    std::vector<int> levelsWithAWorld;
    while (Economy().IsUpgradeReady()) {
        // The world is noted before the level is gained. Comparing with exactly one more leaves
        // out a level that skips a world, so the list below would miss it.
        const int biome = csDrossel::Instance->StartingBiomeID;
        Economy().LevelUp(false);
        if (csDrossel::Instance->StartingBiomeID == biome + 1) levelsWithAWorld.push_back(Economy().currentLevel);
    }
    EXPECT_EQ(levelsWithAWorld, (std::vector{5, 15, 30, 45}));
    EXPECT_EQ(GameData::InnerScoreMultiplier, 50);
    EXPECT_EQ(GemsHeld(), 4 * (300 - 223));
}

TEST_F(ChestsTest, TheKeyOpensBonusChestsFirstAndADoublePressOpensOnlyWhatIsHeld) {
    Save({{"BonusChests", 1}, {"ChestsOpened", 1}});
    Start();
    // The key is not ready at the first press, so a message comes and no gems are paid.
    Run("press ChestsButton\nwait 0.5\npress claimBtn\nuntil MessageBox 1\nwait 0.5\npress okayBtn\nwait 5");
    EXPECT_EQ(GemsHeld(), 0);
    EXPECT_EQ(Label("timer"), "Ready to open!");

    Run("press claimBtn");
    // The bonus chest went first and left the key ready, so the next press can open the other
    // chest.
    EXPECT_EQ(Economy().extraChests, 0);
    EXPECT_TRUE(Economy().IsKeyReady());
    Run("press claimBtn");
    // The direct call follows the press with no wait between. Only one chest is left, so it must
    // open nothing: two chests of four gems make 8.
    NMenuManager::Manager->m_ChestMenu->OpenChest();
    Run("wait 2");
    EXPECT_EQ(GemsHeld(), 8);
    EXPECT_EQ(Economy().GetTotalChestQty(), 0);
    EXPECT_FALSE(CanPress("claimBtn"));
    Run("press goBtn\nuntil MenuPlay 1\nexpect GameState == Playing");
}

TEST_F(ChestsTest, AnAdvertOpensAChestWithoutTheKey) {
    Start();
    Run("press ChestsButton\nwait 0.5");
    // The first three characters accept 4:50 to 4:59, enough to show that the key is still
    // counting down when the advert opens the chest.
    EXPECT_EQ(Label("timer").substr(0, 3), "4:5");
    WatchVideo("adBtn");
    EXPECT_EQ(GemsHeld(), 4);
}

TEST_F(ChestsTest, TheTutorialCannotStrandAPlayerWhoWentThroughItBefore) {
    Save({{"ChestsReceived", 1}, {"CurrentLevel", 2}});
    Start();
    // The section is set after the launch, because a launch can replace a saved one. The saved
    // level and chest make this a player who has been through these menus already.
    GameData::tutorialSection = TutorialSection::kFirstChest;
    Run("press ChestsButton\nwait 0.5\npress freeOpenBtn\nwait 2");
    for (const auto colour : ResourceManager::kGemColours) EXPECT_EQ(Economy().GetGemQty(colour), 1);
    EXPECT_FALSE(CanPress("returnBtn"));
    Run("press gemMachineBtn\nwait 0.5\npress closeBtn\nuntil MenuMain2 1");
}

TEST_F(GemMachineTest, AnAdvertGivesTheMissingGemAndTheClaimPaysTheLevel) {
    Save({{"CurrentLevel", 1}});
    // The next level costs one gem of each colour and yellow is the one missing, so neither
    // upgrading nor skipping is offered until the advert has given it.
    SaveGems(2, 0, 1, 1);
    Start();
    Run("press GemMachine\nwait 0.5");
    EXPECT_FALSE(CanPress("upgradeBtn") || CanPress("skipBtn"));
    WatchVideo("adBtn");
    EXPECT_EQ(Label("yellowGemQty"), "1/1");

    Run("press upgradeBtn\nwait 6.5");
    // The charging is over, but the level is gained by the claim and not before.
    EXPECT_EQ(Economy().currentLevel, 1);
    Run("press claimBtn");
    EXPECT_EQ(Label("level"), "2");
    // One red gem was paid out of two, and the next level asks for two. It is also the only gem
    // left of the five held.
    EXPECT_EQ(Label("redGemQty"), "1/2");
    EXPECT_EQ(GemsHeld(), 1);
    ExpectKeptBalance(kCoins + 300, kEmblems);
}

TEST_F(GemMachineTest, AChestPrizeStartsTheKeyLikeAnyOtherChest) {
    // No chest is held here, so the key can only start with the chest that the machine gives as
    // its prize.
    Save({{"CurrentLevel", 2}, {"ChestsReceived", 1}, {"ChestsOpened", 1}});
    SaveGems(2, 2, 2, 2);
    Start();
    Run("press GemMachine\nwait 0.5\npress upgradeBtn\nwait 6.5\npress claimBtn\npress closeBtn\nuntil MenuMain2 1");
    Run("press ChestsButton\nwait 10");
    EXPECT_EQ(Label("chestQty"), "1");
    EXPECT_EQ(Label("timer"), "Ready to open!");
}

TEST_F(GemMachineTest, AChestPrizeLeavesAKeyThatIsReady) {
    Save({{"CurrentLevel", 2}, {"ChestsOpened", 1}});
    SaveGems(2, 2, 2, 2);
    Start();
    // A chest is already held, and its key becomes ready during the first wait. The last wait of
    // 0.1 seconds is too short for a new countdown, so a key started afresh by the prize would be
    // noticed.
    Run("wait 10.5\npress GemMachine\nwait 0.5\npress upgradeBtn\nwait 6.5\npress claimBtn\npress closeBtn\n"
        "until MenuMain2 1\npress ChestsButton\nwait 0.1");
    EXPECT_EQ(Label("chestQty"), "2");
    EXPECT_EQ(Label("timer"), "Ready to open!");
}

TEST_F(GemMachineTest, ASkipCostsEmblemsAndLeavesTheGems) {
    Save({{"CurrentLevel", 4}});
    SaveGems(1, 1, 0, 0);
    // A skip costs 10 emblems: the first leaves 7, and the second is refused for the 3 that are
    // missing. The script begins with a wait so that it can run again right after the claim.
    PlayerData::SetGems(17);
    Start();
    const char* skip = "wait 0.5\npress skipBtn\nwait 0.5\npress yesBtn\nwait 6.5";
    Run("press GemMachine");
    Run(skip);
    Run("press claimBtn");
    EXPECT_EQ(Economy().currentLevel, 5);
    EXPECT_EQ(GemsHeld(), 2);
    EXPECT_EQ(PlayerData::CharacterSelected(), CharacterIds::kAztecPrize);
    EXPECT_EQ(Economy().GetUnlockLevel(), 1);

    Run(skip);
    EXPECT_EQ(Label("description"), "You need 3 more emblem(s) for this!");
    ExpectKeptBalance(kCoins, 7);
}

TEST_F(GemMachineTest, APaidSkipThatOutlivesTheGameStillOwesItsLevel) {
    Save({{"CurrentLevel", 4}});
    SaveGems(3, 3, 3, 3);
    Start();
    // The skip is paid and charged, but the game is restarted before the claim.
    Run("press GemMachine\nwait 0.5\npress skipBtn\nwait 0.5\npress yesBtn\nwait 6.5");
    // The new launch must find the emblems spent and still offer the same prize, and claiming it
    // must give level 5.
    EXPECT_TRUE(
        RestartAndRun("until MenuMain2 20\nwait 5\nexpect Gems == 10\npress GemMachine\nwait 0.5\n"
                      "expect labels.prizeDescription == AZTEC\npress claimBtn\nexpect labels.level == 5"));

    Preferences::Open(options.dataFolder);
    EXPECT_EQ(Preferences::GetInt("CurrentLevel"), 5);
    EXPECT_EQ(Preferences::GetInt("UnlockLevel"), 1) << "the prize is paid";
    EXPECT_EQ(PlayerData::Gems(), 10);
    for (const char* colour : {"RedGems", "YellowGems", "GreenGems", "BlueGems"})
        EXPECT_EQ(Preferences::GetInt(colour), 3) << colour << ": a skipped level takes no gems";
}

TEST_F(GemMachineTest, LeavingWhileItChargesDoesNotOfferTheLevelTwice) {
    SaveGems(1, 1, 1, 1);
    Start();
    // The menu is left one second into the charging and entered again. The charge must go on,
    // without a second upgrade on offer.
    Run("press GemMachine\nwait 0.5\npress upgradeBtn\nwait 1\nkey escape\nwait 0.5\npress GemMachine\nwait 0.5");
    EXPECT_FALSE(CanPress("upgradeBtn"));
    // The claim is followed by a wait longer than a whole charge, in which no second claim may
    // appear. One level and one laser show that the prize was paid once.
    Run("wait 5\npress claimBtn\nwait 7");
    EXPECT_FALSE(CanPress("claimBtn"));
    EXPECT_EQ(Economy().currentLevel, 1);
    EXPECT_EQ(PlayerData::Lasers(), 1);
}

TEST_F(GemMachineTest, TheTopLevelOffersNothingMore) {
    Save({{"CurrentLevel", 49}});
    SaveGems(7, 7, 7, 7);
    Start();
    // This upgrade takes all seven red gems and reaches the top. The button can still be pressed
    // there, but is answered with a refusal.
    Run("press GemMachine\nwait 0.5\npress upgradeBtn\nwait 6.5\npress claimBtn");
    EXPECT_EQ(Label("redGemQty"), "0/999");
    EXPECT_FALSE(CanPress("skipBtn"));
    Run("press upgradeBtn");
    EXPECT_EQ(Label("title"), "NOT READY!");
}

}  // namespace
}  // namespace tandril
