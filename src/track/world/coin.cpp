/*
 * Places, spins and parks a single coin. Position is the value that counts: UpdateCoin writes it
 * to the scene object, after deriving it from the parent if the coin still follows one.
 */
#include "track/world/coin.h"

#include "engine/scene/time.h"
#include "track/world/game_data.h"

namespace tandril {

namespace {

constexpr float kLongestStep = 1.0f / 60.0f;
constexpr Vec3 kParked{0.0f, -10000.0f, 0.0f};
constexpr Vec3 kOutOfReach{0.0f, 100000.0f, 0.0f};

}  // namespace

void Coin::Activate(Vec3 pos, SceneObject* parent, int rotOff) {
    Magnetised = false;
    IsActive = true;
    parentObject = parent;
    // A position with a NaN in it would spread through all later sums, so the coin is put far
    // overhead instead.
    startPos = glm::any(glm::isnan(pos)) ? kOutOfReach : pos;
    Position = parent ? parent->Position() + startPos : startPos;
    rotationOffset = rotationOffsetMult * static_cast<float>(rotOff);
    rotationOffsetQuaternion = AngleAxis(rotationOffset, kUp);
    Object().SetPosition(Position);
}

void Coin::Deactivate(CoinDestroyReason) {
    Magnetised = false;
    IsActive = false;
    parentObject = nullptr;
    CurrentCell.reset();
    Position = kParked;
    Object().SetPosition(Position);
}

void Coin::UpdateCoin(Quat spin) {
    Object().SetRotation(spin * rotationOffsetQuaternion);
    // A magnetised coin keeps the Position others give it; otherwise the parent would pull it back
    // at each update.
    if (parentObject && !Magnetised) {
        Position = parentObject->Position() + startPos;
    }
    Object().SetPosition(Position);
}

void Coin::MoveBy(Vec3 offset) {
    Position += offset;
    Object().SetPosition(Position);
}

void Coin::CalculateStep() {
    // A frame of 0.04 seconds is taken as two steps of 1/60 and a shorter remainder.
    for (float left = Time::Delta(); left > 0.0f; left -= kLongestStep) {
        IterativeUpdate(std::min(left, kLongestStep));
    }
}

void Coin::IterativeUpdate(float dT) {
    rot += dT * RotationSpeed;
    if (IsActive) {
        UpdateCoin(AngleAxis(rot, kUp));
    }
}

void CoinCheck::ChangeCoins() {
    constexpr Vec3 kPairOffset{0.25f, 0.0f, 0.0f};
    const bool doubled = GameData::CoinMultiplier == 2;
    Coin1->SetActive(true);
    Coin1->SetLocalPosition(doubled ? -kPairOffset : kZero);
    Coin2->SetActive(doubled);
    Coin2->SetLocalPosition(kPairOffset);
}

}  // namespace tandril
