#pragma once

#include <array>

#include "content/kit/model.h"
#include "content/obstacles/footprints.h"

namespace tandril::content {

// Draws an obstacle around the middle of its footprint, with its front toward -z. The shape alone must say what to do:
// a wall fills its lane and towers over the hero, a hurdle stays knee-high, an arch is open beneath and closed above.
using ObstacleSculptor = void (*)(const Model&, float length);

inline constexpr float kCarLength = 4.0f;

// All that sets one theme's obstacles apart. Ramps, rails, scaffolds and long vehicles are put together from its
// parts and paints by shared code.
struct ObstacleStyle {
    // Each in the order of the kinds.
    std::array<ObstacleSculptor, 11> walls;
    std::array<ObstacleSculptor, 9> hurdles;
    std::array<ObstacleSculptor, 3> arches;
    std::array<ObstacleSculptor, 3> bars;
    std::array<ObstacleSculptor, 3> twoLaneWalls;

    // One car of a long vehicle, kCarLength long and up to the underside of the deck.
    void (*car)(const Model&, bool leading);
    // A slim upright.
    void (*post)(const Model&, float height);
    // A flat ornament about 1 across that faces the runner.
    void (*emblem)(const Model&);

    Paint frame;  // of ramps and scaffolds
    Paint trim;
    Paint deck;
    Paint rail;
    Paint masonry;  // of the wall that blocks a tunnel
};

const ObstacleStyle& ChinaObstacles();
const ObstacleStyle& AztecObstacles();
const ObstacleStyle& EgyptObstacles();
const ObstacleStyle& CityObstacles();
const ObstacleStyle& WildWestObstacles();

// Draws any kind from its origin, the middle of its near face.
void SculptObstacle(const Model& m, HLObstacleType type, const ObstacleStyle& style);

}  // namespace tandril::content
