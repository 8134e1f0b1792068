#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"

namespace tandril {

// Anchors a rectangle to the screen's safe area, once.
class CanvasHelper : public Component {
public:
    void OnCreated() override;

    Ref<ui::Canvas> canvas;
    Ref<ui::RectTransform> safeAreaTransform;
};

// Makes the canvas on its object scale with the width on tall phones, and with the height elsewhere. It decides once,
// as soon as there is a run camera.
class UIScaleManager : public Component {
public:
    void OnFrame() override;

    bool assigned = false;
};

// Gives the canvas on its object the fixed height that the sprite-based screens are laid out for.
class UIPackResolutionManager : public Component {
public:
    void OnCreated() override;
};

// Sizes a grid's cells to fill a rectangle, again whenever the rectangle or the number of cells changes.
class GridFit : public Component {
public:
    void OnFrame() override { UpdateVisuals(); }
    void UpdateVisuals();

    Ref<ui::GridLayout> grid;
    Ref<ui::RectTransform> rectTransform;
    int gridActiveChildren = 0;
    Vec2 size{0};
    Vec2 cellSize{0};
    Ref<ui::RectTransform> BaseButton;

private:
    Vec2 CellForFixedColumns() const;
    Vec2 CellForFixedRows() const;
};

// Asks for less room when the picture on its object would not fit at its own proportions.
class LayoutElementCorrection : public ui::LayoutElement {
public:
    void OnCreated() override { Correct(); }
    void OnFrame() override { Correct(); }

    bool matchWidth = false;
    Ref<ui::Image> image;
    float aspectRatio = 0;

private:
    void Correct();
};

}  // namespace tandril
