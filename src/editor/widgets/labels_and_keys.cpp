/*
 * Draws the editor's labels and turns raw input into shortcut state. Clicks are read from the
 * label drawn last, so a label and its click check have to follow each other directly.
 */
#include "editor/settings.h"
#include "editor/utility.h"
#include "engine/immediate/pass.h"
#include "engine/input/input.h"

namespace tandril::REUtility {

void Label(std::string_view text, float width) {
    gui::Label(text, {.effect = gui::TextEffect::Outline}, width);
}

void Label(std::string_view text, gui::Style style, float width) {
    // The style is a copy, so a shared style passed in keeps its own effect.
    style.effect = gui::TextEffect::Shadow;
    gui::Label(text, style, width);
}

Rect Add(Rect rect, Vec2 offset) {
    return {rect.x + offset.x, rect.y + offset.y, rect.width, rect.height};
}

void CheckLastGUIObjectMouseDown(const std::function<void()>& action, bool highlighted) {
    // An empty action ends the loop at once. The press count is read a single time, before any
    // action runs.
    for (int presses = gui::MouseDownsOnLastLabel(highlighted); presses > 0 && action; --presses) action();
}

void SelectableLabel(std::string_view text, bool selected, const std::function<void()>& onClicked) {
    selected ? REUtility::Label(text, RESettings::LabelSelectedStyle) : Label(text);
    CheckLastGUIObjectMouseDown(onClicked, selected);
}

bool ShortcutHeld(Key key) {
    return Input::KeyHeld(key) && !gui::Pass::HasKeyboard();
}
bool ShortcutDown(Key key) {
    return Input::KeyDown(key) && !gui::Pass::HasKeyboard();
}

float ShortcutAxis(Key negative, Key positive) {
    // The bools subtract as integers: both keys held give 1 - 1 = 0.
    return static_cast<float>(ShortcutHeld(positive) - ShortcutHeld(negative));
}

float ShortcutScroll() {
    // Yields 0 over the interface, so one turn of the wheel does not do two things.
    return gui::Pass::HasMouse() ? 0 : Input::MouseScroll();
}

bool ShiftHeld() {
    return ShortcutHeld(Key::LeftShift) || ShortcutHeld(Key::RightShift);
}

bool CommandControlHeld() {
    return std::ranges::any_of(std::array{Key::LeftControl, Key::RightControl, Key::LeftCommand, Key::RightCommand},
                               Input::KeyHeld);
}

}  // namespace tandril::REUtility
