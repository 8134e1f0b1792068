/*
 * Builds the revive dialog for two cases, the timed offer and the tutorial's free revive, and
 * hands the pieces to MenuResurrection. Timer, gem counter and skip area share one group that
 * starts switched off, while the heart and all revive buttons sit directly in the dialog. A nested
 * loading screen lies over the dialog while hidden or shown by its own panel.
 */
#include "content/screens/run_screens.h"
#include "content/ui/screen_kit.h"
#include "menus/run/revive_menu.h"

namespace tandril::content {

using namespace screen_kit;

MenuResurrection& BuildReviveScreen(SceneObject& parent) {
    auto [root, panel, body] = AddScreen(parent, "MenuResurrection", Backdrop::Dim);
    auto& menu = root.Add<MenuResurrection>();
    menu.Panel = panel;
    SceneObject& box = AddDialog(body, "Dialog", "SAVE ME!", At(0, 30).Size(560, 560)).box;
    // One centre for rays, dial and heart, which differ only in size; move it here and all three
    // move together.
    const Place heart = Top(0, -226);
    AddRays(box, "Rays", heart.Size(400), Palette::White);

    // All that the tutorial's free revive does without.
    SceneObject& offer = AddGroup(box, "SaveMePanel");
    offer.SetActive(false);
    menu.SaveMePanel = offer;
    menu.TimerFill = AddDial(offer, "TimerFill", Palette::Gold, heart.Size(270)).fill;
    menu.CurrentGems = AddCounter(offer, "CurrentGems", Icon::Emblem, Top(6, 120).Size(180, 56)).label;
    // The area spans the whole width and runs from 10 to 250 below the dialog's lower edge, so a
    // tap on the dialog's buttons cannot count as a skip.
    menu.TapToSkip = AddTouchArea(offer, "TapToSkip", Bottom(0, -130).Size(kCanvasSize.x, 240));
    Animate(AddLabel(*menu.TapToSkip, "SkipCaption", "Tap to skip", Text::Heading, At(0, 40), Palette::Pale),
            Motion::Pulse);

    Animate(AddIcon(box, "Heart", Icon::Heart, heart.Size(160)), Motion::Pulse);
    menu.ButtonSaveMe = AddPriceButton(box, "ButtonSaveMe", Icon::Emblem, "5", Bottom(-126, 96).Size(236, 108));
    // Holding the caption lets the menu replace the starting "5" with another cost.
    menu.GemsCostText = CaptionOf(*menu.ButtonSaveMe, "GemsCostText");
    menu.ButtonVideo = AddVideoButton(box, "ButtonVideo", "FREE", Bottom(126, 96).Size(236, 108));

    // This button takes the strip where the price and video buttons lie, so it would cover much of
    // both if all three showed.
    menu.FirstSaveMe = AddButton(box, "FirstSaveMe", Role::Main, "FREE REVIVE", Bottom(0, 92).Size(420, 108));
    AddLabel(*menu.FirstSaveMe, "FirstSaveMeHint", "The first one is on us!", Text::Body, Top(0, 44).Size(480, 40));
    AddTapHint(*menu.FirstSaveMe, "Hint", Right(-40, -20));

    // Its parent is the menu's panel and not the root, so hiding the revive screen hides the
    // loading notice too.
    const ScreenParts loading = AddScreen(panel, "LoadingAd", Backdrop::Dim);
    AddLabel(loading.body, "LoadingAdText", "Loading...", Text::Title, At(0, 0));
    menu.LoadingAd = loading.panel;
    return menu;
}

}  // namespace tandril::content
