#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/routine.h"
#include "track/level/tile_definition.h"

namespace tandril {

// An authored run of tiles that is queued as a whole. Environments and the chooser share one record, so a lock holds in
// all of them.
struct HLSegment : std::enable_shared_from_this<HLSegment> {
    std::string Name;
    std::vector<TilePtr> Definitions;
    bool CanUseSegment = true;
    float TimeUntilNextAllowed = 0.0f;
    // Despite their names these bound the run speed. An upper bound of 0 means none.
    float MinSpawnDistance = 0.0f;
    float MaxSpawnDistance = 10.0f;

    // A segment without tiles, a designer's work in progress, would leave the track without an end.
    bool PlacesTiles() const { return !Definitions.empty(); }
    // Whether a draw may take the segment now. Every list, the transitions' included, draws by this.
    bool CanBePicked() const { return CanUseSegment && PlacesTiles(); }

    Routine LockSegmentForTime(float seconds);
};

using SegmentList = std::vector<std::shared_ptr<HLSegment>>;

// The segments of one theme, by the role they play in the track.
struct SegmentLists {
    SegmentList InnerCitySegments;
    SegmentList OuterCitySegments;
    SegmentList SubwaySegments;
    SegmentList ParkSegments;
    SegmentList TunnelSegments;
    SegmentList FromInnerCityTransitionSegments;
    SegmentList FromOuterCityTransitionSegments;
    SegmentList FromSubwayTransitionSegments;
    SegmentList FromParkTransitionSegments;
    SegmentList FromTunnelTransitionSegments;
    SegmentList TutorialSegments;
    SegmentList TutorialSegments2;
    SegmentList TutorialSegments3;
    SegmentList StartSegments;

    // None for a location that no list takes.
    SegmentList* ListFor(SegmentSpawnLoc location);
    // Whether the track can go on in the sub-theme: a segment of it places tiles. A quick tutorial without segments of
    // its own goes on in the inner city.
    bool HasSegmentsFor(enCellSubTheme subTheme) const;
};

// Chooses the segments that the track is built from, by sub-theme and run speed. The run controller drives it, and the
// segment loader hands it the lists of the current environment.
struct HLSegmentManager {
    using HLSegment = tandril::HLSegment;

    static constexpr float TimeBetweenTransitions = 30.0f;
    static constexpr std::array spawnSpeeds{0.45f, 0.5f, 0.55f, 0.6f, 0.65f, 0.7f, 0.75f, 0.8f};

    static inline float timeSinceTransition = 0.0f;
    static inline bool HasSortedLists = false;
    static inline SegmentLists Segments;
    static inline std::array<SegmentLists, spawnSpeeds.size()> SortedSegments;  // one set of lists for each speed

    static void Update();
    static void ResetData();
    static void SortSegments();

    // Appends the tiles of that many picked segments to the tile queue. Stops early when nothing can be picked.
    static void AddSegments(int numSegments);
};

}  // namespace tandril
