#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <unordered_set>

#include "drive/track_view.h"
#include "platform/startup/remote_defaults.h"
#include "track/world/game_constants.h"

namespace tandril {

struct PlannedSwipe {
    float z;  // where along the track it is due
    Swipe::SwipeDirection direction;
};
using Route = std::deque<PlannedSwipe>;

// Searches for swipes that take the hero as far as it can see. The autopilot makes one for each search.
class RoutePlanner {
public:
    // A hand needs a quarter of a second from one swipe to the next.
    static constexpr double kTimeBetweenSwipes = 0.25;
    // The steps until the first frame that is at least `seconds` away.
    static int StepsUntilFrameAfter(double seconds);
    static int StepsBetweenSwipes() { return StepsUntilFrameAfter(kTimeBetweenSwipes); }
    // Where a swipe is due lies this much before the point that the plan has it at. It is less than a step, so that a
    // hero who is a hair behind the plan does not swipe a whole frame late.
    static constexpr float kDueEarlyBy = 0.15f;
    // No look goes further than this many steps. At the lowest speed that the game takes, the hero passes all that it
    // sees within them; a hero that is slower still has no need of a longer plan, and would never pass it.
    static constexpr int kLongestLook =
        static_cast<int>(TrackView::kSight / (kSlowestRunSpeed * GameConstants::CellSpacing * TrackView::kStep)) + 1;

    // The z at which the route ends in a crash, when no swipe can be made for `busySteps`; nothing when it is safe.
    static std::optional<float> FindCrash(const TrackView& view, Ghost hero, const Route& route, int busySteps);

    // Routes must also work with every swipe `slackSteps` early, and with every swipe as much late.
    RoutePlanner(const TrackView& view, int slackSteps) : view_(view), slackSteps_(slackSteps) {}

    std::optional<Route> Plan(const Ghost& hero, int busySteps);
    std::optional<Route> PlanStartingWith(const Ghost& hero, Swipe::SwipeDirection first);

private:
    // The hero swiping early, on time and late.
    using Ghosts = std::array<Ghost, 3>;

    bool Search(const Ghosts& ghosts, int step);
    bool TrySwipe(Ghosts ghosts, int step, Swipe::SwipeDirection swipe);
    bool Coast(Ghosts& ghosts, int steps) const;
    static bool HasLookedFarEnough(const TrackView& view, const Ghost& ghost, int steps);
    static std::uint64_t Key(const Ghost& ghost, int step);

    const TrackView& view_;
    int slackSteps_;
    Route route_;
    std::unordered_set<std::uint64_t> tried_;
};

}  // namespace tandril
