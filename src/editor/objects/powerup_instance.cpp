/*
 * Adds the power-up's part to the pickup view: its record, a model for each type, and an inspector
 * for type, chance and position. Edits go to the record, whose observer calls end in
 * OnRecordChanged; a change of type first rebuilds a model that is shown.
 */
#include "editor/objects/powerup_instance.h"

#include "editor/objects/tile_instance.h"
#include "engine/storage/culture.h"
#include "foundation/logging/debug_log.h"

namespace tandril {

REPowerupInstance::REPowerupInstance(RETileInstance& parent, std::shared_ptr<REPowerupData> data)
    : REPickupInstance(parent), Data(std::move(data)), TileParent(parent) {
    Data->SubscribedPowerups.Add(*this);
    // Done here because the base constructor cannot yet reach Data.
    _UpdateGUIWidgets();
}

std::string_view REPowerupInstance::ModelPathOf(PowerUpType type) {
    switch (type) {
        case PowerUpType::CoinMultiplier: return "Editor/Powerups/mesh_pickup_multiplier";
        case PowerUpType::Magnet: return "Editor/Powerups/mesh_pickup_magnet";
        // A type without a case of its own gets the slow-time model.
        default: return "Editor/Powerups/mesh_pickup_slowtime";
    }
}

std::string REPowerupInstance::_GetHeirarchyName() const {
    return fmt::format("Powerup: {}", NameOf(Data->PowType()));
}

void REPowerupInstance::_UpdateGUIWidgets() {
    REPickupInstance::_UpdateGUIWidgets();
    m_TypeDropDown.SetSelectedItemIndex(Data->PowType());
    m_SpawnChanceStr = Culture::Text(Data->SpawnChance());
}

bool REPowerupInstance::_DrawInspectorWindow() {
    return DrawInspector("Powerup Inspector", [this] {
        DrawTypeDropdownWidget();
        gui::Space(8);
        DrawSpawnChanceWidget();
        gui::Space(8);
        Data->SetUseGlobalChance(gui::Toggle(Data->UseGlobalChance(), "Use Global Spawn Chance"));
        gui::Space(8);
        DrawLocationWidget();
        DrawButtonWidgets("Remove Powerup from Tile");
    });
}

void REPowerupInstance::DrawTypeDropdownWidget() {
    Data->SetPowType(m_TypeDropDown.Row<PowerUpType>("Type:"));
}

// Unlike the other number fields, this one takes effect while it is typed.
void REPowerupInstance::DrawSpawnChanceWidget() {
    EditorGUIWidget::NumberRow("Spawn Chance (%):", m_SpawnChanceStr);
    // Text that does not parse leaves the record alone and stays in the field for more typing.
    if (const auto chance = Culture::ParseFloat(m_SpawnChanceStr)) Data->SetSpawnChance(*chance);
}

void REPowerupInstance::_AddToScene(SceneObject* parent, Vec3 position) {
    BVDebug::Log(fmt::format("SetMeshFromType [{}]", NameOf(Data->PowType())));
    // The base call runs the _RemoveFromScene override below, so a rebuild logs the destruction
    // between these two messages.
    REPickupInstance::_AddToScene(parent, position);
    BVDebug::Log("Parenting PowerupMesh to " + TileParent.data->Name);
}

void REPowerupInstance::_RemoveFromScene() {
    // Asked before the base call, which clears the reference that IsShown tests.
    if (IsShown()) BVDebug::Log("Destroying PowerupMesh");
    REPickupInstance::_RemoveFromScene();
}

void REPowerupInstance::OnTypeChanged(PowerUpType /*type*/) {
    // The model path depends on the type, so moving the old model would not be enough.
    if (IsShown()) _AddToScene(nullptr, Data->Position());
    OnRecordChanged();
}

void REPowerupInstance::DuplicateRecord() {
    TileParent.Duplicate(*Data);
}

}  // namespace tandril
