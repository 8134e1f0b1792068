#pragma once

#include "engine/ui/element.h"

namespace tandril::ui {

// Says how its object wants to be laid out by a grid.
class LayoutElement : public Element {
public:
    // The grid leaves the object where it is and gives it no cell.
    bool ignoreLayout = false;
    // When not negative, the object takes no more of its cell than this.
    float preferredWidth = -1;
    float preferredHeight = -1;
};

// Puts the active children of its object in equal cells, row by row, the whole block in the middle of its rectangle.
class GridLayout : public Element {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    void Layout() override;

    Vec2 cellSize{100};
    Vec2 spacing{0};
    // `Flexible` has as many columns as fit.
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

protected:
    void OnLateFrame() override { Layout(); }

private:
    int ColumnsFor(int cells) const;
};

}  // namespace tandril::ui
