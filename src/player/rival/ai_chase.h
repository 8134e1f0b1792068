#pragma once

#include <memory>
#include <vector>

#include "engine/scene/routine.h"
#include "player/input/swipe.h"
#include "player/runner.h"

namespace tandril {

class AIAnimation;
class AIMovement;
class ParticleSystem;
class stCell;

enum class QueueableActionType { JUMP };

// Something the rival was asked to do while it could not.
struct QueueableAction {
    QueueableActionType Type = QueueableActionType::JUMP;
    float TimeOfArrival = 0;
};

// The rival, who shows up once a minute, runs ahead of the hero dropping bombs, and leaves; it cannot die. The scene
// owns it, the run controller calls `OnUpdate` each frame of play, and `AIController` steers it.
class AIChase : public Runner {
public:
    static constexpr int SLIDE_START_LAYER = 11;
    static constexpr LayerMask m_ForwardCollisionMask =
        AllLayersBut(UI_LAYER, SLIDE_START_LAYER, BREAKABLE_LAYER, WALKABLE_LAYER, RAMP_LAYER, GRIND_SIDE_LAYER);

    static inline Ref<AIChase> instance;

    AIChase();
    ~AIChase() override;

    void CreatePlayer();
    void CreateCharacterModel(bool fromMenu);
    void OnUpdate();
    // For the end of a run: the next one starts a timeline of its own.
    void StopAllRivalRoutines() { StopAllRoutines(); }
    void MoveWithTrack(Vec3 offset);

    void OnSwipeReceived(const void* sender, Swipe::SwipeDirection s);
    void OnJumpLanded(const SceneObject& rayTran);
    bool IsOnGround();
    bool ShouldInstaDrop();

    // Authored in the scene.
    TemplatePtr aiPrefab, bombPrefab;
    Ref<ParticleSystem> cloudParticles;

    Ref<SceneObject> AIObject;
    std::unique_ptr<tandril::AIMovement> AIMovement;
    std::unique_ptr<tandril::AIAnimation> AIAnimation;
    std::vector<Ref<SceneObject>> bombList;
    std::vector<QueueableAction> m_ActionQueue;
    Vec3 AIPosition{0};
    bool isJumping = false;
    bool isSpringing = false;
    bool canSpring = true;  // a spring launches it only once
    RoutineHandle spawnTimeline;

protected:
    void OnCreated() override;
    void OnFirstFrame() override;

private:
    // ai_chase.cpp
    void ResetGameValues();
    void CalculateStep();
    void UpdateCollisions();
    void UpdatePosition(float dTime);
    void UpdateCoins(Vec3 position);
    void CheckCoins(Vec3 position, stCell& cell);
    void CalculateForwardCollisionForPosition(Vec3 position);
    void CheckFrontRayTran(const SceneObject& touched, bool hitBoth);
    void TrySpring(const SceneObject& touched);
    void OnJump();
    void ApplyJumpForce(float jumpMod);

    // ai_appearance.cpp
    Routine AISpawnTimeline();
    Routine SpawnAI(int aliveTime);
    void DropBomb();
    Routine StartRunningAnim();
    Routine DisableAI();
    void Vanish();

    bool appearing_ = false;
    bool justArrived_ = false;
};

}  // namespace tandril
