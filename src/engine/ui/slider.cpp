/*
 * Turns a pointer's place along the handle's parent, or along its own rectangle without one, into
 * a value, and in Layout turns the value back into anchors.
 */
#include "engine/ui/slider.h"

namespace tandril::ui {

void Slider::SetValue(float value) {
    const float allowed = Clamp(wholeNumbers ? std::round(value) : value, min_, max_);
    // The value is stored before the event, so listeners read the new one, and setting an equal
    // value raises nothing.
    if (std::exchange(value_, allowed) != allowed) onValueChanged.Raise(allowed);
}

void Slider::SetMinValue(float min) {
    min_ = min;
    SetValue(value_);
}

void Slider::SetMaxValue(float max) {
    max_ = max;
    SetValue(value_);
}

void Slider::PointerMoved(Vec2 point) {
    const RectTransform& travel = handle && handle->ParentRect() ? *handle->ParentRect() : Rectangle();
    const Rect area = travel.LocalRect();
    if (const std::optional<Vec2> local = travel.ScreenToLocal(point)) {
        SetValue(Lerp(min_, max_, InverseLerp(area.x, area.Max().x, local->x)));
    }
}

void Slider::Layout() {
    const float share = InverseLerp(min_, max_, value_);
    if (handle) handle->SetAnchors({share, handle->AnchorMin().y}, {share, handle->AnchorMax().y});
    if (fill) fill->SetAnchorMax({share, fill->AnchorMax().y});
}

}  // namespace tandril::ui
