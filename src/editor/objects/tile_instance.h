/*
 * Joins a tile record to the scene, the hierarchy and the inspector. Requests and results take
 * separate paths: Duplicate and the inspector's buttons change the record, and the On callbacks
 * then add or drop the child views. Once the view is constructed, this class changes its child
 * lists in those callbacks only, so they follow the record whichever view began the change.
 * m_SelectNextCreatedObject carries the wish to reveal a new child from the request to the
 * callback.
 */
#pragma once

#include "editor/objects/child_list.h"
#include "editor/objects/coin_instances.h"
#include "editor/objects/obstacle_instance.h"
#include "editor/objects/powerup_instance.h"
#include "track/level/tile_record.h"

namespace tandril {

class RESegmentInstance;

/// One view of a tile record, with an editor object for everything placed on it. A segment or the workspace owns it; a
/// record may have many views, and a change made through one reaches them all.
class RETileInstance final : public REBaseInstance, public TileObserver {
public:
    explicit RETileInstance(std::shared_ptr<RETileData> tileData);
    // The body runs while data is still held, so the record can drop the view from its list before
    // either goes away.
    ~RETileInstance() override { data->SubscribedTiles.Remove(*this); }

    /// The same for every type.
    static std::string_view GetResourcePathFromType(enCellType /*type*/) {
        return "Env/City/Inner City/City_InnerCity_A";
    }

    void _DrawGUIInHierarchy(int level) override { DrawHierarchyRow(level, true); }
    void _DrawExpandedGUI(int level) override;
    bool _DrawInspectorWindow() override;
    std::string _GetHeirarchyName() const override { return data->Name; }
    void _UpdateGUIWidgets() override { m_TypeDropDown.SetSelectedItemIndex(data->Type()); }
    void _OnClickedInHeirarchy() override;
    void _AddToScene(SceneObject* parent, Vec3 position) override;
    void _SetPosition(Vec3 position) override;
    void _RemoveFromScene() override;
    Vec3 _GetWorldPosition() const override;
    void _OnPostRender() override;
    SceneObject* GetCurrentTransform() const override { return RequireModel(TileMesh); }
    void RemoveChild(REBaseInstance* obj) override;
    int _GetPolyCountIncludingChildren() const override;
    // The dirty mark belongs to the record, so its views share it.
    void _SetDirty() override { data->SetIsDirty(true); }

    // Revealing sets the flag on this view, the record makes the copy and calls OnCoinSetCreated
    // on its views, and only the one with the flag set reveals its child.
    void Duplicate(const RECoinSetData& record) override { Revealing().DuplicateCoinSet(record); }
    void Duplicate(const RECoinCurveData& record) override { Revealing().DuplicateCoinCurve(record); }
    void Duplicate(const REObstacleData& record) { Revealing().DuplicateObstacle(record); }
    void Duplicate(const RECoinData& record) { Revealing().DuplicateCoin(record); }
    void Duplicate(const REPowerupData& record) { Revealing().DuplicatePowerup(record); }

    void OnTileTypeChanged(enCellType type) override;
    // Each view makes a child of its own: with three views of the record, one new coin gives three
    // RECoinInstance objects for one RECoinData.
    void OnCoinCreated(const std::shared_ptr<RECoinData>& record) override { AddChild(EditorCoins, record); }
    void OnCoinRemoved(const std::shared_ptr<RECoinData>& record) override { EditorCoins.Remove(record); }
    void OnCoinSetCreated(const std::shared_ptr<RECoinSetData>& record) override { AddChild(EditorCoinSets, record); }
    void OnCoinSetRemoved(const std::shared_ptr<RECoinSetData>& record) override { EditorCoinSets.Remove(record); }
    void OnCoinCurveCreated(const std::shared_ptr<RECoinCurveData>& record) override {
        AddChild(EditorCoinCurves, record);
    }
    void OnCoinCurveRemoved(const std::shared_ptr<RECoinCurveData>& record) override {
        EditorCoinCurves.Remove(record);
    }
    void OnObstacleCreated(const std::shared_ptr<REObstacleData>& record) override {
        AddChild(EditorObstacles, record);
    }
    void OnObstacleRemoved(const std::shared_ptr<REObstacleData>& record) override { EditorObstacles.Remove(record); }
    void OnPowerupCreated(const std::shared_ptr<REPowerupData>& record) override { AddChild(EditorPowerups, record); }
    void OnPowerupRemoved(const std::shared_ptr<REPowerupData>& record) override { EditorPowerups.Remove(record); }

    // Each is deferred. The two removals destroy this view.
    void MoveUpParentSegmentList(RESegmentInstance& segment);
    void MoveDownParentSegmentList(RESegmentInstance& segment);
    void RemoveFromParentSegment(RESegmentInstance& segment);
    void RemoveFromWorkspace();

    // Declared ahead of the child lists, so it is set before the constructor fills them and
    // released after they are destroyed. Being const, it ties the view to one record for life.
    const std::shared_ptr<RETileData> data;
    ChildList<REPowerupInstance> EditorPowerups;
    ChildList<REObstacleInstance> EditorObstacles;
    ChildList<RECoinInstance> EditorCoins;
    ChildList<RECoinSetInstance> EditorCoinSets;
    ChildList<RECoinCurveInstance> EditorCoinCurves;
    /// None for a tile that lies loose in the workspace.
    RESegmentInstance* CurrentParent = nullptr;
    int IndexOnDraw = 0;
    // The IndexOnDraw at the last click on this row, 0 before one.
    int SelectedIndex = 0;
    Ref<SceneObject> TileMesh;

private:
    /// In the order in which the kinds were first counted.
    using PolyCounts = std::vector<std::pair<std::string_view, int>>;

    static void SetDictValue(PolyCounts& map, std::string_view key, int value);
    static void AddToDictValue(PolyCounts& map, std::string_view key, int value);

    template <typename Child, typename Record>
    void AddChild(ChildList<Child>& children, const std::shared_ptr<Record>& record) {
        Child& child = children.Add(*this, record, TileMesh);
        // std::exchange reads the flag and clears it in one step, so one request reveals one child
        // and those added later are not revealed with it.
        if (std::exchange(m_SelectNextCreatedObject, false)) SelectChildObject(child);
    }
    template <typename Child, typename Record>
    void RemoveFromTile(REBaseInstance* obj, void (RETileData::*remove)(const Record&));

    /// In the order of the hierarchy.
    void ForEachChild(const std::function<void(REBaseInstance&)>& visit) const;
    /// The record, for an operation whose new child this view is to reveal.
    RETileData& Revealing();
    void SelectChildObject(REBaseInstance& child);
    void SetMeshFromType(enCellType type);
    void UpdatePolyCounts();

    void DrawNameWidget();
    void DrawTypeDropdownWidget();
    void DrawCreateButton(std::string_view text, std::function<void(RETileData&)> create);
    void DrawButtonsWidget();

    GUIPopup m_TypeDropDown;
    // Kept with m_Position so that a change of type can put the new model where the old one stood.
    Ref<SceneObject> m_Parent;
    Vec3 m_Position{0};
    bool m_SelectNextCreatedObject = false;
    // Its keys are views of text held elsewhere, so the names passed in must outlive it, as string
    // literals do.
    PolyCounts m_PolyCounts;
};

}  // namespace tandril
