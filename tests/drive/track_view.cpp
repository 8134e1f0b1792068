/*
 * Predicts how the hero would move along the track ahead and whether it would crash. A TrackView
 * collects the colliders ahead once, sorts them by kind and works out how the moving ones will
 * travel. Step then advances a Ghost, a small copy of the hero's state, by one time step: forward,
 * sideways, up or down, along a rail, and finally against walls beside and obstacles ahead. Step
 * changes nothing but the ghost, so one view can serve any number of trial runs.
 */
#include "drive/track_view.h"

#include <fmt/format.h>

#include "engine/physics/physics.h"
#include "player/game_player.h"
#include "player/hero/player_movement.h"
#include "player/rival/ai_chase.h"
#include "player/track_tags.h"
#include "track/world/game_data.h"
#include "track/world/run_controller.h"

namespace tandril {
namespace {

using Direction = Swipe::SwipeDirection;

// The distance between neighbouring lanes; the middle lane is at x = 0.
constexpr float kLane = GameConstants::TiltRange;
// A speed lane holds its speed for three tenths of a second.
constexpr float kSpeedLaneTime = 0.3f;
// A little more than the distance at which the hero bounces off a wall beside it.
constexpr float kSideClearance = GameConstants::STUMBLE_DISTANCE + 0.05f;
constexpr float kFrontClearance = 0.2f;
// The hero checks its sides at steps of its own, which need not fall on the ghost's: a wall or an enemy that the
// ghost passes within half a step of reaching counts.
constexpr float kBumpReach = 0.5f;
// The hero's probes trail it by a frame or two, so a slide has to outlast what it passes under.
constexpr float kSlideClearance = 0.1f;

// The clamp keeps the result on one of the three lanes: 0.6 lanes to the right gives the right
// lane, and so does 2.4.
float NearestLane(float x) {
    return Clamp(std::round(x / kLane), -1.0f, 1.0f) * kLane;
}

bool Within(float value, float low, float high) {
    return value >= low && value <= high;
}

bool IsIn(LayerMask mask, const Collider& collider) {
    // A mask has one bit for each layer, so layer 3 is tested by moving bit 3 to the lowest place.
    return (mask >> collider.Object().Layer()) & 1;
}

// The height of the collider's surface under the point, if it is there.
std::optional<float> TopBelow(const Collider& collider, Vec3 origin) {
    const auto hit = collider.Intersect({origin, kDown}, Runner::kProbeRange);
    return hit ? std::optional(origin.y - hit->distance) : std::nullopt;
}

void Launch(Ghost& ghost, float force) {
    // The velocity is replaced and not added to, so a launch is equally strong whatever the ghost
    // was doing before.
    ghost.velocity = GameConstants::PlayerJumpForce * force;
    ghost.slide = 0;
    ghost.onGround = false;
}

}  // namespace

// Needs an existing player, which is dereferenced without a test.
Ghost Ghost::OfHero() {
    GamePlayer& hero = *GamePlayer::m_GamePlayer;
    const PlayerMovement& movement = *hero.playerMovement;
    Ghost ghost{
        .position = hero.PlayerTransform->Position(),
        .aimX = movement.m_TargetTilt + movement.grindMod,
        .velocity = movement.m_PlayerJumpVelocity,
        .slide = movement.m_PlayerSlide,
        .runSpeed = GameData::PlayerSpawnSpeed * hero.boostMult,
        .onGround = hero.IsOnGround() && !movement.IsRising(),
        .grinding = hero.currentPlayerState == PlayerState::Grinding,
        .onChute = hero.onSlide,
        .onSpeedLane = movement.m_GroundRayCast.HasTag(TrackTag::kFastLane) ||
                       movement.m_GroundRayCast.HasTag(TrackTag::kSlowLane),
    };
    if (GameData::SpeedOverride) {
        // Step multiplies runSpeed by this factor, so the quotient gives back the present speed:
        // 12 against a runSpeed of 8 is 1.5. If the override has lasted 0.2 s, the factor holds
        // for another 0.1 s.
        ghost.speedFactor = GameData::PlayerRunSpeed / ghost.runSpeed;
        ghost.factorTime = kSpeedLaneTime - GameData::speedTime;
    } else if (hero.m_Stumble > 0) {
        ghost.speedFactor = 1 / GamePlayer::kStumbleSlowdown;
        ghost.factorTime = hero.m_Stumble / 2;
    }
    return ghost;
}

// A chute refuses every swipe. The jump is decided before the rail is considered, which makes it
// the one swipe that works while grinding.
bool Ghost::CanUse(Direction swipe) const {
    if (onChute) return false;
    if (swipe == Direction::Up) return onGround;
    if (grinding) return false;  // the rail would pull the hero back
    if (swipe == Direction::Down) return slide <= PlayerMovement::kSlideEnding;
    // The lane aimed for counts, not the present position, so a second swipe can follow while the
    // first lane change is under way. A ghost that aims for the left lane cannot go further left.
    return swipe == Direction::Left ? aimX > -kLane / 2 : aimX < kLane / 2;
}

void Ghost::Act(Direction swipe) {
    // Swipes that cannot be used are ignored, so Touch can pass on automatic jumps and slides
    // without asking first.
    if (!CanUse(swipe)) return;
    if (swipe == Direction::Up) {
        Launch(*this, 1);
        grinding = false;
        // A rail may have steered the aim to a point between lanes, so the jump heads for a proper
        // lane again.
        aimX = NearestLane(aimX);
    } else if (swipe == Direction::Down) {
        slide = PlayerMovement::kSlideTime;
        // Set in mid-air too, where a slide cuts the jump short by driving the ghost down.
        velocity = PlayerMovement::kSlamVelocity;
    } else {
        aimX += swipe == Direction::Left ? -kLane : kLane;
    }
}

TrackView::TrackView(float heroZ, std::optional<BombToCome> bombToCome)
    : heroZ_(heroZ), stepsBetweenSamples_(std::max(Runner::SampleTime() / kStep, 1.0f)) {
    if (bombToCome) AddBomb(*bombToCome);
    // Twice as far as it sees, for what is on its way toward the hero.
    for (const Collider* collider : Physics::OverlapBox({0, 0, heroZ + kSight}, {2 * kLane, 20, kSight + 1})) {
        // Keeps a pointer to the collider and its bounds as they are now, so the view must not be
        // used after the colliders are gone.
        Solid solid{
            .collider = collider,
            .bounds = collider->WorldBounds(),
            .kind = KindOf(*collider),
            .stopsFeet = IsIn(GamePlayer::m_ForwardCollisionMask, *collider),
            .stopsSides = IsIn(GamePlayer::m_SideCheckCollisionMask, *collider) &&
                          !collider->Object().HasTag(TrackTag::kRamp) && !collider->Object().HasTag(TrackTag::kFinish),
            .steersRider = IsIn(GamePlayer::m_GrindCurveCheckCollisionMask, *collider),
        };
        // Floor at track level can be left out: where GroundBelow finds no solid it returns the
        // Ground it started with, and every step has fewer solids to go through.
        const bool isRoad = solid.kind == Kind::Floor && solid.bounds.max.y < 0.01f;
        if (isRoad) continue;
        // An enemy shows up above its place and then drops onto it, where a lane change would bounce off it.
        if (collider->Object().HasTag(TrackTag::kEnemy)) solid.bounds.min.y = std::min(solid.bounds.min.y, 0.0f);
        PredictMovement(solid);
        // Relies on the travel that PredictMovement has just filled in. An obstacle that begins 10
        // beyond sight is kept if it still has more than 10 to go; the travel counts in full,
        // whatever its direction.
        if (solid.bounds.min.z - solid.travel < heroZ + kSight) solids_.push_back(solid);
    }
}

Vec3 TrackView::BombSize() {
    const AIChase* rival = AIChase::instance;
    // Any bomb of the rival's will do as the measure, even an inactive one. Without a rival or a
    // bomb the size is zero.
    const Collider* body = rival && !rival->bombList.empty()
                               ? rival->bombList.front()->GetInChildren<Collider>(Inactive::Include)
                               : nullptr;
    return body ? body->WorldBounds().Size() : Vec3{0};
}

// Bombs stand on the track.
void TrackView::AddBomb(const BombToCome& bomb) {
    const Vec3 size = BombSize();
    // The box spans both ends of the bomb's way and all between them: from x = 0 to x = 2 with a
    // width of 1, it covers -0.5 to 2.5.
    Bounds bounds = Bounds::Around(bomb.from, size);
    bounds.Include(bomb.to + size / 2.0f);
    bounds.Include(bomb.to - size / 2.0f);
    bounds.min.y = 0;
    bounds.max.y = size.y;
    // This solid has no collider. GroundBelow and Describe allow for that, but the code for rails
    // uses the collider untested, so such a solid must neither be a rail nor steer a rider.
    solids_.push_back({.bounds = bounds, .kind = Kind::Wall, .stopsFeet = true, .stopsSides = true});
    seesABombToCome_ = true;
}

std::string TrackView::Describe(float fromZ, float toZ) const {
    // Indexed by the value of Kind, so the names must follow the order of the enumeration.
    constexpr std::string_view kNames[] = {"floor", "ramp", "rail", "spring",    "fast lane",   "slow lane", "chute",
                                           "pit",   "wall", "bar",  "auto jump", "slide start", "marker"};
    std::string lines;
    for (const Solid& solid : solids_) {
        const Bounds& box = solid.bounds;
        // Whatever overlaps the stretch is listed, at the place it had when the view was made.
        if (box.max.z < fromZ || box.min.z > toZ) continue;
        lines += fmt::format(
            "  {} {}: x {:.2f}..{:.2f} y {:.2f}..{:.2f} z {:.2f}..{:.2f}{}{}\n", kNames[static_cast<int>(solid.kind)],
            solid.collider ? solid.collider->Object().Parent() ? solid.collider->Object().Parent()->Name()
                                                               : solid.collider->Object().Name()
                           : std::string("bomb to come"),
            box.min.x, box.max.x, box.min.y, box.max.y, box.min.z, box.max.z,
            solid.travel > 0 ? fmt::format(" moving {:.1f}", solid.travel) : "", solid.stopsSides ? "" : " (no side)");
    }
    return lines;
}

TrackView::Kind TrackView::KindOf(const Collider& collider) {
    using namespace TrackTag;
    constexpr std::pair<std::string_view, Kind> kKinds[] = {
        {kRamp, Kind::Ramp},          {kGrind, Kind::Rail},         {kSpring, Kind::Spring},
        {kFastLane, Kind::FastLane},  {kSlowLane, Kind::SlowLane},  {kSlide, Kind::Chute},
        {kRoadWorks, Kind::Pit},      {kAutoJump, Kind::AutoJump},  {kSlideStart, Kind::SlideStart},
        {kEnemy, Kind::Marker},       {kFinish, Kind::Marker},      {kHarmless, Kind::Marker},
        {kPortal, Kind::Marker},      {kRoof, Kind::Marker},        {kScaffoldStart, Kind::Marker},
        {kScaffoldEnd, Kind::Marker}, {kTunnelBlock, Kind::Marker}, {kTunnelBoostStart, Kind::Marker},
    };
    // A tag takes precedence over the layers. Markers are neither ground nor an obstacle ahead,
    // though they can still stop a lane change, as an enemy does.
    for (const auto& [tag, kind] : kKinds) {
        if (collider.Object().HasTag(tag)) return kind;
    }
    // What does not stop the hero from the front is floor. Of the rest, what also stops a sliding
    // hero is a wall, and what lets it pass underneath is a bar.
    if (!IsIn(GamePlayer::m_ForwardCollisionMask, collider)) return Kind::Floor;
    return IsIn(GamePlayer::m_SlidingCollisionMask, collider) ? Kind::Wall : Kind::Bar;
}

// An obstacle's speed grows with the hero's, so it covers a fixed distance for each unit that the hero runs.
void TrackView::PredictMovement(Solid& solid) const {
    const SceneObject* root = solid.collider->Object().Parent();
    for (const CellPtr& cell : csDrossel::Instance->m_cells) {
        for (const HLObstacle& obstacle : cell->m_ObstacleList) {
            const HLObstacleDefinition& definition = *obstacle.ObstacleDefinition;
            if (definition.MovementActivationDistance <= 0 || obstacle.ObjectMesh->sceneObject != root) continue;
            // Measured from the present place to the last node, so an obstacle that is already on
            // its way has only the remainder to go.
            const Vec3 way = cell->CellPosition + definition.PositionNodes.back() - root->Position();
            solid.heading = Normalized(way);
            solid.travel = glm::length(way);
            // With a movement speed of 5 and a cell spacing of 10, the obstacle moves 0.5 for each
            // unit that the hero runs.
            solid.pace = definition.MovementSpeed / GameConstants::CellSpacing;
            // An obstacle at z = 100 with an activation distance of 30 starts when the hero
            // reaches 70. If the hero is already at 80, the movement is counted from there.
            solid.startsAtZ = std::max(heroZ_, root->Position().z - definition.MovementActivationDistance);
        }
    }
}

// Returns false when the step ends in a crash, and the ghost is then of no further use.
bool TrackView::Step(Ghost& ghost) const {
    float speed = ghost.runSpeed * (ghost.factorTime > 0 ? ghost.speedFactor : 1);
    // The limit comes after the factor, so a speed lane's boost cannot carry a grinding ghost
    // beyond it.
    if (ghost.grinding) speed = std::min(speed, GamePlayer::kTopGrindSpeed);
    ghost.factorTime -= kStep;
    ghost.slide -= kStep * GameConstants::SlideMultiplier;

    const Vec3 from = ghost.position;
    ghost.position.z += speed * GameConstants::CellSpacing * kStep;
    // Probed after the move forward but before the move sideways, so the ground is that of the
    // lane position held so far.
    const Ground ground = GroundBelow(ghost.position);
    const float tiltSpeed = ghost.grinding ? GameConstants::GrindTiltSpeed : GameConstants::TiltSpeed;
    // The sideways speed grows with the running speed, so a lane change takes up the same length
    // of track at any speed.
    ghost.position.x = MoveTowards(ghost.position.x, ghost.aimX, tiltSpeed * kStep * speed / GameConstants::MinSpeed);

    // Fall settles whether the ghost is grinding and on the ground, which the rail and the bump
    // check then read.
    if (!Fall(ghost, ground)) return false;
    if (ghost.grinding && ghost.onGround) FollowRail(ghost);
    return !Bumps(ghost, from) && Touch(ghost, from);
}

TrackView::Ground TrackView::GroundBelow(Vec3 feet) const {
    Ground ground;
    for (const Solid& solid : solids_) {
        if (solid.kind == Kind::Marker) continue;
        // The collider itself stays where it is, so the probe is moved the opposite way: if the
        // obstacle will have come 3 nearer, a probe at z = 50 looks at z = 53.
        const Vec3 origin = feet + kUp * Runner::RAY_HEIGHT - solid.ShiftAt(feet.z);
        const Bounds& box = solid.bounds;
        // This cheap test on the box spares most solids the ray cast that follows.
        if (!Within(origin.z, box.min.z, box.max.z) || !Within(origin.x, box.min.x, box.max.x)) continue;
        const std::optional<float> top = solid.collider          ? TopBelow(*solid.collider, origin)
                                         : origin.y >= box.max.y ? std::optional(box.max.y)
                                                                 : std::nullopt;
        // The highest surface wins. A solid level with the one found so far replaces it, so a flat
        // solid can still contribute its kind.
        if (top && *top >= ground.height) ground = {*top, solid.kind};
    }
    return ground;
}

bool TrackView::Fall(Ghost& ghost, Ground ground) const {
    // On a chute, or on a rail while grinding, the ground may drop by up to 0.2 in a step and the
    // ghost stays on it. Elsewhere a drop of 0.1 already begins a fall.
    const bool clings = ground.kind == Kind::Chute || (ghost.grinding && ground.kind == Kind::Rail);
    float& height = ghost.position.y;
    // A rising ghost does not stand, or its jump would end in the first step. Ground above the
    // feet counts as standing, and so a ramp lifts the ghost.
    const bool standing = ghost.velocity <= 0 && height - ground.height <= (clings ? 0.2f : 0.05f);
    if (!standing) height += ghost.velocity * kStep * GameConstants::JumpSpeedMod;
    ghost.onChute = ground.kind == Kind::Chute;
    // The rail has ended or been left, so the ghost makes for the lane nearest to where it is.
    if (ghost.grinding && ground.kind != Kind::Rail) ghost.aimX = NearestLane(ghost.position.x);

    if (!standing && height >= ground.height) {
        ghost.velocity += GameConstants::PlayerJumpGravity * kStep * GameConstants::JumpSpeedMod;
        ghost.onGround = false;
        return true;
    }

    height = ground.height;
    ghost.onGround = standing;  // the hero knows of a landing only from the next step's probe
    // Clinging keeps a downward velocity, while plain ground ends the fall. A ghost that is still
    // rising keeps its upward velocity.
    if (ghost.velocity <= 0) ghost.velocity = clings ? GameConstants::PlayerFallGravity * 3 : 0;
    ghost.grinding = ground.kind == Kind::Rail;
    if (ghost.grinding) ghost.slide = 0;
    // Has to come after onGround is set, because Launch clears it.
    if (ground.kind == Kind::Spring) Launch(ghost, GameConstants::SpringForce);

    const bool onSpeedLane = ground.kind == Kind::FastLane || ground.kind == Kind::SlowLane;
    // Only the step onto a speed lane starts the effect; running on along the same lane does not
    // renew it.
    if (!std::exchange(ghost.onSpeedLane, onSpeedLane) && onSpeedLane) {
        const GamePlayer& hero = *GamePlayer::m_GamePlayer;
        ghost.speedFactor = ground.kind == Kind::FastLane ? hero.fastLane : hero.slowLane;
        ghost.factorTime = kSpeedLaneTime;
    }
    // Coming down on an obstacle can work, but is too close a thing to plan on.
    return ground.kind != Kind::Pit && ground.kind != Kind::Wall && ground.kind != Kind::Bar;
}

void TrackView::FollowRail(Ghost& ghost) const {
    const Vec3 origin = ghost.position + GamePlayer::PLAYER_RAY_OFFSET_GRIND2;
    // The ray to the right starts with a range of one and a half lanes, and each hit shortens it,
    // so the nearest rail decides the aim.
    float nearest = kLane * 1.5f;
    for (const Solid& solid : solids_) {
        if (!solid.steersRider || !Within(origin.z, solid.bounds.min.z, solid.bounds.max.z)) continue;
        if (const auto hit = solid.collider->Intersect({origin, kRight}, nearest)) {
            nearest = hit->distance;
            ghost.aimX = origin.x + nearest;
        }
    }
    // A tiny error in the hit is removed here; otherwise the aim would stay slightly beside the
    // lane.
    if (std::abs(ghost.aimX - NearestLane(ghost.aimX)) < 0.02f) ghost.aimX = NearestLane(ghost.aimX);
}

bool TrackView::Bumps(const Ghost& ghost, Vec3 from) const {
    // Walls beside the ghost matter only during a lane change. The exact comparison works because
    // MoveTowards ends precisely on its target.
    if (ghost.grinding || ghost.aimX == ghost.position.x) return false;
    const float sideways = std::abs(ghost.position.x - from.x) * kBumpReach, forward = ghost.position.z - from.z;
    return std::ranges::any_of(solids_, [&](const Solid& solid) {
        const Vec3 feet = ghost.position - solid.ShiftAt(ghost.position.z);
        const Vec3 front = feet + Runner::PLAYER_RAY_OFFSET_SIDE, back = feet + Runner::PLAYER_RAY_OFFSET_SIDE2;
        const Bounds& box = solid.bounds;
        // The gap to the box's near side in the direction of the change; it is negative once the
        // feet are past that side. Testing its absolute value catches an edge just crossed as well
        // as one just ahead.
        const float gap = ghost.aimX > ghost.position.x ? box.min.x - feet.x : feet.x - box.max.x;
        // The stretch from the back probe to the front one must overlap the box, and it is
        // lengthened backwards by half of this step's advance.
        return solid.stopsSides && std::abs(gap) < kSideClearance + sideways && front.z >= box.min.z &&
               back.z - forward * kBumpReach <= box.max.z && Within(front.y, box.min.y, box.max.y);
    });
}

// Like the hero, it probes straight ahead from its last sample, and as far again beyond where it is. The hero's samples
// may lie farther apart than the steps, and then a probe starts from farther back, in the lane that it is leaving.
bool TrackView::Touch(Ghost& ghost, Vec3 from) const {
    const Vec3 offset = Runner::PLAYER_RAY_OFFSET + kUp * (ghost.velocity > 0 ? 0.25f : 0);
    // Extends this step backwards: with two steps between samples, a move from z = 9.5 to 10 puts
    // the last sample at 9. The reach is then 2, which ends 1 beyond the ghost.
    const Vec3 sample = ghost.position - (ghost.position - from) * stepsBetweenSamples_;
    const float reach = std::max(2 * (ghost.position.z - sample.z), kFrontClearance);

    for (const Solid& solid : solids_) {
        if (!solid.stopsFeet) continue;
        const Vec3 probe = sample + offset - solid.ShiftAt(ghost.position.z);
        if (!solid.bounds.Intersects({probe, probe + kForward * reach})) continue;

        // A wall stops the ghost in any state, while a bar lets it through if enough of the slide
        // is left.
        if (solid.kind == Kind::Wall || (solid.kind == Kind::Bar && ghost.slide <= kSlideClearance)) return false;
        // Touching the rail's box is not enough here; the ray has to hit its actual shape.
        if (solid.kind == Kind::Rail && solid.collider->Intersect({probe, kForward}, reach)) {
            // The hop onto a rail takes the place of a jump that started too late.
            ghost.velocity = GameConstants::PlayerJumpForce * GamePlayer::kRailHopForce;
            ghost.grinding = true;
        }
        if (solid.kind == Kind::AutoJump) ghost.Act(Direction::Up);
        if (solid.kind == Kind::SlideStart) ghost.Act(Direction::Down);
    }
    return true;
}

}  // namespace tandril
