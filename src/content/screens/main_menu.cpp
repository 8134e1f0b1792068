/*
 * Builds the main menu and, separately, the portal that plays over the start of a run.
 * BuildMainMenu creates the screen and lets one helper after another fill the fields of the same
 * MenuMain2. The order of those calls matters twice over: later pieces draw above earlier ones,
 * and the hints need a button that the bottom row creates. BuildStartPortal puts its objects under
 * a parent of its own but stores the character portraits in the same menu, so the menu has to
 * exist first.
 */
#include "menus/main_menu.h"

#include "content/characters/characters.h"
#include "content/screens/run_screens.h"
#include "content/screens/screen_clip.h"
#include "content/ui/screen_kit.h"
#include "content/worlds/worlds.h"
#include "menus/top_bar.h"
#include "progression/characters/character_data.h"
#include "progression/characters/shop_menu.h"
#include "track/world/scene_effects.h"

namespace tandril::content {

using namespace screen_kit;

namespace {

constexpr ArtName kGemRow{"icons/gem_row"};

// The ways out stand in two columns, which leave the middle to the hero and the portal behind.
Place LeftTile(int row) {
    // Rows count upwards from the bottom: 0, 1 and 2 sit at 232, 358 and 484. Tiles are 112 high,
    // so 14 is left between them. RightTile mirrors this and must keep the same numbers for the
    // columns to line up.
    return BottomLeft(70, 232 + 126.0f * row).Size(112);
}

Place RightTile(int row) {
    return BottomRight(-70, 232 + 126.0f * row).Size(112);
}

// Returns the badge's root, so that switching it off hides the disc and the exclamation mark
// together. The badge is left switched on here.
SceneObject& AddAlert(ui::Button& button, std::string name) {
    SceneObject& badge = AddBadge(button, std::move(name), "!").root;
    Animate(badge, Motion::Pulse);
    return badge;
}

void AddBubble(MenuMain2& menu, SceneObject& body) {
    // The bubble drifts over x -507 to 0 and y 115 to 1081. Scaled down to a tenth, that is the upper half of the
    // portal: below the high-score counter even when the banner pushes it down, and above the level badge and the
    // hero's face. The bubble itself is drawn larger to make up.
    constexpr float kRangeScale = 0.1f;
    // Undoes the range's scale for everything drawn inside it. Here k is 4.5, so the bubble's 250
    // becomes 1125 units, which the scale of 0.1 brings to 112.5 on screen. Sizes and offsets of
    // the bubble's children need the same factor.
    constexpr float k = 0.45f / kRangeScale;
    SceneObject& range = AddGroup(body, "BubbleRange", At(25, 160).Size(1));
    range.SetLocalScale(kRangeScale);
    ui::Button& bubble = AddTouchArea(range, "FreeStuffButton", At(0, 0).Size(250 * k));
    // The prize is added before the skin and therefore looks as if it were inside the bubble; the
    // video mark comes last and stays on top.
    AddImage(bubble, "Prize", Icon::Emblem, At(0, 4 * k).Size(150 * k));
    AddIcon(bubble, "Skin", Icon::Bubble, Fill());
    AddIcon(bubble, "Video", Icon::Video, BottomRight(-44 * k, 44 * k).Size(100 * k));
    menu.FreeStuffButton = bubble;
    menu.bubble = bubble.Object().Add<BubbleFloat>();
    menu.gemSprite = kGemRow;
}

// An outerEdge of 0 puts the pivot on the arrow's left side and 1 on its right. The left arrow
// thus extends rightwards from its position and the right arrow leftwards, both towards the
// middle.
ui::Button& AddBiomeArrow(SceneObject& body, std::string name, SpritePtr icon, float outerEdge) {
    ui::Button& arrow = AddRoundButton(body, std::move(name), Role::Accent, std::move(icon), At(0, 0).Size(80));
    // The menu places the arrows by their outer edges.
    arrow.Rectangle().SetPivot({outerEdge, 0.5f});
    return arrow;
}

void AddBiomePicker(MenuMain2& menu, SceneObject& body) {
    menu.environmentMaterials = BiomePreviewMaterials();
    menu.ChangeEnvironmentLeftBtn = AddBiomeArrow(body, "ChangeEnvironmentLeftBtn", Icon::ArrowLeft, 0);
    menu.ChangeEnvironmentRightBtn = AddBiomeArrow(body, "ChangeEnvironmentRightBtn", Icon::ArrowRight, 1);

    // The portal takes up this share of the screen's height, whatever its shape.
    SceneObject& padlock = AddGroup(body, "padlock", {{0, 0.522f}, {1, 0.804f}, {0, 0}});
    // The group spans the full width and 28.2% of the height, so its proportions vary with the
    // screen. Keeping the picture's aspect is what leaves the shade round.
    AddImage(padlock, "Shade", Art::Disc, Fill(), Palette::Ink.WithAlpha(0.55f)).preserveAspect = true;
    AddIcon(padlock, "Lock", Icon::Lock, At(0, 36).Size(140));
    AddLabel(padlock, "LockedHint", "Level up the\nGem Machine", Text::Small, At(0, -72).Size(210, 64));
    menu.padlock = padlock;
}

void AddTopRow(MenuMain2& menu, SceneObject& body) {
    SceneObject& block = AddGroup(body, "BannerBlock");
    // Everything that has to make way for a banner is a child of this block, so moving the one
    // transform shifts the counter and both tiles together. A new piece for the top row belongs in
    // here too.
    menu.bannerAdjustments = ui::RectTransform::Of(block);
    menu.highscoreTxt = AddCounter(block, "highscoreTxt", Icon::Crown, Top(4, -124).Size(220, 48)).label;
    menu.MoreGames =
        AddTileButton(block, "MoreGames", Role::Secondary, Icon::MoreGames, "GAMES", TopLeft(64, -156).Size(100));
    menu.FreeCharButton =
        AddTileButton(block, "FreeCharButton", Role::Video, CharacterPortrait(CharacterIds::kFreeOffer), "FREE",
                      TopRight(-64, -156).Size(100));
    Animate(IconOf(*menu.FreeCharButton), Motion::Wiggle);
}

void AddTiles(MenuMain2& menu, SceneObject& body, MenuShop& shop) {
    menu.GemMachine = AddTileButton(body, "GemMachine", Role::Secondary, Icon::GemMachine, "LEVEL UP", LeftTile(0));
    menu.GemIndicator = AddAlert(*menu.GemMachine, "GemIndicator");
    menu.WheelButton = AddTileButton(body, "WheelButton", Role::Secondary, Icon::Wheel, "SPIN", RightTile(0));
    menu.WheelIndicator = AddAlert(*menu.WheelButton, "WheelIndicator");
    menu.LeaderboardButton =
        AddTileButton(body, "LeaderboardButton", Role::Secondary, Icon::Trophy, "RANKS", RightTile(1));

    // The shop is not one of the manager's screens, so it takes the main menu's place without entering the stack.
    AddTileButton(body, "ShopButton", Role::Secondary, Icon::Shop, "SHOP", LeftTile(1))
        .onClick.Subscribe(&shop, [&menu, &shop] {
            // Both menus are captured by reference, so they must live for as long as this button
            // can be pressed.
            menu.Hide();
            shop.Show();
        });

    menu.lasersBtn = AddTileButton(body, "lasersBtn", Role::Accent, Icon::Laser, "LASERS", LeftTile(2));
    menu.lasersQty = AddBadge(*menu.lasersBtn, "lasersQty", "0").label;
    menu.invisBtn = AddTileButton(body, "invisBtn", Role::Accent, Icon::Invisibility, "VANISH", RightTile(2));
    menu.invisQty = AddBadge(*menu.invisBtn, "invisQty", "0").label;
    // The two ability tiles start hidden in the topmost row, so no gap shows between the other
    // tiles.
    menu.lasersBtn->Object().SetActive(false);
    menu.invisBtn->Object().SetActive(false);
}

void AddBottomRow(MenuMain2& menu, SceneObject& body) {
    // A bare touch area over the middle of the screen, centred at 27% of its height. It has no
    // picture of its own, so its size has to be matched by hand to what is seen there.
    menu.Characters2 = AddTouchArea(body, "Characters2", From({0.5f, 0.27f}, 0, 0).Size(220, 310));
    menu.Characters =
        AddTileButton(body, "Characters", Role::Buy, Icon::Characters, "HEROES", BottomLeft(84, 84).Size(140, 136));

    menu.ChestsButton = AddTileButton(body, "ChestsButton", Role::Buy, Icon::ChestClosed, "CHESTS",
                                      BottomRight(-84, 84).Size(140, 136));
    menu.chestAnimator = Animate(IconOf(*menu.ChestsButton), Motion::Wiggle);
    auto [badge, count] = AddBadge(*menu.ChestsButton, "chestQty", "0");
    menu.chestIndicator = badge;
    menu.chestQty = count;

    menu.TapToPlay = AddButton(body, "TapToPlay", Role::Main, "PLAY", Bottom(0, 72).Size(296, 112), Icon::Play);
    Animate(*menu.TapToPlay, Motion::Pulse);
    menu.orangeGo = Art::ButtonOrange;
}

void AddHints(MenuMain2& menu, SceneObject& body) {
    menu.TippityTap = AddTapHint(body, "TippityTap", Bottom(100, 74).Size(104));
    // This hint hangs on its button and follows it. The one for the wheel below is placed on the
    // body instead, at (-66, 256) against the tile's (-70, 232), so moving the wheel tile means
    // moving that hint as well.
    menu.TipTapCharacters = AddTapHint(*menu.Characters, "TipTapCharacters", At(12, 36).Size(76));
    menu.TipTapWheel = AddTapHint(body, "TipTapWheel", BottomRight(-66, 256).Size(76));
}

// Carries references to the parts of one popup from the function that builds it to the one that
// stores them; it owns nothing.
struct ChargeOffer {
    SceneObject& popup;
    ui::Button &buy, &watch, &close;
};

// The ability's name is worked into the object names: "Lasers" gives LasersOffer, LasersPitch,
// buyLasersBtn, adLasersBtn and closeLasersBtn. The popup handed back is the inner screen's panel,
// not its root.
ChargeOffer AddChargeOffer(SceneObject& panel, std::string ability, std::string title, SpritePtr icon,
                           std::string pitch) {
    const ScreenParts screen = AddScreen(panel, ability + "Offer", Backdrop::Dim);
    SceneObject& box = AddDialog(screen.body, "Dialog", std::move(title), At(0, 0).Size(560, 600)).box;
    AddRays(box, "Rays", Top(0, -196).Size(330));
    Animate(AddIcon(box, "Ability", std::move(icon), Top(0, -196).Size(190)), Motion::Bob);
    AddLabel(box, ability + "Pitch", std::move(pitch), Text::Body, Top(0, -384).Size(470, 110));
    // The price comes from the menu's own constant, so the button's caption follows when that
    // changes.
    const std::string price = std::to_string(MenuMain2::kChargePrice);
    return {screen.panel,
            AddPriceButton(box, "buy" + ability + "Btn", Icon::Coin, price, Bottom(-126, 88).Size(236, 96)),
            AddVideoButton(box, "ad" + ability + "Btn", "FREE", Bottom(126, 88).Size(236, 96)),
            AddCloseButton(box, "close" + ability + "Btn")};
}

// The offers hang on the menu's panel, beside the body and after it, so their dimmed backdrop
// covers all the tiles.
void AddChargeOffers(MenuMain2& menu, SceneObject& panel) {
    const ChargeOffer lasers = AddChargeOffer(panel, "Lasers", "LASERS", Icon::Laser,
                                              "Blast through anything in your way! Get one more charge:");
    menu.lasersPopup = lasers.popup;
    menu.buyLasersBtn = lasers.buy;
    menu.adLasersBtn = lasers.watch;
    menu.closeLasersBtn = lasers.close;

    const ChargeOffer invisibility = AddChargeOffer(panel, "Invis", "INVISIBILITY", Icon::Invisibility,
                                                    "Run straight through obstacles! Get one more charge:");
    menu.invisPopup = invisibility.popup;
    menu.buyInvisBtn = invisibility.buy;
    menu.adInvisBtn = invisibility.watch;
    menu.closeInvisBtn = invisibility.close;
}

}  // namespace

MenuMain2& BuildMainMenu(SceneObject& parent, TopBarManager& topBar, MenuShop& shop) {
    auto [root, panel, body] = AddScreen(parent, "MenuMain2", Backdrop::None);
    auto& menu = root.Add<MenuMain2>();
    menu.Panel = panel;
    menu.TopBar = topBar;
    menu.showBanner = true;
    menu.ShouldShowSettings = true;

    AddTiles(menu, body, shop);
    AddBottomRow(menu, body);
    AddBubble(menu, body);
    AddBiomePicker(menu, body);
    // After the padlock, whose shade would cut across the best score when the banner pushes that down.
    AddTopRow(menu, body);
    // Has to follow AddBottomRow, since it dereferences menu.Characters to attach a hint.
    AddHints(menu, body);
    AddChargeOffers(menu, panel);
    return menu;
}

// Meant to be called once for each menu: the portraits are appended to characterHeads, so a second
// call would add them all again.
SceneObject& BuildStartPortal(SceneObject& parent, MenuMain2& mainMenu) {
    SceneObject& portal = AddGroup(parent, "portal", At(0, 60).Size(100));
    portal.SetActive(false);
    AddImage(portal, "Glow", Art::Glow, At(0, 0).Size(2600), Palette::Purple);
    Animate(AddIcon(portal, "Whirl", Icon::Portal, At(0, 0).Size(760)), Motion::Spin);
    mainMenu.portalHead = AddIcon(portal, "portalHead", CharacterPortrait(0), At(0, 0).Size(320));
    // Portraits go in by ascending id from 0, so a character's id is also its index in the list.
    for (int id = 0; id < kCharacterCount; ++id) mainMenu.characterHeads.push_back(CharacterPortrait(id));

    // It covers the camera's swing, during which the hero is out of the picture, and is gone before the first obstacle.
    AddPieceClip(portal, "Close", 1.15f, WrapMode::ClampForever, [](float t) {
        // Opening adds 1.6 to the scale at t = 0 and nothing from t = 0.3 on. Closing then shrinks
        // and turns the portal, faster and faster: at t = 0.84 it is 0.5, giving a scale of 0.75
        // and -50 degrees, and at t = 1 the scale is 0. ClampForever holds that last pose, so the
        // portal stays out of sight after the clip ends.
        const float opening = 1 - Clamp01(t / 0.3f), closing = InverseLerp(0.68f, 1, t);
        return JointPose{.rotation = Euler(0, 0, -200 * closing * closing),
                         .scale = Vec3((1 + 1.6f * opening * opening) * (1 - closing * closing))};
    });
    return portal;
}

}  // namespace tandril::content
