/*
 * Shows coin sets, coin curves and single coins in the inspector and keeps its fields in step with
 * their records. While an inspector is drawn, the values of its widgets are written into the
 * record; the record reports changes to its observers, and these views respond. _UpdateGUIWidgets
 * carries values the other way, from record to widgets, and has to run whenever the record may
 * hold something other than what was typed.
 */
#include "editor/objects/coin_instances.h"

#include "editor/objects/tile_instance.h"
#include "editor/settings.h"

namespace tandril {
namespace {

constexpr int kMostCoins = RESettings::kMostCoinsInGroup;
// Well above any run, and low enough that the preview stays a handful of coins.
constexpr float kTopPreviewSpeed = 2;

}  // namespace

RECoinSetInstance::RECoinSetInstance(REBaseInstance& parent, std::shared_ptr<RECoinSetData> data)
    : RECoinGroupInstance(parent, std::move(data)) {
    // Called here and not in the base constructor, because this class's widgets do not exist until
    // the base is built.
    _UpdateGUIWidgets();
}

void RECoinSetInstance::_UpdateGUIWidgets() {
    REPickupInstance::_UpdateGUIWidgets();
    m_XOffsetArea.SetValue(Data->XOffset());
    m_YOffsetArea.SetValue(Data->YOffset());
    m_ZOffsetArea.SetValue(Data->ZOffset());
    m_CoinNumOffset.SetValue(static_cast<float>(Data->CoinNumOffset()));
}

bool RECoinSetInstance::_DrawInspectorWindow() {
    return DrawInspector("Coin Set Inspector", [this] {
        DrawPositionWidget(true);
        gui::Space(8);
        Data->SetCurved(gui::Toggle(Data->Curved(), "Curved"));
        gui::Space(8);
        Data->SetXOffset(m_XOffsetArea.OnDraw());
        Data->SetYOffset(m_YOffsetArea.OnDraw());
        Data->SetZOffset(m_ZOffsetArea.OnDraw());
        DrawCoinNumOffset();
        DrawButtonWidgets("Remove Coin");
    });
}

void RECoinSetInstance::DrawCoinNumOffset() {
    const int offset = m_CoinNumOffset.OnDrawWhole(-kMostCoins, kMostCoins);
    // Without this exit the widgets would be reset from the record on each draw, even when nothing
    // was edited.
    if (offset == Data->CoinNumOffset()) return;
    Data->SetCoinNumOffset(offset);
    // The record refuses an offset that would leave no coin, and may then have nothing to report.
    _UpdateGUIWidgets();
}

RECoinCurveInstance::RECoinCurveInstance(REBaseInstance& parent, std::shared_ptr<RECoinCurveData> data)
    : RECoinGroupInstance(parent, std::move(data)) {
    _UpdateGUIWidgets();
}

void RECoinCurveInstance::_UpdateGUIWidgets() {
    REPickupInstance::_UpdateGUIWidgets();
    m_CurrentSpeed.SetValue(Data->CurrentSpeed());
    m_MinCoin.SetValue(static_cast<float>(Data->MinCoins()));
    m_MaxCoin.SetValue(static_cast<float>(Data->MaxCoins()));
    m_JumpTypeDropdown.SetSelectedItemIndex(Data->JumpType());
}

bool RECoinCurveInstance::_DrawInspectorWindow() {
    return DrawInspector("Coin Curve Inspector", [this] {
        DrawPositionWidget(true);
        gui::Space(16);
        DrawPreviewSpeed();
        Data->SetMinCoins(m_MinCoin.OnDrawWhole(1, kMostCoins));
        Data->SetMaxCoins(m_MaxCoin.OnDrawWhole(1, kMostCoins));
        gui::Space(8);
        DrawJumpType();
        gui::Space(8);
        Data->SetFromCenter(gui::Toggle(Data->FromCenter(), "From Center"));
        DrawButtonWidgets("Remove Coin");
    });
}

void RECoinCurveInstance::DrawPreviewSpeed() {
    const float speed = m_CurrentSpeed.OnDraw();
    if (speed == Data->CurrentSpeed()) return;
    // Typing 3 passes 2 to the record and typing -1 passes 0; the refresh below then replaces what
    // was typed with the record's own value.
    Data->SetCurrentSpeed(Clamp(speed, 0.0f, kTopPreviewSpeed));
    _UpdateGUIWidgets();
}

void RECoinCurveInstance::DrawJumpType() {
    Data->SetJumpType(m_JumpTypeDropdown.Row<CoinCurveGenerator::JumpType>("Type Of Jump:"));
}

RECoinInstance::RECoinInstance(RETileInstance& parent, std::shared_ptr<RECoinData> data)
    : REPickupInstance(parent), Data(std::move(data)), TileParent(parent) {
    // The subscription goes through the member, because the parameter has been moved from and is
    // null by now. The destructor takes it back.
    Data->SubscribedEditorCoins.Add(*this);
    _UpdateGUIWidgets();
}

bool RECoinInstance::_DrawInspectorWindow() {
    return DrawInspector("Coin Inspector", [this] {
        DrawPositionWidget(true);
        DrawButtonWidgets("Remove Coin from Tile");
    });
}

void RECoinInstance::_AddToScene(SceneObject* parent, Vec3 position) {
    Log::Info("RECoinInstance._AddToScene");
    REPickupInstance::_AddToScene(parent, position);
}

// A single coin is never saved, so moving it leaves its tile clean.
void RECoinInstance::OnCoinDataPositionChanged(Vec3 position) {
    // The model is moved first and the fields are refreshed after it, so both follow a change to
    // the record whether or not it came from this inspector.
    _SetPosition(position);
    _UpdateGUIWidgets();
}

void RECoinInstance::DuplicateRecord() {
    TileParent.Duplicate(*Data);
}

}  // namespace tandril
