#pragma once

#include "engine/scene/ref.h"
#include "menus/legacy/gui_control.h"

namespace tandril {

struct Touch;

// Shows a part of its children, which a finger drags and flings up and down on the statistics screen. Its parent
// control owns it; it listens to the input manager for as long as both exist.
class GUIScrollViewControl : public GUIControl, public Tracked {
public:
    static constexpr float MaxScrollAmount = 50;
    static constexpr float TouchMultiplier = 1.5f;
    static constexpr float DeadZone = 1;
    static constexpr float ScrollGravity = 40;
    static constexpr float inertiaDuration = 0.5f;

    GUIScrollViewControl(Rect drawRect, Rect viewRect, BVScaleType scaleType);

    using GUIControl::OnUpdate;
    void OnUpdate(Rect drawRect, Vec2 anchor) override;
    void OnDraw(Rect drawRect) override;

    bool IsScrollAtTop() const { return ScrollPosition.y <= 0; }
    bool IsScrollAtBottom() const { return ScrollPosition.y >= ScrollRange(); }

    Vec2 ScrollPosition{0.0f};
    Rect ViewRect;

private:
    float ScrollRange() const;
    void Coast();
    void OnTouchBegan(const void* sender, const Touch& touch);
    void OnTouchMoved(const void* sender, const Touch& touch);
    void OnTouchEnded(const void* sender, const Touch& touch);

    bool m_IsTouching = false;
    float m_CurrentScrollVelocity = 0;  // Pixels an update.
    double touchChangedAt_ = 0;
};

}  // namespace tandril
