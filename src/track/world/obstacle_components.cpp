/*
 * Small behaviours for obstacles, scenery and props that change state during a run and have to be
 * put back before the next use. OnHit is undone by Restore, BreakWithVelocity by ResetPosition,
 * and a bomb's hidden mesh by the end of its explosion or by OnEnabled. Flying pieces and
 * explosions run as routines, while thrown trash advances one step for each Update call. The jump
 * zones and the trash dumper are reached through static members, so callers need no object at
 * hand.
 */
#include "track/world/obstacle_components.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/time.h"
#include "foundation/utility/utility.h"
#include "track/audio/audio_manager.h"
#include "track/audio/game_audio.h"
#include "track/world/game_constants.h"
#include "track/world/outlines.h"

namespace tandril {

void SmashObstacle::OnHit(bool) {
    beenHit = true;
    for (int index = 0; index < std::ssize(boxColliders); ++index) {
        // The default of -1 matches no index, so every collider is switched off. With three
        // colliders and Ignore at 1, only 0 and 2 are.
        if (index != Ignore) {
            boxColliders[index]->SetEnabled(false);
        }
    }
}

void SmashObstacle::Restore() {
    beenHit = false;
    for (BoxCollider* collider : boxColliders) {
        collider->SetEnabled(true);
    }
}

void NoJumpZone::OnFirstFrame() {
    // The list is static and a dying zone does not take itself out, so dead references are dropped
    // when a new zone joins.
    std::erase_if(_JumpZones, [](const NoJumpZone* zone) { return !zone; });
    _JumpZones.emplace_back(this);
}

bool NoJumpZone::IsInNoJumpZone(Vec3 point) {
    // A zone may have died since the last clean-up, hence the null test.
    return std::ranges::any_of(_JumpZones, [&](const NoJumpZone* zone) { return zone && zone->IsVectorInZone(point); });
}

bool NoJumpZone::IsVectorInZone(Vec3 point) const {
    // Comparing squares saves a root. With Radius 2, a point 1.5 away is inside (2.25 < 4), and
    // one exactly 2 away is outside. A hidden zone does not count.
    return Object().ActiveInHierarchy() && SqrLength(point - Object().Position()) < Radius * Radius;
}

void NoJumpZone::DrawZone() const {
    constexpr Color kOutline{1.0f, 1.0f, 1.0f, 1.0f};
    const Vec3 centre = Object().Position();
    DrawSphereOutline(centre, Radius, kOutline);
    DrawBoxOutline(centre - Vec3(Radius), centre + Vec3(Radius), kOutline);
}

Vec3 HLBreakableObject::Position() const {
    return Object().Position();
}

// The first call records the pose and later ones restore it, so it must run once before the piece
// is first broken. The pose is local, so it still fits after the tile has been moved.
void HLBreakableObject::ResetPosition() {
    if (!hasInitialPose_) {
        m_InitialPosition = Object().LocalPosition();
        m_InitialRotation = Object().LocalEulerAngles();
        hasInitialPose_ = true;
    }
    Object().SetLocalPosition(m_InitialPosition);
    Object().SetLocalEulerAngles(m_InitialRotation);
    IsActive = true;
}

void HLBreakableObject::BreakWithVelocity(Vec3 velocity, Vec3 rotVelocity) {
    // Must come before the routine starts, because Fly loops only while this is false.
    IsActive = false;
    StartRoutine(Fly(velocity, rotVelocity));
}

Routine HLBreakableObject::Fly(Vec3 velocity, Vec3 rotVelocity) {
    while (!IsActive) {
        Object().SetPosition(Position() + velocity * Time::Delta());
        Object().Rotate(rotVelocity * Time::Delta());
        velocity.y += GameConstants::PlayerJumpGravity * Time::Delta();
        co_await NextFrame{};
    }
}

// Time runs from 0 to 1 along the curve, so Speed 2 lands in half a second. Passing 1 raises the
// dust once, and the test at the top then ignores further calls.
void HLTrashDumperManager::TrashObstacle::Update() {
    if (time > 1.0f) {
        return;
    }
    SceneObject& trash = *ObstacleMesh->sceneObject;
    trash.SetPosition(BVUtility::Bezier(BezierControlPoints, time));
    time += Speed * Time::Delta();
    if (time > 1.0f) {
        SceneObject& dust = DustParticles->Object();
        dust.SetPosition(trash.Position());
        // Switching off first gives a fresh activation even if the dust object is still on from an
        // earlier landing.
        dust.SetActive(false);
        dust.SetActive(true);
        DustParticles->Emit(GameConstants::ParticleSmokeAmount);
    }
}

void HLTrashDumperManager::OnCreated() {
    m_Instance = this;
}

void HLTrashDumperManager::Release() {
    if (!m_Instance) {
        return;
    }
    // Emptying the dumper makes a second Release harmless, since Recycle ignores null.
    PoolingManager::Recycle(std::exchange(m_Instance->dumper, nullptr));
    for (const TrashObstacle& trash : m_Instance->m_ObstacleObjects) {
        PoolingManager::Recycle(trash.ObstacleMesh);
    }
    m_Instance->m_ObstacleObjects.clear();
}

// Hiding the bomb in the middle of its explosion ends that routine before it can show the mesh again.
void Bomb::OnEnabled() {
    if (bombMesh) {
        bombMesh->SetEnabled(true);
    }
}

void Bomb::Explode() {
    StartRoutine(Explosion());
}

// Only the mesh is hidden at first, as the object must stay active for the routine to last its
// second. Hiding the object comes last, with the mesh already shown for the next use.
Routine Bomb::Explosion() {
    explosion->Play();
    bombMesh->SetEnabled(false);
    AudioManager::Manager->PlaySoundOneShot(GameAudioController::Instance->SmashThroughExplosionSFX);
    co_await GameConstants::waitForOneSecond;
    bombMesh->SetEnabled(true);
    Object().SetActive(false);
}

void LaserController::ActivateLasers() {
    if (lasers) {
        lasers->SetActive(true);
    }
    GameAudioController::PlayLasers();
}

void LaserController::DeactivateLasers() {
    if (lasers) {
        lasers->SetActive(false);
    }
    GameAudioController::StopLasers();
}

}  // namespace tandril
