#include "track/level/obstacle_record.h"

#include <stdexcept>

#include "engine/storage/json.h"
#include "track/level/json_parsing.h"

namespace tandril {

using namespace REUtility::JSONParsing;

namespace {

// A lone node serves as both; nodes after the second are ignored.
void ReadNodePair(const JsonNode& nodes, Vec3& start, Vec3& end) {
    if (nodes.Count() > 0) {
        start = JSONToVec3(nodes[0].Text());
        end = nodes.Count() > 1 ? JSONToVec3(nodes[1].Text()) : start;
    }
}

}  // namespace

REObstacleData::REObstacleData(const REObstacleData& toCopy)
    : m_Type(toCopy.m_Type),
      m_HitSound(toCopy.m_HitSound),
      m_IdleSound(toCopy.m_IdleSound),
      m_Speed(toCopy.m_Speed),
      m_ActivationDistance(toCopy.m_ActivationDistance),
      m_RotationActivationDistance(toCopy.m_RotationActivationDistance),
      m_StartPosition(toCopy.m_StartPosition),
      m_EndPosition(toCopy.m_EndPosition),
      m_StartRotation(toCopy.m_StartRotation),
      m_EndRotation(toCopy.m_EndRotation),
      m_AnimationOverride(toCopy.m_AnimationOverride) {}

REObstacleData::Fields REObstacleData::Read(const JsonNode& node) {
    Fields read;
    read.type = RequireName<HLObstacleType>(node["type"].Text(), "obstacle type");

    const auto hitSound = ParseName<HLObstacleDefinition::HitSound>(node["hitSound"].Text());
    const auto idleSound = ParseName<HLObstacleDefinition::IdleSound>(node["idleSound"].Text());
    if (hitSound && idleSound) {
        read.hitSound = *hitSound;
        read.idleSound = *idleSound;
    } else if (StrictReading::IsOn() && (hitSound.value_or(read.hitSound) != read.hitSound ||
                                         idleSound.value_or(read.idleSound) != read.idleSound)) {
        // Both sounds go back to the default when either cannot be read, so the one that could would be lost.
        StrictReading::Refuse(node["hitSound"].Text() + "," + node["idleSound"].Text());
    }
    read.animation = ParseName<HLObstacleDefinition::AnimationType>(node["animation"].Text()).value_or(read.animation);

    read.speed = SafeParse(node, "speed", 0.0f);
    read.rotationSpeed = SafeParse(node, "rotationSpeed", 0.0f);
    read.activationDistance = SafeParse(node, "activationDistance", 0.0f);
    read.rotationActivationDistance = SafeParse(node, "rotationActivationDistance", 0.0f);
    ReadNodePair(node["locationNodes"], read.startPosition, read.endPosition);
    ReadNodePair(node["rotationNodes"], read.startRotation, read.endRotation);
    for (const JsonNode& coinSet : node["CoinSetData"]) {
        read.coinSets.push_back(RECoinSetData::Read(coinSet));
    }
    return read;
}

REObstacleData::REObstacleData(const Fields& read)
    : m_Type(read.type),
      m_HitSound(read.hitSound),
      m_IdleSound(read.idleSound),
      m_Speed(read.speed),
      m_RotationSpeed(read.rotationSpeed),
      m_ActivationDistance(read.activationDistance),
      m_RotationActivationDistance(read.rotationActivationDistance),
      m_StartPosition(read.startPosition),
      m_EndPosition(read.endPosition),
      m_StartRotation(read.startRotation),
      m_EndRotation(read.endRotation),
      m_AnimationOverride(read.animation) {
    for (const RECoinSetData::Fields& coinSet : read.coinSets) {
        CoinSetData.Append(coinSet);
    }
}

void REObstacleData::OnTypeChanged() {
    SubscribedObstacles.Notify(&ObstacleObserver::OnTypeChanged, m_Type);
}

void REObstacleData::OnHitSoundChanged() {
    SubscribedObstacles.Notify(&ObstacleObserver::OnHitSoundChanged, m_HitSound);
}

void REObstacleData::OnIdleSoundChanged() {
    SubscribedObstacles.Notify(&ObstacleObserver::OnIdleSoundChanged, m_IdleSound);
}

void REObstacleData::OnScaleChanged() {
    SubscribedObstacles.Notify(&ObstacleObserver::OnScaleChanged, m_Scale);
}

void REObstacleData::OnSpeedChanged() {
    SubscribedObstacles.Notify(&ObstacleObserver::OnSpeedChanged, m_Speed);
}

void REObstacleData::OnRotationSpeedChanged() {
    SubscribedObstacles.Notify(&ObstacleObserver::OnRotationSpeedChanged, m_RotationSpeed);
}

void REObstacleData::OnActivationDistanceChanged() {
    SubscribedObstacles.Notify(&ObstacleObserver::OnActivationDistanceChanged, m_ActivationDistance);
}

void REObstacleData::OnRotationActivationDistanceChanged() {
    SubscribedObstacles.Notify(&ObstacleObserver::OnRotationActivationDistanceChanged, m_RotationActivationDistance);
}

void REObstacleData::OnAnimationOverrideChanged() {
    SubscribedObstacles.Notify(&ObstacleObserver::OnAnimationOverrideChanged, m_AnimationOverride);
}

void REObstacleData::OnPositionsChanged() {
    SubscribedObstacles.Notify(&ObstacleObserver::OnPositionsChanged, m_StartPosition, m_EndPosition);
}

void REObstacleData::OnRotationsChanged() {
    SubscribedObstacles.Notify(&ObstacleObserver::OnRotationsChanged, m_StartRotation, m_EndRotation);
}

std::shared_ptr<RECoinSetData> REObstacleData::CreateNewCoinSet() {
    return DuplicateCoinSet(RECoinSetData());
}

std::shared_ptr<RECoinSetData> REObstacleData::DuplicateCoinSet(const RECoinSetData& src) {
    auto coinSet = CoinSetData.Append(src);
    SubscribedObstacles.Notify(&ObstacleObserver::OnCoinSetCreated, coinSet);
    return coinSet;
}

void REObstacleData::RemoveCoinSet(const RECoinSetData& coin) {
    if (const auto removed = CoinSetData.Take(coin)) {
        SubscribedObstacles.Notify(&ObstacleObserver::OnCoinSetRemoved, removed);
    }
}

std::string REObstacleData::ConstructJSONString() const {
    return ObjectWriter()
        .Member("type", NameOf(m_Type))
        .Array("locationNodes", std::array{m_StartPosition, m_EndPosition}, Vec3ToJSON)
        .Array("rotationNodes", std::array{m_StartRotation, m_EndRotation}, Vec3ToJSON)
        .Array("CoinLocations", CoinSetData, &RECoinSetData::ConstructJSONString)
        .Array("CoinSetData", CoinSetData, &RECoinSetData::ConstructEditorJSONString)
        .Member("scale", m_Scale)
        .Member("activationDistance", m_ActivationDistance)
        .Member("rotationActivationDistance", m_RotationActivationDistance)
        .Member("wrapMode", "")
        .Member("speed", m_Speed)
        .Member("rotationSpeed", m_RotationSpeed)
        .Member("animation", NameOf(m_AnimationOverride))
        .Member("hitSound", NameOf(m_HitSound))
        .Member("idleSound", NameOf(m_IdleSound))
        .Text();
}

}  // namespace tandril
