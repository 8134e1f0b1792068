#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/math.h"

/// The immediate-mode interface as a whole: what the host calls each frame, and what can be asked about the last pass.
/// Points are pixels from the bottom left, as those of Input are.
namespace tandril::gui::Pass {

/// Gives this frame's input to every OnGui hook. It does nothing while there is none, and needs no window.
void Run(float elapsed);
/// Draws the last pass over the frame.
void Draw();

/// Whether this frame's keys went into a text field.
bool HasKeyboard();
/// Whether the pointer lay over the interface in the last pass, so that this frame's clicks and wheel belong to it.
bool HasMouse();

/// Buttons, toggles and clickable labels by their text, and fields by their name, where a click would reach them. The
/// second of the same name is "name #2", and so on.
std::vector<std::string> PressableControls();
std::optional<Vec2> FindPressPoint(std::string_view name);
/// Names and texts of the labels and fields in sight. A label's name is its text, a field's "field:name".
std::vector<std::pair<std::string, std::string>> VisibleLabels();
/// Forgets every window, field and focus of the interface, which begins again at its next pass. For tests.
void Reset();

}  // namespace tandril::gui::Pass
