/*
 * Scrolls child controls up and down by touch, with a fling that dies away. Touch events set the
 * velocity and move the scroll position. Each update then bounds that position and, once the
 * finger is up, lets the velocity run on before the children are updated. Drawing places the
 * children inside a scroll view at that position.
 */
#include "menus/legacy/gui_scroll_view_control.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/immediate/gui.h"
#include "engine/scene/time.h"
#include "player/input/input_manager.h"
#include "track/world/game_data.h"

namespace tandril {

GUIScrollViewControl::GUIScrollViewControl(Rect drawRect, Rect viewRect, BVScaleType scaleType)
    : ViewRect(ScaleRectByScaleType(viewRect, scaleType)) {
    m_ControlRectangle = ScaleRectByScaleType(drawRect, scaleType);
    if (InputManager* input = InputManager::Instance) {
        input->TouchBegin.Subscribe(this, &GUIScrollViewControl::OnTouchBegan);
        input->TouchMoved.Subscribe(this, &GUIScrollViewControl::OnTouchMoved);
        input->TouchEnded.Subscribe(this, &GUIScrollViewControl::OnTouchEnded);
    }
}

// Content 900 high in a window 600 high can move by 300; content shorter than its window gives 0,
// which keeps the clamp's bounds in order.
float GUIScrollViewControl::ScrollRange() const {
    return std::max(ViewRect.height - m_DrawRectangle.height, 0.0f);
}

void GUIScrollViewControl::OnUpdate(Rect drawRect, Vec2 anchor) {
    if (!Active()) return;
    AnchorIn(drawRect, anchor);
    ScrollPosition = {0, std::isnan(ScrollPosition.y) ? 0 : Clamp(ScrollPosition.y, 0.0f, ScrollRange())};
    if (std::abs(m_CurrentScrollVelocity) <= DeadZone) m_CurrentScrollVelocity = 0;
    if (!m_IsTouching) Coast();
    GUIControl::OnUpdate(drawRect, anchor);
}

void GUIScrollViewControl::Coast() {
    // The speed is slowed without its sign, so a fling cannot turn round: with a frame of 0.02
    // seconds, -10 becomes -9.2, and a speed below DeadZone becomes 0.
    const float speed = std::abs(m_CurrentScrollVelocity) - ScrollGravity * Time::Delta();
    m_CurrentScrollVelocity = speed < DeadZone ? 0 : std::copysign(speed, m_CurrentScrollVelocity);
    ScrollPosition.y += m_CurrentScrollVelocity;
}

void GUIScrollViewControl::OnDraw(Rect drawRect) {
    const gui::ScrollView view(m_DrawRectangle, ScrollPosition, ViewRect);
    GUIControl::OnDraw(drawRect);
}

void GUIScrollViewControl::OnTouchBegan(const void*, const Touch&) {
    m_CurrentScrollVelocity = 0;
    m_IsTouching = true;
    touchChangedAt_ = Time::UnscaledNow();
}

void GUIScrollViewControl::OnTouchMoved(const void*, const Touch& touch) {
    const double now = Time::UnscaledNow();
    // The time is noted before the state check, so it stays current while other screens are up.
    const auto sinceLastChange = static_cast<float>(now - std::exchange(touchChangedAt_, now));
    if (GameData::GameState != GameState::MenuStatistics) return;
    m_IsTouching = true;
    // The delta is cut down to one frame's share: 12 pixels over 0.04 seconds, with a frame of
    // 0.02, give 0.5 * 12 * 1.5 = 9. If no time has passed, the whole delta counts.
    const float frameShare = sinceLastChange > 0 ? Time::Delta() / sinceLastChange : 1;
    m_CurrentScrollVelocity = Clamp(frameShare * touch.delta.y * TouchMultiplier, -MaxScrollAmount, MaxScrollAmount);
    ScrollPosition.y += m_CurrentScrollVelocity;
}

void GUIScrollViewControl::OnTouchEnded(const void*, const Touch&) {
    if (GameData::GameState == GameState::MenuStatistics) m_IsTouching = false;
}

}  // namespace tandril
