/*
 * Reads, changes and writes one power-up record. A setter stores a value that differs and then has
 * the matching notifying method pass it to the subscribers; Read and ConstructJSONString use the
 * same four member names, so what one writes the other finds.
 */
#include "track/level/powerup_record.h"

#include "engine/storage/json.h"
#include "track/level/json_parsing.h"

namespace tandril {

using namespace REUtility::JSONParsing;

// The global-chance flag is left out and so takes its default of false, and the copy starts with
// no subscribers.
REPowerupData::REPowerupData(const REPowerupData& toCopy)
    : m_Type(toCopy.m_Type), m_SpawnChance(toCopy.m_SpawnChance), m_Position(toCopy.m_Position) {}

REPowerupData::Fields REPowerupData::Read(const JsonNode& powNode) {
    // An unknown type name falls back to CoinMultiplier, but nothing stands in for a location that
    // cannot be read.
    return {ParseName<PowerUpType>(powNode["type"].Text()).value_or(PowerUpType::CoinMultiplier),
            SafeParse(powNode, "chance", 0.0f), JSONToVec3(powNode["location"].Text()),
            SafeParse(powNode, "UseGlobalChance", true)};
}

REPowerupData::REPowerupData(const Fields& read)
    : m_Type(read.type),
      m_SpawnChance(read.spawnChance),
      m_Position(read.position),
      m_UseGlobalChance(read.useGlobalChance) {}

void REPowerupData::SetPowType(PowerUpType type) {
    if (StoreIfChanged(m_Type, type)) {
        OnTypeChanged();
    }
}

void REPowerupData::SetSpawnChance(float chance) {
    if (StoreIfChanged(m_SpawnChance, chance)) {
        OnSpawnChanceChanged();
    }
}

void REPowerupData::SetPosition(Vec3 position) {
    if (StoreIfChanged(m_Position, position)) {
        OnPositionChanged();
    }
}

void REPowerupData::SetUseGlobalChance(bool useGlobalChance) {
    if (StoreIfChanged(m_UseGlobalChance, useGlobalChance)) {
        OnUseGlobalSpawnChanged();
    }
}

void REPowerupData::OnTypeChanged() {
    // Notify takes m_Type by reference, so if an observer sets another type during the call, the
    // observers after it get the newer one.
    SubscribedPowerups.Notify(&PowerupObserver::OnTypeChanged, m_Type);
}

void REPowerupData::OnSpawnChanceChanged() {
    SubscribedPowerups.Notify(&PowerupObserver::OnSpawnChanceChanged, m_SpawnChance);
}

void REPowerupData::OnPositionChanged() {
    SubscribedPowerups.Notify(&PowerupObserver::OnPositionChanged, m_Position);
}

void REPowerupData::OnUseGlobalSpawnChanged() {
    SubscribedPowerups.Notify(&PowerupObserver::OnUseGlobalSpawnChanged, m_UseGlobalChance);
}

std::string REPowerupData::ConstructJSONString() const {
    return ObjectWriter()
        .Member("type", NameOf(m_Type))
        .Member("chance", GeneralNumber(m_SpawnChance))
        .Member("location", m_Position)
        .Member("UseGlobalChance", m_UseGlobalChance)
        .Text();
}

}  // namespace tandril
