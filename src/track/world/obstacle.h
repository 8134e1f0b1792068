#pragma once

#include "track/level/tile_definition.h"
#include "track/world/pooling_manager.h"

namespace tandril {

class AudioSource;
class BoxCollider;
class stCell;

// A live obstacle: it places a pooled object on its cell and moves it along the definition's nodes as the hero comes
// near. The cell owns it, and the cell's tile owns the definition.
class HLObstacle {
public:
    // Throws when the definition has no position node.
    HLObstacle(ManagedObjectPtr mesh, const HLObstacleDefinition& definition, const stCell& cell);

    void OnUpdate();
    void Release();

    Vec3 PositionForNode(int index) const;
    Vec3 RotationForNode(int index) const;

    // The object of its first box collider, when that is on the default layer and holds the point.
    SceneObject* CheckIfCollides(Vec3 point) const;

    void Mute();
    void UnMute();
    void Pause();
    void UnPause();
    void StopIdleSounds();
    void StopMovement() { canMove = false; }

    const HLObstacleDefinition* ObstacleDefinition;
    ManagedObjectPtr ObjectMesh;

private:
    void ApplyOverrides();
    void StartIdleSound();
    float DistanceToPlayer() const;

    void Move();
    void MoveOnce();
    void MoveRepeating();
    void ChooseNextNode();
    void Turn();
    [[noreturn]] void FailWrapMode() const;

    Ref<AudioSource> m_AudioSource;
    Ref<SceneObject> m_CachedTransform;
    Ref<BoxCollider> m_ObjectCollider;
    const stCell* m_ParentCell;
    Vec3 m_AnimationPosition{0.0f};  // relative to the cell's centre
    Vec3 m_AnimationRotation{0.0f};
    int m_CurrentMovementNode = 1;
    int m_CurrentRotationNode = 1;
    bool m_PingPong = false;  // walking the nodes backwards
    bool canMove = true;
    bool activated = false;
};

}  // namespace tandril
