#pragma once

#include "menus/menu.h"

namespace tandril {

namespace ui {
class Button;
}

// Settles whether adverts may be personalised, asking the player only where the law wants it, and then has the adverts
// created. It is an overlay of the menu manager.
class BVConsentForm : public IMenu {
public:
    // The consent step.
    void ShowConsentForm();
    void Show() override;
    void Hide() override;
    void YesOnClick() { Answer(true); }
    void NoOnClick() { Answer(false); }
    static void SetPersonalisedAdsStatus(bool areAllowed);

    // Kept in the preferences under the same names.
    static bool hasPickedConsent();
    static bool hasPickedConsentManually();
    static bool personalisedAdsAllowed();
    static bool isGermany();
    static void SetHasPickedConsent(bool value);
    static void SetHasPickedConsentManually(bool value);
    static void SetPersonalisedAdsAllowed(bool value);
    static void SetIsGermany(bool value);

    void OnCreated() override;
    void OnFirstFrame() override;

    static inline bool isInEEAOrUnknown = false;
    static inline bool downloadingJSON = false;
    static inline bool downloadedEEALocation = false;
    static inline bool showing = false;

    Ref<ui::Button> YesButton;
    Ref<ui::Button> NoButton;

private:
    void Answer(bool allowed);
    Routine PeriodicallyTryGettingEEALocation();
    static Routine CheckIsInEEAOrUnknown();
};

}  // namespace tandril
