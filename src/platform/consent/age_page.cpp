/*
 * Takes the player's age from a slider and lets the page close only through the Okay button, which
 * stays disabled until the slider has been moved. The age then goes both to the running game and
 * to the preferences, and the welcome pack follows. The raised minimum of the slider is the only
 * sign, shared by OnSliderChange and OnFrame, that a choice was made.
 */
#include "platform/consent/age_page.h"

#include "engine/scene/scene_object.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "menus/menu_manager.h"
#include "menus/publisher_pages.h"
#include "progression/record/player_data.h"
#include "track/world/run_controller.h"

namespace tandril {
void SliderAgePage::OnFirstFrame() {
    OkayButton->onClick.Subscribe(this, &SliderAgePage::OkayButtonClicked);
    TOSBtn->onClick.Subscribe(this, &SliderAgePage::TOSButtonClicked);
    PrivacyBtn->onClick.Subscribe(this, &SliderAgePage::PrivacyButtonClicked);
    OkayButton->interactable = false;
}

// The slider starts at 0, which is no age; the first move takes that position away and so opens the way on.
void SliderAgePage::OnFrame() {
    if (AgeSlider->MinValue() > 0) OkayButton->interactable = true;
}

void SliderAgePage::OnSliderChange() {
    // OnFrame waits for this minimum before it enables the Okay button, so dropping the line would
    // leave the player stuck on the page.
    AgeSlider->SetMinValue(1);
    const int age = static_cast<int>(AgeSlider->Value());
    // At 64 the label reads "64", at 65 it reads "65+".
    AgeText->SetText(std::to_string(age) + (age == kOldestAge ? "+" : ""));
}

void SliderAgePage::OkayButtonClicked() {
    const int age = static_cast<int>(AgeSlider->Value());
    csDrossel::Instance->hasPickedAge = true;
    csDrossel::Instance->PlayersAge = age;
    Preferences::SetInt("PlayersAge", age);
    Preferences::SetInt("HasSetAge", 1);
    ClosePopup();
}

void SliderAgePage::ClosePopup() {
    PlayerData::SetAssignedAge(true);
    Parent->SetActive(false);
    NMenuManager::Manager->DisplayWelcomePack();
}

void SliderAgePage::TOSButtonClicked() {
    OpenPublisherPage("/tos/", "Terms of Service");
}
void SliderAgePage::PrivacyButtonClicked() {
    OpenPublisherPage("/privacy/", "Privacy Policy");
}

}  // namespace tandril
