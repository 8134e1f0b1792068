/*
 * Searches depth first for swipes that bring three ghosts of the hero, swiping early, on time and
 * late, to the end of the look without a crash. Search tries running on and then each swipe; Coast
 * and TrySwipe advance the ghosts, and the search goes on from where they end. The route is
 * assembled from its last swipe backwards while the successful calls return. As the route and the
 * set of tried states stay in the planner, each search needs a new one. FindCrash replays a
 * finished route with one ghost.
 */
#include "drive/route_planner.h"

#include <cmath>

#include "engine/scene/time.h"

namespace tandril {
namespace {

using Direction = Swipe::SwipeDirection;

constexpr int kStepsBetweenChoices = 3;

}  // namespace

int RoutePlanner::StepsUntilFrameAfter(double seconds) {
    const double frame = Time::Delta() > 0 ? Time::Delta() : TrackView::kStep;
    // The small allowance is for the rounding of the frame times that add up to a wait.
    const double frames = std::ceil(seconds / frame - 0.001);
    // Counts whole frames first and then the steps that cover them: with frames of 0.1 s, 0.25 s
    // takes 3 frames, so the steps must cover 0.3 s.
    return std::max(static_cast<int>(std::ceil(frames * frame / TrackView::kStep - 0.001)), 0);
}

std::optional<float> RoutePlanner::FindCrash(const TrackView& view, Ghost hero, const Route& route, int busySteps) {
    auto next = route.begin();
    for (int steps = 0; !HasLookedFarEnough(view, hero, steps); ++steps, --busySteps) {
        // A swipe that is due but cannot be made yet, such as a jump in mid-air, stays next in
        // line and holds up those behind it.
        if (next != route.end() && busySteps <= 0 && hero.position.z >= next->z && hero.CanUse(next->direction)) {
            hero.Act(next++->direction);
            busySteps = StepsBetweenSwipes();
        }
        if (!view.Step(hero)) return hero.position.z;
    }
    return std::nullopt;
}

std::optional<Route> RoutePlanner::Plan(const Ghost& hero, int busySteps) {
    Ghosts ghosts{hero, hero, hero};
    // TrySwipe lets the on-time ghost swipe slackSteps_ after the early one. With 10 busy steps
    // and a slack of 2, the ghosts coast for 8, and the three swipes fall on steps 8, 10 and 12.
    if (!Coast(ghosts, busySteps - slackSteps_) || !Search(ghosts, 0)) return std::nullopt;
    return route_;
}

std::optional<Route> RoutePlanner::PlanStartingWith(const Ghost& hero, Direction first) {
    if (!TrySwipe({hero, hero, hero}, 0, first)) return std::nullopt;
    return route_;
}

// Running on is tried first, so the route has no swipe that it does not need.
bool RoutePlanner::Search(const Ghosts& ghosts, int step) {
    if (HasLookedFarEnough(view_, ghosts[1], step)) return true;
    // A success ends the whole search, so a state that is met again must have failed before.
    if (!tried_.insert(Key(ghosts[0], step) * 31 + Key(ghosts[2], step)).second) return false;

    if (Ghosts later = ghosts; Coast(later, kStepsBetweenChoices) && Search(later, step + kStepsBetweenChoices))
        return true;
    for (const Direction swipe : {Direction::Up, Direction::Down, Direction::Left, Direction::Right}) {
        if (TrySwipe(ghosts, step, swipe)) return true;
    }
    return false;
}

bool RoutePlanner::TrySwipe(Ghosts ghosts, int step, Direction swipe) {
    PlannedSwipe planned{0, swipe};
    const int busySteps = StepsBetweenSwipes();
    for (int which = 0; which < std::ssize(ghosts); ++which) {
        Ghost& ghost = ghosts[which];
        // Every ghost runs the same number of steps, so they stay level in time. Twice the slack
        // must be less than busySteps, or the late ghost would not swipe at all.
        for (int i = 0; i < busySteps; ++i) {
            if (i == which * slackSteps_) {
                if (!ghost.CanUse(swipe)) return false;
                if (which == 1) planned.z = ghost.position.z - kDueEarlyBy;
                ghost.Act(swipe);
            }
            if (!view_.Step(ghost)) return false;
        }
    }
    if (!Search(ghosts, step + busySteps)) return false;
    // The deeper Search has already added the later swipes, so this one goes in front of them.
    route_.push_front(planned);
    return true;
}

bool RoutePlanner::Coast(Ghosts& ghosts, int steps) const {
    for (Ghost& ghost : ghosts) {
        for (int i = 0; i < steps; ++i) {
            if (!view_.Step(ghost)) return false;
        }
    }
    return true;
}

bool RoutePlanner::HasLookedFarEnough(const TrackView& view, const Ghost& ghost, int steps) {
    return view.IsBeyondSight(ghost) || steps >= kLongestLook;
}

// Ghosts that are nearly alike share a key, which keeps a hopeless search short.
std::uint64_t RoutePlanner::Key(const Ghost& ghost, int step) {
    // Rounding is what merges similar ghosts: heights of 1.0 and 1.1 both become 4 quarters.
    // Slides that are over count as 0, however long ago they ended.
    auto key = static_cast<std::uint64_t>(step);
    for (const float part :
         {ghost.aimX, ghost.position.y * 4, ghost.position.z, ghost.velocity, std::max(ghost.slide, 0.0f) * 6}) {
        key = key * 1000003 + static_cast<std::uint64_t>(std::lround(part));
    }
    return key;
}

}  // namespace tandril
