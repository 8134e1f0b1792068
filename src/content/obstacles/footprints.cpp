#include "content/obstacles/footprints.h"

#include "engine/physics/collider.h"
#include "player/runner.h"
#include "player/track_tags.h"
#include "track/world/game_constants.h"
#include "track/world/obstacle_components.h"

namespace tandril::content {

namespace {

constexpr int kSolidLayer = 0;
constexpr float kLane = GameConstants::TiltRange;
// Narrower than the lane, so that a lane change which only just starts in time gets past the corner.
constexpr float kBodyWidth = 1.3f;
constexpr float kAllLanes = 6.0f;
constexpr float kWallHeight = 2.8f;
// A spring throws the hero 4.9 high, and no trigger may be jumped over.
constexpr float kTriggerHeight = 8.0f;
// A hero coming up a ramp probes ahead from lower down. A body flush with its deck would kill nearly every time.
constexpr float kBodyHeight = kDeckHeight - 0.5f;
// Just above the forward probe at the top of a jump, which is too low for the deck but clears the body.
constexpr float kBrowHeight = 2.15f;
// A surface laid on the road, which only the ground probe meets.
constexpr float kPadHeight = 0.02f;
// Takes less than a unit off the run-up from which a jump clears the hurdle, which at the lowest speed is over ten.
constexpr float kWorksLength = 1.4f;

constexpr Footprint Wall(float length, float width = kBodyWidth) {
    return {Shape::Wall, width, kWallHeight, length};
}
// Too high to be stepped onto, which takes 0.55.
constexpr Footprint Hurdle(float length) {
    return {Shape::Hurdle, kBodyWidth, 0.7f, length};
}
// A hurdle that fences off the far side of road works.
constexpr Footprint WorksBarrier(float length) {
    return {Shape::Hurdle, kBodyWidth, 0.7f, length, 0.0f, 0.0f, {}, kWorksLength};
}
// From the ground up: the hero probes at its feet, and a slide is what lets it ignore this layer.
constexpr Footprint Arch(float length) {
    return {Shape::Arch, kBodyWidth, 3.0f, length};
}
constexpr Footprint Bar(float length) {
    return {Shape::Bar, kBodyWidth, 1.0f, length};
}
// Decks are a whole lane wide, so that neighbouring ones leave no gap to fall through.
constexpr Footprint Ramp(float deckLength) {
    return {Shape::Ramp, kLane, kDeckHeight, kRampLength + deckLength};
}
constexpr Footprint Vehicle(float length) {
    return {Shape::Vehicle, kLane, kDeckHeight, length};
}
constexpr Footprint Scaffold(ScaffoldParts parts) {
    return {Shape::Scaffold, kLane, kDeckHeight, 8.0f, 0.0f, 0.0f, parts};
}
constexpr Footprint Rail(float from, float to, float shift = 0.0f, float length = 8.0f) {
    return {Shape::Rail, 0.7f, to, length, from, shift};
}

// Stands between two lanes, at x = -0.75 or 0.75, and leaves the third.
constexpr Footprint TwoLaneWall(float length) {
    return Wall(length, kLane + kBodyWidth);
}

using enum HLObstacleType;

constexpr std::pair<HLObstacleType, Footprint> kFootprints[] = {
    {AVOID1, Wall(6.0f)},
    {AVOID2, Wall(2.4f)},
    {AVOID3, Wall(0.5f)},
    {AVOID4, Wall(1.2f)},
    {AVOID5, Wall(4.0f)},
    {AVOID6, Wall(4.0f)},
    {AVOID7, Wall(4.0f)},
    {AVOID8, Wall(4.0f)},
    {AVOID9, Wall(1.4f)},
    {AVOID10, Wall(2.4f)},
    {AVOID11, Wall(0.5f)},
    {JUMP1, Hurdle(2.0f)},
    {JUMP2, Hurdle(2.0f)},
    {JUMP3, Hurdle(0.8f)},
    {JUMP4, WorksBarrier(0.4f)},
    {JUMP5, Hurdle(0.9f)},
    {JUMP6, Hurdle(1.0f)},
    {JUMP7, Hurdle(0.8f)},
    {JUMP8, Hurdle(1.5f)},
    {JUMP9, Hurdle(1.3f)},
    {SLIDE1, Arch(0.4f)},
    {SLIDE2, Arch(0.4f)},
    {SLIDE3, Arch(0.8f)},
    {JUMPSLIDE1, Bar(0.4f)},
    {JUMPSLIDE2, Bar(0.4f)},
    {JUMPSLIDE3, Bar(0.4f)},
    {RAMP1, Ramp(0.0f)},
    {RAMP2, Ramp(4.0f)},
    {RAMP3, Ramp(8.0f)},
    {RAMP4, Ramp(12.0f)},
    {ONELANE1, TwoLaneWall(2.0f)},
    {ONELANE2, TwoLaneWall(3.0f)},
    {ONELANE3, TwoLaneWall(4.0f)},
    {GRINDSTART, Rail(kRailHeight, kRailHeight, 0.0f, 4.0f)},
    {GRINDSTRAIGHT, Rail(kRailHeight, kRailHeight)},
    {GRINDSHORTLEFTTURN, Rail(kRailHeight, kRailHeight, -kLane)},
    {GRINDSHORTRIGHTTURN, Rail(kRailHeight, kRailHeight, kLane)},
    {GRINDUP, Rail(kRailHeight, kDeckHeight)},
    {GRINDUPPERSTRAIGHT, Rail(kDeckHeight, kDeckHeight)},
    {GRINDUPPERLEFTTURN, Rail(kDeckHeight, kDeckHeight, -kLane)},
    {GRINDUPPERRIGHTTURN, Rail(kDeckHeight, kDeckHeight, kLane)},
    {GRINDUPPERDOWN, Rail(kDeckHeight, kRailHeight)},
    {BUSLONG2, Vehicle(4.0f)},
    {BUSLONG4, Vehicle(8.0f)},
    {BUSLONG6, Vehicle(12.0f)},
    {BUSLONG8, Vehicle(16.0f)},
    {BUSLONG10, Vehicle(20.0f)},
    {BUSLONG12, Vehicle(24.0f)},
    {SCAFFOLD_FLAT, Scaffold({})},
    {SCAFFOLD_BLOCK_SIDE, Scaffold({.sideWalls = true})},
    {SCAFFOLD_BLOCK_FRONT, Scaffold({.frontWall = true})},
    {SCAFFOLD_RAMP, Ramp(0.0f)},
    {SCAFFOLD_H, Scaffold({.crossBar = true})},
    {SCAFFOLD_AVOID1, Scaffold({.load = true})},
    {SCAFFOLD_AVOID2, Scaffold({.frontWall = true, .load = true})},
    {SCAFFOLD_TRIGGER_START, {Shape::Marker, kAllLanes, kTriggerHeight, 0.2f}},
    {SCAFFOLD_TRIGGER_END, {Shape::Marker, kAllLanes, kTriggerHeight, 0.2f}},
    {SPRING_PLATFORM, {Shape::Spring, kBodyWidth, 0.2f, 1.4f}},
    {TUNNEL_BLOCKER, {Shape::TunnelBlock, kAllLanes, kTriggerHeight, kTunnelRunUp + 1.0f}},
    {ENEMY, {Shape::Enemy, 1.0f, 1.4f, 0.6f}},
    {SLIDEY, {Shape::Pipe, kBodyWidth, 1.2f, 9.0f}},
    {SLOWLANE, {Shape::SpeedLane, kBodyWidth, kPadHeight, 5.0f}},
    {FASTLANE, {Shape::SpeedLane, kBodyWidth, kPadHeight, 5.0f}},
};

constexpr bool IsInOrderOfKind() {
    for (std::size_t index = 0; index < std::size(kFootprints); ++index) {
        if (static_cast<std::size_t>(kFootprints[index].first) != index) {
            return false;
        }
    }
    return std::size(kFootprints) == kObstacleTypeCount;
}
static_assert(IsInOrderOfKind());

SceneObject& AddPart(SceneObject& root, int layer, std::string_view tag) {
    SceneObject& part = root.AddChild("Collider");
    part.SetLayer(layer);
    part.SetTag(tag);
    return part;
}

BoxCollider& AddBox(SceneObject& root, const Bounds& box, int layer, std::string_view tag = {}) {
    return AddPart(root, layer, tag).Add<BoxCollider>(box.Center(), box.Size());
}

// Centred on the lane.
Bounds Span(float width, float bottom, float top, float nearZ, float farZ) {
    return {{-width / 2, bottom, nearZ}, {width / 2, top, farZ}};
}

Bounds Whole(const Footprint& footprint) {
    return Span(footprint.width, 0.0f, footprint.height, 0.0f, footprint.length);
}

void AddDeck(SceneObject& root, float nearZ, float farZ) {
    // The overlap keeps a probe from falling through the seam between two decks.
    constexpr float kOverlap = 0.05f;
    AddBox(root, Span(kLane, kDeckHeight - 0.1f, kDeckHeight, nearZ - kOverlap, farZ + kOverlap),
           Runner::WALKABLE_LAYER);
}

// The brow on its front keeps a jump from ending inside it.
void AddBody(SceneObject& root, float nearZ, float farZ) {
    AddBox(root, Span(kBodyWidth, 0.0f, kBodyHeight, nearZ, farZ), kSolidLayer);
    AddBox(root, Span(kBodyWidth, kBodyHeight, kBrowHeight, nearZ, nearZ + 0.2f), kSolidLayer);
}

void AddVehicle(SceneObject& root, float nearZ, float farZ) {
    AddBody(root, nearZ, farZ);
    AddDeck(root, nearZ, farZ);
}

void AddRamp(SceneObject& root, const Footprint& footprint) {
    if (footprint.length > kRampLength) {
        AddVehicle(root, kRampLength, footprint.length);
    }
    constexpr float x = kLane / 2;
    static const auto slope = std::make_shared<const CollisionMesh>(CollisionMesh{
        {{-x, 0, 0}, {-x, kDeckHeight, kRampLength}, {x, kDeckHeight, kRampLength}, {x, 0, 0}}, {0, 1, 2, 0, 2, 3}});
    AddPart(root, Runner::RAMP_LAYER, TrackTag::kRamp).Add<MeshCollider>(slope);
    // A kerb under the slope turns back a lane change that comes too late to step up.
    AddBox(root, Span(kLane, 0.0f, 0.3f, 1.5f, kRampLength), Runner::WALKABLE_LAYER);
    // A harmless screen under the top of the slope hides the brow of whatever follows from a hero on the way up.
    AddBox(root, Span(kLane, kBodyHeight, kBrowHeight + 0.05f, kRampLength - 0.1f, kRampLength - 0.05f), kSolidLayer,
           TrackTag::kRamp);
}

// The hero stands on a wide top, and follows a thin web below it whose left face marks the line to ride.
void AddRail(SceneObject& root, const Footprint& footprint) {
    const Vec3 start{0.0f, footprint.startHeight, 0.0f};
    const Vec3 run = Vec3(footprint.shift, footprint.height, footprint.length) - start;
    const float length = glm::length(run) + 0.05f;
    const auto addAlong = [&](const Bounds& box, int layer) {
        SceneObject& part = AddBox(root, box, layer, TrackTag::kGrind).Object();
        part.SetLocalPosition(start);
        part.SetLocalRotation(LookRotation(run));
    };
    // Sunk below the top, or the forward probe would meet a rising web at every step and hop.
    addAlong({{-0.01f, -0.6f, 0.0f}, {0.1f, -0.15f, length}}, Runner::GRIND_LAYER);
    addAlong(Span(footprint.width, -0.05f, 0.0f, -0.05f, length), Runner::GRIND_SIDE_LAYER);
}

void AddScaffold(SceneObject& root, const Footprint& footprint) {
    const float middle = footprint.length / 2;
    if (footprint.parts.frontWall) {
        AddBody(root, 0.0f, footprint.length);
    }
    if (footprint.parts.load) {
        AddBox(root, Span(kBodyWidth, kDeckHeight, kDeckHeight + 2.4f, middle - 0.6f, middle + 0.6f), kSolidLayer);
    }
    if (footprint.parts.crossBar) {
        AddBox(root, Span(kBodyWidth, 0.0f, kBodyHeight, 0.0f, 0.4f), Runner::SLIDABLE_LAYER);
    }
    if (footprint.parts.sideWalls) {
        // On the walkable layer, which the side probes see and the forward probes do not.
        for (const float x : {-0.7f, 0.7f}) {
            AddBox(root, {{x - 0.05f, 0.0f, 0.0f}, {x + 0.05f, kBodyHeight, footprint.length}}, Runner::WALKABLE_LAYER);
        }
    }
    AddDeck(root, 0.0f, footprint.length);
}

// A laser hides the parent of whatever it hits, unless that is a portal.
void ShieldFromLasers(SceneObject& root) {
    root.SetTag(TrackTag::kPortal);
}

void AddMarker(SceneObject& root, const Footprint& footprint, std::string_view tag) {
    ShieldFromLasers(root);
    root.Add<SmashObstacle>().OnStart({AddBox(root, Whole(footprint), kSolidLayer, tag)});
}

// Without its wall the boost would never end, so no laser may remove it.
void AddTunnelBlock(SceneObject& root, const Footprint& footprint) {
    ShieldFromLasers(root);
    AddBox(root, Span(footprint.width, 0.0f, footprint.height, kTunnelRunUp, footprint.length), kSolidLayer,
           TrackTag::kTunnelBlock);
    AddBox(root, Span(footprint.width, 0.0f, footprint.height, 0.0f, 0.2f), kSolidLayer, TrackTag::kTunnelBoostStart);
}

void AddPipe(SceneObject& root, const Footprint& footprint) {
    root.SetTag(TrackTag::kPipe);
    AddBox(root, Span(footprint.width, 0.0f, kDeckHeight, 0.0f, 0.2f), kSolidLayer, TrackTag::kSlideStart);
    AddBox(root, Span(footprint.width, 0.0f, footprint.height, kPipeMouth, footprint.length), Runner::SLIDABLE_LAYER);
    // The hoops over the slide: the camera ducks beneath them, and a hero who comes down on them gets no footing for a
    // jump.
    AddBox(root, Span(footprint.width, footprint.height, footprint.height + 0.05f, kPipeMouth, footprint.length),
           kRoofLayer, TrackTag::kRoof)
        .Object()
        .SetName(TrackTag::kRoof);
    // The flaps across its mouth brush past the hero.
    AddBox(root, Span(footprint.width, 0.0f, footprint.height, kPipeMouth - 0.7f, kPipeMouth - 0.65f), kSolidLayer,
           TrackTag::kHarmless);
    // The slide holds the hero to its floor and takes no swipe there. It stops short of the kicker at the end, which
    // throws the hero out with a jump once it can jump again.
    AddBox(root, Span(footprint.width, 0.0f, kPadHeight, kPipeMouth, footprint.length - kKickerLength),
           Runner::WALKABLE_LAYER, TrackTag::kSlide);
    AddBox(root, Span(footprint.width, 0.0f, kTriggerHeight, footprint.length, footprint.length + 0.2f), kSolidLayer,
           TrackTag::kAutoJump);
}

// In front of a hurdle, on the ground probe's layer, where the feet of a hero who does not jump come down.
void AddRoadWorks(SceneObject& root, const Footprint& footprint) {
    AddBox(root, Span(footprint.width, 0.0f, kPadHeight, -kWorksGap - footprint.worksLength, -kWorksGap),
           Runner::WALKABLE_LAYER, TrackTag::kRoadWorks);
}

// The point test sees only an obstacle's first box, so the harmful one comes first.
void AddColliders(SceneObject& root, HLObstacleType type, const Footprint& footprint) {
    switch (footprint.shape) {
        case Shape::Wall: AddBox(root, Whole(footprint), kSolidLayer); break;
        case Shape::Hurdle:
            AddBox(root, Whole(footprint), kSolidLayer);
            if (footprint.worksLength > 0) AddRoadWorks(root, footprint);
            break;
        case Shape::Arch:
        case Shape::Bar: AddBox(root, Whole(footprint), Runner::SLIDABLE_LAYER); break;
        case Shape::Ramp: AddRamp(root, footprint); break;
        case Shape::Vehicle: AddVehicle(root, 0.0f, footprint.length); break;
        case Shape::Rail: AddRail(root, footprint); break;
        case Shape::Scaffold: AddScaffold(root, footprint); break;
        case Shape::Marker:
            AddMarker(root, footprint,
                      type == SCAFFOLD_TRIGGER_START ? TrackTag::kScaffoldStart : TrackTag::kScaffoldEnd);
            break;
        case Shape::Spring: AddBox(root, Whole(footprint), Runner::SPRING_LAYER, TrackTag::kSpring); break;
        case Shape::TunnelBlock: AddTunnelBlock(root, footprint); break;
        case Shape::Pipe: AddPipe(root, footprint); break;
        case Shape::SpeedLane:
            AddBox(root, Whole(footprint), Runner::WALKABLE_LAYER,
                   type == FASTLANE ? TrackTag::kFastLane : TrackTag::kSlowLane);
            break;
        case Shape::Enemy: break;
    }
}

struct Impact {
    ObstacleOverride::ObstacleType seenByRival;
    HLObstacleDefinition::AnimationType animation;
    HLObstacleDefinition::HitSound sound;
};

Impact ImpactOf(const Footprint& footprint) {
    using enum ObstacleOverride::ObstacleType;
    using Animation = HLObstacleDefinition::AnimationType;
    using Sound = HLObstacleDefinition::HitSound;
    constexpr float kShortestVehicle = 4.0f;
    switch (footprint.shape) {
        case Shape::Wall:
        case Shape::Vehicle:
            return {LARGE, Animation::HIT_LARGE,
                    footprint.length >= kShortestVehicle ? Sound::HIT_BUS : Sound::HIT_WOOD};
        case Shape::Hurdle: return {JUMP, Animation::HIT_JUMP, Sound::HIT_WOOD};
        case Shape::Arch: return {DUCK, Animation::HIT_DUCK, Sound::HIT_SIGN};
        case Shape::Bar: return {DUCKORJUMP, Animation::HIT_DUCK, Sound::HIT_SIGN};
        case Shape::Ramp: return {RAMP, Animation::HIT_LARGE, Sound::HIT_BUS};
        case Shape::Scaffold: return {footprint.parts.frontWall ? LARGE : DUCK, Animation::HIT_LARGE, Sound::HIT_WOOD};
        case Shape::Enemy: return {LARGE, Animation::DEFAULT, Sound::DEFAULT};
        default:
            // The rival rates what it can duck under like a free lane.
            return {DUCK, Animation::HIT_DUCK, Sound::DEFAULT};
    }
}

}  // namespace

const Footprint& FootprintOf(HLObstacleType type) {
    return kFootprints[static_cast<std::size_t>(type)].second;
}

void AddFootprint(SceneObject& root, HLObstacleType type) {
    const Footprint& footprint = FootprintOf(type);
    AddColliders(root, type, footprint);

    const Impact impact = ImpactOf(footprint);
    auto& settings = root.Add<ObstacleOverride>();
    settings.Type = impact.seenByRival;
    settings.DefaultAnimationToPlay = impact.animation;
    settings.DefaultHitSoundToPlay = impact.sound;
}

}  // namespace tandril::content
