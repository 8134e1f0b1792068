#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "track/level/tile_definition.h"
#include "track/world/pooling_manager.h"

namespace tandril {

class BoxCollider;
class MeshRenderer;
class ParticleSystem;

// Says how running into an obstacle looks and sounds, and what shape the rival takes it for. It sits on the root of an
// obstacle template; the template authors the defaults, and each placing may override them.
class ObstacleOverride : public Component {
public:
    enum class ObstacleType { LARGE, DUCK, JUMP, DUCKORJUMP, RAMP, RAMP_START, RAMP_END, RAMP_MIDDLE, COIN };

    void ResetAnimationToDefault() { animationToPlay = DefaultAnimationToPlay; }
    void ResetHitSoundToDefault() { hitSoundToPlay = DefaultHitSoundToPlay; }
    void ResetIdleSoundToDefault() { idleSoundToPlay = DefaultIdleSoundToPlay; }

    ObstacleType Type = ObstacleType::LARGE;
    HLObstacleDefinition::AnimationType animationToPlay = HLObstacleDefinition::AnimationType::DEFAULT;
    HLObstacleDefinition::AnimationType DefaultAnimationToPlay = HLObstacleDefinition::AnimationType::DEFAULT;
    HLObstacleDefinition::HitSound hitSoundToPlay = HLObstacleDefinition::HitSound::DEFAULT;
    HLObstacleDefinition::HitSound DefaultHitSoundToPlay = HLObstacleDefinition::HitSound::DEFAULT;
    HLObstacleDefinition::IdleSound idleSoundToPlay = HLObstacleDefinition::IdleSound::DEFAULT;
    HLObstacleDefinition::IdleSound DefaultIdleSoundToPlay = HLObstacleDefinition::IdleSound::DEFAULT;
};

// Makes an obstacle give way to the first runner who hits it. It sits on the obstacle's root.
class SmashObstacle : public Component {
public:
    void OnStart(std::vector<Ref<BoxCollider>> boxArray) { boxColliders = std::move(boxArray); }
    void OnHit(bool smash);
    // Makes it whole again, for its next use out of the pool.
    void Restore();

    bool beenHit = false;
    std::vector<Ref<BoxCollider>> boxColliders;
    int Ignore = -1;  // the one collider that a hit leaves standing
};

// A sphere in which the rival does not jump. Scenery carries it.
class NoJumpZone : public Component {
public:
    static bool IsInNoJumpZone(Vec3 point);
    bool IsVectorInZone(Vec3 point) const;
    // Outlines the sphere and the cube around it; for a handler of the camera's OnPostRender.
    void DrawZone() const;

    float Radius = 1.0f;

protected:
    void OnFirstFrame() override;

private:
    static inline std::vector<Ref<NoJumpZone>> _JumpZones;
};

// A piece of a tile's scenery that can be knocked flying. The cell puts it back whenever the tile is reused.
class HLBreakableObject : public Component {
public:
    Vec3 Position() const;
    void ResetPosition();
    void BreakWithVelocity(Vec3 velocity, Vec3 rotVelocity = Vec3(0.0f));

    bool IsActive = true;  // false while it flies

private:
    Routine Fly(Vec3 velocity, Vec3 rotVelocity);

    Vec3 m_InitialPosition{0.0f};
    Vec3 m_InitialRotation{0.0f};
    bool hasInitialPose_ = false;
};

// Holds a dumper and the trash that it has thrown, so that rebuilding the track can hand them back to their pools. The
// main scene has one.
class HLTrashDumperManager : public Component {
public:
    struct TrashObstacle {
        // Flies along the curve and raises dust where it lands.
        void Update();

        Ref<ParticleSystem> DustParticles;
        ManagedObjectPtr ObstacleMesh;
        float YRotationSpin = 180.0f;
        float Speed = 1.0f;
        std::vector<Vec3> BezierControlPoints;
        float time = 0.0f;
    };

    static inline Ref<HLTrashDumperManager> m_Instance;

    static void Release();

    TemplatePtr dumperTemplate;
    std::vector<TemplatePtr> trashTemplates;
    Ref<ParticleSystem> DustParticles;
    ManagedObjectPtr dumper;
    std::vector<TrashObstacle> m_ObstacleObjects;

protected:
    void OnCreated() override;
};

// What the rival drops on the track. It sits on the bomb's root, which the rival owns.
class Bomb : public Component {
public:
    void Explode();

    Ref<ParticleSystem> explosion;
    Ref<MeshRenderer> bombMesh;

protected:
    void OnEnabled() override;

private:
    Routine Explosion();
};

// Switches the laser beams and their sound. It sits on the hero's model.
class LaserController : public Component {
public:
    void ActivateLasers();
    void DeactivateLasers();

    Ref<SceneObject> lasers;
};

}  // namespace tandril
