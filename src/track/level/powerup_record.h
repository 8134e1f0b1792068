#pragma once

#include <string>

#include "track/level/record_support.h"
#include "track/level/track_enums.h"

namespace tandril {

class JsonNode;

class PowerupObserver {
public:
    virtual void OnTypeChanged(PowerUpType type) = 0;
    virtual void OnSpawnChanceChanged(float chance) = 0;
    virtual void OnPositionChanged(Vec3 position) = 0;
    virtual void OnUseGlobalSpawnChanged(bool useGlobalChance) = 0;

protected:
    ~PowerupObserver() = default;
};

// The editor's record of one point at which a power-up may appear. Its tile owns it.
class REPowerupData {
public:
    // The values of a power-up object, read without making a record.
    struct Fields {
        PowerUpType type = PowerUpType::CoinMultiplier;
        float spawnChance = 0.0f;
        Vec3 position{0.0f};
        bool useGlobalChance = true;
    };
    static Fields Read(const JsonNode& powNode);  // throws without a readable location

    REPowerupData() = default;
    explicit REPowerupData(const REPowerupData& toCopy);  // the copy goes by its own chance
    explicit REPowerupData(const Fields& read);
    REPowerupData& operator=(const REPowerupData&) = delete;

    PowerUpType PowType() const { return m_Type; }
    float SpawnChance() const { return m_SpawnChance; }
    Vec3 Position() const { return m_Position; }
    bool UseGlobalChance() const { return m_UseGlobalChance; }

    void SetPowType(PowerUpType type);
    void SetSpawnChance(float chance);
    void SetPosition(Vec3 position);
    void SetUseGlobalChance(bool useGlobalChance);

    // Each tells the subscribers the present value.
    void OnTypeChanged();
    void OnSpawnChanceChanged();
    void OnPositionChanged();
    void OnUseGlobalSpawnChanged();

    std::string ConstructJSONString() const;

    Subscribers<PowerupObserver> SubscribedPowerups;

private:
    PowerUpType m_Type = PowerUpType::CoinMultiplier;
    float m_SpawnChance = 0.0f;
    Vec3 m_Position{0.0f};
    bool m_UseGlobalChance = false;
};

}  // namespace tandril
