/*
 * Turns one finger's touches into events, in one of two ways. With `useSwipeMethod1` it adds up
 * the finger's movement until that counts as a swipe, queues it and empties the queue in the same
 * frame; otherwise it asks the swipe controller once per frame. Both ways report the end of a
 * touch, which also makes tracking ready for the next one.
 */
#include "player/input/input_manager.h"

#include <utility>

#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "menus/widgets/drawing_settings.h"

namespace tandril {

namespace {

using SwipeDirection = Swipe::SwipeDirection;

constexpr float kDoubleTapLockout = 0.5f;

}  // namespace

void InputManager::OnTouchBegin(const Touch& touch) {
    TouchBegin.Raise(this, touch);
}
void InputManager::OnTouchMoved(const Touch& touch) {
    TouchMoved.Raise(this, touch);
}
void InputManager::OnTouchEnded(const Touch& touch) {
    TouchEnded.Raise(this, touch);
}
void InputManager::OnTouchSwipe(SwipeDirection direction) {
    TouchSwipe.Raise(this, direction);
}
void InputManager::OnTouchTap(const Touch& touch) {
    TouchTap.Raise(this, touch);
}
void InputManager::OnTouchDoubleTap(const Touch& touch) {
    TouchDoubleTap.Raise(this, touch);
}

void InputManager::OnCreated() {
    Instance = this;
    swipeController.InitCamera(Camera::Main());
}

// Scales the swipe distances down for screens below the target height; on others they keep their
// values. A multiplier of 0.5 turns 30 and 20 pixels into 15 and 10.
void InputManager::OnFirstFrame() {
    if (Screen::Height() >= DrawingSettings::TargetHeight) return;
    MinXSwipeDelta = DefaultXSwipeDelta * DrawingSettings::HeightMultiplier();
    MinYSwipeDelta = DefaultYSwipeDelta * DrawingSettings::HeightMultiplier();
}

void InputManager::OnFrame() {
    if (m_DoubleTapCountdown > 0) m_DoubleTapCountdown -= Time::Delta();
    // The first touch in the list becomes the tracked finger, and the loop below ignores the
    // others.
    if (!Input::Touches().empty()) m_FirstTouchIndex = Input::Touches().front().fingerId;

    for (const Touch& touch : Input::Touches()) {
        if (touch.fingerId != m_FirstTouchIndex) continue;
        if (useSwipeMethod1) {
            DetectDoubleTap(touch);
            if (touch.phase == TouchPhase::Began) OnTouchBegin(touch);
            if (touch.phase == TouchPhase::Moved) TrackMovement(touch);
        }
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            OnTouchEnded(touch);
            ResetTracking();
        }
    }

    if (useSwipeMethod1) {
        while (SwipeDataAvailable() > 0) OnTouchSwipe(GetSwipeData());
    } else if (const SwipeDirection direction = swipeController.HandleControls(*this);
               direction != SwipeDirection::None) {
        OnTouchSwipe(direction);
    }
}

void InputManager::DetectDoubleTap(const Touch& touch) {
    // The tap count can stay above 1 for several frames of one touch, so the half-second lockout
    // keeps it from being reported in each of them.
    if (m_DoubleTapCountdown > 0 || touch.tapCount <= 1) return;
    m_HasDoubleTapped = true;
    OnTouchDoubleTap(touch);
    m_DoubleTapCountdown = kDoubleTapLockout;
}

void InputManager::TrackMovement(const Touch& touch) {
    OnTouchMoved(touch);
    // A touch gives at most one swipe. Later movement still raises `TouchMoved`, but is not added
    // up until `ResetTracking`.
    if (!m_Tracking) return;
    m_PositionTrack += touch.delta;
    if (const SwipeDirection direction = DetectSwipe(m_PositionTrack); direction != SwipeDirection::None) {
        m_SwipeQueue.push_back(direction);
        m_Tracking = false;
    }
}

// The longer axis decides, and a tie goes to the vertical one. Fractions are cut off first and the
// limit itself is not enough: with a limit of 20, a movement of 20.9 gives nothing and 21 gives a
// swipe.
SwipeDirection InputManager::DetectSwipe(Vec2 swipePositionData) const {
    const Vec2 pixels = glm::trunc(glm::abs(swipePositionData));
    if (pixels.x > pixels.y) {
        if (pixels.x <= MinXSwipeDelta) return SwipeDirection::None;
        return swipePositionData.x > 0 ? SwipeDirection::Right : SwipeDirection::Left;
    }
    if (pixels.y <= MinYSwipeDelta) return SwipeDirection::None;
    return swipePositionData.y > 0 ? SwipeDirection::Up : SwipeDirection::Down;
}

SwipeDirection InputManager::GetSwipeData() {
    if (m_SwipeQueue.empty()) return SwipeDirection::None;
    const SwipeDirection oldest = m_SwipeQueue.front();
    m_SwipeQueue.pop_front();
    return oldest;
}

bool InputManager::HasDoubleTapped() {
    return std::exchange(m_HasDoubleTapped, false);
}

void InputManager::ResetTracking() {
    m_Tracking = true;
    m_PositionTrack = {0, 0};
}

}  // namespace tandril
