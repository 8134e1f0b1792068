/*
 * Moves the rival along the track and settles what it touches. It has no forward speed of its own:
 * each step works out its place from the hero's cell and timer, then lets AIMovement apply lean
 * and height. After the steps, the path is sampled for coins, springs and obstacles. Swipes from
 * AIController act through the target tilt and the jump velocity, or queue a jump for the next
 * landing. CreatePlayer has to come first, since it makes the model, movement and animation that
 * the rest uses.
 */
#include "player/rival/ai_chase.h"

#include "engine/scene/time.h"
#include "player/animation/ai_animation.h"
#include "player/input/input_manager.h"
#include "player/rival/ai_movement.h"
#include "player/track_tags.h"
#include "progression/record/player_data.h"
#include "track/world/coin_manager.h"
#include "track/world/game_data.h"
#include "track/world/obstacle_components.h"
#include "track/world/run_controller.h"

namespace tandril {

namespace {

using SwipeDirection = Swipe::SwipeDirection;

constexpr int kBombCount = 3;
// From the centre of the hero's cell to the rival as the hero enters it; that keeps it 16.985 ahead.
constexpr float kStartOffset = 5 - 7.99f;
// Longest ground probes, less the base height, that count as standing.
constexpr float kOnGroundDistance = 0.56f;
constexpr float kOnSlopeDistance = 0.75f;

}  // namespace

// Defined here because the unique_ptr members need their complete types, which the header only
// declares.
AIChase::AIChase() = default;
AIChase::~AIChase() = default;

void AIChase::OnCreated() {
    Runner::OnCreated();
    instance = this;
}

void AIChase::OnFirstFrame() {
    for (int i = 0; i < kBombCount; ++i) {
        bombList.emplace_back(Instantiate(bombPrefab))->SetActive(false);
    }
}

// The order matters: the animation is bound to the new model, and Vanish and DisableAI need both
// to be in place.
void AIChase::CreatePlayer() {
    PoolingManager::DestroyObjectType(bombPrefab);
    AIMovement = std::make_unique<tandril::AIMovement>();
    ResetGameValues();
    CreateCharacterModel(false);
    AIAnimation = std::make_unique<tandril::AIAnimation>(*AIObject);
    Vanish();
    // Run on a rival already hidden for the sake of its last step, which clears appearing_ after a
    // visit that the revive menu cut short.
    StartRoutine(DisableAI());
    // A revive keeps the timeline of its run.
    if (PlayerData::CompletedTutorial() && !spawnTimeline.IsRunning()) spawnTimeline = StartRoutine(AISpawnTimeline());
}

void AIChase::ResetGameValues() {
    canSpring = true;
    inPipe = false;
    AIPosition = kZero;
    RestartSweepAt(kZero);
    currentPlayerState = PlayerState::Running;
    m_InputManager->ClearSwipeData();
}

void AIChase::CreateCharacterModel(bool fromMenu) {
    if (fromMenu && AIObject && PlayerData::CharacterSelected() == GameData::CharacterUsedOnRun) return;
    Destroy(AIObject.Get());
    // Both names must stay on one object: AIObject is what gets shown and hidden, PlayerTransform
    // what gets moved.
    AIObject = PlayerTransform = Instantiate(aiPrefab);
    if (fromMenu) AIObject->Rotate({0, 70, 0});
    if (!particleHolder) return;
    particleHolder->SetParent(AIObject);
    particleHolder->SetLocalPosition(kZero);
    particleHolder->SetRotation(kNoRotation);
}

// Model, sweep start and bombs shift together; otherwise the next sweep would cover the offset as
// if the rival had run it.
void AIChase::MoveWithTrack(Vec3 offset) {
    ShiftModelAndSweep(offset);
    AIPosition += offset;
    for (SceneObject* bomb : bombList) bomb->SetPosition(bomb->Position() + offset);
}

void AIChase::OnUpdate() {
    if (!GameData::aiEnabled) return;
    CalculateStep();
    UpdateCollisions();
    if (currentPlayerState != PlayerState::Dead && currentPlayerState != PlayerState::SuperBoost) {
        currentPlayerState = PlayerState::Running;
    }
}

void AIChase::CalculateStep() {
    ForEachStep(Time::Delta(), [this](float dT) {
        UpdatePosition(dT);
        // It did not run here from where it was last seen.
        if (std::exchange(justArrived_, false)) RestartSweepAt(ModelPosition());
    });
}

void AIChase::UpdateCollisions() {
    ForEachSample([this](Vec3 sample) {
        UpdateCoins(sample);
        CalculateForwardCollisionForPosition(sample);
    });
}

void AIChase::UpdatePosition(float dTime) {
    const Vec3 cell = GameData::PlayerCurrentCell->CellPosition;
    // Built afresh each step, so nothing accumulates along the track. With the cell at z 100 and
    // the timer at 0, z is 100 - 2.99 = 97.01.
    AIPosition = {cell.x, GameConstants::aiBaseHeight,
                  cell.z + kStartOffset + GameData::PlayerTimer * GameConstants::CellSpacing};
    AIMovement->UpdateAIMovement(dTime, *this, *AIAnimation);
    PlayerTransform->SetPosition(AIPosition);
    PlayerTransform->SetRotation(Euler(AIMovement->xRot, yRotation, 0));
    AIPosition.x = 0;
}

void AIChase::UpdateCoins(Vec3 position) {
    CheckCoins(position, *GameData::PlayerCurrentCell);
}

// The coins that it takes count for nobody.
void AIChase::CheckCoins(Vec3 position, stCell& cell) {
    const bool onGround = IsOnGround();
    // Goes backwards so that erasing shifts only coins already checked. The signed size lets an
    // empty list start at -1 and end at once.
    for (auto i = std::ssize(cell.m_Coins) - 1; i >= 0; --i) {
        Coin& coin = *cell.m_Coins[i];
        if (!coin.IsActive || !Reaches(position, coin, onGround)) continue;
        cell.m_Coins.erase(cell.m_Coins.begin() + i);
        CoinManager->DestroyCoin(coin);
    }
}

void AIChase::CalculateForwardCollisionForPosition(Vec3 position) {
    if (GameData::IsSuperBoosting) return;
    if (currentPlayerState != PlayerState::SuperBoost && !GameData::IsInvincible) {
        // A zero position means that the sweep was restarted, so the first sample has no stretch
        // behind it.
        if (previousPlayerPos == kZero) previousPlayerPos = position;
        const csDrossel& track = *csDrossel::Instance;
        const Vec3 lift = AIMovement->ProbeLift();
        const LayerMask mask = AIMovement->IsSliding() ? m_SlidingCollisionMask : m_ForwardCollisionMask;
        // During a lane change, touching something ahead is a full hit only if the leading side
        // touches something too.
        const bool hitBoth = !AIMovement->IsChangingLane() ||
                             track.CheckIfCollides(position + LeadingSideOffset() + kLeadingSideReach + lift);

        if (const SceneObject* around = track.CheckIfCollides(position + PLAYER_RAY_OFFSET + lift)) {
            CheckFrontRayTran(*around, hitBoth);
        } else if (SweepForward(previousPlayerPos + PLAYER_RAY_OFFSET + lift, mask, position + PLAYER_RAY_OFFSET,
                                kTouchDistance)) {
            CheckFrontRayTran(*m_FrontRayCast.object, hitBoth);
        }
        // Overwrites m_FrontRayCast, so it has to follow the use of the earlier hit.
        if (AIMovement->IsSliding() && SweepForPipe(position, m_ForwardCollisionMask)) inPipe = true;
    }
    // Kept up to date while invincible too, so that the next sweep does not reach back over that
    // time.
    previousPlayerPos = position;
}

void AIChase::CheckFrontRayTran(const SceneObject& touched, bool hitBoth) {
    TrySpring(touched);
    if (hitBoth && !touched.HasTag(TrackTag::kHarmless)) Smash(touched);
}

void AIChase::TrySpring(const SceneObject& touched) {
    if (!canSpring || !touched.HasTag(TrackTag::kSpring)) return;
    ApplyJumpForce(GameConstants::SpringForce);
    canSpring = false;
    isSpringing = true;
}

void AIChase::OnSwipeReceived(const void* /*sender*/, SwipeDirection s) {
    if (GameData::GameState != GameState::Playing || currentPlayerState != PlayerState::Running) return;
    if (s == SwipeDirection::Up) OnJump();
    if ((s == SwipeDirection::Left || s == SwipeDirection::Right) && PlayerUpdateTimeMultiplier <= 1) {
        m_MovingLeft = s == SwipeDirection::Left;
        checkSides = true;
        // Tilts add up: a double swipe to the left lowers the target by twice TiltRange.
        AIMovement->m_TargetTilt += m_MovingLeft ? -GameConstants::TiltRange : GameConstants::TiltRange;
    }
}

void AIChase::OnJump() {
    if (IsOnGround()) {
        if (NoJumpZone::IsInNoJumpZone(ModelPosition())) return;
        ApplyJumpForce(1);
        isJumping = true;
    } else if (AIMovement->m_PlayerJumpVelocity < 0) {
        // A jump asked for during the fall waits for the landing; one asked for while still rising
        // is dropped.
        m_ActionQueue.push_back({QueueableActionType::JUMP, static_cast<float>(Time::Now())});
    }
}

void AIChase::ApplyJumpForce(float jumpMod) {
    AIMovement->m_PlayerJumpVelocity = GameConstants::PlayerJumpForce * jumpMod;
    AIMovement->OnJump();
}

// Land calls this on every step spent on the ground, not just the first. Each call uses up one
// queued jump, so two queued jumps give two hops.
void AIChase::OnJumpLanded(const SceneObject& rayTran) {
    isJumping = isSpringing = false;
    if (m_ActionQueue.empty()) {
        TrySpring(rayTran);
        canJumpLand = false;
    } else {
        m_ActionQueue.pop_back();
        ApplyJumpForce(1);
    }
}

// A slide allows a longer reach: 0.7 beyond the base height is standing there (limit 0.75) but
// airborne elsewhere (limit 0.56). The call also refreshes onSlide, and the answer is as old as
// the last ground probe.
bool AIChase::IsOnGround() {
    const float reach = ShouldInstaDrop() ? kOnSlopeDistance : kOnGroundDistance;
    return AIMovement->m_GroundRayCast.distance - GameConstants::aiBaseHeight <= reach;
}

bool AIChase::ShouldInstaDrop() {
    onSlide = AIMovement->m_GroundRayCast.HasTag(TrackTag::kSlide);
    return onSlide;
}

}  // namespace tandril
