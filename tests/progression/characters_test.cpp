/*
 * Plays through the ways a character is gained: bought in the carousel or the shop, unlocked by
 * videos, given for another installed game, or won through the free offer. A test writes the saved
 * state first, calls `Start()`, then drives the menus with scripted presses and reads labels,
 * selection and balance. What a launch must find has to be saved before `Start()`. `BrowseTo` and
 * `Dismiss` carry the steps that the tests share, and the balance checks show that nothing was
 * charged twice or wrongly.
 */
#include <gtest/gtest.h>

#include "engine/scene/scenes.h"
#include "engine/services/remote_config.h"
#include "engine/storage/preferences.h"
#include "engine/storage/settings.h"
#include "menus/main_menu.h"
#include "menus/menu_manager.h"
#include "menus/message_box.h"
#include "progression/characters/character_data.h"
#include "progression/characters/character_select_menu.h"
#include "progression/characters/shop_menu.h"
#include "progression/record/player_data.h"
#include "progression/reward_fixture.h"
#include "track/world/game_data.h"

namespace tandril {
namespace {

class CharactersTest : public RewardTest {
protected:
    static bool Has(int id) { return CharacterData::GetDataForID(id)->IsUnlocked(); }

    void BrowseTo(int id) {
        // When the scroll button cannot be pressed, the character menu is not open yet. The loop
        // scrolls one way and ends only at `id`, so `id` must be a character that the carousel
        // shows.
        if (!CanPress("ScrollRight")) Run("press Characters\nwait 0.5");
        while (NMenuManager::Manager->m_MenuCharacterSelect->prevCharSelected != id) Run("press ScrollRight");
    }

    // Returns the message's title.
    std::string Dismiss() {
        Run("wait 0.5");
        // The title is read before the press that closes the message.
        const std::string title = Label("title");
        Run("press okayBtn");
        return title;
    }
};

TEST_F(CharactersTest, BuyingPaysOnceAndTheCharacterIsKept) {
    // 5200 coins would pay the price of 2500 twice, so a second charge on the second press would
    // show as 200 instead of 2700.
    PlayerData::SetCoins(5200);
    Start();
    BrowseTo(5);
    EXPECT_EQ(Label("EquipText"), "2500");
    Run("press EquipButton\npress EquipButton");
    EXPECT_EQ(Label("EquipText"), "Equipped");
    ExpectBalance(2700, kEmblems);
    // The restarted game must show the character as equipped at once, and again after scrolling
    // away and back. One more press on it must still cost nothing.
    EXPECT_TRUE(
        RestartAndRun("until MenuMain2 20\nwait 1\npress Characters\nexpect labels.EquipText == Equipped\n"
                      "press ScrollLeft\npress ScrollRight\npress EquipButton\nexpect Coins == 2700"));
}

TEST_F(CharactersTest, ALockedCharacterIsNeverSelected) {
    Start();
    // The negative price is what makes this character unavailable rather than too expensive.
    CharacterData::GetDataForID(6)->Price = -100;
    const std::pair<int, std::string> refusals[] = {
        {1, "LOCKED!"}, {5, "NOT ENOUGH COINS!"}, {6, "UNAVAILABLE!"}, {9, "UNAVAILABLE!"}};
    for (const auto& [id, title] : refusals) {
        BrowseTo(id);
        Run("press EquipButton");
        EXPECT_EQ(Dismiss(), title) << id;
    }

    CharacterData& premium = *CharacterData::GetDataForID(CharacterIds::kShopPi);
    // The purchase is called directly on the shop, with the character priced in the premium
    // currency. It must change neither the selection nor either balance.
    premium.isPremiumCurrency = true;
    premium.Price = 10;
    Scenes::FindFirst<MenuShop>()->BuyCharacter2ForCurrency();
    EXPECT_EQ(PlayerData::CharacterSelected(), 0);
    ExpectBalance(kCoins, kEmblems);
}

TEST_F(CharactersTest, TheLastVideoUnlocksAndEquips) {
    // Five videos are needed. The first one here makes 4 of 5 and must not unlock anything yet;
    // the second makes 5, which both unlocks and equips.
    Save({{"Character7VidsWatched", 3}});
    Start();
    BrowseTo(7);
    WatchVideo("WatchVideoEquipButton");
    EXPECT_EQ(Label("watchVideoCharacterText"), "Watch Video \n 4 / 5");
    EXPECT_FALSE(Has(7));
    Run("wait 5");
    WatchVideo("WatchVideoEquipButton");
    Dismiss();
    EXPECT_EQ(PlayerData::CharacterSelected(), 7);
    EXPECT_FALSE(CanPress("WatchVideoEquipButton"));
    ExpectBalance(kCoins, kEmblems);
}

TEST_F(CharactersTest, TheSiblingGameUnlocksItsCharacterOnce) {
    // The game's own sibling package is listed as installed before the launch. The unlock is
    // announced when the character menu opens, leaves the selection at 0, and must not be
    // announced on the second visit.
    Settings::Current().installedPackages = {Settings::Current().siblingPackage};
    Start();
    Run("press Characters");
    EXPECT_EQ(Dismiss(), "UNLOCKED");
    EXPECT_TRUE(Has(CharacterIds::kSiblingGame));
    EXPECT_EQ(PlayerData::CharacterSelected(), 0);
    Run("press BackButton\nwait 0.5\npress Characters");
    EXPECT_FALSE(MessageBox::IsShowingDialog());
}

TEST_F(CharactersTest, PlayWaitsForTheBackAdvertInsteadOfRunningBeneathTheMainMenu) {
    Start();
    // This makes an advert due on the way back from a menu. Pressing play leaves the character
    // menu, so the run may start only after that advert is closed.
    NMenuManager::Manager->AdOnBack = 1;
    Run("press Characters\nwait 0.5\npress playBtn\nwait 6\npress AdvertClose\nwait 1\nexpect GameState == Playing");
    EXPECT_FALSE(NMenuManager::Manager->m_MenuMain2->IsPanelShowing());
}

TEST_F(CharactersTest, TheTwentiethAdvertGivesTheFreeCharacterForGood) {
    // The date is written day first: the offer ends on 8 March. With 18 adverts seen, the first
    // here gives 19/20 and the second completes the offer.
    Preferences::SetString("CharacterTimeEnd", "08/03/2030 00:00:00");
    Save({{"CharacterAdsViewed", 18}});
    Start();
    Run("press FreeCharButton\nwait 0.5");
    WatchVideo("adBtn");
    EXPECT_EQ(Label("viewQtyTxt"), "19/20");
    Run("wait 5");
    WatchVideo("adBtn");
    EXPECT_EQ(Dismiss(), "UNLOCKED!");
    EXPECT_EQ(PlayerData::CharacterSelected(), CharacterIds::kFreeOffer);
    EXPECT_FALSE(CanPress("FreeCharButton"));
}

TEST_F(CharactersTest, WinningTheFreeCharacterAfterARunEndsThatRun) {
    Preferences::SetString("CharacterTimeEnd", "08/03/2030 00:00:00");
    // One advert is missing, so the single video in the popup wins the character.
    Save({{"CharacterAdsViewed", 19}});
    RemoteConfig::Activate(JsonNode::Parse(R"({"Character_Popup": 1})"));
    Start();
    Run("press TapToPlay\nuntil FreeCharPopup 180\nwait 0.5");
    WatchVideo("adBtn");
    Dismiss();
    // A distance below 50 one second after the new start shows that the run counts from zero and
    // does not carry on the one that ended.
    Run("expect GameState == MainMenu\npress TapToPlay\nwait 1\nexpect DistanceThisRun < 50");
}

TEST_F(CharactersTest, AnEarlierUnlockIsKnownFromTheFirstScreen) {
    // Both records are written before the launch, and the character menu is never opened. The main
    // menu and the shop must therefore read them by themselves.
    PlayerData::SetIntSecure("Character4Unlocked", 1);
    PlayerData::SetIntSecure("Character11Unlocked", 1);
    Start();
    EXPECT_FALSE(CanPress("FreeCharButton"));
    Run("press ShopButton\nwait 0.5");
    EXPECT_EQ(Label("superDovazPrice"), "Owned");
}

TEST_F(CharactersTest, TheShopSellsWhateverTheCarouselLastShowed) {
    PlayerData::SetCoins(19500);
    Start();
    // The carousel is left on a different character from the one pressed in the shop, which must
    // still sell its own.
    BrowseTo(CharacterIds::kSiblingGame);
    Run("press BackButton\nwait 0.5\npress ShopButton\nwait 0.5\npress superPi");
    EXPECT_EQ(Dismiss(), "NOT ENOUGH COINS!");
    Run("press NoCoins\nwait 0.5");
    // 19500 coins fall short of the price. The advert's coins close the gap, and 500 are left
    // after the purchase.
    WatchVideo("yesAdBtn");
    Dismiss();

    Run("press superPi");
    EXPECT_EQ(PlayerData::CharacterSelected(), CharacterIds::kShopPi);
    EXPECT_FALSE(CanPress("superPi"));
    Run("key escape\nuntil MenuMain2 1");
    EXPECT_FALSE(MessageBox::IsShowingDialog());
    ExpectKeptBalance(500, kEmblems);
}

TEST_F(CharactersTest, TheMultiplierSoldWithACharacterIsTheOneARunGoesBy) {
    PlayerData::SetCoins(20000);
    Start();
    Run("press ShopButton\nwait 0.5");
    EXPECT_EQ(Label("MultiplierLevel"), "1");
    Run("press superPi\nwait 0.5");
    EXPECT_EQ(Label("MultiplierLevel"), "5") << "the gem machine's 1 and the character's 4";

    // The run must show and use the same 5 that the shop's label promised.
    Run("key escape\nuntil MenuMain2 1\npress TapToPlay\nuntil MenuPlay 2");
    EXPECT_EQ(Label("ScoreMultiplierText"), "x5");
    EXPECT_EQ(GameData::ScoreMultiplier(), 5);
}

}  // namespace
}  // namespace tandril
