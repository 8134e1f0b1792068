#pragma once

#include "content/worlds/stretch.h"
#include "engine/render/material.h"
#include "track/level/track_enums.h"

namespace tandril::content {

/// Sculpts one sub-theme over any length of track. The run camera sees a narrow wedge, 5 units to each side and 6 up at
/// 20 ahead, so what matters stands close to the road, stays low and faces the runner.
struct Dresser {
    /// The road and the land on both sides of it.
    void (*ground)(const Stretch&);
    /// What stands on one side; called for each.
    void (*side)(const Stretch&);
    /// What spans the road above kHeadroom. Optional.
    void (*overhead)(const Stretch&) = nullptr;
};

struct SkyLook {
    Paint horizon;  // also the fog
    Paint middle;
    Paint zenith;
    Paint cloud;
    Paint sun;
    Vec2 sunPlace;  // degrees right of the track and above the horizon
    Color sunLight = Atmosphere().sunLight;
    /// Draws flat shapes, the nearest first, on a panel that is repeated round the horizon. Its units are about
    /// degrees: x runs from -kSkylineEdge to kSkylineEdge, and shapes stand on y = kSkylineFoot.
    void (*skyline)(const Model&, Dice&);
};

inline constexpr float kSkylineEdge = 21;
inline constexpr float kSkylineFoot = -7;

/// All that sets one theme's scenery apart. Straight tiles, transitions, the home and revive tiles and the sky are put
/// together from it by shared code.
struct Theme {
    SkyLook sky;
    Dresser inner, outer, park, tunnel;
    /// An arch over the road at the origin, where one sub-theme gives way to the next.
    void (*gate)(const Model&);
    /// Decorates the face of the wall, at z = 0, that a tunnel starts in.
    void (*tunnelMouth)(const Model&);
    /// Of the walls beside a gate and around a tunnel's mouth, and of their copings.
    Paint wall, wallTrim;
    /// The fog inside its tunnels.
    Paint gloom;
};

const Theme& ThemeOf(enCellTheme theme);

const Theme& ChinaTheme();
const Theme& AztecTheme();
const Theme& EgyptTheme();
const Theme& CityTheme();
const Theme& WildWestTheme();

}  // namespace tandril::content
