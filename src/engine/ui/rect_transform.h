#pragma once

#include <array>
#include <optional>

#include "engine/math/geometry.h"
#include "engine/scene/component.h"

namespace tandril::ui {

// Gives its object a rectangle, laid out within its parent's by anchors (0 to 1 from the bottom left). The pivot sits
// at the object's own position, so moving, turning and scaling the object does the same to the rectangle.
class RectTransform : public Component {
public:
    // The object's rectangle; one of 100 x 100 in the middle of its parent is added when it has none.
    static RectTransform& Of(SceneObject& object);

    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    Vec2 Pivot() const { return pivot_; }
    // How much larger the rectangle is than the space between its anchors.
    Vec2 SizeDelta() const { return sizeDelta_; }
    // From the anchors to the pivot.
    Vec2 AnchoredPosition() const;
    // From the lower anchor to the lower left corner, and from the upper anchor to the upper right one.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;

    void SetAnchorMin(Vec2 anchor) { SetAnchors(anchor, anchorMax_); }
    void SetAnchorMax(Vec2 anchor) { SetAnchors(anchorMin_, anchor); }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);
    void SetSizeDelta(Vec2 sizeDelta);
    void SetAnchoredPosition(Vec2 position);
    void SetOffsetMin(Vec2 offset) { SetOffsets(offset, OffsetMax()); }
    void SetOffsetMax(Vec2 offset) { SetOffsets(OffsetMin(), offset); }
    void SetOffsets(Vec2 min, Vec2 max);

    Vec2 Size() const;
    // In the object's own space, where the pivot is the origin.
    Rect LocalRect() const;
    // Bottom left, top left, top right, bottom right. The world of a canvas is the screen, in pixels.
    std::array<Vec3, 4> WorldCorners() const;
    Vec2 ScreenCentre() const;
    // Nothing when the object is scaled flat.
    std::optional<Vec2> ScreenToLocal(Vec2 point) const;
    bool ContainsScreenPoint(Vec2 point) const;

    // The parent object's rectangle, if it has one.
    RectTransform* ParentRect() const;

    // Puts this object and the rectangles below it where their anchors say. The setters do so themselves; it is for
    // after a change of parent.
    void Arrange() const;
    // The same for this object alone.
    void Place() const;

private:
    Rect ParentArea() const;
    Vec2 AnchorPoint() const;
    void AdoptMovement() const;

    Vec2 anchorMin_{0.5f}, anchorMax_{0.5f};
    Vec2 pivot_{0.5f};
    Vec2 sizeDelta_{100};
    // The object may be moved behind our back, by a tween for one. That shows as a position other than `placedAt_`.
    mutable Vec2 anchoredPosition_{0};
    mutable Vec2 placedAt_{0};
};

}  // namespace tandril::ui
