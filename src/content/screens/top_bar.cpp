/*
 * Builds the bar with the coin and gem counters and the settings button, all centred on one line,
 * and gives TopBarManager the labels and buttons it works with.
 */
#include "menus/top_bar.h"

#include "content/screens/run_screens.h"
#include "content/ui/screen_kit.h"

namespace tandril::content {

using namespace screen_kit;

TopBarManager& BuildTopBar(SceneObject& parent) {
    auto [root, panel, body] = AddScreen(parent, "TopBar", Backdrop::None);
    auto& bar = root.Add<TopBarManager>();
    bar.panel = panel;

    const float y = -kTopBarHeight / 2;
    const CounterParts coins = AddCounter(body, "coinsCount", Icon::Coin, TopLeft(148, y).Size(232, 56));
    bar.coinsCount = coins.label;
    // The touch area lies on the coin counter's root, which is why both root and label are kept
    // above. It ignores taps until `interactable` is switched on.
    bar.currencyPlusButton = AddTouchArea(coins.root, "currencyPlusButton");
    bar.currencyPlusButton->interactable = false;
    bar.gemsCount = AddCounter(body, "gemsCount", Icon::Emblem, TopLeft(382, y).Size(180, 56)).label;
    bar.settingsBtn = AddRoundButton(body, "settingsBtn", Role::Secondary, Icon::Settings, TopRight(-56, y).Size(78));
    return bar;
}

}  // namespace tandril::content
