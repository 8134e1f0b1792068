#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/math/geometry.h"
#include "engine/scene/component.h"

namespace tandril {

class RECoinCurveData;
class RECoinSetData;

/// Anything that the designer can select and edit: its row in the hierarchy, its inspector and its models. The editor,
/// a segment, a tile or an obstacle owns it, and takes it out of the scene before letting it go.
class REBaseInstance : public Tracked {
public:
    virtual void _DrawGUIInHierarchy(int /*level*/) {}
    virtual void _DrawExpandedGUI(int /*level*/) {}
    /// True when the pointer is over the inspector.
    virtual bool _DrawInspectorWindow() { return false; }
    virtual void _OnScreenSizeChanged() { UpdateInspectorRect(); }
    virtual void _DrawInspectorHeader(std::string_view inspectorName);
    virtual std::string _GetHeirarchyName() const { return "Heirarchy Object"; }
    /// Copies the record into the inspector's widgets.
    virtual void _UpdateGUIWidgets() {}
    virtual void _OnClickedInHeirarchy();
    virtual void _OnGainedFocusInHeirarchy() { _OnScreenSizeChanged(); }
    virtual void _OnLostFocusInHeirarchy() {}

    virtual void _AddToScene(SceneObject* /*parent*/, Vec3 /*position*/) {}
    virtual void _SetPosition(Vec3 /*position*/) {}
    virtual void _RemoveFromScene() {}
    virtual void _RefreshPositions() {}
    /// Where the camera heads while the object is selected.
    virtual Vec3 _GetWorldPosition() const { return kZero; }
    /// Draws lines over the view while the object is selected.
    virtual void _OnPostRender() {}

    // What a child asks of its parent.
    virtual SceneObject* GetCurrentTransform() const { return nullptr; }
    virtual void RemoveChild(REBaseInstance* /*obj*/) {}
    virtual void Duplicate(const RECoinSetData& /*record*/) {}
    virtual void Duplicate(const RECoinCurveData& /*record*/) {}
    virtual void _SetDirty() {}

    virtual int _GetPolyCountIncludingChildren() const { return _PolyCount; }
    virtual void _Refresh() {}
    /// Runs each frame while the object is selected.
    virtual void _Update(float /*dt*/) {}

    bool _IsSelectedInHierarchy() const;
    static void UpdateInspectorRect();

    bool _Expanded = false;
    bool _Selected = false;
    int _PolyCount = 0;
    Vec2 _InspectorScrollVector{0};

protected:
    /// Queues an operation for the editor's next step. It is dropped if this object has gone by then.
    void Defer(std::function<void()> operation);
    /// This object's own row and, while it is expanded, those of its children.
    void DrawHierarchyRow(int level, bool expandable);
    /// The header, and the scrolling panel with the contents. True when the pointer is over it.
    bool DrawInspector(std::string_view title, const std::function<void()>& drawContents);
    /// Logs when the model is missing.
    SceneObject* RequireModel(SceneObject* model) const;

private:
    static inline Rect m_InspectorWindowRect;
};

/// Selects an editor object when its model is clicked. Each collider of the model has one.
class RESelectableObject : public Component {
public:
    void OnPointerDown() override;

    Ref<REBaseInstance> REObject;
};

}  // namespace tandril
