/*
 * Builds the dialog that offers tokens for watching an advert, with a timer line and a way to
 * decline. PreInterMenu receives the label and both buttons; the offer text is fixed when the
 * screen is built.
 */
#include "content/screens/run_screens.h"
#include "content/ui/screen_kit.h"
#include "menus/run/pre_interstitial_menu.h"

namespace tandril::content {

using namespace screen_kit;

PreInterMenu& BuildPreInterstitialScreen(SceneObject& parent) {
    auto [root, panel, body] = AddScreen(parent, "PreInterMenu", Backdrop::Dim);
    auto& menu = root.Add<PreInterMenu>();
    menu.Panel = panel;
    menu.rewardSprite = Icon::Emblems;

    SceneObject& box = AddDialog(body, "Dialog", "FREE TOKENS", At(0, 0).Size(560, 660)).box;
    AddRays(box, "Rays", Top(0, -190).Size(330));
    Animate(AddIcon(box, "Reward", Icon::Emblems, Top(0, -190).Size(190)), Motion::Bob);
    // The amount is read from the menu's own constant, so the promise in the text changes along
    // with it.
    const std::string offer = fmt::format("Watch an advert for {} Tokens!", PreInterMenu::kReward);
    AddLabel(box, "Offer", offer, Text::Body, Top(0, -340).Size(490, 44));
    // Left empty here, with its space reserved beneath the offer, so nothing shifts once text
    // appears.
    menu.timerTxt = AddLabel(box, "timerTxt", "", Text::Body, Top(0, -396).Size(490, 44), Palette::Gold);
    menu.watchNowBtn = AddVideoButton(box, "watchNowBtn", "WATCH NOW", Bottom(0, 162).Size(430, 100));
    menu.skipBtn = AddTextButton(box, "skipBtn", "No thanks", Bottom(0, 68));
    return menu;
}

}  // namespace tandril::content
