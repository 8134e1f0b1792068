/*
 * Declares the power-up's pickup view, which observes its record from constructor to destructor.
 * Changes of chance, position or the global flag only refresh the view, while a change of type can
 * also replace the model.
 */
#pragma once

#include "editor/objects/pickup_instance.h"
#include "track/level/powerup_record.h"

namespace tandril {

// A reference member needs no complete type; the source file includes the full class, which the
// conversion to REBaseInstance& requires.
class RETileInstance;

/// The editor's view of a point at which a power-up may appear. Its tile owns it.
class REPowerupInstance final : public REPickupInstance, public PowerupObserver {
public:
    REPowerupInstance(RETileInstance& parent, std::shared_ptr<REPowerupData> data);
    // The shared record may outlive the view and must not be left with a dangling observer.
    ~REPowerupInstance() override { Data->SubscribedPowerups.Remove(*this); }

    static std::string_view ModelPathOf(PowerUpType type);

    bool _DrawInspectorWindow() override;
    std::string _GetHeirarchyName() const override;
    void _UpdateGUIWidgets() override;
    void _AddToScene(SceneObject* parent, Vec3 position) override;
    void _RemoveFromScene() override;

    void OnTypeChanged(PowerUpType type) override;
    void OnSpawnChanceChanged(float /*chance*/) override { OnRecordChanged(); }
    void OnPositionChanged(Vec3 /*position*/) override { OnRecordChanged(); }
    void OnUseGlobalSpawnChanged(bool /*useGlobalChance*/) override { OnRecordChanged(); }

    const std::shared_ptr<REPowerupData> Data;

private:
    Vec3 RecordPosition() const override { return Data->Position(); }
    void SetRecordPosition(Vec3 position) override { Data->SetPosition(position); }
    void DuplicateRecord() override;
    std::string_view ModelPath() const override { return ModelPathOf(Data->PowType()); }

    void DrawTypeDropdownWidget();
    void DrawSpawnChanceWidget();
    void DrawLocationWidget() { DrawPositionWidget(false); }

    // The same object as Parent, kept under its own type for Duplicate.
    RETileInstance& TileParent;
    GUIPopup m_TypeDropDown;
    std::string m_SpawnChanceStr;
};

}  // namespace tandril
