#pragma once

#include "engine/ui/element.h"

namespace tandril::ui {

// A window on a larger child, which a finger drags and flings. Its own rectangle is the viewport, and clips.
class ScrollView : public Control {
public:
    RectTransform& Viewport() const { return Rectangle(); }

    void PointerDown(Vec2 point) override;
    void PointerMoved(Vec2 point) override;
    void PointerUp(Vec2) override { dragging_ = false; }
    void PointerCancelled() override { dragging_ = false; }
    bool ClipsChildren() const override { return true; }

    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;

protected:
    void OnLateFrame() override;
    void OnDisabled() override;

private:
    void Scroll(Vec2 distance);

    bool dragging_ = false;
    Vec2 lastPoint_{0};
    Vec2 draggedThisFrame_{0};
    Vec2 velocity_{0};
};

}  // namespace tandril::ui
