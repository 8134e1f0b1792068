/*
 * Builds the popup that offers a free hero in return for watching videos, and gives a
 * FreeCharPopup the counters and buttons it works with. The portrait and the name are looked up
 * from the same character id, so changing the offer means changing that one id.
 */
#include <fmt/format.h>

#include "content/characters/characters.h"
#include "content/screens/reward_screens.h"
#include "content/ui/screen_kit.h"
#include "progression/characters/character_data.h"
#include "progression/characters/free_character_popup.h"
#include "progression/economy/resource_manager.h"

namespace tandril::content {

using namespace screen_kit;

FreeCharPopup& BuildFreeCharacterScreen(SceneObject& parent) {
    auto [root, panel, body] = AddScreen(parent, "FreeCharPopup", Backdrop::Sunset);
    auto& menu = root.Add<FreeCharPopup>();
    menu.Panel = panel;

    SceneObject& box = AddDialog(body, "Dialog", "FREE HERO", At(0, 0).Size(560, 830)).box;
    AddRays(box, "Rays", Top(0, -225).Size(440));
    Animate(AddIcon(box, "Portrait", CharacterPortrait(CharacterIds::kFreeOffer), Top(0, -225).Size(270)), Motion::Bob);
    AddSparkles(box, "Sparkles", Top(0, -225).Size(400));
    AddLabel(box, "Name", std::string(CharacterName(CharacterIds::kFreeOffer)), Text::Title, Top(0, -400).Size(490, 62),
             Palette::Gold);
    // The number in the text is the constant that ResourceManager declares, so the promise follows
    // a change to it.
    const std::string terms =
        fmt::format("Watch {} videos before time runs out to unlock this hero!", ResourceManager::kAdViewsForCharacter);
    AddLabel(box, "Terms", terms, Text::Body, Top(0, -485).Size(470, 84));
    // The two counters are 210 wide and reach from -221 to -11 and from 25 to 235, which leaves 36
    // between them.
    menu.viewQtyTxt = AddCounter(box, "viewQtyTxt", Icon::Video, Top(-116, -590).Size(210, 64)).label;
    menu.timerTxt = AddCounter(box, "timerTxt", Icon::Clock, Top(130, -590).Size(210, 64)).label;
    menu.adBtn = AddVideoButton(box, "adBtn", "WATCH", Bottom(0, 104).Size(360, 108));
    menu.closeBtn = AddCloseButton(box, "closeBtn");
    return menu;
}

}  // namespace tandril::content
