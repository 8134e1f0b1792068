/*
 * Tracks whether a held finger is over the button, raises the click on a release inside the
 * rectangle, and passes the held state to the batcher.
 */
#include "engine/ui/button.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/batcher.h"

namespace tandril::ui {

void Button::PointerDown(Vec2) {
    pressed_ = true;
}
void Button::PointerMoved(Vec2 point) {
    pressed_ = Rectangle().ContainsScreenPoint(point);
}
void Button::PointerCancelled() {
    pressed_ = false;
}

void Button::PointerUp(Vec2 point) {
    pressed_ = false;
    if (!Rectangle().ContainsScreenPoint(point)) return;
    onClick.Raise();
    // A listener of onClick may destroy the button, so its object is reached only while it lives.
    if (IsAlive()) Object().Send(&Component::OnClick);
}

void Button::Style(Batcher& batcher) {
    batcher.look.grey |= !interactable;
    if (!pressed_) return;
    batcher.look.pressed = true;
    batcher.look.pressCentre = Rectangle().ScreenCentre();
}

}  // namespace tandril::ui
