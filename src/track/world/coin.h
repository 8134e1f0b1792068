#pragma once

#include <memory>

#include "engine/scene/scene_object.h"

namespace tandril {

class stCell;

enum class CoinDestroyReason { DEFAULT, RECYCLING_TILE, PLAYER_PICKUP, DELETE_ALL };

// One coin, either on the track or parked far below it. The coin pool owns it and spins it.
class Coin : public Component {
public:
    static constexpr float RotationSpeed = 180.0f;  // degrees a second

    // With a parent the position is an offset from it. rotOff staggers the spin, so a row of coins turns as a wave.
    void Activate(Vec3 pos, SceneObject* parent, int rotOff);
    void Deactivate(CoinDestroyReason reason = CoinDestroyReason::DEFAULT);
    void Reset() { Deactivate(); }

    void UpdateCoin(Quat spin);
    void UpdatePosition(Vec3 pos) { Position = pos; }
    void MoveBy(Vec3 offset);

    // Spins the coin by its own clock, for one that no cell holds.
    void CalculateStep();
    void IterativeUpdate(float dT);

    Quat rotationOffsetQuaternion = kNoRotation;
    float rotationOffset = 1.0f;
    float rotationOffsetMult = 20.0f;
    Vec3 startPos{0.0f};
    Vec3 Position{0.0f};
    bool Magnetised = false;  // no longer follows its parent
    bool IsActive = false;
    std::weak_ptr<stCell> CurrentCell;
    std::weak_ptr<stCell> m_ParentCell;
    int MonetaryValue = 1;
    bool FromCurve = false;
    Ref<SceneObject> parentObject;
    float rot = 0.0f;
};

// Shows a coin as two while coins count double. It is part of the coin template.
class CoinCheck : public Component {
public:
    void ChangeCoins();

    Ref<SceneObject> Coin1;
    Ref<SceneObject> Coin2;
};

}  // namespace tandril
