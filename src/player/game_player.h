#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "engine/scene/routine.h"
#include "player/input/swipe.h"
#include "player/runner.h"
#include "track/level/tile_definition.h"

namespace tandril {

class BoxCollider;
class csDrossel;
class csSmoothFollow;
class GameCamera;
class GhostController;
class LaserController;
class ParticleSystem;
class PlayerAnimation;
class PlayerMovement;
class PlayerPowerups;
class RateMeMenu;
class stCell;
class ZOZCharaceBikeManager;
struct Touch;

// The hero's controller: it moves the hero through the cells, acts on swipes, decides what each contact means and sees
// a death through. The scene owns it; the run controller, not the engine, calls `OnUpdate` each frame of play.
//
// Each group of operations below is defined in the file of `hero/` that its heading names.
class GamePlayer : public Runner {
public:
    static constexpr int SLIDE_START_LAYER = 25;
    static constexpr LayerMask m_ForwardCollisionMask =
        AllLayersBut(UI_LAYER, BREAKABLE_LAYER, WALKABLE_LAYER, RAMP_LAYER, GRIND_SIDE_LAYER, SLIDE_START_LAYER);
    static constexpr LayerMask m_SlidingGroundCollisionMask = AllLayersBut(BREAKABLE_LAYER, SLIDABLE_LAYER);
    static constexpr LayerMask m_SideCheckCollisionMask = AllLayersBut(GRIND_SIDE_LAYER);
    static constexpr LayerMask m_ShadowCollisionMask = AllLayersBut(GRIND_SIDE_LAYER);
    static constexpr LayerMask m_GrindCurveCheckCollisionMask = OnlyLayers(GRIND_LAYER);
    static constexpr Vec3 PLAYER_RAY_OFFSET_GRIND2{-1.3f, -0.2f, 0};
    static constexpr Vec3 CENTRE_LANE{0, 0.1f, 0};
    static constexpr Vec3 ONE_LANE_LEFT{-1.5f, 0.1f, 0};
    static constexpr Vec3 ONE_LANE_RIGHT{1.5f, 0.1f, 0};
    static constexpr float kTopGrindSpeed = 0.55f;
    // What a boost or a super boost multiplies the run speed by, once it is under way.
    static constexpr float kBoostFactor = 2;
    static constexpr float kRailHopForce = 0.28f;
    static constexpr float kStumbleSlowdown = 1.3f;

    static inline Ref<GamePlayer> m_GamePlayer;
    static PlayerState GamePlayerPlayerState();

    GamePlayer();
    ~GamePlayer() override;

    PlayerAnimation* getPlayerAnim() const { return playerAnim.get(); }
    PlayerMovement* getPlayerMovement() const { return playerMovement.get(); }
    SceneObject* GetPlayerObject() const { return m_PlayerObject; }

    // creation.cpp
    void CreatePlayer();
    void CreateCharacterModel(bool fromMenu);

    // running.cpp
    void OnUpdate();
    bool IsOnGround();
    bool ShouldInstaDrop();
    void MoveWithTrack(Vec3 offset);

    // actions.cpp
    void OnSwipeReceived(const void* sender, Swipe::SwipeDirection s);
    void FixMovement();

    // contacts.cpp
    void OnJumpLanded(const SceneObject& rayTran);

    // abilities.cpp
    // Each starts its mode and spends a charge, only while the hero runs; false when it started nothing.
    bool LaserPress();
    bool InvisPress();
    void OnTapReceived(const void* sender, const Touch& t);
    void StartShield();

    // death.cpp
    void KillPlayer(bool forceDeath, SceneObject* hitObject = nullptr);
    void OnMenuResurrect() { WaitForResurrection(); }
    void SendToDeathMenu();

    // feel.cpp
    void Stumble(bool playAnim);

    // Authored in the scene.
    Ref<csSmoothFollow> m_CameraSmoothFollow;
    Ref<ZOZCharaceBikeManager> CharacterBikeManager;
    Ref<RateMeMenu> RateMe;
    TemplatePtr ShadowPrefab, HillSpeedParticlesObject;
    Ref<ParticleSystem> SmokeParticles, feetCloudParticle, speedLineParticles, landingParticles;
    // These play by being shown.
    Ref<SceneObject> CoinParticles, DeathParticles, PunchParticles, PowerupParticles, GrindSparkParticles;
    Ref<SceneObject> PunchThroughLightning, TunnelBoostExplosion, StarExplosion;
    Ref<SceneObject> SplashParticleEffect, SlideParticles, StumbleParticles;
    Color MagnetPowerupGlowColor, CoinPowerupGlowColor, ScorePowerupGlowColor;
    bool DebuggingCamera = false;  // holds the hero where it is
    float fastLane = 1.5f, fastLaneSpeedDuration = 0.25f;
    float slowLane = 0.5f, slowLaneSpeedDuration = 0.25f;
    float tunnelHeight = 1.8f;  // above this, a double jump in a tunnel is halved
    float multiBoost = 34;      // score a minute for each unit of a raised multiplier
    int OnSuperBoostEndScore = 2500;

    // Made for each run.
    Ref<csDrossel> drosselClass;
    std::unique_ptr<GameCamera> gameCamera;
    std::unique_ptr<PlayerMovement> playerMovement;
    std::unique_ptr<PlayerPowerups> playerPowerups;
    std::unique_ptr<PlayerAnimation> playerAnim;
    Ref<SceneObject> m_PlayerObject, m_PlayerShadow, m_HillSpeedParticlesObject;
    Ref<LaserController> lasers;
    Ref<GhostController> ghosts;
    Vec3 shadowScale{1};

    // Motion.
    Vec3 Position{0};  // of the current step; x is on the centre line between steps
    enCellDir m_PlayerDirection = enCellDir::North;
    enCellDir newDirection = enCellDir::None;
    float tutorialMult = 1;
    float boostMult = 1;
    float timeRunning = 0;  // drives the speed ramp; survives a revive
    float timeInAir = 0;
    float lerpCameraX = 0;
    float m_Stumble = 0, stumbleRot = 0;
    float GrindMod = 0;
    bool isGrounded = false;
    bool jumping = false;  // for half a second from the start of a jump
    bool canDoubleJump = true;
    bool Springing = false;
    bool goingUp = false;  // the rail under the hero rises
    bool onScaffold = false, clippingRoof = false;
    bool TunnelBoost = false;
    bool canSwipeLeft = true, canSwipeRight = true, canJump = true, canSlide = true;  // the tutorial's gates

    // Protection and death.
    bool isShielded = false;
    bool superMode = false;  // the lasers mode
    bool invisMode = false;
    bool dead = false;  // this death has been booked
    bool m_IsInResurrectionMenu = false;
    HLObstacleDefinition::AnimationType deathAnim = HLObstacleDefinition::AnimationType::DEFAULT;
    HLObstacleDefinition::HitSound obsHitSound = HLObstacleDefinition::HitSound::DEFAULT;
    int timesDiedEarly = 0;  // in a row

    float stoppedTime = 0;
    std::string oldCellName;

protected:
    void OnCreated() override;
    void OnFirstFrame() override;

private:
    // creation.cpp
    void ResetGameValues();
    void ResetPlayerHeight();
    void CreateShadowAndStreaks();
    void StartFollowCamera();
    void CarryParticleHolder(Vec3 eulerAngles);

    // running.cpp
    void UpdatePlayer();
    void SettleBody();
    void PlaceEffects();
    void CalculateStep();
    void IterativeUpdate(float dT);
    void UpdateRunSpeed(float dT);
    void ApplyBoosts(float dT);
    void Advance(float dT);
    void UpdatePosition(float dT);
    Vec3 TrackPoint() const;
    void UpdateCollisions();
    void UpdateDistance();
    void UpdateTutorial();
    bool CheckFutureGrind() const;
    void CheckInPipe(Vec3 position);

    // actions.cpp
    void ApplyTutorialGates();
    void SwipeUp();
    void SwipeDown();
    void SwipeSideways(bool left);
    void OnJump();
    void ApplyJumpForce(bool doubleJump, float jumpMod);
    Routine StopJumping();
    void CheckGrindCurve();
    void CheckScaffold();
    bool IsUnderScaffold();
    bool ScaffoldCast(Vec3 playerOffset);
    Routine RecheckScaffold();
    void CheckRoof();

    // contacts.cpp
    void CalculateForwardCollisionForPosition(Vec3 playerPosition);
    bool LeadingSideHits(Vec3 playerPosition, LayerMask mask);
    void ProbeSlide(Vec3 playerPosition);
    void KickEnemy(SceneObject& collider);
    void CheckFrontRayTran(SceneObject& frontRayTran, bool canHarm, bool hitBoth);
    void ReadHitStyle(const SceneObject* obstacle);
    bool ReactToHarmless(SceneObject& touched);
    void EnterPipe(SceneObject& pipe);
    void BounceOffSpring();
    void StartTunnelBoost();
    void SmashTunnelBlock();
    void TakeHit(SceneObject* hitObject);
    void CheckLeft(Vec3 pos) { CheckSide(pos, kLeft); }
    void CheckRight(Vec3 pos) { CheckSide(pos, kRight); }
    void CheckSide(Vec3 position, Vec3 side);
    void UpdateCoins(Vec3 playerPosition);
    void CheckCoins(Vec3 playerPosition, stCell* cell);
    void CollectCoin(Coin& coin);

    // abilities.cpp
    Routine SuperMode();
    Routine ShootLasers();
    void BlastWithLaser(SceneObject& target, Vec3 point);
    void ShowKaboom(Vec3 position);
    void ShowShield(bool shown);
    Routine Shield();
    void StopShield();
    Routine ShieldEnd();
    bool IsAmongObstacles();
    void StartSuperBoost();
    Routine EndSuperBoost();

    // death.cpp
    bool HasHero() const;
    void BookDeath();
    void ParkParticleHolder();
    void ReportDeath(const SceneObject* hitObject) const;
    void AbandonRun();
    void RestoreFieldOfView();
    Routine PlayDeathAnimation();
    void OpenResurrectionPrompt();
    void WaitForResurrection();
    void ActivatePaidResurrection();
    void UpdateResurrectionTimers();
    void OnUsedResurrection();
    void SavePlayerData();
    void ResetPlayerData();
    void SaveToPrefs();
    void CleanupPlayerObjects();

    // feel.cpp
    void UpdateLeanCamera(float dTime);
    void PlaceShadow(const RayHit& ground, float lift);
    void ShadowUpdate();
    void SpeedLaneFunction(float speed, float duration, bool speedUp);
    Routine TemporarilyChangeSpeed(float speed, float duration, bool speedUp);
    Routine ObstaclePowerUpDisable(std::string_view tag);
    void UpdateStumble();

    Ref<BoxCollider> pipeCollider;
    Ref<GhostController> ghosted_;  // invisibility can outlast the model whose look it changed
    RayHit _shadowRay, scaffoldHit;
    RoutineHandle _tempSpeed, shieldRoutine, shieldEndRoutine_;
    bool _obstaclePowerUpDisabled = false;  // the hero is still on the speed lane that last fired
};

}  // namespace tandril
