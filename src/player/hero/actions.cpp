/*
 * Turns swipes into jumps, slides and lane changes, and watches what surrounds the hero.
 * OnSwipeReceived is the way in: it rejects swipes that the state of play rules out, applies the
 * tutorial's gates and passes the rest to one handler for each direction. The handlers set targets
 * and velocities on the movement object, start animations and move the tutorial on. The checks for
 * rails, scaffolds and roofs cast rays from the model and keep their findings in flags and in the
 * aimed lane.
 */
#include "engine/services/analytics.h"
#include "menus/tutorial_sections.h"
#include "player/animation/player_animation.h"
#include "player/camera/game_camera.h"
#include "player/enemies/enemy_manager.h"
#include "player/game_player.h"
#include "player/hero/player_movement.h"
#include "player/hero/player_powerups.h"
#include "progression/record/player_data.h"
#include "track/audio/game_audio.h"
#include "track/world/cell.h"
#include "track/world/game_data.h"

namespace tandril {

namespace {

using SwipeDirection = Swipe::SwipeDirection;

// Jumps and slides are refused until a super boost has no more than this left.
constexpr float kSuperBoostLockTime = 2;
constexpr float kLowCeilingJumpForce = 0.5f;
constexpr Vec3 kTutorialEnemyOffset{0, 0, 50};
// A rail's left face is this far left of the line ridden.
constexpr float kRailHalfWidth = 0.01f;
constexpr float kLookUpRange = 100;
constexpr float kLowRoofHeight = 2.5f;

// Moves the tutorial on if it was waiting for this swipe.
bool CompleteTutorialStep(int section, const char* name) {
    // The result is true just for the swipe that completes the step, so a caller can tie a
    // one-time event to it, as SwipeDown does with the first enemy.
    if (PlayerData::CompletedTutorial() || GameData::tutorialSection != section) return false;
    Analytics::LogEvent("Tutorial_Steps", "step", name);
    ++GameData::tutorialSection;
    return true;
}

bool NameContains(const SceneObject* object, std::string_view word) {
    // A null object counts as no match, so callers can pass a parent that may not exist.
    return object && object->Name().find(word) != std::string::npos;
}

bool IsInTunnel() {
    const TilePtr& tile = GameData::PlayerCurrentCell->TileDefinition;
    return tile && tile->Name.find("Tunnel") != std::string::npos;
}

}  // namespace

void GamePlayer::OnSwipeReceived(const void* /*sender*/, SwipeDirection s) {
    if (GameData::GameState != GameState::Playing || currentPlayerState == PlayerState::Dead) return;
    if (!PlayerData::CompletedTutorial()) {
        ApplyTutorialGates();
    } else if (currentPlayerState == PlayerState::Grinding) {
        // Any swipe after the tutorial takes the hero off the rail state first. The handlers' own
        // tests for grinding therefore matter on this path only during the tutorial.
        currentPlayerState = PlayerState::Running;
    }
    if (currentPlayerState == PlayerState::Idle || inPipe || onSlide) return;

    if (s == SwipeDirection::Up && canJump) SwipeUp();
    if (s == SwipeDirection::Down && canSlide) SwipeDown();
    if (s == SwipeDirection::Left && canSwipeLeft) SwipeSideways(true);
    if (s == SwipeDirection::Right && canSwipeRight) SwipeSideways(false);
}

// Each step allows only the swipe that it teaches, and the wait for the first enemy allows none.
void GamePlayer::ApplyTutorialGates() {
    const int section = GameData::tutorialSection;
    // Before the first swipe lesson and after the first kill, all four gates stand open.
    const bool free = section < TutorialSection::kSwipeLeft || section > TutorialSection::kFirstKill;
    canSwipeLeft = free || section == TutorialSection::kSwipeLeft;
    canSwipeRight = free || section == TutorialSection::kSwipeRight;
    canJump = free || section == TutorialSection::kJump;
    canSlide = free || section == TutorialSection::kSlide;
}

void GamePlayer::FixMovement() {
    canSwipeLeft = canSwipeRight = canJump = canSlide = true;
}

void GamePlayer::SwipeUp() {
    // A super boost starts this clock at 4, so jumps are refused for its first 2 seconds.
    if (GameData::SuperBoostTime > kSuperBoostLockTime) return;
    OnJump();
    CompleteTutorialStep(TutorialSection::kJump, "Up");
}

void GamePlayer::SwipeDown() {
    if (GameData::SuperBoostTime > kSuperBoostLockTime) return;
    // On the rail a slide is refused, but in the air above it one is accepted.
    if (currentPlayerState == PlayerState::Grinding && IsOnGround()) return;
    playerMovement->OnSlide(*playerAnim);

    if (!CompleteTutorialStep(TutorialSection::kSlide, "Down")) return;
    GameData::CurrentSubTheme = enCellSubTheme::InnerCity;
    // Half a turn makes the enemy face the hero from 50 units ahead. The last argument rules out a
    // big enemy, so a single hit is enough for the first kill.
    EnemyManager::Manager->SpawnEnemy(ModelPosition() + kTutorialEnemyOffset, Euler(0, 180, 0), true);
}

void GamePlayer::SwipeSideways(bool left) {
    // Recorded before the grinding test, so the side check is requested even when the lane change
    // is refused.
    m_MovingLeft = left;
    checkSides = true;
    if (currentPlayerState == PlayerState::Grinding && !jumping) return;

    const float side = left ? -1.0f : 1.0f;
    playerMovement->m_TargetTilt += side * GameConstants::TiltRange;
    playerAnim->ChangeLane(left, IsOnGround());
    if (left) {
        CompleteTutorialStep(TutorialSection::kSwipeLeft, "Left");
    } else if (GameData::PlayerCurrentCell->TileDefinition) {
        CompleteTutorialStep(TutorialSection::kSwipeRight, "Right");
    }
    // The aimed lanes are -TiltRange, 0 and TiltRange. Swiping right from the right lane aims at
    // twice TiltRange and stumbles; swiping left from there aims at 0 and does not.
    if (side * playerMovement->m_TargetTilt > GameConstants::TiltRange) Stumble(true);
}

void GamePlayer::OnJump() {
    const bool onGround = IsOnGround();
    // A jump in mid-air needs both the power-up and an unspent canDoubleJump, which the jump then
    // uses up.
    if (!onGround && !(playerPowerups->CanDoubleJump && canDoubleJump)) return;
    GameAudioController::PlayJump();
    jumping = true;
    if (onGround) {
        ApplyJumpForce(false, 1);
    } else {
        // Above tunnelHeight in a tunnel the second jump gets half the force, to keep the hero
        // from the ceiling.
        const bool nearCeiling = IsInTunnel() && PlayerTransform->LocalPosition().y > tunnelHeight;
        ApplyJumpForce(true, nearCeiling ? kLowCeilingJumpForce : 1);
        canDoubleJump = false;
    }
    gameCamera->SetJumpUp(true);
}

void GamePlayer::ApplyJumpForce(bool doubleJump, float jumpMod) {
    StartRoutine(StopJumping());
    timeInAir = 0;
    // The velocity is replaced, not added to, so a second jump lifts a falling hero as much as a
    // rising one.
    playerMovement->m_PlayerJumpVelocity = GameConstants::PlayerJumpForce * jumpMod;
    playerMovement->m_PlayerSlide = 0;
    playerAnim->Jump(doubleJump);
    playerMovement->OnJump();
    if (doubleJump) {
        GameAudioController::PlayJetpackSFX();
    } else {
        GameAudioController::PlayJump();
    }
}

// While the flag is up, a sideways swipe can change lanes even in the grinding state.
Routine GamePlayer::StopJumping() {
    co_await GameConstants::waitForHalfSecond;
    jumping = false;
}

// Finds the rail from its left, and steers the hero onto it; the aimed lane follows a rail that curves into another.
void GamePlayer::CheckGrindCurve() {
    if (!IsOnGround()) return;
    const auto findRail = [this](Vec3 offset) {
        return Physics::Raycast(ModelPosition() + offset, kRight, 100, m_GrindCurveCheckCollisionMask);
    };
    RayHit rail = findRail(PLAYER_RAY_OFFSET_GRIND);
    // The second offset starts further to the side and is tried only when the first finds no rail.
    // If both miss, goingUp and the aimed lane keep their last values.
    if (!rail) rail = findRail(PLAYER_RAY_OFFSET_GRIND2);
    if (!rail) return;

    const SceneObject* piece = rail.object->Parent();
    goingUp = piece && piece->Name() == "grindup";

    constexpr float kHalfLane = GameConstants::TiltRange / 2;
    const float x = rail.point.x + kRailHalfWidth;
    float& lane = playerMovement->m_TargetTilt;
    // The lane moves by one at most in each call. Aiming at 0 with the rail at 0.8 of TiltRange
    // passes the half-lane mark, so the aim becomes TiltRange.
    if (x < lane - kHalfLane) {
        lane -= GameConstants::TiltRange;
    } else if (x > lane + kHalfLane) {
        lane += GameConstants::TiltRange;
    }
    // Taken after the lane has moved, so that lane and grindMod add up to the rail's x. In the
    // same example it is -0.2 of TiltRange.
    playerMovement->grindMod = x - lane;
}

void GamePlayer::CheckScaffold() {
    // The flag also keeps a second recheck routine from starting while one is running.
    if (onScaffold || !IsUnderScaffold()) return;
    onScaffold = true;
    StartRoutine(RecheckScaffold());
}

bool GamePlayer::IsUnderScaffold() {
    // The casts stop at the first scaffold found, so scaffoldHit holds the result of the last one
    // made.
    return ScaffoldCast(CENTRE_LANE) || ScaffoldCast(ONE_LANE_LEFT) || ScaffoldCast(ONE_LANE_RIGHT);
}

bool GamePlayer::ScaffoldCast(Vec3 playerOffset) {
    scaffoldHit = Physics::Raycast(ModelPosition() + playerOffset, kUp, kLookUpRange, kAllLayers);
    return scaffoldHit && NameContains(scaffoldHit.object->Parent(), "scaffold");
}

// The flag lingers, so that the camera does not bob between one scaffold and the next.
Routine GamePlayer::RecheckScaffold() {
    do {
        co_await GameConstants::waitForHalfSecond;
    } while (m_PlayerObject && IsUnderScaffold());
    if (m_PlayerObject) co_await GameConstants::waitForHalfSecond;
    onScaffold = false;
}

void GamePlayer::CheckRoof() {
    const RayHit above = Physics::Raycast(ModelPosition() + CENTRE_LANE, kUp, kLowRoofHeight, kAllLayers);
    // Here the name of the object itself is matched, whereas a scaffold is known by its parent's.
    clippingRoof = NameContains(above.object, "Roof");
}

}  // namespace tandril
