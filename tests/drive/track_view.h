#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/geometry.h"
#include "player/input/swipe.h"

namespace tandril {

class Collider;

// The hero as the autopilot imagines it some time from now.
struct Ghost {
    // The hero as it is at this moment.
    static Ghost OfHero();

    void Act(Swipe::SwipeDirection swipe);
    // Whether the swipe would do what it is meant to.
    bool CanUse(Swipe::SwipeDirection swipe) const;

    Vec3 position{0};
    float aimX = 0;  // the lane, or the rail
    float velocity = 0;
    float slide = 0;
    float runSpeed = 0;
    float speedFactor = 1;  // of a speed lane or a stumble,
    float factorTime = 0;   // for this much longer
    bool onGround = true;
    bool grinding = false;
    bool onChute = false;
    bool onSpeedLane = false;
};

// What the autopilot sees of the track ahead, and its idea of how a hero would fare on it. It holds plain pointers into
// the scene, so it is good for one frame only.
class TrackView {
public:
    static constexpr float kStep = 1.0f / 60.0f;
    // As far as a player sees through the fog.
    static constexpr float kSight = 55;

    // It can also see a bomb that the rival has not dropped yet, as one that stands anywhere from `from` to `to`.
    struct BombToCome {
        Vec3 from, to;
    };
    explicit TrackView(float heroZ, std::optional<BombToCome> bombToCome = std::nullopt);

    bool SeesABombToCome() const { return seesABombToCome_; }
    // The size of a bomb.
    static Vec3 BombSize();

    bool IsBeyondSight(const Ghost& ghost) const { return ghost.position.z > heroZ_ + kSight; }
    // Moves the ghost on by one step; false when it crashes or bumps into something.
    bool Step(Ghost& ghost) const;
    // What it sees from `fromZ` to `toZ`, a line a thing, for telling afterwards why a run ended.
    std::string Describe(float fromZ, float toZ) const;

private:
    enum class Kind {
        Floor,
        Ramp,
        Rail,
        Spring,
        FastLane,
        SlowLane,
        Chute,
        Pit,
        Wall,
        Bar,
        AutoJump,
        SlideStart,
        Marker
    };

    struct Solid {
        // How far it will have moved when the hero has come to `z`.
        Vec3 ShiftAt(float z) const { return heading * Clamp((z - startsAtZ) * pace, 0.0f, travel); }

        const Collider* collider = nullptr;  // none for a bomb still to come, which is a plain box
        Bounds bounds;
        Kind kind = Kind::Floor;
        bool stopsFeet = false;   // the forward probe meets it
        bool stopsSides = false;  // a lane change bounces off it
        bool steersRider = false;
        Vec3 heading{0};
        float startsAtZ = 0, pace = 0, travel = 0;
    };

    struct Ground {
        float height = 0;
        Kind kind = Kind::Floor;
    };

    static Kind KindOf(const Collider& collider);
    void PredictMovement(Solid& solid) const;

    Ground GroundBelow(Vec3 feet) const;
    bool Fall(Ghost& ghost, Ground ground) const;
    void FollowRail(Ghost& ghost) const;
    bool Bumps(const Ghost& ghost, Vec3 from) const;
    bool Touch(Ghost& ghost, Vec3 from) const;

    void AddBomb(const BombToCome& bomb);

    float heroZ_;
    bool seesABombToCome_ = false;
    // How many steps there are from one sample of the hero's forward probe to the next, at the least one.
    float stepsBetweenSamples_;
    std::vector<Solid> solids_;
};

}  // namespace tandril
