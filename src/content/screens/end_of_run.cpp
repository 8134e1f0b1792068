/*
 * Builds the results screen shown after a run and fills a MenuEndOfLevel with its parts: a stage
 * for the character, a dialog with the score and the kill bar, and the buttons. The chest at the
 * end of the kill bar becomes the start of a flight to the chests button, so that flight is made
 * last, once both ends exist. After building, FootShadow goes on moving the shadow at layout,
 * following the character that the menu holds.
 */
#include "content/screens/reward_screens.h"
#include "content/screens/run_screens.h"
#include "content/screens/screen_clip.h"
#include "content/ui/screen_kit.h"
#include "menus/run/end_of_run_menu.h"
#include "menus/top_bar.h"
#include "track/world/character_registry.h"

namespace tandril::content {

using namespace screen_kit;

namespace {

// Keeps a shadow under the character's feet, which stand at a different height for each shape of screen.
class FootShadow : public ui::Element {
public:
    FootShadow(MenuEndOfLevel& menu, ui::Image& shadow) : menu_(menu), shadow_(shadow) {}

    void Layout() override {
        // There may be no character yet, and then the shadow stays where it is. The local position
        // is copied as it stands, so it fits only if the character hangs from the same holder as
        // the shadow.
        if (menu_->characterObj) shadow_->Rectangle().SetAnchoredPosition(menu_->characterObj->LocalPosition());
    }

private:
    Ref<MenuEndOfLevel> menu_;
    Ref<ui::Image> shadow_;
};

void AddStage(MenuEndOfLevel& menu, SceneObject& body) {
    AddRays(body, "Rays", At(0, 230).Size(760), Palette::White.WithAlpha(0.7f));
    SceneObject& holder = AddGroup(body, "characterBikeHolder", At(0, 130).Size(1));
    // The scale applies to the holder's children too, so the shadow of 340 by 56 appears at about
    // 190 by 31.
    holder.SetLocalScale(0.56f);
    ui::Image& shadow = AddImage(holder, "Shadow", Art::Disc, At(0, 0).Size(340, 56), Palette::Ink.WithAlpha(0.3f));
    holder.Add<FootShadow>(menu, shadow);
    menu.characterBikeHolder = holder;
}

// Returns the chest at the end of the bar.
ui::Image& AddKillBar(MenuEndOfLevel& menu, SceneObject& box) {
    auto [track, fill] = AddBar(box, "progressBar", Palette::Gold, Bottom(0, 70).Size(420, 48));
    menu.progressBar = fill;
    // The side insets of 50 keep the tally clear of the icons that sit over both ends of the bar.
    menu.ninjaTally = AddLabel(track, "ninjaTally", "", Text::Body, Fill(50, 4, 50, 4));

    ui::Image& head = AddIcon(track, "Ninja", Icon::Ninja, Left(-6, 0).Size(80));
    // As t goes from 0 to 1 the scale rises from 1 to 1.2 at the halfway point and returns to 1,
    // so the head ends at the size it began with.
    menu.ninjaHeadPulse = AddPieceClip(head, "Pulse", 0.2f, WrapMode::Once,
                                       [](float t) { return JointPose{.scale = Vec3(1 + 0.2f * std::sin(kPi * t))}; });
    menu.ninjaHeadPulse->playAutomatically = false;

    ui::Image& chest = AddIcon(track, "Chest", Icon::ChestClosed, Right(6, 4).Size(86));
    auto [badge, count] = AddBadge(chest, "chestTallyTxt", "1");
    menu.chestTallyGO = badge;
    menu.chestTallyTxt = count;
    return chest;
}

void AddTotals(MenuEndOfLevel& menu, SceneObject& box) {
    menu.scoreTxt = AddLabel(box, "scoreTxt", "0", Text::Huge, Top(0, -102).Size(370, 84));
    menu.scoreTxt->fontSize = 72;
    ui::Image& multiplier = AddImage(box, "Multiplier", Art::RoundPurple, TopRight(-66, -104).Size(76));
    menu.multiplierTxt = AddLabel(multiplier, "multiplierTxt", "x1", Text::Body, At(0, 4).Size(58, 40), Palette::Gold);
    menu.coinsTxt = AddCounter(box, "coinsTxt", Icon::Coin, Top(4, -182).Size(240, 58)).label;
}

void AddButtons(MenuEndOfLevel& menu, SceneObject& body) {
    ui::Button& offer = AddVideoButton(body, "doubleRewardButton", "COINS", Bottom(0, 208).Size(400, 88));
    menu.doubleRewardButton = offer;
    // The sticker and the bonus chest are children of the offer button, so they vanish with it
    // when it is hidden.
    ui::Image& sticker = AddImage(offer, "Sticker", Art::RoundGold, Right(-14, 8).Size(88));
    menu.coinsMultTxt = AddLabel(sticker, "coinsMultTxt", "", Text::Heading, At(0, 4).Size(68, 48));
    menu.bonusChestIndicator = AddIcon(offer, "bonusChestIndicator", Icon::ChestClosed, Left(6, 8).Size(88)).Object();
    menu.bonusChestIndicator->SetActive(false);

    menu.homeButton = AddRoundButton(body, "homeButton", Role::Secondary, Icon::Home, BottomLeft(90, 82).Size(116));
    menu.playButton = AddButton(body, "playButton", Role::Main, "PLAY", Bottom(0, 82).Size(296, 124), Icon::Play);
    menu.chestsButton =
        AddTileButton(body, "chestsButton", Role::Buy, Icon::ChestClosed, "CHESTS", BottomRight(-90, 84).Size(128));
    // The wiggle is put on the icon alone, so the button and its caption stay put.
    menu.chestAnimator = Animate(IconOf(*menu.chestsButton), Motion::Wiggle);
    menu.chestIndicator = AddBadge(*menu.chestsButton, "chestIndicator", "!").root;

    // One group holds the speech bubble and the hand, so that the hint can be shown or hidden as a
    // whole.
    SceneObject& hint = AddGroup(body, "tapFinger");
    ui::Image& speech = AddPanel(hint, "Speech", Surface::Speech, Bottom(-72, 86).Size(420, 108));
    AddLabel(speech, "ChestHint", "You have a chest to open!", Text::Dark, Fill(24, 12, 24, 20));
    AddTapHint(hint, "Hand", BottomRight(-74, 116).Size(84));
    menu.tapFinger = hint;
}

}  // namespace

MenuEndOfLevel& BuildEndOfRunScreen(SceneObject& parent, TopBarManager& topBar, ZOZCharaceBikeManager& characters) {
    auto [root, panel, body] = AddScreen(parent, "MenuEndOfLevel", Backdrop::Sunset);
    auto& menu = root.Add<MenuEndOfLevel>();
    menu.Panel = panel;
    menu.TopBar = topBar;
    menu.showBanner = true;
    menu.ShouldShowSettings = true;
    menu.disableMainCamera = true;
    menu.characterBikeManager = characters;
    // Only the top bar has to give way to the banner, and it does so along with this block.
    menu.bannerAdjustments = ui::RectTransform::Of(AddGroup(body, "BannerBlock"));

    AddStage(menu, body);
    SceneObject& box = AddDialog(body, "Results", "SCORE", Bottom(0, 434).Size(580, 336)).box;
    AddTotals(menu, box);
    ui::Image& chest = AddKillBar(menu, box);
    // Has to come before the flight below, which dereferences chestsButton.
    AddButtons(menu, body);
    menu.chestAnimation = BuildRewardFlight(body, "chestAnimation", Icon::ChestClosed, chest, *menu.chestsButton);
    return menu;
}

}  // namespace tandril::content
