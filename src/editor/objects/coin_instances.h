/*
 * Connects coin records to the models and inspectors that show them in the editor. Each view
 * subscribes to its record when built and unsubscribes when destroyed; in between, changes to the
 * record come back as callbacks. For a set or a curve these end in OnRecordChanged, and the record
 * itself supplies the places of the coins. A single coin is simply moved to the reported position.
 */
#pragma once

#include "editor/objects/pickup_instance.h"
#include "track/level/coin_records.h"

namespace tandril {

class RETileInstance;

/// A pickup whose record lays out several coins: the common part of a coin set and a coin curve.
template <typename Record, typename Observer>
class RECoinGroupInstance : public REPickupInstance, public Observer {
public:
    static constexpr std::string_view kModelPath = "Powerups/mesh_pickup_coin";

    // The record is shared and may outlive this view, so a subscription left in place would let it
    // call a destroyed observer.
    ~RECoinGroupInstance() override { Data->SubscribedEditorCoinSets.Remove(*this); }

    bool HasCoinMeshes() const override { return IsShown(); }
    void _AddToScene(SceneObject* parent, Vec3 position) override { REPickupInstance::_AddToScene(parent, position); }
    void _RemoveFromScene() override { REPickupInstance::_RemoveFromScene(); }
    // The reported position is not needed, since RecordPosition and ModelPositions read the record
    // itself.
    void OnCoinSetDataPositionChanged(Vec3 /*position*/) override { OnRecordChanged(); }

    // Const, so that the destructor unsubscribes from the same record that the constructor
    // subscribed to. ChildList compares a member of this name to find the child that shows a
    // record.
    const std::shared_ptr<Record> Data;

protected:
    RECoinGroupInstance(REBaseInstance& parent, std::shared_ptr<Record> data)
        : REPickupInstance(parent, kCoinsCounted), Data(std::move(data)) {
        // Data is used here because the parameter was moved into it and is null afterwards.
        Data->SubscribedEditorCoinSets.Add(*this);
    }

private:
    static constexpr int kCoinsCounted = 4;

    Vec3 RecordPosition() const override { return Data->Position(); }
    void SetRecordPosition(Vec3 position) override { Data->SetPosition(position); }
    // The record's type picks the overload of Duplicate, a set's or a curve's. Those in
    // REBaseInstance do nothing, so a parent has to override the one it needs for a copy to
    // appear.
    void DuplicateRecord() override { Parent.Duplicate(*Data); }
    std::string_view ModelPath() const override { return kModelPath; }
    std::vector<Vec3> ModelPositions() const override { return Data->CoinPositions(); }
};

/// The editor's view of a run of coins. The tile or the obstacle that carries the run owns it.
class RECoinSetInstance final : public RECoinGroupInstance<RECoinSetData, CoinSetObserver> {
public:
    RECoinSetInstance(REBaseInstance& parent, std::shared_ptr<RECoinSetData> data);

    bool _DrawInspectorWindow() override;
    std::string _GetHeirarchyName() const override { return "Coin Set " + PositionText(); }
    void _UpdateGUIWidgets() override;

    // This callback and the offset callbacks below drop the reported value, because the views read
    // the record as a whole.
    void OnCoinSetDataCurveChanged(bool /*curved*/) override { OnRecordChanged(); }
    void OnCoinSetDataLaneOffsetChanged(float /*offset*/) override { OnRecordChanged(); }
    void OnCoinSetDataYOffsetChanged(float /*offset*/) override { OnRecordChanged(); }
    void OnCoinSetDataZOffsetChanged(float /*offset*/) override { OnRecordChanged(); }
    void OnCoinSetDataCoinNumOffsetChanged(int /*offset*/) override { OnRecordChanged(); }

private:
    void DrawCoinNumOffset();

    REGUIFloatWidget m_XOffsetArea{"X Offset"}, m_YOffsetArea{"Y Offset"}, m_ZOffsetArea{"Z Offset"};
    REGUIFloatWidget m_CoinNumOffset{"Coin Num Offset"};
};

/// The editor's view of an arc of coins, as it lies at the record's preview speed. Its tile owns it.
class RECoinCurveInstance final : public RECoinGroupInstance<RECoinCurveData, CoinCurveObserver> {
public:
    RECoinCurveInstance(REBaseInstance& parent, std::shared_ptr<RECoinCurveData> data);

    bool _DrawInspectorWindow() override;
    std::string _GetHeirarchyName() const override { return "Coin Curve " + PositionText(); }
    void _UpdateGUIWidgets() override;

    void OnJumpTypeChanged(CoinCurveGenerator::JumpType /*jumpType*/) override { OnRecordChanged(); }
    void OnFromCenterChanged(bool /*fromCenter*/) override { OnRecordChanged(); }

private:
    void DrawPreviewSpeed();
    void DrawJumpType();

    REGUIFloatWidget m_CurrentSpeed{"Current Speed"}, m_MinCoin{"Min Coins"}, m_MaxCoin{"Max Coins"};
    GUIPopup m_JumpTypeDropdown;
};

/// The editor's view of a single coin. Its tile owns it.
class RECoinInstance final : public REPickupInstance, public CoinObserver {
public:
    // A single coin has a model path of its own, apart from the one that sets and curves share.
    static constexpr std::string_view kModelPath = "Editor/mesh_pickup_coin";

    RECoinInstance(RETileInstance& parent, std::shared_ptr<RECoinData> data);
    // As with the groups, the shared record may live on after the view.
    ~RECoinInstance() override { Data->SubscribedEditorCoins.Remove(*this); }

    bool _DrawInspectorWindow() override;
    std::string _GetHeirarchyName() const override { return "Coin " + PositionText(); }
    void _AddToScene(SceneObject* parent, Vec3 position) override;
    void OnCoinDataPositionChanged(Vec3 position) override;

    const std::shared_ptr<RECoinData> Data;

private:
    Vec3 RecordPosition() const override { return Data->Position(); }
    // Writes the record only; the view moves when the record calls OnCoinDataPositionChanged.
    void SetRecordPosition(Vec3 position) override { Data->SetPosition(position); }
    void DuplicateRecord() override;
    std::string_view ModelPath() const override { return kModelPath; }

    // Kept under its own type because REBaseInstance has no Duplicate that takes a single coin's
    // record.
    RETileInstance& TileParent;
};

}  // namespace tandril
