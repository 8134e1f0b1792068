#include "editor/objects/base_instance.h"
#include "editor/shell/editor.h"
#include "editor/utility.h"
#include "engine/immediate/pass.h"

namespace tandril {

std::vector<REBaseInstance*> REMain::Selection() const {
    std::vector<REBaseInstance*> alive;
    for (REBaseInstance* object : m_SelectedHierarchyObjects) {
        if (object) alive.push_back(object);
    }
    return alive;
}

bool REMain::IsObjectSelected(const REBaseInstance& obj) const {
    return std::ranges::count(Selection(), &obj) > 0;
}

void REMain::SetSelectedHeirarchyObject(REBaseInstance& obj) {
    const bool selected = IsObjectSelected(obj);
    if (REUtility::CommandControlHeld()) {
        if (selected) return UnselectObjectIfSelected(obj);
    } else {
        if (selected && Selection().size() == 1) return;
        UnselectAllObjects();
    }
    m_SelectedHierarchyObjects.emplace_back(obj);
    obj._Selected = true;
    obj._OnGainedFocusInHeirarchy();
}

void REMain::UnselectObjectIfSelected(REBaseInstance& obj) {
    if (!IsObjectSelected(obj)) return;
    obj._Selected = false;
    obj._OnLostFocusInHeirarchy();
    std::erase_if(m_SelectedHierarchyObjects, [&](const REBaseInstance* listed) { return listed == &obj; });
}

void REMain::UnselectAllObjects() {
    for (REBaseInstance* object : Selection()) UnselectObjectIfSelected(*object);
    m_SelectedHierarchyObjects.clear();
}

void REMain::ScheduleSelectHeirarchyObject(RESelectableObject& selectable) {
    m_ScheduledSelectableObj = selectable;
}

void REMain::ApplyScheduledSelection() {
    const RESelectableObject* scheduled = std::exchange(m_ScheduledSelectableObj, nullptr);
    const bool interfaceHadPointer = std::exchange(HasInteractedWithGUILastFrame, false) || gui::Pass::HasMouse();
    if (!interfaceHadPointer && scheduled && scheduled->REObject) SetSelectedHeirarchyObject(*scheduled->REObject);
}

void REMain::HeadCameraForSelection() {
    const auto selection = Selection();
    if (selection.empty()) return;
    Vec3 sum = kZero;
    for (const REBaseInstance* object : selection) sum += object->_GetWorldPosition();
    SetCameraTarget(sum / static_cast<float>(selection.size()));
}

}  // namespace tandril
