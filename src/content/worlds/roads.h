#pragma once

#include "content/worlds/stretch.h"

/// Surfaces for the three lanes, out to kRoadEdge. Each stays calm, and shows where the lanes are.
namespace tandril::content {

inline constexpr float kKerbEdge = kRoadEdge + 0.3f;

/// A row of worn slabs in each lane, with an inlaid line between the lanes.
void Flagstones(const Stretch& s, Paint stone, Paint inlay);
/// Boards across each lane.
void Planks(const Stretch& s, Paint wood);
/// Three trodden paths with `between` growing or drifting between them.
void Trails(const Stretch& s, Paint earth, Paint between);
void Asphalt(const Stretch& s, Paint surface, Paint dashes);

/// Low stones along both edges, out to kKerbEdge, in two paints by turns.
void Kerbs(const Stretch& s, Paint first, Paint second);
inline void Kerbs(const Stretch& s, Paint paint) {
    Kerbs(s, paint, Shade(paint, 0.93f));
}
/// Level ground on both sides, from `edge` outward.
void Land(const Stretch& s, float edge, float y, Paint near, Paint far);

}  // namespace tandril::content
