/*
 * Turns touches into movement of a strip of items, and reports the nearest item and the tapped
 * one. Each frame reads the first finger that is down, then advances either a fling or a snap, and
 * last compares the nearest item with the previous one. A release after scrolling starts a fling,
 * which ends by snapping to the closest item through the same path as a requested move; a release
 * without scrolling selects. Item positions must be laid out before any target is computed from
 * them.
 */
#include "menus/widgets/scroll_page.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "track/world/run_controller.h"

namespace tandril {
namespace {

// So that the tap which brought the carousel up does not also work it.
constexpr float kDeafSeconds = 0.2f;
constexpr float kTopSwipeSpeed = 0.65f;
constexpr float kTouchReach = 100;
constexpr float kFarthestItem = 999999;
constexpr float kListPitch = -135;

// The frame of a release seldom has any movement, and would rob a fling of its speed.
bool IsDown(const Touch& touch) {
    return !touch.fromKeyboard && touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled;
}

// Needs a run controller with a main camera; neither pointer is checked here.
const Camera& ViewCamera() {
    return *csDrossel::Instance->mainCamera;
}

std::vector<RayHit> HitsThrough(Vec2 screenPosition) {
    const Ray ray = ViewCamera().ScreenPointToRay(screenPosition);
    return Physics::RaycastAll(ray.origin, ray.direction, kTouchReach);
}

}  // namespace

void BVScrollPage::OnEnabled() {
    onEnableTime = static_cast<float>(Time::Now());
}

// Runs once, from the first frame or an earlier MoveToIndex, so the items must be listed by then.
// With four items 2.8 apart, the strip rests between 0 and -8.4, and a fling is cut off beyond 2
// or -10.4.
void BVScrollPage::Start() {
    if (std::exchange(hasStarted, true) || selectableObjects.empty()) return;
    const int count = static_cast<int>(selectableObjects.size());
    for (int i = 0; i < count; ++i) selectableObjects[i]->SetLocalPosition({objSpacing * i, 0, 0});
    minManualScrollPoint = StripXFor(0);
    maxManualScrollPoint = StripXFor(count - 1);
    minScrollPoint = minManualScrollPoint + maxOverScroll;
    maxScrollPoint = maxManualScrollPoint - maxOverScroll;
}

void BVScrollPage::OnFrame() {
    if (!EnableScroll || selectableObjects.empty() || Time::Now() - onEnableTime < kDeafSeconds) return;

    const auto touches = Input::Touches();
    if (const auto first = std::ranges::find_if(touches, IsDown); first != touches.end()) {
        TouchUpdateAtPosition(first->position);
    } else if (touchActive) {
        TouchUp();
    }

    if (autoScrollActive) {
        // A snap waits for the finger to lift, so it does not pull against a drag.
        StepFling();
    } else if (!touchActive && animateTimePlayed <= animationTime) {
        StepSnap();
    }

    const int closest = FindClosestObjectIndex();
    // The remembered index starts at 0, so resting on the first item at the start raises nothing.
    if (std::exchange(previousClosestObj, closest) != closest)
        NearestObjectChanged(selectableObjects[closest], closest);
}

// An index outside the list throws from at(). Clearing touchAccepted makes a finger that is still
// down lose its hold until it lifts and touches again.
void BVScrollPage::MoveToIndex(int index, bool animated) {
    Start();
    autoScrollActive = touchAccepted = false;
    targetXPosition = StripXFor(index);
    if (!animated) SetStripX(targetXPosition);
    animationOriginXPosition = StripX();
    // A time past the end keeps StepSnap from running after a jump.
    animateTimePlayed = animated ? 0 : animationTime + 1;
}

int BVScrollPage::FindClosestObjectIndex() const {
    int closest = 0;
    float best = kFarthestItem;
    for (int i = 0; i < std::ssize(selectableObjects); ++i) {
        // The strict comparison gives a tie to the earlier item.
        if (const float distance = std::abs(StripX() - StripXFor(i)); distance < best) {
            best = distance;
            closest = i;
        }
    }
    return closest;
}

void BVScrollPage::TouchUpdateAtPosition(Vec2 screenPosition) {
    // In perspective, every point at depth 0 is the camera itself, and no drag would ever move the strip.
    const Camera& camera = ViewCamera();
    const float depth = camera.orthographic ? 0 : camera.WorldToScreenPoint(Object().Position()).z;
    const Vec3 world = camera.ScreenToWorldPoint(Vec3(screenPosition, depth));

    if (!std::exchange(touchActive, true)) {
        touchHasScrolled = false;
        // Decided only when the touch begins, so a finger that slides into the region from outside
        // never drags.
        touchAccepted = CheckTouchIsWithinBounds(screenPosition);
        previousLayerXPos = StripX();
        touchOrigin = world;
        touchTimeBegun = Time::Now();
    }
    if (!touchAccepted) return;

    lastSwipeSpeed = Clamp(world.x - previousTouchPosition.x, -kTopSwipeSpeed, kTopSwipeSpeed);
    previousTouchPosition = world;
    const float dragged = world.x - touchOrigin.x;
    // Once set, this stays set for the whole touch, so dragging back to the start, or holding
    // still for timeToScroll, does not end as a tap.
    touchHasScrolled |= std::abs(dragged) >= distanceToScroll || Time::Now() - touchTimeBegun >= timeToScroll;
    if (!touchHasScrolled) return;

    const float x = dragged + previousLayerXPos;
    // The bounds look swapped because the last item's x is the lowest. Beyond an end the strip
    // follows at half rate: with a range of -8.4 to 0, an x of -10.4 is placed at -9.4.
    const float overshoot = x - Clamp(x, maxManualScrollPoint, minManualScrollPoint);
    SetStripX(x - overshoot / 2);
}

void BVScrollPage::TouchUp() {
    touchActive = false;
    if (!touchAccepted) return;
    if (touchHasScrolled) {
        autoScrollActive = true;
    } else {
        SelectTappedItem();
    }
}

bool BVScrollPage::CheckTouchIsWithinBounds(Vec2 screenPosition) const {
    const SceneObject* region = &draggableRegion->Object();
    // Any hit along the ray will do, so items in front of the region do not block a drag.
    return std::ranges::any_of(HitsThrough(screenPosition), [&](const RayHit& hit) { return hit.object == region; });
}

void BVScrollPage::SelectTappedItem() {
    // Uses the last position seen while the finger was down, since the release frame is not
    // tracked. Hits that are not items are passed over, and the first item found ends the search.
    for (const RayHit& hit : HitsThrough(ViewCamera().WorldToScreenPoint(previousTouchPosition))) {
        for (int i = 0; i < std::ssize(selectableObjects); ++i) {
            if (selectableObjects[i].Get() == hit.object.Get()) return ObjectSelected(hit.object, i);
        }
    }
}

void BVScrollPage::StepFling() {
    SetStripX(StripX() + lastSwipeSpeed);
    // The speed is in units a frame but the resistance works per second: at 50, a frame of 1/60 s
    // takes off 0.83, more than the top speed of 0.65, so the fling ends after one step.
    lastSwipeSpeed = MoveTowards(lastSwipeSpeed, 0, swipeResistance * Time::Delta());
    const bool pastEnd = lastSwipeSpeed > 0 ? StripX() > minScrollPoint : StripX() < maxScrollPoint;
    if (std::abs(lastSwipeSpeed) <= speedBeforeSnap || pastEnd) EndAutoScroll();
}

void BVScrollPage::EndAutoScroll() {
    MoveToIndex(FindClosestObjectIndex(), true);
}

void BVScrollPage::StepSnap() {
    animateTimePlayed += Time::Delta();
    const auto t = static_cast<float>(animateTimePlayed / animationTime);
    // The sine eases out: halfway through the time, about 71% of the distance is covered. The last
    // step has t above 1 and lands exactly on the target.
    SetStripX(t <= 1 ? Lerp(animationOriginXPosition, targetXPosition, std::sin(t * kPi / 2)) : targetXPosition);
}

float BVScrollPage::StripX() const {
    return Object().LocalPosition().x;
}

void BVScrollPage::SetStripX(float x) {
    const Vec3 position = Object().LocalPosition();
    Object().SetLocalPosition({x, position.y, position.z});
}

float BVScrollPage::StripXFor(int index) const {
    return -selectableObjects.at(index)->LocalPosition().x;
}

void AdvancedScrollView::EndDragging() {
    // The content moves left as the index grows: an x of -270 gives 2, and -200 gives 1.48, which
    // rounds to 1.
    IndexSelected = static_cast<int>(std::nearbyint(Content->LocalPosition().x / kListPitch));
    dragging = false;
}

}  // namespace tandril
