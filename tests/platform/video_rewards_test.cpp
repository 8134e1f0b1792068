/*
 * Plays rewarded videos inside the running game and checks that each pays its reward once, and
 * nothing when it fails or is closed early. A request goes through VideoRewardHelper and ends
 * either in a message box or in an advert card that the test closes. Holdings are recorded before
 * and after, so that a payout shows up as a difference. One parameterised test covers the table of
 * rewards, and the tests after it cover the revive, chained offers, overlapping requests and
 * bonuses.
 */
#include <map>

#include "engine/host/application.h"
#include "engine/services/device.h"
#include "engine/services/remote_config.h"
#include "menus/menu_manager.h"
#include "menus/message_box.h"
#include "platform/adverts/video_reward_helper.h"
#include "platform/platform_fixture.h"
#include "progression/characters/character_data.h"
#include "progression/characters/character_rewards.h"
#include "progression/characters/character_select_menu.h"
#include "progression/economy/resource_manager.h"
#include "track/world/game_data.h"

namespace tandril {
namespace {

using Holdings = std::map<std::string, int>;

// Gathers what a video may change into one map, so that a single comparison also finds a payout of
// the wrong kind.
Holdings CurrentHoldings() {
    const ResourceManager& economy = *ResourceManager::Manager;
    economy.LogPrefs();
    int colourGems = 0;
    // The colours are summed because a random gem may be of any colour, while the total must still
    // rise by exactly one.
    for (const auto colour : ResourceManager::kGemColours) colourGems += economy.GetGemQty(colour);
    return {{"coins", PlayerData::Coins()},
            {"emblems", PlayerData::Gems()},
            {"lasers", PlayerData::Lasers()},
            {"invisibility", PlayerData::Invis()},
            {"chests", economy.GetTotalChestQty()},
            {"colour gems", colourGems},
            {"offer views", Preferences::GetInt("CharacterAdsViewed")},
            {"character views", MKCharacterRewards::Instance->characterRewards.at(0).videosWatched}};
}

class VideoTest : public PlatformTest {
protected:
    // Closing the card after 5.5 seconds counts as watched, whereas FailInEveryWay closes it after
    // 4.5 and must get nothing.
    void WatchToTheEnd() { Run("wait 5.5\npress AdvertClose\nwait 0.5"); }

    // Pressing the button clears the box, so that the next refusal is not mistaken for this one.
    void ExpectRefusal(const char* message) {
        Run("until MessageBox 1\nwait 0.5");
        EXPECT_EQ(MessageBox::instance->currentMessage->message, message);
        Run("press okayBtn\nwait 0.1");
    }

    // Every way for a video not to pay, each of which must leave the next one working.
    void FailInEveryWay(const std::function<void()>& ask) {
        Device::SetReachability(NetworkReachability::NotReachable);
        ask();
        ExpectRefusal("No Internet Connection");
        // The connection must be back before the next step, or that step would end in this message
        // too.
        Device::SetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);

        AdvertKit::InjectedFaults() = {.load = true, .show = true};
        ask();
        ExpectRefusal("No Video Available");
        ask();
        // The second request is made under the faults, which are lifted only afterwards. It must
        // still end in the refusal, and the request after it must get a card again.
        AdvertKit::InjectedFaults() = {};
        Run("wait 5");
        ExpectRefusal("No Video Available");

        ask();
        Run("wait 4.5\npress AdvertClose");
        ExpectRefusal("No Video Available");
    }
};

// One row of the table. A null screen means the video is asked for from the main menu, and a null
// event means that no log entry is checked. The gain may be negative, as for the chest, which is
// used up when the video opens it.
struct Reward {
    const char* name;
    RewardType type;
    // Opens the screen that offers it.
    void (NMenuManager::*screen)();
    const char* event;
    const char* holding;
    int gain;
};

// GoogleTest finds this by argument-dependent lookup, and PrintToStringParamName turns its output
// into the end of the test's name, such as "/Coins". Names must therefore be unique and made of
// letters, digits and underscores.
void PrintTo(const Reward& reward, std::ostream* out) {
    *out << reward.name;
}

class EachVideoReward : public VideoTest, public testing::WithParamInterface<Reward> {};

TEST_P(EachVideoReward, PaysOnceWhenWatchedAndNeverOtherwise) {
    const Reward& reward = GetParam();
    // All eight segments hold the same prize, so the gain is 77 wherever the wheel stops. In the
    // format string the doubled braces stay as single ones, which gives {Yellow,Coins,77} for the
    // first.
    RemoteConfig::Activate(JsonNode().Set("Wheel_Prizes", [] {
        std::string prizes;
        for (const char* colour : {"Yellow", "Orange", "Red", "Purple", "Blue", "Teal", "Green", "Lime"}) {
            prizes += fmt::format("{{{},Coins,77}}", colour);
        }
        return prizes;
    }()));
    // One gem short of the next level, which is when the machine offers a video.
    for (const char* key : {"RedGems", "YellowGems", "GreenGems"}) Preferences::SetInt(key, 50);
    ReachMainMenuWithAdverts();
    // The RunCoins row builds on these 40 coins: with the default multiplier of 3 the video adds
    // the missing 40 * (3 - 1) = 80. The other rows ignore them.
    GameData::CoinsCollectedOnRun = 40;
    if (reward.screen) (*NMenuManager::Manager.*reward.screen)();
    Run("wait 1");
    const auto ask = [&] { VideoRewardHelper::Instance()->WatchVideo(reward.type); };

    // Recorded once the screen is open, so that nothing the screen itself does on opening is taken
    // for a payout.
    const Holdings before = CurrentHoldings();
    FailInEveryWay(ask);
    EXPECT_EQ(CurrentHoldings(), before);

    ask();
    WatchToTheEnd();
    EXPECT_LT(VideoRewardHelper::Instance()->TimeBeforeInterstitialShows, 1);
    // The long wait lets a payout that follows an animation arrive, and would also reveal a second
    // one.
    Run("wait 15");
    EXPECT_EQ(CurrentHoldings().at(reward.holding) - before.at(reward.holding), reward.gain);
    // The amounts to spend are kept apart from the saved ones, and a payout has to reach both.
    EXPECT_EQ(GameData::CoinsToSpend(), PlayerData::Coins());
    EXPECT_EQ(GameData::gemsToSpend, PlayerData::Gems());
    if (reward.event) {
        EXPECT_EQ(Logged(reward.event), 1);
    }
}

using enum RewardType;
using Menus = NMenuManager;

// The thirteenth, the revive, needs a run and has a test of its own.
constexpr Reward kRewards[] = {
    {"Coins", basicCoins, &Menus::DisplayCharacterSelect, "earn_virtual_currency", "coins", 1000},
    {"Token", basicGem, nullptr, "FreeTokenFromBubble", "emblems", 1},
    {"FreeCharacter", freeCharacter, &Menus::DisplayFreeChar, "Free_Character_Ad", "offer views", 1},
    {"RunCoins", doubleCoins, nullptr, "CoinsDoubledUp", "coins", 80},
    {"Invisibility", InvisFree, nullptr, "FreeInvisibilityFromPopup", "invisibility", 1},
    {"Chest", BasicChest, &Menus::DisplayChestsMenu, "KeyForChest", "chests", -1},
    {"Lasers", LasersFree, nullptr, "FreeLasersFromPopup", "lasers", 1},
    {"Wheel", SpinWheel, &Menus::DisplayMenuWheelSpin, "FreeWheelSpin", "coins", 77},
    {"Character", Character, &Menus::DisplayCharacterSelect, nullptr, "character views", 1},
    {"DailyLogin", doubleDailyLogin, &Menus::DisplayDailyLoginMenu, "DoubleDailyLogin", "coins", 500},
    {"ColourGem", colourGem, &Menus::DisplayGemsMenu, "RequiredGemForLevelUp", "colour gems", 1},
    {"RandomGem", randomGem, nullptr, "RandomGem", "colour gems", 1},
};

INSTANTIATE_TEST_SUITE_P(Platform, EachVideoReward, testing::ValuesIn(kRewards), testing::PrintToStringParamName());

TEST_F(VideoTest, TheReviveSucceedsAlthoughTheCardOutlastsItsClock) {
    ReachMainMenuWithAdverts();
    // Nobody steers, so the hero runs until an obstacle ends the run, for which 120 seconds are
    // allowed.
    Run("press TapToPlay\nuntil MenuResurrection 120\nwait 0.4");
    // Each failure has to leave the revive menu open, because the next attempt presses the same
    // button.
    FailInEveryWay([this] { Run("press ButtonVideo"); });
    EXPECT_EQ(Logged("Revive_Ad"), 0);

    Run("press ButtonVideo\nwait 1");
    // The game is suspended behind the card, so the menu's countdown cannot run out during the
    // video.
    EXPECT_TRUE(Application::IsSuspended());
    WatchToTheEnd();
    EXPECT_EQ(Logged("Revive_Ad"), 1);
    Run("until MenuPlay 0.1\nexpect GameState == Playing");
    const auto distance = GameData::DistanceThisRun;
    Run("wait 3");
    EXPECT_GT(GameData::DistanceThisRun, distance);
}

TEST_F(VideoTest, AcceptingTheTokenOfferPlaysAnotherVideo) {
    ReachMainMenuWithAdverts();
    const int before = PlayerData::Gems();
    VideoRewardHelper::Instance()->WatchVideo(basicGem);
    WatchToTheEnd();
    // The first token is already paid here. Accepting the offer starts a second card, which the
    // escape key closes after its full time, for two tokens in all.
    Run("press yesAdBtn\nwait 5.5\nkey escape\nwait 1\npress exitBtn\nwait 1");
    EXPECT_EQ(PlayerData::Gems(), before + 2);
    EXPECT_FALSE(AdvertKit::IsShowingFullScreen());
    // The key that closed the card must not also have asked about quitting.
    EXPECT_FALSE(MessageBox::IsShowingDialog());
}

TEST_F(VideoTest, ASecondRequestCannotChangeWhatTheFirstPays) {
    ReachMainMenuWithAdverts();
    Holdings expected = CurrentHoldings();
    expected["coins"] += 1000;
    VideoRewardHelper::Instance()->WatchVideo(basicCoins);
    // Asked for while the first video is still under way. The full map is compared, so a token
    // paid instead of the coins, or besides them, would fail the test.
    VideoRewardHelper::Instance()->WatchVideo(basicGem);
    WatchToTheEnd();
    EXPECT_EQ(CurrentHoldings(), expected);
}

TEST_F(VideoTest, MultipliedCoinsCanBringABonusChest) {
    // With a multiplier of 2 the 40 coins of the run bring another 40 * (2 - 1) = 40, which is the
    // number in the message.
    RemoteConfig::Activate(JsonNode().Set("Free_Chest_On_Double", 1).Set("Death_Coin_Multiplier", 2));
    ReachMainMenuWithAdverts();
    const int chests = ResourceManager::Manager->GetTotalChestQty();
    GameData::CoinsCollectedOnRun = 40;
    VideoRewardHelper::Instance()->WatchVideo(doubleCoins);
    WatchToTheEnd();
    EXPECT_EQ(MessageBox::instance->currentMessage->message, "You earned another 40 Coin(s), and a bonus chest!");
    EXPECT_EQ(ResourceManager::Manager->GetTotalChestQty(), chests + 1);
    // The run's coins are used up by the payout, so another video would have nothing left to
    // multiply.
    EXPECT_EQ(GameData::CoinsCollectedOnRun, 0);
}

TEST_F(VideoTest, TheLastVideoForACharacterUnlocksIt) {
    ReachMainMenuWithAdverts();
    auto& entry = MKCharacterRewards::Instance->characterRewards.at(0);
    // One video short of the goal, so that the single one watched below completes the count.
    entry.videosWatched = entry.videosToWatch - 1;
    NMenuManager::Manager->DisplayCharacterSelect();
    NMenuManager::Manager->m_MenuCharacterSelect->MakeCharacter(entry.characterID);
    Run("wait 1\npress WatchVideoEquipButton");
    WatchToTheEnd();
    EXPECT_TRUE(CharacterData::GetDataForID(entry.characterID)->IsEquipped());
    EXPECT_EQ(Logged("Unlocked " + entry.name), 1);
}

}  // namespace
}  // namespace tandril
