/*
 * Takes one obstacle from the placing of a pooled object to its return to the pool. The
 * constructor puts the object at its first node, undoes what its last use changed and leaves it
 * switched off. OnUpdate switches it on as the hero comes near, then moves and turns it within the
 * distances that its definition sets. Node positions are offsets from the cell, so the running
 * position stays relative and the cell's position is added when the object is placed. Definition
 * and cell are held by address and must outlive the obstacle's use, which ends with Release.
 */
#include "track/world/obstacle.h"

#include <stdexcept>

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "engine/scene/tween.h"
#include "track/audio/audio_manager.h"
#include "track/audio/game_audio.h"
#include "track/world/cell.h"
#include "track/world/game_data.h"
#include "track/world/obstacle_components.h"

namespace tandril {

namespace {

// True once it has arrived.
bool StepToward(Vec3& current, Vec3 target, float distance) {
    // A step that would reach or pass the target lands on it instead. From 0 to 10 in steps of 3
    // the value goes 3, 6, 9, then 10, and only that last call returns true. NearlyEqual settles a
    // start that is already on the target, where there is no direction to go in.
    const Vec3 step = Normalized(target - current) * distance;
    const bool arrives = SqrLength(step) >= SqrLength(target - current) || NearlyEqual(current, target);
    current = arrives ? target : current + step;
    return arrives;
}

template <typename Choice>
Choice OrDefault(Choice placed, Choice authored) {
    return placed == Choice::DEFAULT ? authored : placed;
}

}  // namespace

HLObstacle::HLObstacle(ManagedObjectPtr mesh, const HLObstacleDefinition& definition, const stCell& cell)
    : ObstacleDefinition(&definition), ObjectMesh(std::move(mesh)), m_ParentCell(&cell) {
    // Without a mesh the obstacle stays empty, and OnUpdate throws if it is called on it.
    if (!ObjectMesh) {
        return;
    }
    // The first node gives the starting place, so one is needed even for an obstacle that stands
    // still.
    if (definition.PositionNodes.empty()) {
        throw std::invalid_argument("Obstacle (" + ObjectMesh->Name() + ") has no position node");
    }
    SceneObject& object = *ObjectMesh->sceneObject;
    m_CachedTransform = object;
    // A tween left from the object's last use would go on changing it after it is placed here.
    Tween::Stop(object);

    m_AnimationPosition = PositionForNode(0);
    m_AnimationRotation = definition.RotationNodes.empty() ? kZero : RotationForNode(0);
    object.SetPosition(cell.CellPosition + m_AnimationPosition);
    object.SetEulerAngles(m_AnimationRotation);

    ApplyOverrides();
    StartIdleSound();
    m_ObjectCollider = object.GetInChildren<BoxCollider>();
    object.SetActive(false);
    // Both branches set the volume, because a pooled source keeps the one from its last use.
    if (AudioManager::SFXMuted) {
        Mute();
    } else {
        UnMute();
    }
}

// The object comes from a pool, so whatever its last use changed is set afresh.
void HLObstacle::ApplyOverrides() {
    if (auto* settings = m_CachedTransform->Get<ObstacleOverride>()) {
        // The outcome goes into a field of its own and the authored default stays untouched, so
        // the next use of the object can fall back on it again.
        settings->animationToPlay = OrDefault(ObstacleDefinition->animationToPlay, settings->DefaultAnimationToPlay);
        settings->idleSoundToPlay = OrDefault(ObstacleDefinition->idleSoundToPlay, settings->DefaultIdleSoundToPlay);
        settings->hitSoundToPlay = OrDefault(ObstacleDefinition->hitSoundToPlay, settings->DefaultHitSoundToPlay);
    }
    if (auto* smashable = m_CachedTransform->Get<SmashObstacle>()) {
        smashable->Restore();
    }
}

void HLObstacle::StartIdleSound() {
    m_AudioSource = m_CachedTransform->Get<AudioSource>();
    if (!m_AudioSource) {
        return;
    }
    const bool hasSound = ObstacleDefinition->idleSoundToPlay != HLObstacleDefinition::IdleSound::DEFAULT;
    m_AudioSource->SetEnabled(hasSound);
    if (hasSound) {
        m_AudioSource->SetClip(GameAudioController::GetIdleSound(ObstacleDefinition->idleSoundToPlay));
        m_AudioSource->SetLoop(true);
        m_AudioSource->Play();
    }
}

void HLObstacle::OnUpdate() {
    if (!ObjectMesh) {
        throw std::logic_error("Obstacle was created without any mesh data!");
    }
    if (!m_CachedTransform) {
        return;
    }
    // This happens once; nothing in OnUpdate switches the object off again. The distance has no
    // sign, so an obstacle behind the hero counts like one ahead.
    if (!activated && DistanceToPlayer() < GameConstants::ObstacleSpawnDistance) {
        m_CachedTransform->SetActive(true);
        activated = true;
    }
    if (!canMove) {
        return;
    }
    // The comparison is strict, so an activation distance of zero never starts the movement. A
    // single node is where the object already stands.
    if (ObstacleDefinition->MovementActivationDistance > DistanceToPlayer() &&
        ObstacleDefinition->PositionNodes.size() > 1) {
        Move();
    }
    if (ObstacleDefinition->RotationActivationDistance > DistanceToPlayer()) {
        Turn();
    }
}

float HLObstacle::DistanceToPlayer() const {
    return std::abs(GameData::PlayerPosition.z - m_CachedTransform->Position().z);
}

void HLObstacle::Move() {
    switch (ObstacleDefinition->NodeWrapMode) {
        case WrapMode::Once: MoveOnce(); break;
        case WrapMode::Loop:
        case WrapMode::PingPong: MoveRepeating(); break;
        default: FailWrapMode();
    }
    m_CachedTransform->SetPosition(m_ParentCell->CellPosition + m_AnimationPosition);
}

// Scaled by the run speed, so that the hero meets the obstacle at the same place however fast the run is.
void HLObstacle::MoveOnce() {
    const float distance = ObstacleDefinition->MovementSpeed * Time::Delta() * GameData::PlayerRunSpeed;
    // After the last node the index equals the count and the obstacle rests there. The count is
    // tested first, because PositionForNode throws on an index past the end.
    if (m_CurrentMovementNode < std::ssize(ObstacleDefinition->PositionNodes) &&
        StepToward(m_AnimationPosition, PositionForNode(m_CurrentMovementNode), distance)) {
        ++m_CurrentMovementNode;
    }
}

void HLObstacle::MoveRepeating() {
    const int node = m_CurrentMovementNode;
    // Not scaled by the run speed, so a repeating movement keeps its own pace.
    const bool arrived =
        StepToward(m_AnimationPosition, PositionForNode(node), ObstacleDefinition->MovementSpeed * Time::Delta());
    if (node < std::ssize(ObstacleDefinition->RotationNodes)) {
        const float blend = Time::Delta() * ObstacleDefinition->RotationSpeed;
        // Blending only approaches the node's rotation, so arrival sets it exactly.
        m_AnimationRotation = arrived ? RotationForNode(node) : Lerp(m_AnimationRotation, RotationForNode(node), blend);
    }
    if (arrived) {
        ChooseNextNode();
    }
}

void HLObstacle::ChooseNextNode() {
    const int count = static_cast<int>(ObstacleDefinition->PositionNodes.size());
    if (ObstacleDefinition->NodeWrapMode == WrapMode::Loop) {
        m_CurrentMovementNode = (m_CurrentMovementNode + 1) % count;
        return;
    }
    // With three nodes the order is 0, 1, 2, 1, 0, 1. The direction flips at an end before the
    // step is taken, which keeps the index in range. That needs at least two nodes, which OnUpdate
    // makes sure of.
    if (m_CurrentMovementNode == (m_PingPong ? 0 : count - 1)) {
        m_PingPong = !m_PingPong;
    }
    m_CurrentMovementNode += m_PingPong ? -1 : 1;
}

void HLObstacle::Turn() {
    const auto nodeCount = std::ssize(ObstacleDefinition->RotationNodes);
    // Several rotation nodes are stepped through here only with Once; with another mode they
    // throw.
    if (nodeCount > 1 && ObstacleDefinition->NodeWrapMode != WrapMode::Once) {
        FailWrapMode();
    }
    const float degrees = ObstacleDefinition->RotationSpeed * Time::Delta() * GameData::PlayerRunSpeed;
    // The angles are stepped as plain numbers: from 350 to 10 the object turns back through 340
    // degrees, not on through 20.
    if (m_CurrentRotationNode < nodeCount &&
        StepToward(m_AnimationRotation, RotationForNode(m_CurrentRotationNode), degrees)) {
        ++m_CurrentRotationNode;
    }
    m_CachedTransform->SetEulerAngles(m_AnimationRotation);
}

void HLObstacle::FailWrapMode() const {
    throw std::runtime_error("Wrap mode not set correctly for obstacle (" + ObjectMesh->Name() + ")");
}

void HLObstacle::Release() {
    // The object leaves this obstacle before the pool gets it, and the pointers into it follow,
    // since its next user may change it. Muting and collision checks then do nothing.
    PoolingManager::Recycle(std::exchange(ObjectMesh, nullptr));
    ObstacleDefinition = nullptr;
    m_CachedTransform = nullptr;
    m_ObjectCollider = nullptr;
    m_AudioSource = nullptr;
    m_ParentCell = nullptr;
}

Vec3 HLObstacle::PositionForNode(int index) const {
    return ObstacleDefinition->PositionNodes.at(index);
}

Vec3 HLObstacle::RotationForNode(int index) const {
    return ObstacleDefinition->RotationNodes.at(index);
}

// An obstacle that a laser or a shield has blown away, or that was smashed, is no longer there to be hit.
SceneObject* HLObstacle::CheckIfCollides(Vec3 point) const {
    const bool holdsPoint = m_ObjectCollider && m_ObjectCollider->IsActiveAndEnabled() &&
                            m_ObjectCollider->Object().Layer() == 0 && m_ObjectCollider->WorldBounds().Contains(point);
    // The collider may sit on a child, so the object returned need not be the pooled one itself.
    return holdsPoint ? &m_ObjectCollider->Object() : nullptr;
}

void HLObstacle::Mute() {
    // Only the volume changes; the clip plays on and is heard again from its current place after
    // UnMute.
    if (m_AudioSource) {
        m_AudioSource->SetVolume(0.0f);
    }
}

void HLObstacle::UnMute() {
    if (m_AudioSource) {
        m_AudioSource->SetVolume(1.0f);
    }
}

void HLObstacle::Pause() {
    if (m_AudioSource) {
        m_AudioSource->Pause();
    }
}

void HLObstacle::UnPause() {
    // A source that StopIdleSounds or a missing idle sound has disabled stays silent when the game
    // resumes.
    if (m_AudioSource && m_AudioSource->IsActiveAndEnabled()) {
        m_AudioSource->Play();
    }
}

void HLObstacle::StopIdleSounds() {
    if (m_AudioSource) {
        m_AudioSource->SetEnabled(false);
    }
}

}  // namespace tandril
