/*
 * Works out where rectangles lie and refits their anchors. Both scroll view functions pass an axis
 * to `NormalizedCentre`, which adds up offsets from the item to the content, and
 * `GetCanvasRectangle` climbs the parents in the same way. `AnchorsToCornersAllChildren` goes down
 * the tree instead, handing one element at a time to `AnchorsToCorners`.
 */
#include "menus/widgets/rect_utilities.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "foundation/logging/editor_debug.h"

namespace tandril::BVUtils::UI {
namespace {

float NormalizedCentre(const ui::RectTransform* item, const ui::ScrollView& view, int axis) {
    if (!item) {
        EditorDebug::LogError("GetNormalizedVerticalPosition:/ Item passed was null");
        return 0;
    }
    float start = 0;
    const ui::RectTransform* current = item;
    do {
        // Adds the distance from the parent's edge to this rectangle's near edge. An item at y =
        // -100, 40 high with its pivot at 0.5, gives 100 - 20 = 80. The climb stops before the
        // content's own offset is added, so the scroll position doesn't matter.
        start += std::abs(current->AnchoredPosition()[axis]) - current->Size()[axis] * (1 - current->Pivot()[axis]);
        current = current->ParentRect();
        if (!current) {
            EditorDebug::LogError("GetNormalizedVerticalPosition:/ Item passed was outside of scrollview");
            return 0;
        }
    } while (current != view.content.Get());

    const float halfView = view.Viewport().Size()[axis] / 2;
    // The ends are the centres that the view can reach. A view of 400 over content of 1000 runs
    // from 200 to 800, so an item centred at 350 gives 0.25.
    return InverseLerp(halfView, view.content->Size()[axis] - halfView, start + item->Size()[axis] / 2);
}

}  // namespace

float ScrollView_GetVerticalNormalizedCentre(const ui::RectTransform* item, const ui::ScrollView& scrollView) {
    return NormalizedCentre(item, scrollView, 1);
}

float ScrollView_GetHorizontalNormalizedCentre(const ui::RectTransform* item, const ui::ScrollView& scrollView) {
    return NormalizedCentre(item, scrollView, 0);
}

void AnchorsToCorners(std::span<ui::RectTransform* const> elements) {
    for (ui::RectTransform* element : elements) {
        if (!element || !element->ParentRect()) return;
        const Vec2 parentSize = element->ParentRect()->Size();
        // Turns each offset into a share of the parent: an anchor at 0.5 with an offset of -50 in
        // a parent 200 wide becomes 0.25. The offsets must then go to zero, or the distance would
        // count twice.
        element->SetAnchors(element->AnchorMin() + element->OffsetMin() / parentSize,
                            element->AnchorMax() + element->OffsetMax() / parentSize);
        element->SetOffsets(Vec2(0), Vec2(0));
    }
}

void AnchorsToCornersAllChildren(ui::RectTransform& element) {
    // An inactive object keeps its anchors, and so does everything below it.
    if (!element.Object().ActiveInHierarchy()) return;
    AnchorsToCorners(std::array{&element});
    for (const SceneObject* child : element.Object().Children()) {
        if (auto* rect = child->Get<ui::RectTransform>()) AnchorsToCornersAllChildren(*rect);
    }
}

Rect GetScreenCoordinates(const ui::RectTransform& uiElement) {
    const std::array<Vec3, 4> corners = uiElement.WorldCorners();
    return Rect::FromCorners(corners[0], corners[2]);
}

ui::RectTransform* GetCanvasRectangle(const SceneObject& element) {
    ui::RectTransform* outermost = nullptr;
    for (const SceneObject* object = &element; object; object = object->Parent()) {
        if (const auto* canvas = object->Get<ui::Canvas>()) outermost = &canvas->Rectangle();
    }
    return outermost;
}

}  // namespace tandril::BVUtils::UI
