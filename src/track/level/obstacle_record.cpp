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

REObstacleData::REObstacleData(const JsonNode& node) {
    m_Type = RequireName<HLObstacleType>(node["type"].Text(), "obstacle type");

    const auto hitSound = ParseName<HLObstacleDefinition::HitSound>(node["hitSound"].Text());
    const auto idleSound = ParseName<HLObstacleDefinition::IdleSound>(node["idleSound"].Text());
    if (hitSound && idleSound) {
        m_HitSound = *hitSound;
        m_IdleSound = *idleSound;
    }
    m_AnimationOverride = ParseName<HLObstacleDefinition::AnimationType>(node["animation"].Text())
                              .value_or(HLObstacleDefinition::AnimationType::DEFAULT);

    m_Speed = SafeParse(node, "speed", 0.0f);
    m_RotationSpeed = SafeParse(node, "rotationSpeed", 0.0f);
    m_ActivationDistance = SafeParse(node, "activationDistance", 0.0f);
    m_RotationActivationDistance = SafeParse(node, "rotationActivationDistance", 0.0f);
    ReadNodePair(node["locationNodes"], m_StartPosition, m_EndPosition);
    ReadNodePair(node["rotationNodes"], m_StartRotation, m_EndRotation);
    for (const JsonNode& coinSet : node["CoinSetData"]) {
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
