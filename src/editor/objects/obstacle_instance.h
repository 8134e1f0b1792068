/*
 * Declares the class that ties an obstacle record to its scene models and inspector widgets. It
 * observes the record from constructor to destructor: the On... handlers carry record changes to
 * models and widgets, while _Update and the inspector carry the user's edits to the record.
 * ObstacleMesh is null while the obstacle is not shown, so the handlers that move or rebuild it
 * test it first.
 */
#pragma once

#include "editor/objects/child_list.h"
#include "editor/objects/coin_instances.h"
#include "engine/scene/template.h"
#include "track/level/obstacle_record.h"

namespace tandril {

/// The editor's view of one obstacle: its model at the start of its path, a second at the end while it is selected, and
/// the coin sets that it carries. Its tile owns it.
class REObstacleInstance final : public REBaseInstance, public ObstacleObserver {
public:
    REObstacleInstance(RETileInstance& parent, std::shared_ptr<REObstacleData> data);
    // The record is shared and can outlive this view, so the view has to leave its list of
    // observers. Data is still valid here, as members are destroyed after the destructor's body.
    ~REObstacleInstance() override { Data->SubscribedObstacles.Remove(*this); }

    void _DrawGUIInHierarchy(int level) override { DrawHierarchyRow(level, !EditorCoinSets.empty()); }
    void _DrawExpandedGUI(int level) override;
    bool _DrawInspectorWindow() override;
    std::string _GetHeirarchyName() const override;
    void _UpdateGUIWidgets() override;
    void _OnLostFocusInHeirarchy() override;
    /// It hangs itself under its tile, at its start node.
    void _AddToScene(SceneObject* parent, Vec3 position) override;
    void _RemoveFromScene() override;
    Vec3 _GetWorldPosition() const override;
    void _OnPostRender() override;
    SceneObject* GetCurrentTransform() const override { return RequireModel(ObstacleMesh); }
    void RemoveChild(REBaseInstance* obj) override;
    using REBaseInstance::Duplicate;
    // Without the using-declaration above, this override would hide the base class's other
    // Duplicate overloads.
    void Duplicate(const RECoinSetData& record) override { Data->DuplicateCoinSet(record); }
    void _SetDirty() override;
    void _Update(float dt) override;

    void OnTypeChanged(HLObstacleType type) override;
    void OnHitSoundChanged(HLObstacleDefinition::HitSound) override { OnChanged("onhitsoundchanged"); }
    void OnIdleSoundChanged(HLObstacleDefinition::IdleSound) override { OnChanged("onidlesoundchanged"); }
    void OnScaleChanged(float scale) override;
    void OnSpeedChanged(float) override { OnChanged("OnSpeedChanged"); }
    void OnRotationSpeedChanged(float) override { OnChanged("OnRotationSpeedChanged"); }
    void OnActivationDistanceChanged(float) override { OnChanged("OnActivationDistanceChanged"); }
    void OnRotationActivationDistanceChanged(float) override { OnChanged("OnRotationActivationDistanceChanged"); }
    void OnAnimationOverrideChanged(HLObstacleDefinition::AnimationType) override { OnChanged("Onanimationchanged"); }
    void OnPositionsChanged(Vec3 start, Vec3 end) override;
    void OnRotationsChanged(Vec3 start, Vec3 end) override;
    void OnCoinSetCreated(const std::shared_ptr<RECoinSetData>& coinSet) override;
    void OnCoinSetRemoved(const std::shared_ptr<RECoinSetData>& coinSet) override;

    std::string GetMeshResourcePathFromType(HLObstacleType type) const;

    // The pointer is const: an instance shows the same record for its whole life.
    const std::shared_ptr<REObstacleData> Data;
    Ref<SceneObject> ObstacleMesh;
    // Null until UpdateEndModel finds a path; a rebuild, a removal or lost focus clears it again.
    Ref<SceneObject> ObstacleEndMesh;
    ChildList<RECoinSetInstance> EditorCoinSets;

private:
    enCellTheme Theme() const;
    TemplatePtr ModelOf(HLObstacleType type) const;
    // Looks at positions alone, and approximately, so nodes that differ by a rounding error count
    // as no path.
    bool HasPath() const { return !NearlyEqual(Data->StartPosition(), Data->EndPosition()); }
    void SetMeshFromType(HLObstacleType type);
    static void ParentObjectToTile(SceneObject* object, const RETileInstance* tile);
    void UpdateEndModel();
    void DrawBounds() const;
    void DrawTypeDropdownWidget();
    void DrawHitSoundDropdownWidget();
    void DrawIdleSoundDropdownWidget();
    void DrawAnimationOverrideDropDownWidget();
    void DrawButtonWidgets();
    /// The handler's name goes to the log, unless it is empty.
    void OnChanged(std::string_view handler = {});

    // A plain reference, so the tile must outlive this instance.
    RETileInstance& TileParent;
    REGUIVector3Widget m_StartPositionWidget, m_EndPositionWidget, m_StartRotationWidget, m_EndRotationWidget;
    REGUIFloatWidget m_ActivationDistanceWidget{"Activation Distance"};
    REGUIFloatWidget m_RotationActivationDistanceWidget{"Rotation Activation Distance"};
    REGUIFloatWidget m_SpeedWidget{"Speed"}, m_RotationSpeedWidget{"Rotation Speed"};
    GUIPopup m_TypeDropDown, m_HitSoundDropDown, m_IdleSoundDropDown, m_AnimationOverrideDropDown;
    // Opposite corners of the box, which DrawBounds offsets by the model's position;
    // SetMeshFromType measures them.
    Vec3 m_BoundsMin{0}, m_BoundsMax{0};
};

}  // namespace tandril
