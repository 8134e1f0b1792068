/*
 * Builds its pools once, at creation, and from then on reuses what is in them. An enemy counts as
 * taken while its object is active, so activating and deactivating it is all the bookkeeping there
 * is. A spawn takes a free enemy and starts the cooldown, and the clean-up deactivates those
 * behind the hero.
 */
#include "player/enemies/enemy_manager.h"

#include <algorithm>

#include "engine/math/random.h"
#include "engine/scene/time.h"
#include "engine/services/analytics.h"
#include "engine/services/remote_config.h"
#include "player/enemies/enemy.h"
#include "player/game_player.h"
#include "track/world/game_data.h"

namespace tandril {

namespace {

// One spawn in this many is a big enemy.
constexpr int kBigEnemyOdds = 6;

bool IsOut(const Enemy* enemy) {
    return enemy->Object().ActiveSelf();
}

// Gives null when the whole pool is out. Big enemies come back as plain ones, and the virtual
// OnSpawn still reaches their own version.
template <typename Kind>
Enemy* FirstFree(const std::vector<Ref<Kind>>& pool) {
    const auto free = std::ranges::find_if_not(pool, [](const Kind* enemy) { return IsOut(enemy); });
    return free == pool.end() ? nullptr : free->Get();
}

}  // namespace

void EnemyManager::OnCreated() {
    if (!Manager) Manager = this;
    // This has to come before the pools are filled. Ten spawns make five passes, so ten ordinary
    // enemies and five big ones; the default six make six and three.
    if (RemoteConfig::GetInt("Enemy_Spawn_Rate_AB") == 1) {
        enemySpawnCooldown = 2;
        enemySpawns = 10;
    }
    for (int pass = 0; pass < enemySpawns / 2; ++pass) {
        enemies.emplace_back(MakePooled(enemy1Prefab).Get<Enemy>());
        enemies.emplace_back(MakePooled(enemy2Prefab).Get<Enemy>());
        bigEnemies.emplace_back(MakePooled(bigEnemyPrefab).Get<BigEnemy>());
    }
}

SceneObject& EnemyManager::MakePooled(const TemplatePtr& prefab) {
    SceneObject& object = Instantiate(prefab, &Object());
    object.SetActive(false);
    return object;
}

bool EnemyManager::SpawnEnemy(Vec3 pos, Quat rot, bool tutorialSpawn) {
    if (!canSpawnEnemy) return false;
    const bool big = !tutorialSpawn && Random::Range(0, kBigEnemyOdds) == 0;
    // The two kinds stand interleaved, so searching from either end in turn alternates them.
    if (!big) std::ranges::reverse(enemies);
    // A big draw with no big enemy free does not fall back on an ordinary one. The cooldown starts
    // only after a real spawn, so the next call may try again at once.
    if (Enemy* enemy = big ? FirstFree(bigEnemies) : FirstFree(enemies)) {
        enemy->OnSpawn(pos, rot);
        StartRoutine(WaitForEnemyCooldown());
    }
    return true;
}

Routine EnemyManager::WaitForEnemyCooldown() {
    canSpawnEnemy = false;
    for (float timer = 0; timer < enemySpawnCooldown && GameData::GameState != GameState::Pause;
         timer += Time::Delta()) {
        co_await NextFrame{};
    }
    canSpawnEnemy = true;
}

void EnemyManager::CleanUpEnemies() {
    const SceneObject* hero = GamePlayer::m_GamePlayer ? GamePlayer::m_GamePlayer->GetPlayerObject() : nullptr;
    if (!hero) {
        HideAllEnemies();
        return;
    }
    // Forward is towards greater z, so an enemy level with the hero is not yet missed. The test
    // for being out keeps free enemies from being logged as missed on each call.
    const auto wasMissed = [z = hero->Position().z](const Enemy* enemy) {
        return IsOut(enemy) && enemy->Object().Position().z < z;
    };
    for (Enemy* enemy : enemies) {
        if (!wasMissed(enemy)) continue;
        enemy->Object().SetActive(false);
        Analytics::LogEvent("Ninja_Missed");
    }
    for (BigEnemy* enemy : bigEnemies) {
        if (!wasMissed(enemy)) continue;
        // Clears the hit count and the launched flag along with hiding it.
        enemy->ResetBigEnemy();
        Analytics::LogEvent("Big_Ninja_Missed");
    }
}

void EnemyManager::HideAllEnemies() {
    for (Enemy* enemy : enemies) enemy->Object().SetActive(false);
    for (BigEnemy* enemy : bigEnemies) enemy->ResetBigEnemy();
}

// Free enemies are shifted too, which does no harm, as a spawn sets their position outright.
void EnemyManager::MoveWithTrack(Vec3 offset) {
    for (Enemy* enemy : enemies) enemy->MoveWithTrack(offset);
    for (BigEnemy* enemy : bigEnemies) enemy->MoveWithTrack(offset);
}

void EnemyManager::EnemyExplode(Vec3 loc) {
    // With an empty list there would be no valid index to draw.
    if (exploxionPrefabs.empty()) return;
    SceneObject& explosion = *exploxionPrefabs[Random::Range(0, static_cast<int>(exploxionPrefabs.size()))];
    explosion.SetPosition(loc + particlePositionAdj);
    explosion.SetActive(true);
}

}  // namespace tandril
