/*
 * Centres a block of equal cells on the object's rectangle. Layout counts the children that take a
 * cell, lets ColumnsFor choose the columns, then places those children by anchors and offsets.
 */
#include "engine/ui/grid_layout.h"

#include <algorithm>

#include "engine/scene/scene_object.h"

namespace tandril::ui {
namespace {

bool TakesCell(const SceneObject* child) {
    const auto* element = child->Get<LayoutElement>();
    return child->ActiveSelf() && child->Get<RectTransform>() && !(element && element->ignoreLayout);
}

Vec2 SizeWithin(const SceneObject& child, Vec2 cell) {
    const auto* element = child.Get<LayoutElement>();
    if (element && element->preferredWidth >= 0) cell.x = std::min(cell.x, element->preferredWidth);
    if (element && element->preferredHeight >= 0) cell.y = std::min(cell.y, element->preferredHeight);
    return cell;
}

int DivideUp(int count, int divisor) {
    // Rounds up: 7 cells in rows of 3 give (7 + 2) / 3 = 3 rows.
    return (count + divisor - 1) / divisor;
}

}  // namespace

int GridLayout::ColumnsFor(int cells) const {
    if (constraint == Constraint::FixedColumnCount) return constraintCount;
    if (constraint == Constraint::FixedRowCount) return DivideUp(cells, std::max(constraintCount, 1));
    // The last column needs no spacing after it, hence the extra one: 320 wide with cells of 100
    // and spacing 10 gives 330 / 110 = 3.
    return static_cast<int>((Rectangle().Size().x + spacing.x) / std::max(cellSize.x + spacing.x, 1.0f));
}

void GridLayout::Layout() {
    const int cells = static_cast<int>(std::ranges::count_if(Object().Children(), TakesCell));
    if (cells == 0) return;
    const int columns = Clamp(ColumnsFor(cells), 1, cells);
    const Vec2 middle = Vec2(columns - 1, DivideUp(cells, columns) - 1) / 2.0f;
    const Vec2 pitch = (cellSize + spacing) * Vec2(1, -1);

    int index = 0;
    for (SceneObject* child : Object().Children()) {
        if (!TakesCell(child)) continue;
        // With 3 columns, 2 rows and a pitch of 110, index 4 is column 1, row 1; less the middle
        // (1, 0.5) that puts it at (0, -55), below the centre.
        const Vec2 centre = (Vec2(index % columns, index / columns) - middle) * pitch;
        const Vec2 half = SizeWithin(*child, cellSize) / 2.0f;
        RectTransform& rect = RectTransform::Of(*child);
        rect.SetAnchors(Vec2(0.5f), Vec2(0.5f));
        rect.SetOffsets(centre - half, centre + half);
        ++index;
    }
}

}  // namespace tandril::ui
