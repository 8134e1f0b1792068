#pragma once

#include <span>

#include "engine/ui/scroll_view.h"

namespace tandril::BVUtils::UI {

// Where the item's centre lies within the scroll view's content, from 0 to 1. An item that is missing or outside the
// content logs an error and gives 0.
float ScrollView_GetVerticalNormalizedCentre(const ui::RectTransform* item, const ui::ScrollView& scrollView);
float ScrollView_GetHorizontalNormalizedCentre(const ui::RectTransform* item, const ui::ScrollView& scrollView);

// Moves each element's anchors onto its corners, leaving it where it is. It stops at the first element that is missing
// or has no rectangle for a parent.
void AnchorsToCorners(std::span<ui::RectTransform* const> elements);
void AnchorsToCornersAllChildren(ui::RectTransform& element);

Rect GetScreenCoordinates(const ui::RectTransform& uiElement);
// The rectangle of the outermost canvas at or above the object, if any.
ui::RectTransform* GetCanvasRectangle(const SceneObject& element);

}  // namespace tandril::BVUtils::UI
