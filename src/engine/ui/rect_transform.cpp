/*
 * Keeps an object's local position in step with its anchors, in both directions. Place writes the
 * position that the anchors give, and AdoptMovement turns a position set by others back into an
 * anchored one. Both compare with `placedAt_`, the last position known here. Sizes are worked out
 * on demand from the rectangles above, while positions are pushed down to the children by Arrange.
 */
#include "engine/ui/rect_transform.h"

#include "engine/scene/scene_object.h"

namespace tandril::ui {
namespace {

// Objects without a rectangle are passed through, so a plain object can group pieces of a screen.
void ArrangeChildren(const SceneObject& object) {
    for (const SceneObject* child : object.Children()) {
        if (const auto* rect = child->Get<RectTransform>()) {
            rect->Arrange();
        } else {
            ArrangeChildren(*child);
        }
    }
}

}  // namespace

RectTransform& RectTransform::Of(SceneObject& object) {
    if (auto* existing = object.Get<RectTransform>()) return *existing;
    auto& added = object.Add<RectTransform>();
    added.Arrange();
    return added;
}

Vec2 RectTransform::AnchoredPosition() const {
    AdoptMovement();
    return anchoredPosition_;
}

Vec2 RectTransform::OffsetMin() const {
    return AnchoredPosition() - sizeDelta_ * pivot_;
}
Vec2 RectTransform::OffsetMax() const {
    return OffsetMin() + sizeDelta_;
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    // Must come before the anchors change: an outside movement is measured from the anchor point
    // as it was until now.
    AdoptMovement();
    anchorMin_ = min;
    anchorMax_ = max;
    Arrange();
}

void RectTransform::SetPivot(Vec2 pivot) {
    AdoptMovement();
    pivot_ = pivot;
    Arrange();
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    // Needs no AdoptMovement first, since the size has no part in AnchorPoint and Place adopts
    // before it writes.
    sizeDelta_ = sizeDelta;
    Arrange();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    AdoptMovement();
    anchoredPosition_ = position;
    // The children keep their places within an unchanged rectangle, so they need no arranging.
    Place();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    // The pivot divides the span between the offsets. Offsets of 10 and -30 with a pivot of 0.5
    // give a position of -10 and a size delta of -40, from which OffsetMin gets back -10 + 20 =
    // 10.
    SetAnchoredPosition(glm::mix(min, max, pivot_));
    SetSizeDelta(max - min);
}

Vec2 RectTransform::Size() const {
    // Stretched rectangles ask the one above for its size in turn; anchors that coincide end that
    // climb.
    return anchorMin_ == anchorMax_ ? sizeDelta_ : ParentArea().Size() * (anchorMax_ - anchorMin_) + sizeDelta_;
}

Rect RectTransform::LocalRect() const {
    const Vec2 size = Size();
    return {-size.x * pivot_.x, -size.y * pivot_.y, size.x, size.y};
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const Rect rect = LocalRect();
    const Vec2 low = rect.Min(), high = rect.Max();
    const auto world = [&](float x, float y) { return Object().TransformPoint({x, y, 0}); };
    return {world(low.x, low.y), world(low.x, high.y), world(high.x, high.y), world(high.x, low.y)};
}

Vec2 RectTransform::ScreenCentre() const {
    return Object().TransformPoint(Vec3(LocalRect().Center(), 0));
}

// In the plane only: the game scales some elements to no depth, which leaves their matrix without an inverse.
std::optional<Vec2> RectTransform::ScreenToLocal(Vec2 point) const {
    const Mat4& world = Object().WorldMatrix();
    const glm::mat2 axes(world);
    if (glm::determinant(axes) == 0) return std::nullopt;
    return glm::inverse(axes) * (point - Vec2(world[3]));
}

bool RectTransform::ContainsScreenPoint(Vec2 point) const {
    const std::optional<Vec2> local = ScreenToLocal(point);
    return local && LocalRect().Contains(*local);
}

RectTransform* RectTransform::ParentRect() const {
    return Object().Parent() ? Object().Parent()->Get<RectTransform>() : nullptr;
}

void RectTransform::Arrange() const {
    Place();
    ArrangeChildren(Object());
}

Rect RectTransform::ParentArea() const {
    const auto* enclosing = Object().Parent() ? Object().Parent()->GetInParent<RectTransform>() : nullptr;
    return enclosing ? enclosing->LocalRect() : Rect{};
}

Vec2 RectTransform::AnchorPoint() const {
    const Rect area = ParentArea();
    // With both anchors at 0.25 in an area that runs from -200 to 200, the point is -200 + 400 *
    // 0.25 = -100.
    return area.Min() + area.Size() * glm::mix(anchorMin_, anchorMax_, pivot_);
}

void RectTransform::Place() const {
    AdoptMovement();
    const Vec2 position = AnchorPoint() + anchoredPosition_;
    if (position == placedAt_) return;
    // Must match what is written below, or the next AdoptMovement would take this placement for an
    // outside movement.
    placedAt_ = position;
    Object().SetLocalPosition(Vec3(position, Object().LocalPosition().z));
}

void RectTransform::AdoptMovement() const {
    const Vec2 position = Object().LocalPosition();
    if (position == placedAt_) return;
    placedAt_ = position;
    // With the anchor point at 100, an object placed at 120 and then tweened to 150 goes from an
    // anchored position of 20 to one of 50.
    anchoredPosition_ = position - AnchorPoint();
}

}  // namespace tandril::ui
