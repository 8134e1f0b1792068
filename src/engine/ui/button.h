#pragma once

#include "engine/scene/event.h"
#include "engine/ui/element.h"
#include "engine/ui/image.h"

namespace tandril::ui {

// Clicks when a finger goes down on it and comes up on it, which its object's components also hear as OnClick. It and
// its children are drawn pressed in while held, and grey while it is not interactable.
class Button : public Control {
public:
    bool IsPressed() const { return pressed_; }

    void PointerDown(Vec2 point) override;
    void PointerMoved(Vec2 point) override;
    void PointerUp(Vec2 point) override;
    void PointerCancelled() override;
    void Style(Batcher& batcher) override;

    Event<> onClick;
    // Its face, if it has one.
    Ref<Image> image;

private:
    bool pressed_ = false;
};

}  // namespace tandril::ui
