#include "track/level/segment_manager.h"

#include "engine/host/application.h"
#include "engine/math/random.h"
#include "engine/scene/log.h"
#include "engine/scene/time.h"
#include "menus/menu_manager.h"
#include "track/world/game_data.h"

namespace tandril {

namespace {

// A test may start the game again in this process; its segments are filed afresh.
[[maybe_unused]] const bool restoredAtReset =
    (Application::RestoreAtReset(HLSegmentManager::timeSinceTransition, HLSegmentManager::HasSortedLists,
                                 HLSegmentManager::Segments, HLSegmentManager::SortedSegments),
     true);

using Role = SegmentList SegmentLists::*;

// No location feeds the two subway lists.
constexpr std::pair<SegmentSpawnLoc, Role> kRoleOfLocation[] = {
    {SegmentSpawnLoc::InnerCity, &SegmentLists::InnerCitySegments},
    {SegmentSpawnLoc::OuterCity, &SegmentLists::OuterCitySegments},
    {SegmentSpawnLoc::Tunnel, &SegmentLists::TunnelSegments},
    {SegmentSpawnLoc::Park, &SegmentLists::ParkSegments},
    {SegmentSpawnLoc::FromInnerCity, &SegmentLists::FromInnerCityTransitionSegments},
    {SegmentSpawnLoc::FromOuterCity, &SegmentLists::FromOuterCityTransitionSegments},
    {SegmentSpawnLoc::FromTunnel, &SegmentLists::FromTunnelTransitionSegments},
    {SegmentSpawnLoc::FromPark, &SegmentLists::FromParkTransitionSegments},
    {SegmentSpawnLoc::Tutorial, &SegmentLists::TutorialSegments},
    {SegmentSpawnLoc::Tutorial2, &SegmentLists::TutorialSegments2},
    {SegmentSpawnLoc::QuickTutorial, &SegmentLists::TutorialSegments3},
    {SegmentSpawnLoc::Start, &SegmentLists::StartSegments},
};

struct SubThemeRoles {
    Role normal = nullptr;
    Role transition = nullptr;
};

SubThemeRoles RolesOf(enCellSubTheme subTheme) {
    switch (subTheme) {
        case enCellSubTheme::InnerCity:
            return {&SegmentLists::InnerCitySegments, &SegmentLists::FromInnerCityTransitionSegments};
        case enCellSubTheme::OuterCity:
            return {&SegmentLists::OuterCitySegments, &SegmentLists::FromOuterCityTransitionSegments};
        case enCellSubTheme::Subway:
            return {&SegmentLists::SubwaySegments, &SegmentLists::FromSubwayTransitionSegments};
        case enCellSubTheme::Tunnel:
            return {&SegmentLists::TunnelSegments, &SegmentLists::FromTunnelTransitionSegments};
        case enCellSubTheme::Park: return {&SegmentLists::ParkSegments, &SegmentLists::FromParkTransitionSegments};
        case enCellSubTheme::QuickTutorial: return {&SegmentLists::TutorialSegments3};
        default: return {};
    }
}

bool PlacesNothing(const SegmentLists& lists, enCellSubTheme subTheme) {
    const Role role = RolesOf(subTheme).normal;
    return role && std::ranges::none_of(lists.*role, &HLSegment::PlacesTiles);
}

// Tutorial segments that place no tile are as good as none: the new player plays the inner city instead.
enCellSubTheme WithTutorialFallback(const SegmentLists& lists, enCellSubTheme subTheme) {
    const bool noTutorial = subTheme == enCellSubTheme::QuickTutorial && PlacesNothing(lists, subTheme);
    return noTutorial ? enCellSubTheme::InnerCity : subTheme;
}

// A transition may lead into a sub-theme with nothing to place, its segments a designer's work in progress or missing;
// the track goes on in the inner city there, as a quick tutorial without lessons does, rather than end.
enCellSubTheme WithFallback(const SegmentLists& lists, enCellSubTheme subTheme) {
    if (subTheme == enCellSubTheme::InnerCity || !PlacesNothing(lists, subTheme)) return subTheme;
    if (subTheme != enCellSubTheme::QuickTutorial) {
        Log::Warning("HLSegmentManager: no {} segment of {} places tiles, so the track goes on in the InnerCity",
                     NameOf(subTheme), NameOf(GameData::CurrentTheme));
    }
    return enCellSubTheme::InnerCity;
}

bool FitsSpeed(const HLSegment& segment, float speed) {
    return segment.MinSpawnDistance <= speed && (segment.MaxSpawnDistance == 0.0f || segment.MaxSpawnDistance >= speed);
}

// A speed above the last bucket takes the first.
std::size_t BucketFor(float speed) {
    const auto& speeds = HLSegmentManager::spawnSpeeds;
    const auto found = std::ranges::lower_bound(speeds, speed);
    return found == speeds.end() ? 0 : found - speeds.begin();
}

const SegmentList& Candidates(Role role, std::size_t bucket) {
    const SegmentList& sorted = HLSegmentManager::SortedSegments[bucket].*role;
    return sorted.empty() ? HLSegmentManager::Segments.*role : sorted;
}

HLSegment& Draw(const SegmentList& candidates) {
    return *candidates[Random::Range(0, static_cast<int>(candidates.size()))];
}

// Draws until a segment that can be picked comes up; none when the list holds none.
HLSegment* DrawPickable(const SegmentList& candidates) {
    if (std::ranges::none_of(candidates, &HLSegment::CanBePicked)) {
        return nullptr;
    }
    while (true) {
        if (HLSegment& segment = Draw(candidates); segment.CanBePicked()) {
            return &segment;
        }
    }
}

// When every segment of the bucket is locked, the track goes on with one of another speed rather than stop growing.
HLSegment* PickNormal(std::size_t bucket) {
    GameData::CurrentSubTheme = WithFallback(HLSegmentManager::Segments, GameData::CurrentSubTheme);
    const Role role = RolesOf(GameData::CurrentSubTheme).normal;
    if (!role) {
        return nullptr;
    }
    HLSegment* segment = DrawPickable(Candidates(role, bucket));
    return segment ? segment : DrawPickable(HLSegmentManager::Segments.*role);
}

// A transition gets one draw: when that meets a lock or a segment without tiles, the track goes on as usual until the
// next is due.
HLSegment* Pick(std::size_t bucket) {
    if (HLSegmentManager::timeSinceTransition >= HLSegmentManager::TimeBetweenTransitions) {
        HLSegmentManager::timeSinceTransition = 0.0f;
        if (const Role role = RolesOf(GameData::CurrentSubTheme).transition) {
            const SegmentList& candidates = Candidates(role, bucket);
            if (candidates.empty()) {
                return nullptr;
            }
            if (HLSegment& segment = Draw(candidates); segment.CanBePicked()) {
                return &segment;
            }
        }
    }
    return PickNormal(bucket);
}

void Queue(HLSegment& segment) {
    for (const TilePtr& tile : segment.Definitions) {
        tile->MinSpawn = segment.MinSpawnDistance;
        tile->MaxSpawn = segment.MaxSpawnDistance;
        tile->Segment = segment.Name;
        GameData::TileSpawnList.push_back(tile);
    }
    if (segment.TimeUntilNextAllowed > 0.0f) {
        // The menu manager is active for as long as the scene lives, so the lock is sure to end.
        NMenuManager::Manager->StartRoutine(segment.LockSegmentForTime(segment.TimeUntilNextAllowed));
    }
}

}  // namespace

Routine HLSegment::LockSegmentForTime(float seconds) {
    const auto keepAlive = shared_from_this();
    CanUseSegment = false;
    co_await WaitForSeconds{seconds};
    CanUseSegment = true;
}

SegmentList* SegmentLists::ListFor(SegmentSpawnLoc location) {
    for (const auto& [filedUnder, role] : kRoleOfLocation) {
        if (filedUnder == location) {
            return &(this->*role);
        }
    }
    return nullptr;
}

bool SegmentLists::HasSegmentsFor(enCellSubTheme subTheme) const {
    const Role role = RolesOf(WithTutorialFallback(*this, subTheme)).normal;
    return role && std::ranges::any_of(this->*role, &HLSegment::PlacesTiles);
}

void HLSegmentManager::Update() {
    if (GameData::GameState == GameState::Playing) {
        timeSinceTransition += Time::Delta();
    }
}

void HLSegmentManager::ResetData() {
    timeSinceTransition = 0.0f;
}

void HLSegmentManager::SortSegments() {
    for (std::size_t bucket = 0; bucket < spawnSpeeds.size(); ++bucket) {
        for (const auto& [location, role] : kRoleOfLocation) {
            SegmentList& sorted = SortedSegments[bucket].*role = Segments.*role;
            std::erase_if(sorted, [&](const auto& segment) { return !FitsSpeed(*segment, spawnSpeeds[bucket]); });
        }
    }
    HasSortedLists = true;
}

void HLSegmentManager::AddSegments(int numSegments) {
    if (!HasSortedLists) {
        SortSegments();
    }
    const std::size_t bucket = BucketFor(GameData::PlayerSpawnSpeed);
    for (int added = 0; added < numSegments; ++added) {
        HLSegment* segment = Pick(bucket);
        if (!segment) {
            return;
        }
        Queue(*segment);
    }
}

}  // namespace tandril
