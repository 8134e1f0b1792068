/*
 * Shows a pickup's record as one model for each position that it names, and lets the keys and the
 * position widget move it. Subclasses supply the record, the model path and the positions through
 * virtual methods. OnRecordChanged moves the existing models, whereas _AddToScene builds them
 * anew.
 */
#include "editor/objects/pickup_instance.h"

#include "editor/objects/nudging.h"
#include "editor/utility.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/culture.h"

namespace tandril {

// The widget is not filled here, since RecordPosition is pure virtual until the subclass is
// constructed.
REPickupInstance::REPickupInstance(REBaseInstance& parent, int modelsCounted)
    : Parent(parent), modelsCounted_(modelsCounted) {
    m_PositionWidget.OnPositionChanged.Subscribe([this](Vec3 position) { SetRecordPosition(position); });
}

void REPickupInstance::_OnClickedInHeirarchy() {
    _UpdateGUIWidgets();
    REBaseInstance::_OnClickedInHeirarchy();
}

void REPickupInstance::_AddToScene(SceneObject* /*parent*/, Vec3 /*position*/) {
    // Clearing first lets a repeated call rebuild the models instead of adding to them.
    _RemoveFromScene();
    shownUnder_ = Parent.GetCurrentTransform();
    if (!shownUnder_) return;
    for (const Vec3& position : ModelPositions()) {
        SceneObject& model = REUtility::InstantiateSelectableModel(Resources::LoadTemplate(ModelPath()), *this);
        model.SetParent(shownUnder_, Keep::LocalPose);
        model.SetLocalPosition(position);
        models_.emplace_back(model);
    }
    // With no models the count stays at the 0 that _RemoveFromScene set.
    if (!models_.empty()) _PolyCount = modelsCounted_ * REUtility::CalculateObjectTriangleCount(*models_.front());
}

void REPickupInstance::_SetPosition(Vec3 /*position*/) {
    const std::vector<Vec3> positions = ModelPositions();
    // Handles only indices present in both lists; a changed number of positions needs _AddToScene.
    for (std::size_t index = 0; index < std::min(positions.size(), models_.size()); ++index) {
        if (models_[index]) models_[index]->SetLocalPosition(positions[index]);
    }
}

void REPickupInstance::_RemoveFromScene() {
    // The exchange leaves models_ empty before the first old model is destroyed.
    for (SceneObject* model : std::exchange(models_, {})) DestroyNow(model);
    shownUnder_ = nullptr;
    _PolyCount = 0;
}

// The average of the models' positions: z = 4 and z = 8 give 6. A shown group without models
// answers with the position of the object it hangs under.
Vec3 REPickupInstance::_GetWorldPosition() const {
    if (!shownUnder_) return kZero;
    Vec3 sum = kZero;
    for (const SceneObject* model : models_) sum += model->Position();
    return models_.empty() ? shownUnder_->Position() : sum / static_cast<float>(models_.size());
}

void REPickupInstance::_Update(float dt) {
    SetRecordPosition(RecordPosition() + nudging::Movement(dt));
    if (nudging::DuplicateAsked()) DuplicateRecord();
    // Reads the position again, so the lane step starts from the moved one.
    SetRecordPosition(nudging::AfterLaneKeys(RecordPosition()));
}

std::string REPickupInstance::PositionText() const {
    const Vec3 position = RecordPosition();
    return fmt::format("({}, {}, {})", Culture::Fixed(position.x, 1), Culture::Fixed(position.y, 1),
                       Culture::Fixed(position.z, 1));
}

void REPickupInstance::OnRecordChanged() {
    _SetPosition(RecordPosition());
    _UpdateGUIWidgets();
    Parent._SetDirty();
}

void REPickupInstance::DrawPositionWidget(bool labelled) {
    if (labelled) REUtility::Label("Position:");
    m_PositionWidget.OnDraw();
}

void REPickupInstance::DrawButtonWidgets(std::string_view removeText) {
    gui::Space(8);
    if (gui::Button(removeText) || REUtility::ShortcutDown(Key::Delete)) Parent.RemoveChild(this);
}

}  // namespace tandril
