#include "engine/ui/scroll_view.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace tandril::ui {
namespace {

// The share of a fling's speed that is left after a second, and the speed at which it stops.
constexpr float kSpeedLeftAfterSecond = 0.05f;
constexpr float kRestingSpeed = 5;
// A mouse does not report every frame, so the speed of a drag is a running average.
constexpr float kSpeedSmoothing = 0.4f;

}  // namespace

void ScrollView::PointerDown(Vec2 point) {
    dragging_ = true;
    lastPoint_ = Viewport().ScreenToLocal(point).value_or(Vec2(0));
    velocity_ = Vec2(0);
}

void ScrollView::PointerMoved(Vec2 point) {
    const Vec2 local = Viewport().ScreenToLocal(point).value_or(lastPoint_);
    draggedThisFrame_ += local - std::exchange(lastPoint_, local);
}

void ScrollView::OnLateFrame() {
    const float seconds = Time::UnscaledDelta();
    const Vec2 dragged = std::exchange(draggedThisFrame_, Vec2(0));
    if (dragging_ || dragged != Vec2(0)) {
        if (seconds > 0) velocity_ = Lerp(velocity_, dragged / seconds, kSpeedSmoothing);
        Scroll(dragged);
    } else if (glm::length(velocity_) > kRestingSpeed) {
        velocity_ *= std::pow(kSpeedLeftAfterSecond, seconds);
        Scroll(velocity_ * seconds);
    }
}

void ScrollView::OnDisabled() {
    dragging_ = false;
    velocity_ = draggedThisFrame_ = Vec2(0);
}

void ScrollView::Scroll(Vec2 distance) {
    if (!content) return;
    const Rect view = Viewport().LocalRect(), own = content->LocalRect();
    const Vec2 position = content->Object().LocalPosition();
    for (int axis : {0, 1}) {
        const float least = view.Max()[axis] - own.Max()[axis] - position[axis];
        const float most = view.Min()[axis] - own.Min()[axis] - position[axis];
        const bool scrolls = (axis == 0 ? horizontal : vertical) && least < most;
        const float allowed = scrolls ? Clamp(distance[axis], least, most) : 0;
        if (std::exchange(distance[axis], allowed) != allowed) velocity_[axis] = 0;
    }
    content->SetAnchoredPosition(content->AnchoredPosition() + distance);
}

}  // namespace tandril::ui
