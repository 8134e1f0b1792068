#pragma once

#include "engine/scene/scene_object.h"
#include "track/level/track_enums.h"

// What each kind of obstacle is to the hero's probes. A kind has the same footprint in every theme, so that every tile
// plays in every theme; the themes differ only in the model drawn over it.
namespace tandril::content {

inline constexpr float kDeckHeight = 2.4f;
inline constexpr float kRampLength = 8.0f;
inline constexpr float kRailHeight = 0.4f;
// From a tunnel blocker's trigger to its wall.
inline constexpr float kTunnelRunUp = 30.0f;
// From the mouth of a pipe, where the slide starts, to the pipe itself.
inline constexpr float kPipeMouth = 1.0f;
// The end of a pipe, which lifts the hero off its slide.
inline constexpr float kKickerLength = 0.8f;
// From the road works in front of a hurdle to the hurdle.
inline constexpr float kWorksGap = 0.1f;
// Roofs lie on a layer of their own, which the big enemy does not land on.
inline constexpr int kRoofLayer = 21;

enum class Shape {
    Wall,      // go round it
    Hurdle,    // jump it
    Arch,      // slide under it
    Bar,       // jump it or slide under it
    Ramp,      // leads up to deck height; whatever length is left after the slope is a vehicle
    Vehicle,   // a wall with a deck to run on
    Rail,      // ridden from `startHeight` to `height`, and `shift` to the side
    Scaffold,  // a deck with room to run beneath
    Marker,    // across all lanes and harmless
    Spring,
    TunnelBlock,  // across all lanes: boosts the hero, who then smashes through its wall
    Enemy,
    Pipe,  // makes the hero slide from end to end
    SpeedLane,
};

// What a scaffold has besides its deck.
struct ScaffoldParts {
    bool sideWalls = false;  // no lane change beneath it
    bool frontWall = false;  // no way beneath it
    bool crossBar = false;   // at its mouth, to slide under; further in, the deck would hide it
    bool load = false;       // on the deck and half way along, to go round
};

// The origin is on the ground, in the middle of the near face; the obstacle reaches `length` down the track.
struct Footprint {
    Shape shape;
    float width;
    float height;
    float length;
    float startHeight = 0.0f;
    float shift = 0.0f;
    ScaffoldParts parts = {};
    // Of the road works in front of a hurdle, which the jump over the hurdle clears. They are the one part that
    // lies before the origin.
    float worksLength = 0.0f;
};

const Footprint& FootprintOf(HLObstacleType type);

// Gives an obstacle's root its colliders, tags and ObstacleOverride. An enemy brings colliders of its own.
void AddFootprint(SceneObject& root, HLObstacleType type);

}  // namespace tandril::content
