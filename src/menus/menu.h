#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace tandril {

namespace ui {
class RectTransform;
}
class TopBarManager;

// The base of every screen: a root panel, with the banner, top bar and camera that go with it. The scene owns it;
// the component sits on an object that stays active, and the screen is showing while its `Panel` is active.
class IMenu : public Component {
public:
    virtual void Show();
    virtual void Hide();
    virtual void OnBackButtonPressed();
    virtual void StartCameraTransition() {}

    bool IsPanelShowing() const;

    bool showBanner = false;
    Ref<ui::RectTransform> bannerAdjustments;  // Optional; moves down to make room for the banner.
    Vec3 bannerStuffStartPos{0.0f};
    bool ShouldPlayMusic = true;
    bool ShouldShowSettings = false;
    Ref<SceneObject> Panel;
    Ref<TopBarManager> TopBar;  // Optional.
    bool disableMainCamera = false;

protected:
    void OnFirstFrame() override;
    void OnLateFrame() override;

private:
    void MakeRoomForBanner();

    Vec2 placedForScreen_{0};
};

}  // namespace tandril
