/*
 * Places and visits a tree of controls. An update works out rectangles from the parent's and
 * records how many children there are; drawing then visits no more than that number. VisitChildren
 * goes through the one-argument calls, so children are updated with a zero anchor and fall back on
 * their own.
 */
#include "menus/legacy/gui_control.h"

#include "engine/host/application.h"

namespace tandril {
namespace {

// A test may start the game again in this process, which begins as a new process does.
[[maybe_unused]] const bool restoredAtReset = (Application::RestoreAtReset(GUIControl::IsMouseOverLink), true);

}  // namespace

GUIControl::GUIControl(Rect drawRect, BVScaleType scaleType, Vec2 anchor)
    : m_ControlRectangle(ScaleRectByScaleType(drawRect, scaleType)), Anchor(anchor) {
    AnchorIn(drawRect, anchor);
}

Rect GUIControl::ScaleRectByScaleType(Rect src, BVScaleType scaleType) {
    if (scaleType == BVScaleType::NoScale) return src;
    const float width = DrawingSettings::WidthMultiplier(), height = DrawingSettings::HeightMultiplier();
    // Width and Height use one factor for both axes and so keep the proportions; other scaling
    // types stretch each axis by its own.
    const float across = scaleType == BVScaleType::Height ? height : width;
    const float down = scaleType == BVScaleType::Width ? width : height;
    return {src.x * across, src.y * down, src.width * across, src.height * down};
}

void GUIControl::OnUpdate(Rect drawRect) {
    OnUpdate(drawRect, Vec2(0));
}

void GUIControl::OnUpdate(Rect drawRect, Vec2) {
    m_ChildrenCount = static_cast<int>(Children.size());
    VisitChildren(&GUIControl::OnUpdate, drawRect);
}

void GUIControl::OnDraw(Rect drawRect) {
    VisitChildren(&GUIControl::OnDraw, drawRect);
}

// A button's click may change the list, and even take that button out of it.
void GUIControl::VisitChildren(void (GUIControl::*visit)(Rect), Rect drawRect) {
    for (i = 0; i < m_ChildrenCount && i < std::ssize(Children); ++i) {
        // This copy keeps the child alive until its visit ends, even if the list lets go of it.
        const std::shared_ptr<GUIControl> child = Children[i];
        (*child.*visit)(drawRect);
    }
}

void GUIControl::SetActive(bool flag) {
    _Active = flag;
    // Comes after the flag is set, because an override may ask Active().
    if (flag) OnActivated();
}

void GUIControl::SetActiveRecursively(bool flag) {
    SetActive(flag);
    for (const auto& child : Children) child->SetActiveRecursively(flag);
}

void GUIControl::AnchorIn(Rect parent, Vec2 anchor) {
    const Vec2 size = m_ControlRectangle.Size();
    const Vec2 share = anchor == Vec2(0) ? Anchor : anchor;
    // The share applies to the spare room: a control 100 wide in a parent 640 wide, anchored at
    // 0.5, starts at 0.5 * 540 = 270 plus its own offset.
    const Vec2 corner = m_ControlRectangle.Min() + parent.Min() + share * (parent.Size() - size);
    m_DrawRectangle = {corner.x, corner.y, size.x, size.y};
}

bool GUIControl::OverlapsHorizontally(Rect other) const {
    return m_DrawRectangle.Max().x > other.x && m_DrawRectangle.x < other.Max().x;
}

}  // namespace tandril
