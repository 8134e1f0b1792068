#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "player/runner.h"

namespace tandril {

class ClipPlayer;

// A ninja that stands on the track until the hero kicks or shoots it. The enemy manager pools it; its object needs a
// clip player, and its model is the first child of its first child.
class Enemy : public Component {
public:
    virtual void OnSpawn(Vec3 pos, Quat rot);
    // A hit.
    virtual void OnDeath();
    virtual void MoveWithTrack(Vec3 offset);

    Ref<ClipPlayer> anim;
    Vec3 spawnOffset{0, 2, 0};      // it is dropped from here onto whatever lies below
    Vec3 adjustment{0, -0.05f, 0};  // from the ground to where it stands
    bool isDying = false;

protected:
    void OnCreated() override;
    Routine PlayDeath();

private:
    Routine FixPosition();
    void ShowMeshes(bool shown);

    std::vector<Ref<SceneObject>> meshes;
};

// An enemy that survives a hit by leaping to a new place ahead of the hero.
class BigEnemy : public Enemy {
public:
    void OnSpawn(Vec3 pos, Quat rot) override;
    void OnDeath() override;
    void MoveWithTrack(Vec3 offset) override;
    void ResetBigEnemy();

    int hitsRequired = 2;
    int hitsTaken = 0;
    bool launched = false;  // on the way up, and out of reach
    // Negated to give the layers it can land on, which also adds layer 0.
    LayerMask colMask =
        AllLayersBut(12, Runner::WALKABLE_LAYER, Runner::RAMP_LAYER, Runner::GRIND_SIDE_LAYER, Runner::GRIND_LAYER, 21);

private:
    Routine MoveToNewPosition();
    Vec3 CalculateNewPosition() const;

    Vec3 leapStart_{0}, leapEnd_{0};
};

}  // namespace tandril
