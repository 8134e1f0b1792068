/*
 * Builds the pause dialog, which shows progress towards the next chest above the buttons for
 * leaving and resuming. The labels and the bar are handed to MenuPause, which has to fill them in.
 */
#include "content/screens/run_screens.h"
#include "content/ui/screen_kit.h"
#include "menus/run/pause_menu.h"

namespace tandril::content {

using namespace screen_kit;

MenuPause& BuildPauseScreen(SceneObject& parent) {
    auto [root, panel, body] = AddScreen(parent, "MenuPause", Backdrop::Dim);
    auto& menu = root.Add<MenuPause>();
    menu.Panel = panel;
    menu.showBanner = true;
    menu.ShouldPlayMusic = false;
    SceneObject& box = AddDialog(body, "Dialog", "PAUSED", At(0, 0).Size(560, 620)).box;

    ui::Image& well = AddPanel(box, "Well", Surface::Inset, Top(0, -266).Size(490, 370));
    // Added before the chest, so the rays shine from behind it.
    menu.starburst = AddRays(well, "starburst", Top(0, -130).Size(330));
    ui::Image& chest = AddIcon(well, "Chest", Icon::ChestClosed, Top(0, -126).Size(190));
    // The badge and its number are stored separately, so the whole badge can be hidden while the
    // text is still set on its own.
    auto [badge, count] = AddBadge(chest, "chestQtyText", "0", TopRight(-14, -30).Size(56));
    menu.chestQtyGO = badge;
    menu.chestQtyText = count;
    menu.nextChestText = AddLabel(well, "nextChestText", "", Text::Heading, Bottom(0, 112).Size(440, 48));
    auto [track, fill] = AddBar(well, "chestBar", Palette::Gold, Bottom(12, 50).Size(380, 40));
    AddIcon(track, "Ninja", Icon::Ninja, Left(0, 0).Size(66));
    menu.chestBar = fill;

    menu.HomeButton = AddRoundButton(box, "HomeButton", Role::Secondary, Icon::Home, BottomLeft(88, 92).Size(104));
    // Together with the round button on the left, this fills the dialog's width of 560 with about
    // 35 to spare on either side.
    menu.ResumeButton =
        AddButton(box, "ResumeButton", Role::Main, "RESUME", BottomRight(-218, 92).Size(366, 104), Icon::Play);
    return menu;
}

}  // namespace tandril::content
