#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace tandril {

namespace ui {
class Button;
class Image;
class Label;
}  // namespace ui

// The pop-ups of this file only hold a layout: their buttons are bound, and do nothing.

// Counts the days and hours left of this month's event, as they stood when it started. It sits on its pop-up.
class MonthlyEventMenu : public Component {
public:
    void TopEventItemClicked() {}
    void BotEventItemClicked() {}

    Ref<ui::Button> TopEntryBttn, BotEntryBttn;
    Ref<ui::Label> PopupTimerText;
    std::string DaysLeft, HoursLeft;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
};

struct WhatsNewFeature {
    std::string Title;
    SpritePtr Icon;
    std::string Description;
};

// The parts of one entry of the what's-new list. It sits on that entry.
class NewFeature : public Component {
public:
    Ref<ui::Label> Title;
    Ref<ui::Image> IconImage;
    Ref<ui::Label> Description;
};

// The parts of the what's-new panel. It sits above that panel.
class MenuWhatsNew : public Component {
public:
    void OnBackBttnPressed() {}

    Ref<SceneObject> WhatsNewPanel;
    Ref<ui::Button> Back, Back2;
    Ref<SceneObject> FeatureContentParent;
    TemplatePtr FeatureItem;
    std::vector<WhatsNewFeature> Features;
    std::vector<Ref<SceneObject>> SpawnedFeatures;

protected:
    void OnFirstFrame() override;
};

// The parts of a sale's pop-up. It sits above that pop-up's panel.
class MenuSalePopup : public Component {
public:
    void ClosePopup() {}

    Ref<SceneObject> Panel;
    Ref<ui::Button> CloseBttn, PurchaseBttn;
    Ref<ui::Label> TitleOfPurchase, Tagline, RemainingTime, DiscountFrom, DiscountTo;

protected:
    void OnFirstFrame() override;
};

}  // namespace tandril
