/*
 * Keeps the enabled canvases in a list sorted from back to front, and sizes a canvas so that its
 * scaled units cover the screen. FitToScreen takes the pixel size from PixelRect and divides it by
 * ScaleFactor.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <vector>

#include "engine/host/screen.h"
#include "engine/scene/scene_object.h"

namespace tandril::ui {
namespace {

std::vector<Canvas*> activeCanvases;

}  // namespace

std::span<Canvas* const> Canvas::Active() {
    return activeCanvases;
}

float Canvas::ScaleFactor() const {
    const Vec2 screen = PixelRect().Size();
    if (manualHeight > 0) return screen.y / manualHeight;

    // Blended as powers, so that twice the width and half the height cancel out at a weight of one half.
    const Vec2 ratio = screen / referenceResolution;
    // A 1280 by 1136 screen has ratios 2 and 1 to the default reference; a weight of 0.5 gives
    // about 1.41, which keepReferenceInView lowers to 1.
    const float matched = std::pow(ratio.x, 1 - matchWidthOrHeight) * std::pow(ratio.y, matchWidthOrHeight);
    return keepReferenceInView ? std::min({matched, ratio.x, ratio.y}) : matched;
}

Rect Canvas::PixelRect() const {
    // At least one pixel each way, so the scale that FitToScreen divides by is not zero.
    return Rect::FromCorners(Vec2(0), glm::max(Vec2(Screen::Width(), Screen::Height()), 1.0f));
}

void Canvas::FitToScreen() {
    const Rect pixels = PixelRect();
    const float scale = ScaleFactor();
    RectTransform& rect = Rectangle();
    if (rect.SizeDelta() == pixels.Size() / scale && Object().LocalScale() == Vec3(scale)) return;
    Object().SetLocalScale(scale);
    rect.SetAnchoredPosition(pixels.Center());
    rect.SetSizeDelta(pixels.Size() / scale);
}

void Canvas::OnCreated() {
    FitToScreen();
}

void Canvas::OnEnabled() {
    // Among equal orders the canvas enabled last goes in front.
    activeCanvases.insert(std::ranges::upper_bound(activeCanvases, sortingOrder, {}, &Canvas::sortingOrder), this);
}

void Canvas::OnDisabled() {
    std::erase(activeCanvases, this);
}

}  // namespace tandril::ui
