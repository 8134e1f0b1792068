#pragma once

#include <deque>

#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "player/input/swipe_controller.h"

namespace tandril {

// Turns the frame's touches into touch, swipe and tap events, raised in the frame in which they are detected. The
// scene owns it; every handler is given the manager as its sender.
class InputManager : public Component {
public:
    static constexpr float DefaultXSwipeDelta = 30;
    static constexpr float DefaultYSwipeDelta = 20;

    static inline Ref<InputManager> Instance;

    virtual void OnTouchBegin(const Touch& touch);
    virtual void OnTouchMoved(const Touch& touch);
    virtual void OnTouchEnded(const Touch& touch);
    virtual void OnTouchSwipe(Swipe::SwipeDirection direction);
    virtual void OnTouchTap(const Touch& touch);
    virtual void OnTouchDoubleTap(const Touch& touch);

    // Takes the oldest queued swipe; `None` when there is none.
    Swipe::SwipeDirection GetSwipeData();
    int SwipeDataAvailable() const { return static_cast<int>(m_SwipeQueue.size()); }
    void ClearSwipeData() { m_SwipeQueue.clear(); }
    // Whether there was a double tap since the last call.
    bool HasDoubleTapped();
    void ResetTracking();
    Swipe::SwipeDirection DetectSwipe(Vec2 swipePositionData) const;

    Event<const void*, const Touch&> TouchBegin, TouchMoved, TouchEnded, TouchTap, TouchDoubleTap;
    Event<const void*, Swipe::SwipeDirection> TouchSwipe;

    // Method 1 adds up the finger's movement in pixels and knows no taps. Otherwise the swipe controller decides, and
    // `TouchBegin` and `TouchMoved` are never raised.
    bool useSwipeMethod1 = false;
    float MinXSwipeDelta = 20;
    float MinYSwipeDelta = 20;

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void DetectDoubleTap(const Touch& touch);
    void TrackMovement(const Touch& touch);

    SwipeController swipeController;
    std::deque<Swipe::SwipeDirection> m_SwipeQueue;
    Vec2 m_PositionTrack{0};
    bool m_Tracking = true;  // the current touch has not given its swipe yet
    bool m_HasDoubleTapped = false;
    float m_DoubleTapCountdown = 0;
    int m_FirstTouchIndex = 0;
};

}  // namespace tandril
