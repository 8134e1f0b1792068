#pragma once

#include "engine/scene/component.h"

namespace tandril {

namespace ui {
class Button;
class Label;
class Slider;
}  // namespace ui

// Asks a new player's age, which decides what adverts they may see. The scene owns it; the run controller shows
// `Parent` while no age is stored.
class SliderAgePage : public Component {
public:
    // The slider's top, which stands for every age from there on.
    static constexpr int kOldestAge = 65;

    void OnSliderChange();
    void OkayButtonClicked();
    void ClosePopup();
    void TOSButtonClicked();
    void PrivacyButtonClicked();

    void OnFirstFrame() override;
    void OnFrame() override;

    Ref<SceneObject> Parent;
    Ref<ui::Slider> AgeSlider;
    Ref<ui::Label> AgeText;
    Ref<ui::Button> OkayButton;
    Ref<ui::Button> TOSBtn;
    Ref<ui::Button> PrivacyBtn;
};

}  // namespace tandril
