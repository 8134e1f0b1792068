/*
 * Runs an enemy from spawn to death. A spawn places it above the track, and a routine then sets it
 * on the ground and shows it. A hit starts the shared death routine, which books the kill, plays
 * the effects and finally deactivates the object, and that hands it back to the pool. The big
 * enemy counts its hits and leaps ahead of the hero until it has taken enough, then dies by the
 * same routine. The first kill of the tutorial also ends the tutorial.
 */
#include "player/enemies/enemy.h"

#include "engine/animation/clip_player.h"
#include "engine/math/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/time.h"
#include "engine/services/analytics.h"
#include "engine/services/remote_config.h"
#include "menus/tutorial_sections.h"
#include "platform/android/vibrator.h"
#include "player/enemies/enemy_manager.h"
#include "player/game_player.h"
#include "progression/economy/resource_manager.h"
#include "progression/record/player_data.h"
#include "track/audio/game_audio.h"
#include "track/world/game_data.h"
#include "track/world/run_controller.h"

namespace tandril {

namespace {

constexpr Vec3 kModelRestPosition{0, 0.1886142f, 0};
constexpr float kKillVibration = 0.05f;

constexpr float kLeapLength = 40;
constexpr float kLeapHeight = 2;
constexpr float kHalfLeapTime = 0.5f;

void CompleteTutorial() {
    csDrossel::Instance->IsInvincible = false;
    GameData::tutorialSection = TutorialSection::kFreeRevive;
    csDrossel::Instance->DestroyAndCreate();
    // CountKill returns straight after this function, so the kill is added here and not a second
    // time there.
    ResourceManager::Manager->AddEnemyKill();
    Analytics::LogEvent("Tutorial_Steps", "step", "Kill_Enemy");
    PlayerData::SetCompletedTutorial(true);
    // Swipes recompute the tutorial's gates only while the tutorial is incomplete. Without this
    // call, those that the last swipe shut would stay shut.
    GamePlayer::m_GamePlayer->FixMovement();
}

void CountKill() {
    const bool inTutorial = !PlayerData::CompletedTutorial();
    if (inTutorial && GameData::tutorialSection == TutorialSection::kFirstKill) {
        CompleteTutorial();
        return;
    }
    // The tutorial's one kill earns a chest; every later chest takes the full count.
    if (!inTutorial && GameData::tutorialSection > TutorialSection::kFirstKill) {
        GameData::KillsPerChest = RemoteConfig::GetInt("Chest_Earn_Amount");
    }
    ResourceManager::Manager->AddEnemyKill();
}

}  // namespace

void Enemy::OnCreated() {
    anim = Object().Get<ClipPlayer>();
    for (MeshRenderer* renderer : Object().GetAllInChildren<MeshRenderer>()) {
        // A renderer on the enemy's own object is left out, because ShowMeshes would then
        // deactivate the enemy itself and the pool would take it for free.
        if (&renderer->Object() != &Object()) meshes.emplace_back(renderer->Object());
    }
}

void Enemy::OnSpawn(Vec3 pos, Quat rot) {
    isDying = false;
    Object().Child(0).Child(0).SetLocalPosition(kModelRestPosition);
    Object().SetPosition(pos + spawnOffset);
    Object().SetRotation(rot);
    Object().SetActive(true);
    StartRoutine(FixPosition());
    anim->Play(Random::Range(0, 2) == 1 ? "NewIdle" : "StandIdle");
}

void Enemy::MoveWithTrack(Vec3 offset) {
    Object().SetPosition(Object().Position() + offset);
}

void Enemy::ShowMeshes(bool shown) {
    for (const Ref<SceneObject>& mesh : meshes) mesh->SetActive(shown);
}

// Waits, unseen, for the cell's obstacles to show, since it may have to stand on one.
Routine Enemy::FixPosition() {
    ShowMeshes(false);
    co_await GameConstants::waitForTenthSecond;
    for (bool positioned = false; !positioned;) {
        // Each try casts from the current position, so a track shift between frames is taken in.
        // Until a ray hits, the enemy stays unseen and tries again on the next frame.
        if (const RayHit ground = Physics::Raycast(Object().Position(), kDown, Runner::kProbeRange)) {
            Object().SetPosition(ground.point + adjustment);
            positioned = true;
        }
        co_await NextFrame{};
    }
    ShowMeshes(true);
}

void Enemy::OnDeath() {
    if (isDying) return;
    Analytics::LogEvent("Ninja_Hit");
    StartRoutine(PlayDeath());
}

Routine Enemy::PlayDeath() {
    // The flag is tested here as well because the big enemy starts this routine without looking at
    // it.
    if (std::exchange(isDying, true)) co_return;
    CountKill();
    MKVibrator::Vibrate(kKillVibration);
    GameAudioController::PlayEnemyDeath();
    // Range leaves out its upper bound, so this draws 0 to 4, and three draws in five play
    // "Death".
    anim->Play(Random::Range(0, 5) < 3 ? "Death" : "Running_HitMoving");
    EnemyManager::Manager->EnemyExplode(Object().Position());

    co_await GameConstants::waitForOneSecond;
    co_await GameConstants::waitForQuarterSecond;
    // The object stays active through both waits, which keeps the pool from reusing it before its
    // death has been seen.
    Object().SetActive(false);
    isDying = false;
}

void BigEnemy::OnSpawn(Vec3 pos, Quat rot) {
    launched = false;
    hitsTaken = 0;
    Enemy::OnSpawn(pos, rot);
}

// Hits are ignored while launched is set. With hitsRequired at 2, the first hit counts 1 and
// causes a leap, and the second counts 2 and kills. The killing hit leaves launched set until the
// next spawn or reset, so a dying enemy takes no more hits.
void BigEnemy::OnDeath() {
    if (std::exchange(launched, true)) return;
    if (++hitsTaken < hitsRequired) {
        StartRoutine(MoveToNewPosition());
        anim->Play("Flip");
        EnemyManager::Manager->EnemyExplode(Object().Position());
    } else {
        hitsTaken = 0;
        Analytics::LogEvent("Big_Ninja_Killed");
        StartRoutine(PlayDeath());
    }
}

// The leap sets positions outright from its two end points, so without shifting them the next
// frame would undo the track's move.
void BigEnemy::MoveWithTrack(Vec3 offset) {
    Enemy::MoveWithTrack(offset);
    leapStart_ += offset;
    leapEnd_ += offset;
}

void BigEnemy::ResetBigEnemy() {
    hitsTaken = 0;
    launched = false;
    Object().SetActive(false);
}

Vec3 BigEnemy::CalculateNewPosition() const {
    const float lane = static_cast<float>(Random::Range(-1, 2)) * GameConstants::TiltRange;
    // The ray starts at height 1000 and reaches down to -100, in one of three lanes. A hero at z
    // 120 gives a landing at z 160.
    const Vec3 overhead{lane, 1000, GameData::PlayerPosition.z + kLeapLength};
    const RayHit ground = Physics::Raycast(overhead, kDown, 1100, -colMask);
    return ground ? ground.point + adjustment : overhead;
}

Routine BigEnemy::MoveToNewPosition() {
    leapEnd_ = CalculateNewPosition();
    leapStart_ = Object().Position();
    for (const bool rising : {true, false}) {
        for (float time = 0; time < kHalfLeapTime;) {
            time += Time::Delta();
            // Worked out anew each frame, since the end points may have shifted. A leap between
            // two points at height 0 peaks at 2.
            const Vec3 top = (leapStart_ + leapEnd_) / 2.0f + kUp * kLeapHeight;
            const float fraction = time / kHalfLeapTime;
            Object().SetPosition(rising ? Lerp(leapStart_, top, fraction) : Lerp(top, leapEnd_, fraction));
            co_await NextFrame{};
        }
        // From the top of the leap onwards it can be hit again.
        if (rising) launched = false;
    }
    anim->Play("StandIdle");
}

}  // namespace tandril
