/*
 * Builds the shop: two figures of the player's progress, two character cards and a coin offer in
 * one scrolling list under the title. AddOffer reads a character's data once, turns it into texts
 * and returns the pieces that the menu may change later. The builder then connects each buy button
 * to the menu, whereas AddCoinOffer connects its own button. The rows are placed by fixed heights,
 * so a change to one row shifts nothing else.
 */
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "content/characters/characters.h"
#include "content/screens/reward_screens.h"
#include "content/screens/screen_clip.h"
#include "content/ui/screen_kit.h"
#include "engine/storage/culture.h"
#include "progression/characters/character_data.h"
#include "progression/characters/shop_menu.h"

namespace tandril::content {

using namespace screen_kit;

namespace {

constexpr float kRowWidth = 580;

// Swells and rocks for as long as the shop waits with its fanfare.
JointPose MultiplierPose(float t) {
    const float swell = std::sin(t * kPi);
    return {kZero, Euler(0, 0, 10 * swell * std::sin(t * kPi * 8)), kOne * (1 + 0.5f * swell)};
}

ui::Label& AddStat(Parent list, std::string name, std::string caption, SpritePtr icon, float x) {
    ui::Image& well = AddPanel(list, "Stat", Surface::Pill, Top(x, -56).Size(284, 100));
    AddIcon(well, "Icon", std::move(icon), Left(52, 0).Size(72));
    AddLabel(well, name + "Caption", std::move(caption), Text::Small, At(44, 25).Size(170, 28), Palette::Pale);
    // The name is moved only here because the caption above still needs it. The returned label is
    // the number alone, without its caption or pill.
    return AddLabel(well, std::move(name), "0", Text::Heading, At(44, -16).Size(170, 48));
}

MenuShop::ShopItem AddOffer(Parent list, const std::string& name, int id, float y) {
    // The data for this id must exist before the shop is built, since the result is used at once.
    const CharacterData& character = *CharacterData::GetDataForID(id);
    ui::Image& card = AddPanel(list, name + "Card", Surface::Card, Top(0, y).Size(kRowWidth, 250));
    AddRays(card, "Rays", Left(120, 4).Size(240));
    AddIcon(card, "Portrait", CharacterPortrait(id), Left(120, 4).Size(190));
    AddLabel(card, name + "Name", character.Name, Text::Heading, At(108, 84).Size(320, 50), Palette::Gold);

    MenuShop::ShopItem item;
    // The text is fixed at building time. A bonus of 2 gives "+2 MULTIPLIER" on the first line and
    // the description on the second.
    const std::string text = fmt::format("+{} MULTIPLIER\n{}", character.MultiplierBonus, character.Description);
    item.description = AddLabel(card, name + "Description", text, Text::Dark, At(108, 22).Size(330, 62));
    item.description->fontSize = 23;
    item.buyBtn = AddPriceButton(card, name, Icon::Coin, Culture::Grouped(character.Price), At(108, -62).Size(280, 86));
    item.icon = IconOf(*item.buyBtn);
    item.price = CaptionOf(*item.buyBtn, name + "Price");
    return item;
}

void AddCoinOffer(MenuShop& menu, Parent list) {
    ui::Image& card = AddPanel(list, "CoinsCard", Surface::CardGold, Top(0, -722).Size(kRowWidth, 140));
    AddIcon(card, "Coins", Icon::CoinsBig, Left(80, 4).Size(108));
    AddLabel(card, "CoinsCaption", "Short of coins?", Text::Dark, At(-44, 4).Size(180, 90));
    ui::Button& button = AddVideoButton(card, "NoCoins", "+1000", Right(-130, 4).Size(220, 86));
    // The menu keeps no handle to this button, so this subscription is its only link to it.
    button.onClick.Subscribe(&menu, &MenuShop::NoCoinsOnClick);
}

}  // namespace

MenuShop& BuildShopScreen(SceneObject& parent, TopBarManager& topBar) {
    auto [root, panel, body] = AddScreen(parent, "MenuShop", Backdrop::Sunset);
    auto& menu = root.Add<MenuShop>();
    menu.Panel = panel;
    ShowTopBarOver(menu, body, topBar);
    menu.ShouldShowSettings = true;
    menu.disableMainCamera = true;

    AddRibbon(body, "Title", "SHOP", Top(0, -kTopBarHeight - 54));
    // The last card ends at 722 + 70 = 792, just inside the content's 800. A further row needs a
    // larger value here, or it could not be scrolled into view.
    SceneObject& list = AddScrollView(body, "Offers", Fill(0, kTopBarHeight + 110, 0, 126), 800).content->Object();
    menu.Content = list;
    // Two pills of 284 at -148 and 148 reach from -290 to 290, which is kRowWidth, with a gap of
    // 12 between them.
    menu.MultiplierLevel = AddStat(list, "MultiplierLevel", "MULTIPLIER", Icon::Star, -148);
    menu.HighScore = AddStat(list, "HighScore", "BEST SCORE", Icon::Trophy, 148);
    menu.MultiplierScoreDropdown =
        AddPieceClip(*menu.MultiplierLevel, "MultiplierIncrease", 2, WrapMode::Once, MultiplierPose);
    // A piece's clip would otherwise play each time the shop is shown; this one has to wait until
    // it is started.
    menu.MultiplierScoreDropdown->playAutomatically = false;

    // Cards of 250 at -247 and -512 leave a gap of 15, and the coin card at -722 keeps the same
    // gap.
    menu.superPi = AddOffer(list, "superPi", CharacterIds::kShopPi, -247);
    // `menu` is itself a reference, so the handler refers to the component and stays valid after
    // this function returns.
    menu.superPi.buyBtn->onClick.Subscribe(&menu, [&menu] { menu.BuyCharacter2ForCurrency(); });
    menu.superDovaz = AddOffer(list, "superDovaz", CharacterIds::kShopDovaz, -512);
    menu.superDovaz.buyBtn->onClick.Subscribe(&menu, [&menu] { menu.BuyCharacter1ForCurrency(); });
    AddCoinOffer(menu, list);
    menu.Back = AddBackButton(body, "Back");
    return menu;
}

}  // namespace tandril::content
