/*
 * Builds the first loading screen and gives LoadWebGame its background, progress bar, label, two
 * stars and sponsor button, then shows the screen at once.
 */
#include "content/screens/platform_screens.h"
#include "content/ui/screen_kit.h"
#include "menus/widgets/button_event_handler.h"
#include "platform/startup/load_web_game.h"

namespace tandril::content {

using namespace screen_kit;

LoadWebGame& BuildWebLoaderScreen(SceneObject& parent) {
    auto [root, panel, body] = AddScreen(parent, "LoadWebGame", Backdrop::Blue);
    auto& loader = root.Add<LoadWebGame>();
    loader.backgroundTexture =
        AddImage(body, "backgroundTexture", Art::Rays, At(0, 0).Size(1), Palette::Pale.WithAlpha(0.4f));

    auto& box = AddPanel(body, "LoaderParent", Surface::Panel, At(0, 0).Size(560, 600));
    // Everything but the background hangs under this box, so switching it off clears the logo,
    // bar, label, stars and button together.
    loader.LoaderParent = box.Object();
    AddIcon(box, "Logo", Art::Logo, Top(0, -160).Size(480, 240));
    // Only the moving fill is handed over; the bar's frame stays as it is built.
    loader.loadingBar = AddBar(box, "loadingBar", Palette::Green, At(0, -50).Size(460, 44)).fill;
    loader.loadingLabel = AddLabel(box, "loadingLabel", "LOADING...", Text::Body, At(0, -130).Size(260, 44));
    loader.loadingRotationSpriteOne = AddIcon(box, "loadingRotationSpriteOne", Icon::Star, At(-150, -130).Size(56));
    loader.loadingRotationSpriteTwo = AddIcon(box, "loadingRotationSpriteTwo", Icon::Star, At(150, -130).Size(56));
    loader.SponsorButton =
        AddTextButton(box, "SponsorButton", "MOSKEL", Bottom(0, 70)).Object().Add<ButtonEventHandler>();

    // A screen is built hidden, so without this line nothing would be seen until some other code
    // showed the panel.
    panel.SetActive(true);
    return loader;
}

}  // namespace tandril::content
