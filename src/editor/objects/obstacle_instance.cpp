/*
 * Shows one obstacle record in the editor and writes edits back to it. The keys read in _Update
 * and the inspector's widgets write to the record; the On... handlers then adjust the models,
 * refill the widgets and mark the tile dirty. The start model lives from _AddToScene to
 * _RemoveFromScene, while _Update makes and drops the end model as a path appears and vanishes.
 * Node positions and rotations are local to the tile.
 */
#include "editor/objects/obstacle_instance.h"

#include "editor/objects/nudging.h"
#include "editor/objects/obstacle_paths.h"
#include "editor/objects/segment_instance.h"
#include "editor/settings.h"
#include "editor/shell/editor.h"
#include "editor/utility.h"
#include "engine/physics/physics.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_object.h"
#include "track/world/environment.h"

namespace tandril {
namespace {

constexpr Vec3 kOffTheGround{0, 0.01f, 0};
constexpr float kQuarterTurn = 90;

/// The two positions of an obstacle, or its two rotations.
struct NodePair {
    Vec3 (REObstacleData::*start)() const;
    Vec3 (REObstacleData::*end)() const;
    void (REObstacleData::*setStart)(Vec3);
    void (REObstacleData::*setEnd)(Vec3);

    // Shift edits the end. Without it the start is edited, and takes along an end that is the same.
    void Edit(REObstacleData& record, const std::function<Vec3(Vec3)>& edited) const {
        // Both are read before either is written. With start and end at x = 2, an edit that adds 1
        // takes both to 3; with start 0 and end 5 it moves only the start, to 1.
        const Vec3 first = (record.*start)(), last = (record.*end)();
        // Moving the end alone is how equal positions come apart and HasPath starts to hold.
        if (REUtility::ShiftHeld()) return (record.*setEnd)(edited(last));
        // The end gets the edited start, not its own edit, so a nearly equal pair becomes
        // identical. The function runs again for the start and must give the same result both
        // times.
        if (NearlyEqual(first, last)) (record.*setEnd)(edited(first));
        (record.*setStart)(edited(first));
    }
};

constexpr NodePair kPositions{&REObstacleData::StartPosition, &REObstacleData::EndPosition,
                              &REObstacleData::SetStartPosition, &REObstacleData::SetEndPosition};
constexpr NodePair kRotations{&REObstacleData::StartRotation, &REObstacleData::EndRotation,
                              &REObstacleData::SetStartRotation, &REObstacleData::SetEndRotation};

}  // namespace

// The callbacks capture this, so the instance must stay at one address while its widgets live.
REObstacleInstance::REObstacleInstance(RETileInstance& parent, std::shared_ptr<REObstacleData> data)
    : Data(std::move(data)), TileParent(parent) {
    Data->SubscribedObstacles.Add(*this);
    m_StartPositionWidget.OnPositionChanged.Subscribe([this](Vec3 value) { Data->SetStartPosition(value); });
    m_EndPositionWidget.OnPositionChanged.Subscribe([this](Vec3 value) { Data->SetEndPosition(value); });
    m_StartRotationWidget.OnPositionChanged.Subscribe([this](Vec3 value) { Data->SetStartRotation(value); });
    m_EndRotationWidget.OnPositionChanged.Subscribe([this](Vec3 value) { Data->SetEndRotation(value); });
    EditorCoinSets.AddAll(*this, Data->CoinSetData);
    _UpdateGUIWidgets();
}

std::string REObstacleInstance::_GetHeirarchyName() const {
    return fmt::format("Obstacle: {}", NameOf(Data->ObsType()));
}

void REObstacleInstance::_DrawExpandedGUI(int level) {
    for (const auto& coinSet : EditorCoinSets) coinSet->_DrawGUIInHierarchy(level);
}

// Copies the record into the widgets. OnChanged needs this after each change: the inspector writes
// widget values back on every draw, so a stale widget would undo a change made elsewhere.
void REObstacleInstance::_UpdateGUIWidgets() {
    m_StartPositionWidget.SetPosition(Data->StartPosition());
    m_EndPositionWidget.SetPosition(Data->EndPosition());
    m_StartRotationWidget.SetPosition(Data->StartRotation());
    m_EndRotationWidget.SetPosition(Data->EndRotation());
    m_ActivationDistanceWidget.SetValue(Data->ActivationDistance());
    m_RotationActivationDistanceWidget.SetValue(Data->RotationActivationDistance());
    m_SpeedWidget.SetValue(Data->Speed());
    m_RotationSpeedWidget.SetValue(Data->RotationSpeed());
    m_TypeDropDown.SetSelectedItemIndex(Data->ObsType());
    m_HitSoundDropDown.SetSelectedItemIndex(Data->HitSound());
    m_IdleSoundDropDown.SetSelectedItemIndex(Data->IdleSound());
    m_AnimationOverrideDropDown.SetSelectedItemIndex(Data->AnimationOverride());
}

bool REObstacleInstance::_DrawInspectorWindow() {
    return DrawInspector("Obstacle Inspector", [this] {
        DrawTypeDropdownWidget();
        DrawHitSoundDropdownWidget();
        DrawIdleSoundDropdownWidget();
        DrawAnimationOverrideDropDownWidget();
        // These widgets return their value from OnDraw, and it goes to the record on each draw.
        // The vector widgets below report through the callbacks that the constructor subscribed.
        Data->SetActivationDistance(m_ActivationDistanceWidget.OnDraw());
        Data->SetRotationActivationDistance(m_RotationActivationDistanceWidget.OnDraw());
        Data->SetSpeed(m_SpeedWidget.OnDraw());
        Data->SetRotationSpeed(m_RotationSpeedWidget.OnDraw());
        REUtility::Label("Start/End Position:");
        m_StartPositionWidget.OnDraw();
        m_EndPositionWidget.OnDraw();
        REUtility::Label("Start/End Rotation:");
        m_StartRotationWidget.OnDraw();
        m_EndRotationWidget.OnDraw();
        gui::Space(8);
        DrawButtonWidgets();
    });
}

void REObstacleInstance::DrawTypeDropdownWidget() {
    Data->SetObsType(m_TypeDropDown.Row<HLObstacleType>("Type:"));
}

void REObstacleInstance::DrawHitSoundDropdownWidget() {
    Data->SetHitSound(m_HitSoundDropDown.Row<HLObstacleDefinition::HitSound>("Hit Sound:"));
}

void REObstacleInstance::DrawIdleSoundDropdownWidget() {
    Data->SetIdleSound(m_IdleSoundDropDown.Row<HLObstacleDefinition::IdleSound>("Idle Sound:"));
}

void REObstacleInstance::DrawAnimationOverrideDropDownWidget() {
    Data->SetAnimationOverride(
        m_AnimationOverrideDropDown.Row<HLObstacleDefinition::AnimationType>("Animation Override:"));
}

void REObstacleInstance::DrawButtonWidgets() {
    // The button stands first in the condition because || would otherwise skip drawing it in the
    // frame in which Delete is pressed.
    if (gui::Button("Remove Obstacle from Tile") || REUtility::ShortcutDown(Key::Delete)) TileParent.RemoveChild(this);
    if (gui::Button("Add Coin Set")) Defer([this] { Data->CreateNewCoinSet(); });
}

// A tile gets its CurrentParent in AddTileToSegment; one without a segment uses the City models.
enCellTheme REObstacleInstance::Theme() const {
    return TileParent.CurrentParent ? TileParent.CurrentParent->CellTheme() : enCellTheme::City;
}

std::string REObstacleInstance::GetMeshResourcePathFromType(HLObstacleType type) const {
    return ObstacleModelPath(type, Theme());
}

// A path that names only a folder has no model, so the game's own stands in.
TemplatePtr REObstacleInstance::ModelOf(HLObstacleType type) const {
    if (TemplatePtr packaged = Resources::LoadTemplate(GetMeshResourcePathFromType(type))) return packaged;
    // The first environment with the segment's theme decides; if none has it, the result is null.
    for (const TandrilRunEnvironment* environment : REMain::Instance->environments) {
        if (environment->theme == Theme()) return environment->obstaclePack[type];
    }
    return nullptr;
}

// Builds the start model afresh. The old models go first, the end model included, and
// UpdateEndModel makes that one again, in the new type, at the next _Update.
void REObstacleInstance::SetMeshFromType(HLObstacleType type) {
    _RemoveFromScene();
    ObstacleMesh = REUtility::InstantiateSelectableModel(ModelOf(type), *this);
    REUtility::CalculateColliderBounds(*ObstacleMesh, m_BoundsMin, m_BoundsMax);
    _PolyCount = REUtility::CalculateObjectTriangleCount(*ObstacleMesh);
    ParentObjectToTile(ObstacleMesh, &TileParent);
    ObstacleMesh->SetLocalPosition(Data->StartPosition());
    ObstacleMesh->SetLocalEulerAngles(Data->StartRotation());
}

// A missing object, tile or tile model is logged, and the object then gets no new parent.
void REObstacleInstance::ParentObjectToTile(SceneObject* object, const RETileInstance* tile) {
    if (!object) return Log::Info("ParentObjectToTile: SceneObject/Transform null");
    if (!tile) return Log::Info("ParentObjectToTile: tile null");
    if (!tile->TileMesh) return Log::Info("ParentObjectToTile: tile.TileMesh null");
    object->SetParent(tile->GetCurrentTransform(), Keep::LocalPose);
}

// Serves both the first display and a rebuild after a change of type. The coin sets come second
// because they are handed the ObstacleMesh that SetMeshFromType has just created.
void REObstacleInstance::_AddToScene(SceneObject* /*parent*/, Vec3 /*position*/) {
    SetMeshFromType(Data->ObsType());
    for (const auto& coinSet : EditorCoinSets) coinSet->_AddToScene(ObstacleMesh, coinSet->Data->Position());
}

void REObstacleInstance::_RemoveFromScene() {
    DestroyNow(ObstacleMesh);
    DestroyNow(ObstacleEndMesh);
    _PolyCount = 0;
}

void REObstacleInstance::_OnLostFocusInHeirarchy() {
    DestroyNow(ObstacleEndMesh);
}

// With Shift held this is the node that Shift edits, so DrawBounds frames the end model. Without a
// model it is zero.
Vec3 REObstacleInstance::_GetWorldPosition() const {
    if (REUtility::ShiftHeld() && ObstacleEndMesh) return ObstacleEndMesh->Position();
    return ObstacleMesh ? ObstacleMesh->Position() : kZero;
}

void REObstacleInstance::_OnPostRender() {
    TileParent._OnPostRender();
    if (HasPath()) {
        // The nodes are added to the tile's world position as plain offsets, which fits a tile
        // that is neither turned nor scaled.
        const Vec3 tile = TileParent._GetWorldPosition() + kOffTheGround;
        REUtility::DrawLine(tile + Data->StartPosition(), tile + Data->EndPosition(),
                            RESettings::LineObstaclePositionColor);
    }
    DrawBounds();
}

void REObstacleInstance::DrawBounds() const {
    const Vec3 origin = _GetWorldPosition() + kOffTheGround;
    // A corner has one bit for each axis, and an edge joins two that differ in one.
    const auto cornerAt = [&](int bits) {
        // A set bit takes that axis from the maximum, a clear one from the minimum: 5 gives
        // maximum x, minimum y and maximum z.
        return origin + glm::mix(m_BoundsMin, m_BoundsMax, glm::bvec3(bits & 1, bits & 2, bits & 4));
    };
    // Joining only towards a bit that is still clear draws each of the 12 edges once. Corner 0
    // draws three, to 1, 2 and 4; corner 5 draws one, to 7; corner 7 draws none.
    for (int corner = 0; corner < 8; ++corner) {
        for (const int axis : {1, 2, 4}) {
            if (!(corner & axis))
                REUtility::DrawLine(cornerAt(corner), cornerAt(corner | axis), RESettings::BoundsColor);
        }
    }
}

// Runs the edits in order, each on what the one before left in the record. A duplicate therefore
// includes this frame's movement but not its lane step, and the end model is placed last, from the
// final nodes.
void REObstacleInstance::_Update(float dt) {
    const Vec3 turn = kUp * (REUtility::ShortcutAxis(Key::Q, Key::E) * RESettings::ObjectMoveSpeedRot * dt);
    kPositions.Edit(*Data, [&](Vec3 position) { return position + nudging::Movement(dt); });
    kRotations.Edit(*Data, [&](Vec3 rotation) { return rotation + turn; });
    if (REUtility::ShortcutDown(Key::Comma)) Data->SetStartRotation(Data->StartRotation() + kUp * kQuarterTurn);
    if (REUtility::ShortcutDown(Key::Period)) Data->SetStartRotation(Data->StartRotation() - kUp * kQuarterTurn);
    if (nudging::DuplicateAsked()) TileParent.Duplicate(*Data);
    kPositions.Edit(*Data, nudging::AfterLaneKeys);
    UpdateEndModel();
}

// HasPath compares positions only, so a difference in rotation alone shows no end model.
void REObstacleInstance::UpdateEndModel() {
    if (!HasPath() || !ObstacleMesh) return DestroyNow(ObstacleEndMesh);
    if (!ObstacleEndMesh) {
        ObstacleEndMesh = REUtility::InstantiateModel(ModelOf(Data->ObsType()));
        // On this layer raycasts pass through the end model, which is also not created as a
        // selectable one.
        ObstacleEndMesh->SetLayerOfTree(kIgnoreRaycastLayer);
        ParentObjectToTile(ObstacleEndMesh, &TileParent);
    }
    // Set on every call, since OnPositionsChanged and OnRotationsChanged move only the start
    // model.
    ObstacleEndMesh->SetLocalPosition(Data->EndPosition());
    ObstacleEndMesh->SetLocalEulerAngles(Data->EndRotation());
}

// Ignores children that are not coin sets. The deferred call holds the coin set's record instead
// of obj, so it does not need that instance to exist still.
void REObstacleInstance::RemoveChild(REBaseInstance* obj) {
    if (const auto* coinSet = dynamic_cast<RECoinSetInstance*>(obj)) {
        Defer([this, record = coinSet->Data] { Data->RemoveCoinSet(*record); });
    }
}

void REObstacleInstance::_SetDirty() {
    TileParent._SetDirty();
}

// Common tail of the handlers. Position and rotation changes pass no name, so a held movement key
// does not fill the log.
void REObstacleInstance::OnChanged(std::string_view handler) {
    if (!handler.empty()) Log::Info("REObstacleInstance.{}", handler);
    _UpdateGUIWidgets();
    _SetDirty();
}

// A new type needs a new model, so this rebuilds through _AddToScene, which also shows the coin
// sets again. An obstacle outside the scene gets its model when it is added.
void REObstacleInstance::OnTypeChanged(HLObstacleType /*type*/) {
    if (ObstacleMesh) _AddToScene(nullptr, Data->StartPosition());
    OnChanged("OnTypeChanged");
}

void REObstacleInstance::OnScaleChanged(float scale) {
    if (ObstacleMesh) ObstacleMesh->SetLocalScale(scale);
    OnChanged("OnScaleChanged");
}

void REObstacleInstance::OnPositionsChanged(Vec3 start, Vec3 /*end*/) {
    if (ObstacleMesh) ObstacleMesh->SetLocalPosition(start);
    OnChanged();
}

void REObstacleInstance::OnRotationsChanged(Vec3 start, Vec3 /*end*/) {
    if (ObstacleMesh) ObstacleMesh->SetLocalEulerAngles(start);
    OnChanged();
}

void REObstacleInstance::OnCoinSetCreated(const std::shared_ptr<RECoinSetData>& coinSet) {
    EditorCoinSets.Add(*this, coinSet, ObstacleMesh);
    _SetDirty();
}

void REObstacleInstance::OnCoinSetRemoved(const std::shared_ptr<RECoinSetData>& coinSet) {
    if (EditorCoinSets.Remove(coinSet)) _SetDirty();
}

}  // namespace tandril
