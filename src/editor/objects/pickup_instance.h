#pragma once

#include <vector>

#include "editor/objects/base_instance.h"
#include "editor/widgets/widgets.h"

namespace tandril {

/// What coins, coin sets, coin curves and power-ups have in common: a record with one position, which the inspector and
/// the keys edit, and one model for each place that the record names. A tile or an obstacle owns it.
class REPickupInstance : public REBaseInstance {
public:
    void _DrawGUIInHierarchy(int level) override { DrawHierarchyRow(level, false); }
    void _UpdateGUIWidgets() override { m_PositionWidget.SetPosition(RecordPosition()); }
    void _OnClickedInHeirarchy() override;
    /// The record says where the models go, so these two ignore their arguments.
    void _AddToScene(SceneObject* parent, Vec3 position) override;
    void _SetPosition(Vec3 position) override;
    void _RemoveFromScene() override;
    Vec3 _GetWorldPosition() const override;
    void _OnPostRender() override { Parent._OnPostRender(); }
    void _Update(float dt) override;

    const std::vector<Ref<SceneObject>>& Models() const { return models_; }

protected:
    /// The polygon figure counts the first model that many times, however many there are.
    explicit REPickupInstance(REBaseInstance& parent, int modelsCounted = 1);

    virtual Vec3 RecordPosition() const = 0;
    virtual void SetRecordPosition(Vec3 position) = 0;
    virtual void DuplicateRecord() = 0;
    virtual std::string_view ModelPath() const = 0;
    virtual std::vector<Vec3> ModelPositions() const { return {RecordPosition()}; }

    /// Also true for a group that has no coins at present.
    bool IsShown() const { return shownUnder_; }
    /// Such as "(0.0, 0.6, 8.0)".
    std::string PositionText() const;
    void OnRecordChanged();
    void DrawPositionWidget(bool labelled);
    void DrawButtonWidgets(std::string_view removeText);

    REBaseInstance& Parent;

private:
    REGUIVector3Widget m_PositionWidget;
    int modelsCounted_;
    Ref<SceneObject> shownUnder_;
    std::vector<Ref<SceneObject>> models_;
};

}  // namespace tandril
