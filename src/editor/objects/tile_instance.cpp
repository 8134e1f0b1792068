/*
 * Builds the model, child views and inspector of one tile record and keeps them in step with it.
 * The constructor subscribes to the record; after that a button's edit goes to the record in data,
 * whose callbacks change the child lists. Clicks that alter a list or destroy the view go through
 * Defer instead of acting in the middle of drawing. TileMesh tells whether the view is in the
 * scene, and m_Parent and m_Position remember its place there.
 */
#include "editor/objects/tile_instance.h"

#include "editor/objects/segment_instance.h"
#include "editor/settings.h"
#include "editor/shell/editor.h"
#include "editor/utility.h"
#include "editor/windows/name_dialogs.h"
#include "engine/input/input.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_object.h"
#include "track/world/game_constants.h"

namespace tandril {

// tileData must not be null, as it is dereferenced at once. Children are made here for what the
// record already holds; no model is made until _AddToScene.
RETileInstance::RETileInstance(std::shared_ptr<RETileData> tileData) : data(std::move(tileData)) {
    data->SubscribedTiles.Add(*this);
    EditorCoins.AddAll(*this, data->CoinData);
    EditorObstacles.AddAll(*this, data->Obstacles);
    EditorPowerups.AddAll(*this, data->Powerups);
    EditorCoinSets.AddAll(*this, data->CoinSetData);
    EditorCoinCurves.AddAll(*this, data->CoinCurveData);
    _UpdateGUIWidgets();
}

void RETileInstance::ForEachChild(const std::function<void(REBaseInstance&)>& visit) const {
    for (const auto& child : EditorPowerups) visit(*child);
    for (const auto& child : EditorObstacles) visit(*child);
    for (const auto& child : EditorCoins) visit(*child);
    for (const auto& child : EditorCoinSets) visit(*child);
    for (const auto& child : EditorCoinCurves) visit(*child);
}

void RETileInstance::_AddToScene(SceneObject* parent, Vec3 position) {
    m_Parent = parent;
    // The model has to exist before the next steps: without it _SetPosition would only store the
    // position, and the children would have no parent to hang from.
    SetMeshFromType(data->Type());
    _SetPosition(position);
    // Each child takes its place from its own record.
    ForEachChild([this](REBaseInstance& child) { child._AddToScene(TileMesh, kZero); });
    UpdatePolyCounts();
}

// Needs m_Parent to be set already. The triangles are counted before the children are attached, so
// _PolyCount covers the scenery alone and their figures can be added without counting twice.
void RETileInstance::SetMeshFromType(enCellType type) {
    _RemoveFromScene();
    TileMesh = REUtility::InstantiateSelectableModel(Resources::LoadTemplate(GetResourcePathFromType(type)), *this);
    _PolyCount = REUtility::CalculateObjectTriangleCount(*TileMesh);
    TileMesh->SetParent(m_Parent, Keep::LocalPose);
}

void RETileInstance::_SetPosition(Vec3 position) {
    m_Position = position;
    if (TileMesh) TileMesh->SetLocalPosition(position);
}

void RETileInstance::_RemoveFromScene() {
    DestroyNow(TileMesh);
}

Vec3 RETileInstance::_GetWorldPosition() const {
    return TileMesh ? TileMesh->Position() : kZero;
}

void RETileInstance::_OnPostRender() {
    constexpr float kSide = GameConstants::CellSpacing;
    // A step of 0 or less would never bring offset up to kSide, and the loop below would not end.
    if (!TileMesh || RESettings::Gridstep <= 0) return;
    const Vec3 corner = TileMesh->Position() + Vec3(-kSide / 2, 0.01f, -kSide / 2);
    // With a side of 10 and a step of 2.5, offset takes 0, 2.5, 5 and 7.5: four lines each way and
    // none on the far edge at 10.
    for (float offset = 0; offset < kSide; offset += RESettings::Gridstep) {
        REUtility::DrawLine(corner + Vec3(offset, 0, 0), corner + Vec3(offset, 0, kSide), RESettings::GridColor);
        REUtility::DrawLine(corner + Vec3(0, 0, offset), corner + Vec3(kSide, 0, offset), RESettings::GridColor);
    }
}

// Reads the new type from the record and not from the argument, so the record must already hold it
// when it calls.
void RETileInstance::OnTileTypeChanged(enCellType /*type*/) {
    _UpdateGUIWidgets();
    // A view in a segment that is not in the workspace must stay out of the scene.
    if (!TileMesh) return;
    _AddToScene(m_Parent, m_Position);
    if (CurrentParent) CurrentParent->_RefreshPositions();
}

RETileData& RETileInstance::Revealing() {
    m_SelectNextCreatedObject = true;
    return *data;
}

void RETileInstance::SelectChildObject(REBaseInstance& child) {
    _Expanded = true;
    if (Input::KeyHeld(RESettings::CreateAndSelectModifier)) child._OnClickedInHeirarchy();
}

// Does nothing when obj is null or of another kind, so RemoveChild can try the kinds in turn. The
// deferred call goes to the record, so that its other views drop their child too, and it holds the
// child's record rather than the child, which that removal destroys.
template <typename Child, typename Record>
void RETileInstance::RemoveFromTile(REBaseInstance* obj, void (RETileData::*remove)(const Record&)) {
    if (const auto* child = dynamic_cast<Child*>(obj))
        Defer([this, remove, record = child->Data] { (*data.*remove)(*record); });
}

void RETileInstance::RemoveChild(REBaseInstance* obj) {
    RemoveFromTile<REPowerupInstance>(obj, &RETileData::RemovePowerup);
    RemoveFromTile<REObstacleInstance>(obj, &RETileData::RemoveObstacle);
    RemoveFromTile<RECoinInstance>(obj, &RETileData::RemoveCoin);
    RemoveFromTile<RECoinSetInstance>(obj, &RETileData::RemoveCoinSet);
    RemoveFromTile<RECoinCurveInstance>(obj, &RETileData::RemoveCoinCurve);
}

int RETileInstance::_GetPolyCountIncludingChildren() const {
    int total = _PolyCount;
    ForEachChild([&](const REBaseInstance& child) { total += child._PolyCount; });
    return total;
}

// Children of a kind share a row: coin sets of 40 and 60 and a curve of 50 give one Coins row of
// 150, and two obstacles of one type add up under its name.
void RETileInstance::UpdatePolyCounts() {
    m_PolyCounts.clear();
    SetDictValue(m_PolyCounts, "Scenery", _PolyCount);
    for (const auto& child : EditorCoinSets) AddToDictValue(m_PolyCounts, "Coins", child->_PolyCount);
    for (const auto& child : EditorCoinCurves) AddToDictValue(m_PolyCounts, "Coins", child->_PolyCount);
    for (const auto& child : EditorObstacles)
        AddToDictValue(m_PolyCounts, NameOf(child->Data->ObsType()), child->_PolyCount);
    for (const auto& child : EditorPowerups) AddToDictValue(m_PolyCounts, "Powerups", child->_PolyCount);
}

void RETileInstance::SetDictValue(PolyCounts& map, std::string_view key, int value) {
    const auto found = std::ranges::find(map, key, &PolyCounts::value_type::first);
    (found == map.end() ? map.emplace_back(key, 0) : *found).second = value;
}

void RETileInstance::AddToDictValue(PolyCounts& map, std::string_view key, int value) {
    const auto found = std::ranges::find(map, key, &PolyCounts::value_type::first);
    SetDictValue(map, key, found == map.end() ? value : found->second + value);
}

void RETileInstance::MoveUpParentSegmentList(RESegmentInstance& segment) {
    Defer([this, &segment] { segment.MoveTileUpList(*this); });
}

void RETileInstance::MoveDownParentSegmentList(RESegmentInstance& segment) {
    Defer([this, &segment] { segment.MoveTileDownList(*this); });
}

void RETileInstance::RemoveFromParentSegment(RESegmentInstance& segment) {
    Defer([this, &segment] { segment.RemoveTileFromList(*this); });
}

void RETileInstance::RemoveFromWorkspace() {
    Defer([this] { REMain::Instance->RemoveFromWorkspace(*this); });
}

void RETileInstance::_DrawExpandedGUI(int level) {
    ForEachChild([level](REBaseInstance& child) { child._DrawGUIInHierarchy(level); });
}

void RETileInstance::_OnClickedInHeirarchy() {
    SelectedIndex = IndexOnDraw;
    REBaseInstance::_OnClickedInHeirarchy();
}

bool RETileInstance::_DrawInspectorWindow() {
    return DrawInspector("Tile Inspector", [this] {
        DrawNameWidget();
        gui::Space(16);
        for (const auto& [kind, count] : m_PolyCounts) REUtility::Label(fmt::format("{}: {}", kind, count));
        gui::Space(16);
        DrawTypeDropdownWidget();
        gui::Space(16);
        DrawButtonsWidget();
    });
}

void RETileInstance::DrawNameWidget() {
    RenameDialog::DrawNameRow(data->Name, _GetPolyCountIncludingChildren(), true);
}

// Runs on each draw and writes the popup's choice to the record whether or not the user touched
// it. The popup must therefore follow the record, which is why OnTileTypeChanged updates it first;
// a popup left behind would set the old type again.
void RETileInstance::DrawTypeDropdownWidget() {
    data->SetType(m_TypeDropDown.Row<enCellType>("Type:"));
}

// Shift is read when the deferred call runs, not at the click. With it held, Revealing marks this
// view to unfold for the new child; without it the child is simply created.
void RETileInstance::DrawCreateButton(std::string_view text, std::function<void(RETileData&)> create) {
    if (gui::Button(text))
        Defer([this, create = std::move(create)] { create(REUtility::ShiftHeld() ? Revealing() : *data); });
}

void RETileInstance::DrawButtonsWidget() {
    {
        const gui::Row row(2);
        DrawCreateButton("+ Powerup", &RETileData::CreateNewPowerup);
        DrawCreateButton("+ Obstacle", &RETileData::CreateNewObstacle);
    }
    {
        const gui::Row row(2);
        DrawCreateButton("+ Coin Set", &RETileData::CreateNewCoinSet);
        DrawCreateButton("+ Coin Curve", &RETileData::CreateNewCoinCurve);
    }
    gui::Space(16);
    // The button is tested first so that it is drawn for a loose tile too, where a click does
    // nothing.
    if (gui::Button("Move Up List") && CurrentParent) MoveUpParentSegmentList(*CurrentParent);
    if (gui::Button("Move Down List") && CurrentParent) MoveDownParentSegmentList(*CurrentParent);
    gui::Space(32);
    if (CurrentParent) {
        if (gui::Button("Remove Tile From Segment")) RemoveFromParentSegment(*CurrentParent);
    } else if (gui::Button("Remove Tile From Workspace")) {
        RemoveFromWorkspace();
    }
}

}  // namespace tandril
