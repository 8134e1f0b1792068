/*
 * Builds the page that asks for the player's age, with a slider and an "OK" button in a dialog and
 * two text links below it. The controls are stored on the page component, which reacts to the
 * slider.
 */
#include "platform/consent/age_page.h"

#include "content/screens/platform_screens.h"
#include "content/ui/screen_kit.h"

namespace tandril::content {

using namespace screen_kit;

SliderAgePage& BuildAgePage(SceneObject& parent) {
    auto [root, panel, body] = AddScreen(parent, "SliderAgePage", Backdrop::Sunset);
    auto& page = root.Add<SliderAgePage>();
    page.Parent = panel;

    AddRays(body, "Rays", At(0, 380).Size(640));
    AddIcon(body, "Logo", Art::Logo, At(0, 380).Size(480, 240));

    auto [box, title] = AddDialog(body, "Dialog", "HOW OLD ARE YOU?", At(0, -80).Size(570, 590));
    AddLabel(box, "Hint", "Slide to your age", Text::Body, Top(0, -115), Palette::Pale);
    auto& well = AddPanel(box, "AgeWell", Surface::Inset, Top(0, -225).Size(240, 140));
    // The question mark stands in for an age until the page writes one.
    page.AgeText = AddLabel(well, "AgeText", "?", Text::Huge, Fill(10), Palette::Gold);

    ui::Slider& slider = AddSlider(box, "AgeSlider", Top(0, -360).Size(480, 72));
    slider.wholeNumbers = true;
    slider.SetMaxValue(SliderAgePage::kOldestAge);
    // Subscribed after the range is set, so a change caused by setting it cannot call the page
    // while its AgeSlider is still empty.
    slider.onValueChanged.Subscribe(&page, [&page](float) { page.OnSliderChange(); });
    page.AgeSlider = slider;
    page.OkayButton = AddButton(box, "OkayButton", Role::Main, "OK", Bottom(0, 95));

    page.TOSBtn = AddTextButton(body, "TOSBtn", "Terms of Service", At(-140, -440));
    page.PrivacyBtn = AddTextButton(body, "PrivacyBtn", "Privacy Policy", At(140, -440));
    return page;
}

}  // namespace tandril::content
