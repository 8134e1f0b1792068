/*
 * Draws the hierarchy row and the inspector that the editor's objects have in common, and turns
 * clicks on rows and models into selection. Row clicks and the inspector's button are queued
 * through Defer, while a click on a model selects its object at once. The objects share one
 * inspector rectangle, which UpdateInspectorRect must have set before an inspector is drawn; by
 * default, gaining focus does so.
 */
#include "editor/objects/base_instance.h"

#include "editor/settings.h"
#include "editor/shell/editor.h"
#include "editor/utility.h"
#include "engine/host/screen.h"
#include "engine/scene/scene_object.h"
#include "foundation/logging/debug_log.h"

namespace tandril {
namespace {

constexpr float kExpanderWidth = 20;
constexpr float kCloseButtonWidth = 24;

}  // namespace

void REBaseInstance::UpdateInspectorRect() {
    const Vec2 screen = Screen::Size();
    // In a low window the inspector is cut short, so that its header stays in sight.
    const float height = std::min(RESettings::InspectorHeight, screen.y) - RESettings::WindowHeaderHeight;
    // The rectangle leaves out the header, which is drawn right above it. With example figures, an
    // inspector of 600 and a header of 20 on a screen 1000 high give height 580 and y 420, so the
    // header starts at 400. On a screen 500 high they give 480 and 20, and the header starts at 0.
    m_InspectorWindowRect = {screen.x - RESettings::HierarchyWidth - RESettings::InspectorWidth, screen.y - height,
                             RESettings::InspectorWidth, height};
}

void REBaseInstance::_DrawInspectorHeader(std::string_view inspectorName) {
    Rect header = REUtility::Add(m_InspectorWindowRect, {0, -RESettings::WindowHeaderHeight});
    header.height = RESettings::WindowHeaderHeight;
    const gui::Area area("inspector header", header, gui::Backdrop::Header);
    const gui::Row row;
    REUtility::Label(inspectorName, RESettings::LabelSelectedStyle);
    gui::SpaceUntilLast(kCloseButtonWidth);
    if (gui::Button("_", {}, kCloseButtonWidth)) Defer([this] { REMain::Instance->UnselectObjectIfSelected(*this); });
}

bool REBaseInstance::DrawInspector(std::string_view title, const std::function<void()>& drawContents) {
    _DrawInspectorHeader(title);
    const gui::Area area("inspector", m_InspectorWindowRect);
    const gui::ScrollView view(_InspectorScrollVector);
    drawContents();
    return m_InspectorWindowRect.Contains(gui::MousePosition());
}

void REBaseInstance::DrawHierarchyRow(int level, bool expandable) {
    {
        const gui::Row row;
        if (level > 0) gui::Space(static_cast<float>(level) * RESettings::HeirarchyTabSize);
        if (expandable && gui::Button(_Expanded ? "-" : "+", {}, kExpanderWidth)) _Expanded = !_Expanded;
        REUtility::SelectableLabel(_GetHeirarchyName(), _Selected, [this] { _OnClickedInHeirarchy(); });
    }
    if (_Expanded) _DrawExpandedGUI(level + 1);
}

void REBaseInstance::_OnClickedInHeirarchy() {
    Defer([this] { REMain::Instance->SetSelectedHeirarchyObject(*this); });
}

bool REBaseInstance::_IsSelectedInHierarchy() const {
    return REMain::Instance->IsObjectSelected(*this);
}

void REBaseInstance::Defer(std::function<void()> operation) {
    // The queued lambda tests a Ref first, because the operation itself may capture a bare this
    // that is gone when its turn comes.
    REMain::Defer([self = Ref(this), operation = std::move(operation)] {
        if (self) operation();
    });
}

SceneObject* REBaseInstance::RequireModel(SceneObject* model) const {
    if (!model)
        BVDebug::Log(fmt::format("Bad Transform for {}[{}]", TypeName(typeid(*this)), std::hash<const void*>{}(this)));
    // A missing model is still returned as null after the log entry, so callers have to test the
    // result.
    return model;
}

void RESelectableObject::OnPointerDown() {
    if (!REObject) return Log::Error("This selectable object has gone seriously wrong! ({})", Object().Name());
    BVDebug::Log("Selected " + REObject->_GetHeirarchyName());
    REMain::Instance->SetSelectedHeirarchyObject(*REObject);
}

}  // namespace tandril
