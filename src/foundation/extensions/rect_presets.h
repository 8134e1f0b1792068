/*
 * Names the places to which a rectangle's anchors and pivot can be set, and declares the two
 * functions that apply them.
 */
#pragma once

namespace tandril {

namespace ui {
class RectTransform;
}

// The order matters: the first nine values are turned into grid points by arithmetic, and the rest
// index a table of stretches.
enum class AnchorPresets {
    TopLeft,
    TopCenter,
    TopRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
    VertStretchLeft,
    VertStretchRight,
    VertStretchCenter,
    HorStretchTop,
    HorStretchMiddle,
    HorStretchBottom,
    StretchAll,
};

// Shares its numbering with the first nine anchor presets: MiddleRight is 5, thus column 2, row 1
// and the point (1, 0.5).
enum class PivotPresets {
    TopLeft,
    TopCenter,
    TopRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
};

namespace Moskel::Extensions::RectTransformExtensions {

/// The offsets become the anchored position.
void SetAnchor(ui::RectTransform& rectangle, AnchorPresets preset, int offsetX = 0, int offsetY = 0);
void SetPivot(ui::RectTransform& rectangle, PivotPresets preset);

}  // namespace Moskel::Extensions::RectTransformExtensions
}  // namespace tandril
