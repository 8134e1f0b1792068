/*
 * Fits layouts to the device's screen. Safe-area anchors and the fixed canvas height are set on
 * creation, while the choice between width and height waits until a run camera exists. Grids and
 * picture elements are checked every frame, but a grid is refitted only after its size or active
 * element count changes.
 */
#include "menus/widgets/screen_fitting.h"

#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "foundation/logging/editor_debug.h"
#include "track/world/run_controller.h"

namespace tandril {
namespace {

constexpr float kTallestPhone = 0.4f, kWidestTallPhone = 0.5f;
constexpr int kPackHeight = 1133;

// Counts the object itself, active or not, then its descendants; an inactive child is skipped with
// its whole subtree.
template <typename T>
int CountActive(const SceneObject& object) {
    int count = object.Get<T>() ? 1 : 0;
    for (const SceneObject* child : object.Children()) {
        if (child->ActiveSelf()) count += CountActive<T>(*child);
    }
    return count;
}

}  // namespace

void CanvasHelper::OnCreated() {
    const Rect safe = Screen::SafeArea();
    const Vec2 pixels = canvas->PixelRect().Size();
    // Anchors are fractions of the canvas: a safe area from y 90 to 2400 on a 2400-pixel canvas
    // gives 0.0375 to 1.
    safeAreaTransform->SetAnchors(safe.Min() / pixels, safe.Max() / pixels);
}

void UIScaleManager::OnFrame() {
    if (assigned || !csDrossel::Instance || !csDrossel::Instance->mainCamera) return;
    const float aspect = csDrossel::Instance->mainCamera->Aspect();
    // An aspect of 0.46 gives 0, the width; 0.56, or anything under 0.4, gives 1, the height.
    Ref(Object().Get<ui::Canvas>())->matchWidthOrHeight = aspect >= kTallestPhone && aspect <= kWidestTallPhone ? 0 : 1;
    assigned = true;
}

void UIPackResolutionManager::OnCreated() {
    const Ref<ui::Canvas> root = Object().Get<ui::Canvas>();
    root->Object().SetActive(true);
    root->manualHeight = kPackHeight;
}

void GridFit::UpdateVisuals() {
    const int elements = CountActive<ui::LayoutElement>(grid->Object());
    if (NearlyEqual(size, rectTransform->Size()) && elements == gridActiveChildren) return;
    gridActiveChildren = elements;
    size = rectTransform->Size();

    using enum ui::GridLayout::Constraint;
    // A flexible grid keeps its authored cells, and a count of 0 would make the cell arithmetic
    // divide by zero.
    if (grid->constraint == Flexible || grid->constraintCount < 1) return;
    grid->cellSize = cellSize = grid->constraint == FixedColumnCount ? CellForFixedColumns() : CellForFixedRows();
}

// Too few children for one full row or column still count as one.
Vec2 GridFit::CellForFixedColumns() const {
    const int rows = std::max(1, CountActive<ui::RectTransform>(grid->Object()) / grid->constraintCount);
    const float width = (size.x - grid->spacing.x) / grid->constraintCount;
    return {width, std::min(width, (size.y - grid->spacing.y * (rows - 1)) / rows)};
}

Vec2 GridFit::CellForFixedRows() const {
    const int columns = std::max(1, gridActiveChildren / grid->constraintCount);
    BVUtils::EditorDebug::Log("row size: " + std::to_string(columns));
    const float width = (size.x - (columns - 1) * grid->spacing.x) / columns;
    // The smaller side is used for both, so cells are square. Eight elements in 2 rows of a 430 by
    // 300 area with gaps of 10 allow 100 by 145, so each cell is 100 by 100.
    return Vec2(std::min(width, (size.y - grid->spacing.y) / grid->constraintCount));
}

void LayoutElementCorrection::Correct() {
    image = Object().Get<ui::Image>();
    if (!image || !image->sprite) return;
    const Vec2 picture = image->sprite->rect.Size(), room = Rectangle().Size();
    const int matched = matchWidth ? 0 : 1, other = 1 - matched;
    aspectRatio = picture[matched] / picture[other];
    if (room[matched] / aspectRatio > room[other] + 1) {
        (matchWidth ? preferredWidth : preferredHeight) = room[other] / aspectRatio;
    }
}

}  // namespace tandril
