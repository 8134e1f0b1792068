#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/component.h"

namespace tandril {

namespace ui {
class Button;
class RectTransform;
}  // namespace ui

// What the advertising kit needs to know of an advert's layout. It sits on the root of a template that the game
// registers under one of the paths below, a canvas of its own; the kit makes and destroys the cards.
class AdvertCard : public Component {
public:
    static constexpr std::string_view kBannerPath = "Adverts/Banner";
    static constexpr std::string_view kInterstitialPath = "Adverts/Interstitial";
    static constexpr std::string_view kRewardedPath = "Adverts/Rewarded";

    // How long a rewarded card must be watched.
    static constexpr float kRewardSeconds = 5;

    // Closes a full-screen card. A banner's opens its page.
    Ref<ui::Button> button;
    // The banner itself, which the kit moves to an edge of its parent.
    Ref<ui::RectTransform> strip;
    // Poses a full-screen card for the seconds it has been showing. No hook could, since the game is suspended.
    std::function<void(float seconds)> animate;
};

}  // namespace tandril
