/*
 * Finds out whether the player is somewhere that requires consent, then either records a yes
 * without asking or opens the form. A routine started at creation repeats the lookup until it has
 * an answer, which it leaves in static flags for ShowConsentForm to read. Both outcomes store the
 * choice in the preferences, and the adverts are created by ShowConsentForm when nothing is asked,
 * or by Hide when the form closes. The tutorial moves past its consent step on every path.
 */
#include "platform/consent/consent_form.h"

#include "engine/host/application.h"
#include "engine/scene/scene_object.h"
#include "engine/services/analytics.h"
#include "engine/services/consent_lookup.h"
#include "engine/services/device.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "menus/menu_manager.h"
#include "menus/tutorial_sections.h"
#include "platform/plugin_interface.h"
#include "track/world/game_constants.h"
#include "track/world/game_data.h"

namespace tandril {
namespace {

// A test may start the game again in this process; each time it begins as in a new process.
[[maybe_unused]] const bool restoredAtReset = [] {
    // The flags have constant initial values, so they already hold false when this initialiser
    // registers them.
    Application::RestoreAtReset(BVConsentForm::isInEEAOrUnknown, BVConsentForm::downloadingJSON,
                                BVConsentForm::downloadedEEALocation, BVConsentForm::showing);
    return true;
}();

constexpr const char* kPicked = "hasPickedConsent";
constexpr const char* kPickedManually = "hasPickedConsentManually";
constexpr const char* kPersonalised = "personalisedAdsAllowed";
constexpr const char* kGermany = "isGermany";

bool Flag(const char* key) {
    // The setters store a bool as 1 or 0; a number above zero reads as set.
    return Preferences::GetInt(key) > 0;
}

void LeaveConsentSection() {
    // Show can also be called outside the consent step, and the tutorial must not be thrown back
    // to kFirstLaser from some other section.
    if (GameData::tutorialSection == TutorialSection::kConsent)
        GameData::tutorialSection = TutorialSection::kFirstLaser;
}

}  // namespace

bool BVConsentForm::hasPickedConsent() {
    return Flag(kPicked);
}
bool BVConsentForm::hasPickedConsentManually() {
    return Flag(kPickedManually);
}
bool BVConsentForm::personalisedAdsAllowed() {
    return Flag(kPersonalised);
}
bool BVConsentForm::isGermany() {
    return Flag(kGermany);
}
void BVConsentForm::SetHasPickedConsent(bool value) {
    Preferences::SetInt(kPicked, value);
}
void BVConsentForm::SetHasPickedConsentManually(bool value) {
    Preferences::SetInt(kPickedManually, value);
}
void BVConsentForm::SetPersonalisedAdsAllowed(bool value) {
    Preferences::SetInt(kPersonalised, value);
}
void BVConsentForm::SetIsGermany(bool value) {
    Preferences::SetInt(kGermany, value);
}

void BVConsentForm::OnCreated() {
    StartRoutine(PeriodicallyTryGettingEEALocation());
}

void BVConsentForm::OnFirstFrame() {
    YesButton->onClick.Subscribe(this, &BVConsentForm::YesOnClick);
    NoButton->onClick.Subscribe(this, &BVConsentForm::NoOnClick);
}

Routine BVConsentForm::PeriodicallyTryGettingEEALocation() {
    // While the device is offline the loop only waits, and it ends once a lookup has answered. The
    // flag is static, so a form created later in the same run does not look again.
    while (!downloadedEEALocation) {
        if (Device::IsOnline()) {
            downloadingJSON = true;
            StartRoutine(CheckIsInEEAOrUnknown());
        }
        co_await GameConstants::waitForOneSecond;
    }
}

Routine BVConsentForm::CheckIsInEEAOrUnknown() {
    const ConsentLookup lookup;
    while (!lookup.IsDone()) co_await NextFrame{};
    // An empty result means the lookup gave no answer: downloadedEEALocation stays false and the
    // periodic routine tries again. An answer of true covers both "inside the area" and "unknown".
    if (const std::optional<bool> answer = lookup.IsInAreaOrUnknown()) {
        downloadingJSON = false;
        downloadedEEALocation = true;
        isInEEAOrUnknown = *answer;
    }
}

void BVConsentForm::ShowConsentForm() {
    // A tutorial that was begun again reaches this step a second time, and must not overrule the first answer.
    if (hasPickedConsent()) return LeaveConsentSection();
    // A player who quit before answering gets this step in the first frame of the next launch, too early for any
    // lookup. Quitting must not pass for a yes, so they are asked.
    const bool tooEarlyToTell = !downloadedEEALocation && GameData::tutorialSection > TutorialSection::kConsent;
    // Show leaves the consent step as soon as the form opens, not when it is answered. A later
    // section with no stored choice therefore marks a form that was left unanswered.
    if (isInEEAOrUnknown || tooEarlyToTell) {
        Analytics::LogEvent("Consent_Form");
        Show();
        return;
    }
    // The choice is stored before the adverts are created. hasPickedConsentManually is left alone,
    // which keeps this automatic yes distinct from one the player gave.
    SetPersonalisedAdsStatus(true);
    PluginInterface::AdsInstance().Create();
    LeaveConsentSection();
}

void BVConsentForm::Show() {
    Panel->SetActive(true);
    showing = true;
    LeaveConsentSection();
}

void BVConsentForm::Hide() {
    PluginInterface::AdsInstance().Create();
    showing = false;
    IMenu::Hide();
}

void BVConsentForm::Answer(bool allowed) {
    // Stored before the form is taken down, because Hide creates the adverts and the choice has to
    // be in place by then.
    SetPersonalisedAdsStatus(allowed);
    SetHasPickedConsentManually(true);
    Analytics::LogEvent("gdpr_acceptance", "acceptance", allowed ? "yes" : "no");
    NMenuManager::Manager->HideConsentForm();
    NMenuManager::Manager->DisplayMainMenu();
}

void BVConsentForm::SetPersonalisedAdsStatus(bool areAllowed) {
    // The two values are written together, so that a stored permission comes with the mark that it
    // was settled.
    SetHasPickedConsent(true);
    SetPersonalisedAdsAllowed(areAllowed);
}

}  // namespace tandril
