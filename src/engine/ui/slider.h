#pragma once

#include "engine/scene/event.h"
#include "engine/ui/element.h"

namespace tandril::ui {

// Picks a number by a touch or a drag along its width. It moves the anchors of its handle and its fill, which are
// authored as children of a rectangle that spans the handle's travel.
class Slider : public Control {
public:
    float Value() const { return value_; }
    float MinValue() const { return min_; }
    float MaxValue() const { return max_; }
    // Each keeps the value within the range, and raises `onValueChanged` when that changes it.
    void SetValue(float value);
    void SetMinValue(float min);
    void SetMaxValue(float max);

    void PointerDown(Vec2 point) override { PointerMoved(point); }
    void PointerMoved(Vec2 point) override;
    void Layout() override;

    Event<float> onValueChanged;
    bool wholeNumbers = false;
    Ref<RectTransform> handle;
    Ref<RectTransform> fill;

private:
    float value_ = 0, min_ = 0, max_ = 1;
};

}  // namespace tandril::ui
