#include "platform/consent/consent_form.h"

#include "content/screens/platform_screens.h"
#include "content/ui/screen_kit.h"

namespace tandril::content {

using namespace screen_kit;

BVConsentForm& BuildConsentForm(SceneObject& parent) {
    // Opaque, because the daily reward opens beneath it and its dialog would show around this one.
    auto [root, panel, body] = AddScreen(parent, "BVConsentForm", Backdrop::Sunset);
    auto& form = root.Add<BVConsentForm>();
    form.Panel = panel;

    AddIcon(body, "Logo", Art::Logo, At(0, 425).Size(380, 190));
    auto [box, title] = AddDialog(body, "Dialog", "YOUR CHOICE", At(0, -85).Size(570, 710));
    AddIcon(box, "Shield", Icon::Shield, Top(0, -155).Size(150));
    AddLabel(box, "ConsentQuestion", "May we show you adverts picked for you?", Text::Heading,
             Top(0, -300).Size(490, 110));
    AddLabel(box, "ConsentDetail",
             "Adverts keep Tandril Run free. If you say no you will see just as many, and earn the same rewards, but "
             "they will not be personalised.",
             Text::Body, Top(0, -455).Size(490, 170), Palette::Pale);
    // Both answers look alike, so that neither is pushed on the player.
    form.NoButton = AddButton(box, "NoButton", Role::Secondary, "NO", Bottom(-125, 95).Size(225, 96));
    form.YesButton = AddButton(box, "YesButton", Role::Secondary, "YES", Bottom(125, 95).Size(225, 96));
    return form;
}

}  // namespace tandril::content
