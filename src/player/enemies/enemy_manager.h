#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/template.h"

namespace tandril {

class BigEnemy;
class Enemy;

// Keeps fixed pools of enemies, hands them out no faster than its cooldown allows and takes back those left behind. The
// game scene has one.
class EnemyManager : public Component {
public:
    static inline Ref<EnemyManager> Manager;

    // False only during the cooldown. True does not promise an enemy: the pool may have none free.
    bool SpawnEnemy(Vec3 pos, Quat rot, bool tutorialSpawn);
    // Takes back the enemies that the hero has passed; without a hero, all of them.
    void CleanUpEnemies();
    void HideAllEnemies();
    void MoveWithTrack(Vec3 offset);
    void EnemyExplode(Vec3 loc);

    TemplatePtr enemy1Prefab, enemy2Prefab, bigEnemyPrefab;
    std::vector<Ref<SceneObject>> exploxionPrefabs;
    float enemySpawnCooldown = 10;
    int enemySpawns = 6;
    Vec3 particlePositionAdj{0, 1, 0.5f};

    std::vector<Ref<Enemy>> enemies;
    std::vector<Ref<BigEnemy>> bigEnemies;
    bool canSpawnEnemy = true;

protected:
    void OnCreated() override;

private:
    SceneObject& MakePooled(const TemplatePtr& prefab);
    Routine WaitForEnemyCooldown();
};

}  // namespace tandril
