/*
 * Looks down three lanes each frame, rates them and turns the result into swipes for the rival.
 * The lanes are all rated before the rival's own is looked up; then a lane change is considered,
 * and after it a jump or slide past what stands ahead. Every swipe passes one gate that opens
 * again 0.3 s later, so the first decision of a frame wins. Nothing happens until the rival is
 * enabled and has its movement object.
 */
#include "player/rival/ai_controller.h"

#include <algorithm>
#include <array>

#include "player/game_player.h"
#include "player/rival/ai_chase.h"
#include "player/rival/ai_movement.h"
#include "player/track_tags.h"
#include "track/world/game_data.h"
#include "track/world/obstacle_components.h"

namespace tandril {

namespace {

using SwipeDirection = Swipe::SwipeDirection;

// The order is what counts, since a lane change needs a strictly higher rating. A lane not yet
// rated has 0, below all of these.
constexpr int kBlocked = 1;
constexpr int kPassable = 2;
constexpr int kFree = 3;
constexpr int kUsefulRamp = 4;
constexpr int kCoins = 5;

constexpr float kLookAhead = 15;
// How near what is ahead must be before the rival swerves. It leaves the centre for the left only at the last moment.
constexpr float kSwerveDistance = 11;
constexpr float kLateSwerveDistance = 4.5f;
constexpr WaitForSeconds kTimeBetweenSwipes{0.3f};

constexpr std::array kNoObstacleTags{TrackTag::kSpring, TrackTag::kPipe, TrackTag::kSlideStart, TrackTag::kHarmless};

RayHit LookAhead(Vec3 from) {
    return Physics::Raycast(from, kForward, kLookAhead, AIController::m_ForwardCollisionMask);
}

}  // namespace

// AIChase reaches the driver through Instance, so this must have run before a rival is created or
// shown.
void AIController::OnFirstFrame() {
    Instance = this;
    Object().SetActive(false);
}

// Hiding the driver stops the routine that would have cleared this, and it would never swipe again.
void AIController::OnDisabled() {
    hasSwiped = false;
}

void AIController::OnFrame() {
    if (!GameData::aiEnabled || !AIPlayer || !AIPlayer->AIMovement) return;
    playerPos = AIPlayer->previousPlayerPos;

    // A ramp's rating depends on the other lanes, so the centre, rated first, still sees the side
    // ratings of the frame before.
    for (Lane* lane : {&centre_, &left_, &right_}) {
        lane->ray =
            LookAhead(Vec3{lane->x, 0, playerPos.z} + Runner::PLAYER_RAY_OFFSET + AIPlayer->AIMovement->ProbeLift());
        Rate(*lane);
    }
    for (const Lane* lane : {&centre_, &left_, &right_}) {
        // The match is exact, so between two lanes the last lane and its rating stay in force.
        if (playerPos.x != lane->x) continue;
        lane_ = lane;
        currentLaneRating = lane->rating;
    }

    if (!lane_) return;
    ChangeLane();
    // Comes second, so that after a lane change has been sent the gate in Send drops this swipe.
    if (currentLaneRating == kPassable) PassWhatIsAhead();
}

void AIController::Rate(Lane& lane) {
    const auto set = [&lane](int rating, bool canSlide, bool canJump) {
        lane.rating = rating;
        lane.canSlide = canSlide;
        lane.canJump = canJump;
    };
    if (!lane.ray || std::ranges::find(kNoObstacleTags, lane.ray.object->Tag()) != kNoObstacleTags.end()) {
        set(kFree, false, false);
        return;
    }
    const auto* obstacle = lane.ray.object->GetInParent<ObstacleOverride>();
    // An object without an obstacle type leaves the lane as it was last rated.
    if (!obstacle) return;

    using Shape = ObstacleOverride::ObstacleType;
    switch (obstacle->Type) {
        case Shape::LARGE: set(kBlocked, false, false); break;
        case Shape::DUCK: set(kFree, true, false); break;
        case Shape::JUMP: set(kPassable, false, true); break;
        case Shape::DUCKORJUMP: set(kPassable, true, false); break;
        case Shape::RAMP:
        case Shape::RAMP_START: set(IsRampWorthTaking(lane) ? kUsefulRamp : kFree, false, false); break;
        case Shape::RAMP_END:
        case Shape::RAMP_MIDDLE: lane.rating = kBlocked; break;
        case Shape::COIN:
            if (&lane == &left_) lane.rating = kCoins;
            break;
    }
}

// It is when there is something beyond its foot to get over, or when the rival has to leave its lane anyway.
bool AIController::IsRampWorthTaking(const Lane& lane) const {
    const Vec3 foot = lane.ray.point;
    return std::ranges::any_of(std::array{&centre_, &left_, &right_}, [&](const Lane* other) {
        if (other == &lane) return static_cast<bool>(LookAhead(foot));
        return LookAhead({other->x, foot.y, foot.z}) || (currentLaneRating != kFree && other->rating == kFree);
    });
}

// The centre wins a tie with a side, and the left a tie with the right.
void AIController::ChangeLane() {
    const Lane& from = *lane_;
    if (centre_.rating > currentLaneRating && centre_.rating >= std::max(left_.rating, right_.rating)) {
        // The rival's lane can be the centre here only while it is between lanes, when
        // currentLaneRating is older than the centre's new rating.
        if (&from != &centre_) MoveOneLane(from, centre_, kSwerveDistance);
        return;
    }

    // Say the rival is on the left, with left 2, centre 2 and right 3. The centre is no
    // improvement, so the right lane wins and gets a double swipe once the hit ahead is nearer
    // than 11.
    const bool toLeft = left_.rating >= right_.rating;
    const Lane& to = toLeft ? left_ : right_;
    if (to.rating <= currentLaneRating || &from == &to) return;
    if (&from == &centre_) {
        MoveOneLane(from, to, toLeft ? kLateSwerveDistance : kSwerveDistance);
    } else if (from.ray.distance < kSwerveDistance) {
        AIDoubleSwipe(toLeft ? SwipeDirection::Left : SwipeDirection::Right);
    }
}

// A jump or slide into the new lane is always timed by what stands in the centre.
void AIController::MoveOneLane(const Lane& from, const Lane& to, float distance) {
    const SwipeDirection side = to.x < from.x ? SwipeDirection::Left : SwipeDirection::Right;
    if (to.canJump) {
        if (IsTimeToActFor(centre_)) AISwipeMoveLaneJump(side);
    } else if (to.canSlide) {
        if (IsTimeToActFor(centre_)) AISwipeMoveLaneSlide(side);
    } else if (from.ray.distance < distance) {
        AISingleSwipe(side);
    }
}

void AIController::PassWhatIsAhead() {
    if (!IsTimeToActFor(*lane_)) return;
    if (lane_->canJump) AISingleSwipe(SwipeDirection::Up);
    if (lane_->canSlide) AISingleSwipe(SwipeDirection::Down);
}

bool AIController::IsTimeToActFor(const Lane& lane) const {
    return playerPos.z >= GetJumpPosition(lane.ray.point).z;
}

// Lies half a jump before the obstacle, so that the middle of the jump falls on it: with a jump
// length of 6 and an obstacle at z 50, the rival acts from z 47 on. The hero's speed serves
// because the rival's place follows from the hero's. The hero's boostMult must not be 0.
Vec3 AIController::GetJumpPosition(Vec3 p) const {
    const GamePlayer& hero = *GamePlayer::m_GamePlayer;
    const float jumpLength =
        hero.PlayerUpdateTimeMultiplier * (GameData::PlayerRunSpeed / hero.boostMult) * GameConstants::DistancePerTile;
    return p - kForward * (jumpLength / 2);
}

void AIController::AISingleSwipe(SwipeDirection d) {
    Send({d});
}
void AIController::AIDoubleSwipe(SwipeDirection d) {
    Send({d, d});
}
void AIController::AISwipeMoveLaneJump(SwipeDirection d) {
    Send({d, SwipeDirection::Up});
}
void AIController::AISwipeMoveLaneSlide(SwipeDirection d) {
    Send({d, SwipeDirection::Down});
}

// The gate is checked once per call, so both swipes of a pair get through. A refused move is not
// queued; later frames decide afresh.
void AIController::Send(std::initializer_list<SwipeDirection> swipes) {
    if (std::exchange(hasSwiped, true)) return;
    for (const SwipeDirection swipe : swipes) AIPlayer->OnSwipeReceived(nullptr, swipe);
    StartRoutine(SwipeEmulator());
}

Routine AIController::SwipeEmulator() {
    co_await kTimeBetweenSwipes;
    hasSwiped = false;
}

}  // namespace tandril
