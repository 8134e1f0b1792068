/*
 * Turns the first touch into a swipe, a tap or a double tap, frame by frame. A touch that begins
 * opens a record; later frames in which it is not resting measure how far it has come, and enough
 * travel yields a direction and closes the record. A touch that ends with its record still open is
 * a tap. Nothing is read until a camera has been set.
 */
#include "player/input/swipe_controller.h"

#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "player/input/input_manager.h"

namespace tandril {

namespace {

using SwipeDirection = Swipe::SwipeDirection;

constexpr float kProjectionDepth = 2;

SwipeDirection DirectionOf(Vec3 travel) {
    // Compares pixels, and a tie goes to the vertical: (-80, 30) is Left, (50, 50) is Up.
    if (std::abs(travel.x) > std::abs(travel.y)) return travel.x > 0 ? SwipeDirection::Right : SwipeDirection::Left;
    if (travel.y > 0) return SwipeDirection::Up;
    return travel.y < 0 ? SwipeDirection::Down : SwipeDirection::None;
}

}  // namespace

void SwipeController::InitCamera(Camera* camera) {
    mainCamera = camera;
}

SwipeDirection SwipeController::HandleControls(InputManager& inputManager) {
    if (!mainCamera || Input::Touches().empty()) return SwipeDirection::None;
    const Touch touch = Input::Touches().front();
    const auto now = static_cast<float>(Time::Now());

    if (touch.phase == TouchPhase::Began)
        currentSwipe = Swipe{.swipeStart = {touch.position, 0}, .swipeStartTime = now};
    if (touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Stationary || !currentSwipe)
        return SwipeDirection::None;

    currentSwipe->swipeEndTime = now;
    currentSwipe->swipeEnd = {touch.position, 0};
    if (HasTravelled(*currentSwipe)) {
        const SwipeDirection direction = DirectionOf(currentSwipe->swipeEnd - currentSwipe->swipeStart);
        // The rest of this touch gives neither a second swipe nor a tap.
        if (direction != SwipeDirection::None) currentSwipe.reset();
        return direction;
    }

    if (touch.phase == TouchPhase::Ended) {
        inputManager.OnTouchTap(touch);
        // Each tap restarts the window, so taps at 1.0, 1.2 and 1.4 s raise a double tap at both
        // 1.2 and 1.4.
        if (now < tapTime + doubleTapTime) inputManager.OnTouchDoubleTap(touch);
        tapTime = now;
    }
    return SwipeDirection::None;
}

bool SwipeController::HasTravelled(const Swipe& swipe) const {
    const auto inWorld = [this](Vec3 point) {
        // Both points get the same depth, so the distance holds only movement across the screen.
        return mainCamera->ScreenToWorldPoint({point.x, point.y, kProjectionDepth});
    };
    return glm::distance(inWorld(swipe.swipeStart), inWorld(swipe.swipeEnd)) >= Swipe::minSwipeDistance;
}

}  // namespace tandril
