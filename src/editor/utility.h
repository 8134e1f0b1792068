#pragma once

#include <functional>
#include <string_view>

#include "engine/immediate/gui.h"
#include "engine/input/key.h"
#include "engine/scene/template.h"

namespace tandril {

class REBaseInstance;

/// The small things that the editor's objects, panels and windows share.
namespace REUtility {

/// Outlined, for ordinary texts.
void Label(std::string_view text, float width = gui::kAutoWidth);
/// Shadowed, for headings and for what is selected.
void Label(std::string_view text, gui::Style style, float width = gui::kAutoWidth);
Rect Add(Rect rect, Vec2 offset);
/// Runs the action once for each mouse button that went down on the last label.
void CheckLastGUIObjectMouseDown(const std::function<void()>& action, bool highlighted = false);
/// One name of a list to choose from.
void SelectableLabel(std::string_view text, bool selected, const std::function<void()>& onClicked);

/// The keys as shortcuts see them: none while a text field has the keyboard.
bool ShortcutHeld(Key key);
bool ShortcutDown(Key key);
/// -1, 0 or 1, by which of the two is held.
float ShortcutAxis(Key negative, Key positive);
/// The wheel's notches, as Input gives them, unless the pointer is over the interface, which scrolls with them.
float ShortcutScroll();
bool ShiftHeld();
bool CommandControlHeld();

/// What a template looks like and what it blocks, without its behaviour. An empty template throws.
SceneObject& InstantiateModel(const TemplatePtr& source);
/// The same, ready to select its editor object when clicked.
SceneObject& InstantiateSelectableModel(const TemplatePtr& source, REBaseInstance& owner);
/// Both log a failure and pass none on.
void ApplyMeshCollidersToSceneObject(SceneObject* object);
void ApplyMouseSelectorsToSceneObject(SceneObject* object, REBaseInstance& owner);
int CalculateObjectTriangleCount(const SceneObject& object);
/// The box always holds the origin.
void CalculateColliderBounds(const SceneObject& object, Vec3& min, Vec3& max);

/// For the after-render hooks.
void DrawLine(Vec3 from, Vec3 to, Color color);

}  // namespace REUtility
}  // namespace tandril
