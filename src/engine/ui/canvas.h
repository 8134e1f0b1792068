#pragma once

#include <span>

#include "engine/ui/element.h"

namespace tandril::ui {

// The root of an interface: a rectangle that covers the screen, in units scaled from a reference size. It sits on a
// scene object, and everything below that object is drawn over the world, with screen pixels as its world space.
class Canvas : public Element {
public:
    // Those enabled on active objects, the hindmost first.
    static std::span<Canvas* const> Active();

    // Screen pixels to one unit.
    float ScaleFactor() const;
    Rect PixelRect() const;
    // Takes up the screen's size and the settings below. It happens by itself every frame.
    void FitToScreen();

    Vec2 referenceResolution{640, 1136};
    // 0 scales with the screen's width, 1 with its height.
    float matchWidthOrHeight = 1;
    // Never scales so far that part of the reference size leaves the screen, whatever the window is dragged to.
    bool keepReferenceInView = false;
    // Above 0, the canvas is this many units high and the settings above are not used.
    int manualHeight = 0;
    // A canvas with a higher order lies in front. Read when it is enabled.
    int sortingOrder = 0;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace tandril::ui
