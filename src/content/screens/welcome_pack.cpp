/*
 * Builds the welcome gift dialog: a picture with effects, a greeting, two gift cards and the claim
 * button, which is handed to MenuWelcomePack.
 */
#include <utility>

#include "content/screens/reward_screens.h"
#include "content/ui/screen_kit.h"
#include "engine/storage/culture.h"
#include "progression/rewards/welcome_pack_menu.h"

namespace tandril::content {

using namespace screen_kit;

namespace {

// The name is at once the card's object name, the prefix of its labels and the caption the player
// reads, so renaming a card changes the visible text. The place comes without a size, which is set
// here to keep the cards equal.
void AddGift(Parent box, const std::string& name, SpritePtr picture, int amount, Place place) {
    ui::Image& card = AddPanel(box, name, Surface::CardGold, place.Size(220, 230));
    AddIcon(card, "Picture", std::move(picture), At(0, 50).Size(110));
    AddLabel(card, name + "Amount", Culture::Grouped(amount), Text::Heading, At(0, -34).Size(200, 50));
    AddLabel(card, name + "Name", name, Text::Dark, At(0, -80).Size(200, 32));
}

}  // namespace

MenuWelcomePack& BuildWelcomePackScreen(SceneObject& parent) {
    auto [root, panel, body] = AddScreen(parent, "MenuWelcomePack", Backdrop::Dim);
    auto& menu = root.Add<MenuWelcomePack>();
    menu.Panel = panel;

    SceneObject& box = AddDialog(body, "Dialog", "WELCOME PACK", At(0, 0).Size(560, 820)).box;
    AddRays(box, "Rays", Top(0, -200).Size(380));
    Animate(AddIcon(box, "Gift", Icon::Gift, Top(0, -200).Size(210)), Motion::Wiggle);
    AddSparkles(box, "Sparkles", Top(0, -200).Size(360));
    AddLabel(box, "Greeting", "A gift for your first run!", Text::Body, Top(0, -355).Size(480, 44));
    // The amounts come from the menu's constants, so the cards follow when these change. At -120
    // and 120, cards 220 wide leave a gap of 20.
    AddGift(box, "COINS", Icon::CoinsBig, MenuWelcomePack::kCoins, Top(-120, -515));
    AddGift(box, "EMBLEMS", Icon::Emblems, MenuWelcomePack::kEmblems, Top(120, -515));
    menu.claimBtn = AddButton(box, "claimBtn", Role::Main, "CLAIM", Bottom(0, 100).Size(340, 108));
    Animate(*menu.claimBtn, Motion::Pulse);
    return menu;
}

}  // namespace tandril::content
