#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"

namespace tandril {
class SceneObject;
}

// All the active canvases as one surface: what the host calls each frame, and what can be asked of the whole.
namespace tandril::ui::Interface {

// Fits the canvases to the screen and gives the first finger to the control in front. Call it once input is read.
void Update();
// Draws over the frame. Only this needs a window.
void Draw();
// Draws the pictures and letters of a hidden object, such as a screen that comes up in the middle of play, ahead of its
// first showing, so that the frame it appears in does not stall. It happens in the next Draw that finds the object in
// an active canvas, unless it is showing by then. Nothing is shown and no hook runs.
void DrawAhead(SceneObject& hidden);

// Whether a touch at that screen point would be taken by the interface.
bool IsOver(Vec2 point);

// Object names of the controls that a touch in their middle would work, in drawing order.
std::vector<std::string> PressableControls();

struct VisibleLabel {
    std::string name, text;
};
std::vector<VisibleLabel> VisibleLabels();

struct PressPoint {
    Vec2 point{0};
    std::string problem;  // empty when the point can be pressed
};
// Where to touch the control of that object name, or why that cannot be done.
PressPoint FindPressPoint(std::string_view name);

}  // namespace tandril::ui::Interface
