#pragma once

#include <memory>
#include <vector>

#include "engine/math/geometry.h"
#include "menus/widgets/drawing_settings.h"

namespace tandril {

// A node in a tree of controls that are authored for a 640 x 960 screen and drawn through the immediate-mode
// interface. Whoever holds the root calls `OnUpdate` and then `OnDraw` on it from `OnGui`; a parent keeps its children.
class GUIControl {
public:
    static constexpr float ScaleSpeed = 5;
    static constexpr float ScaleDefaultVelocity = 1;
    static constexpr float ScaleGravity = 0.4f;

    // Set by any button under the mouse; whoever reads it clears it.
    static inline bool IsMouseOverLink = false;

    static Rect ScaleRectByScaleType(Rect src, BVScaleType scaleType);

    GUIControl() = default;
    GUIControl(const GUIControl&) = delete;
    GUIControl& operator=(const GUIControl&) = delete;
    virtual ~GUIControl() = default;

    // `drawRect` is the parent's rectangle. An `anchor` other than (0, 0) takes the place of the control's own.
    virtual void OnUpdate(Rect drawRect);
    virtual void OnUpdate(Rect drawRect, Vec2 anchor);
    // Draws only the children that the last update has placed.
    virtual void OnDraw(Rect drawRect);
    virtual void OnActivated() {}

    bool Active() const { return _Active; }
    void SetActive(bool flag);
    void SetActiveRecursively(bool flag);

    template <typename Control>
    std::shared_ptr<Control> AddChild(std::shared_ptr<Control> child) {
        Children.push_back(child);
        return child;
    }

    Rect m_DrawRectangle;     // Where it draws, after anchoring.
    Rect m_ControlRectangle;  // As authored, scaled to the screen.
    std::vector<std::shared_ptr<GUIControl>> Children;
    Vec2 Anchor{0.0f};  // From (0, 0), the parent's top left, to (1, 1), its bottom right.

protected:
    GUIControl(Rect drawRect, BVScaleType scaleType, Vec2 anchor);

    void AnchorIn(Rect parent, Vec2 anchor);
    bool OverlapsHorizontally(Rect other) const;

private:
    void VisitChildren(void (GUIControl::*visit)(Rect), Rect drawRect);

    int m_ChildrenCount = 0;
    int i = 0;  // The child being visited.
    bool _Active = true;
};

}  // namespace tandril
