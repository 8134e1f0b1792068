#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"

namespace tandril::ui {

class Batcher;

// Base of the components that live in a rectangle of a canvas. The canvas visits them parents first, in the order of
// the object tree.
class Element : public Component {
public:
    RectTransform& Rectangle() const;

    // Places the object's children; called before they are drawn or touched.
    virtual void Layout() {}
    // Sets how the object and its descendants look; called before any of them draws.
    virtual void Style(Batcher&) {}
    virtual void Draw(Batcher&) {}
    virtual bool TakesTouches() const { return false; }
    virtual bool ClipsChildren() const { return false; }
};

// An element that is seen.
class Graphic : public Element {
public:
    // Fades an opacity that multiplies `color`, and that stays where the last fade left it.
    void CrossFadeAlpha(float alpha, float seconds, bool ignoreTimeScale = false);
    float FadeAlpha() const;
    Color ShownColor() const { return color.WithAlpha(color.a * FadeAlpha()); }

    bool TakesTouches() const override { return blocksTouches; }

    Color color{1, 1, 1, 1};
    // Keeps touches from whatever lies behind it. They go to the nearest control above it in the tree, if any.
    bool blocksTouches = false;

private:
    double FadeClock() const;

    float fadeFrom_ = 1, fadeTo_ = 1;
    double fadeStart_ = 0;
    float fadeSeconds_ = 0;
    bool fadeIgnoresTimeScale_ = false;
};

// An element that answers a finger anywhere in its rectangle. Points are in screen pixels.
class Control : public Element {
public:
    bool TakesTouches() const override { return true; }

    virtual void PointerDown(Vec2) {}
    virtual void PointerMoved(Vec2) {}
    virtual void PointerUp(Vec2) {}
    // The touch ended without a release: it became a scroll, or the control was hidden or disabled.
    virtual void PointerCancelled() {}

    // One that is not interactable still keeps touches from what lies behind it.
    bool interactable = true;
};

}  // namespace tandril::ui
