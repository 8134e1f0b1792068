/*
 * Builds the loading screen and gives LoadGame its logo and progress bar; the rays, world icons
 * and caption are decoration that the loader gets no reference to.
 */
#include "content/screens/platform_screens.h"
#include "content/ui/screen_kit.h"
#include "platform/startup/load_game.h"

namespace tandril::content {

using namespace screen_kit;

LoadGame& BuildLoaderScreen(SceneObject& parent) {
    auto [root, panel, body] = AddScreen(parent, "LoadGame", Backdrop::Sunset);
    auto& loader = root.Add<LoadGame>();

    AddRays(body, "Rays", At(0, 190).Size(900));
    loader.logo = AddIcon(body, "logo", Art::Logo, At(0, 190).Size(580, 290)).Object();
    Animate(*loader.logo, Motion::Pulse);

    constexpr ArtName kWorlds[] = {Icon::WorldChina, Icon::WorldAztec, Icon::WorldEgypt, Icon::WorldCity,
                                   Icon::WorldWildWest};
    // The icons are 104 apart and 92 wide, so 12 is left between neighbours.
    for (int i = 0; const ArtName& world : kWorlds) {
        AddIcon(body, "World", world, InRow(Bottom(0, 330), i++, std::size(kWorlds), 104).Size(92));
    }
    loader.loadingBar = AddBar(body, "loadingBar", Palette::Green, Bottom(0, 220).Size(508, 48)).fill;
    loader.loadingBar->fillAmount = 0;
    AddLabel(body, "LoadingText", "LOADING...", Text::Body, Bottom(0, 155));

    // Switched on here, so the loader shows without waiting for someone to open it.
    panel.SetActive(true);
    return loader;
}

}  // namespace tandril::content
