#pragma once

#include "engine/scene/component.h"

namespace tandril {

namespace ui {
class Image;
class Label;
}  // namespace ui
class ButtonEventHandler;

// The start-up of the web build: a panel pops up, a bar fills for a fixed time, and then the scene "Demo" loads. The
// web loader's scene owns it.
class LoadWebGame : public Component {
public:
    // The background is a unit square, scaled to at least this shape.
    static constexpr float kBackgroundWidth = 650;
    static constexpr float kBackgroundHeight = 570;

    Routine FillLoadingBar(float barLoadingTime);
    // This build has no sponsor's page to open.
    void OnSponsorClick() {}

    void OnFirstFrame() override;
    void OnFrame() override;

    Ref<ui::Image> backgroundTexture;
    Ref<SceneObject> LoaderParent;
    Ref<ui::Label> loadingLabel;
    Ref<ui::Image> loadingRotationSpriteOne;
    Ref<ui::Image> loadingRotationSpriteTwo;
    Ref<ui::Image> loadingBar;
    Ref<ButtonEventHandler> SponsorButton;

private:
    void ScaleBackground();
    void ShowLoadingSigns(bool shown);
    Routine Load();
};

}  // namespace tandril
