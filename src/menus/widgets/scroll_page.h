#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace tandril {

class BoxCollider;

// A carousel in the world: a row of objects that is dragged, flung and snapped to the nearest, and in which a tap
// selects. It moves its own object, the strip, along x; the items are the strip's children.
class BVScrollPage : public Component {
public:
    using EventNearestObject = Event<SceneObject*, int>;
    using EventObjectSelected = Event<SceneObject*, int>;

    void OnEnabled() override;
    void OnFirstFrame() override { Start(); }
    void OnFrame() override;

    void MoveToIndex(int index, bool animated);
    int FindClosestObjectIndex() const;

    virtual void NearestObjectChanged(SceneObject* trans, int index) { nearestObjectChanged.Raise(trans, index); }
    virtual void ObjectSelected(SceneObject* trans, int index) { objectSelected.Raise(trans, index); }

    std::vector<Ref<SceneObject>> selectableObjects;
    Ref<BoxCollider> draggableRegion;
    bool EnableScroll = true;
    float swipeResistance = 50;
    float objSpacing = 2.8f;
    float distanceToScroll = 0.1f;
    float timeToScroll = 1;
    double animationTime = 0.5;
    float speedBeforeSnap = 0.02f;
    float maxOverScroll = 2;
    EventNearestObject nearestObjectChanged;
    EventObjectSelected objectSelected;

private:
    void Start();
    void TouchUpdateAtPosition(Vec2 screenPosition);
    void TouchUp();
    bool CheckTouchIsWithinBounds(Vec2 screenPosition) const;
    void SelectTappedItem();
    void StepFling();
    void EndAutoScroll();
    void StepSnap();

    float StripX() const;
    void SetStripX(float x);
    // The strip's x that brings the item to the origin.
    float StripXFor(int index) const;

    bool hasStarted = false;
    float onEnableTime = 0;
    int previousClosestObj = 0;

    bool touchActive = false;
    bool touchAccepted = false;
    bool touchHasScrolled = false;
    float previousLayerXPos = 0;
    Vec3 previousTouchPosition{0};
    Vec3 touchOrigin{0};
    double touchTimeBegun = 0;

    bool autoScrollActive = false;
    float lastSwipeSpeed = 0;  // a frame

    float targetXPosition = 0;
    float animationOriginXPosition = 0;
    double animateTimePlayed = 0;

    // "min" is the first item's end, where the strip's x is greatest.
    float minManualScrollPoint = 0, maxManualScrollPoint = 0;
    float minScrollPoint = 0, maxScrollPoint = 0;
};

// Holds which entry of a sideways list is chosen. Authored button and drag events call it.
class AdvancedScrollView : public Component {
public:
    void UpBttnPressed() { ++IndexSelected; }
    void DownBttnPressed() { --IndexSelected; }
    void SelectCharacter(int index) { IndexSelected = index; }
    void Dragging() { dragging = true; }
    void EndDragging();

    Ref<SceneObject> Content;
    int IndexSelected = 0;
    bool dragging = false;
};

}  // namespace tandril
