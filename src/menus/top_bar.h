#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace tandril {

namespace ui {
class Button;
class Label;
class RectTransform;
}  // namespace ui

// The bar of coins, emblems and the settings button that the menus share. The scene owns it; each screen switches
// its panel on and off, and whoever changes a balance refreshes it.
class TopBarManager : public Component {
public:
    void UpdateTopBar();
    void OnCoinsUpdate();
    void OnGemsUpdate();
    void SetButtonsActive(bool includeSettings);
    void AdjustPositionForBanner(bool adjust);

    Ref<SceneObject> panel;
    Ref<ui::Label> coinsCount;
    Ref<ui::Label> gemsCount;
    Ref<ui::Button> settingsBtn;
    Ref<ui::Button> currencyPlusButton;

protected:
    void OnFirstFrame() override;

private:
    Ref<ui::RectTransform> panelRect;
    Vec3 startPos{0.0f};
};

}  // namespace tandril
