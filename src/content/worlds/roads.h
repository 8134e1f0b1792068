#pragma once

#include "content/worlds/stretch.h"

/// Surfaces for the three lanes, out to kRoadEdge. Each stays calm, and shows where the lanes are.
namespace tandril::content {

inline constexpr float kKerbEdge = kRoadEdge + 0.3f;
/// Markings lie this far above the road: clear of it on the bend, and below the speed-lane pads.
inline constexpr float kMarkLift = 0.008f;

/// A row of worn slabs in each lane, with an inlaid line between the lanes.
void Flagstones(const Stretch& s, Paint stone, Paint inlay);
/// Courses of bricks, each set off by half from the last.
void Bricks(const Stretch& s, Paint brick, Paint inlay);
/// Square slabs, each inlaid with a diamond.
void Mosaic(const Stretch& s, Paint stone, Paint diamond, Paint inlay);
/// Boards across each lane.
void Planks(const Stretch& s, Paint wood);
/// Three trodden paths with `between` growing or drifting between them.
void Trails(const Stretch& s, Paint earth, Paint between);
void Asphalt(const Stretch& s, Paint surface, Paint dashes);

/// Flecks of something, such as petals or moss, in drifts about `spacing` apart on the road.
void Litter(const Stretch& s, float spacing, float size, Paint paint);

/// Low stones along both edges, out to kKerbEdge, in two paints by turns.
void Kerbs(const Stretch& s, Paint first, Paint second);
inline void Kerbs(const Stretch& s, Paint paint) {
    Kerbs(s, paint, Shade(paint, 0.93f));
}
/// Level ground on both sides, from `edge` outward.
void Land(const Stretch& s, float edge, float y, Paint near, Paint far);

}  // namespace tandril::content
