#pragma once

#include <optional>

#include "drive/route_planner.h"

namespace tandril {

// Plays a run as a good player would: it looks at the track as far as the fog, and acts by swipes alone, no faster than
// a hand can. The driver owns it and gives it a turn before each frame.
class Autopilot {
public:
    void BeforeFrame();

    // Goes out of its way for coins, power-ups and enemies when that is safe.
    bool collects = true;

private:
    void FollowPrompt();
    void WatchTheRival();
    std::optional<TrackView::BombToCome> BombToCome(const Ghost& hero) const;
    void Reconsider();
    bool Replan(const TrackView& view, const Ghost& hero);
    void GoCollecting(const TrackView& view, const Ghost& hero);
    static bool IsDue(const PlannedSwipe& swipe, const Ghost& hero);
    void Send(Swipe::SwipeDirection direction);
    double SinceLastSwipe() const;
    int BusySteps() const;

    Route route_;
    double lastSwipeTime_ = -1;
    double nextLookTime_ = 0;
    double nextDetourTime_ = 0;
    bool rivalIsOut_ = false;
    int bombsOnTrack_ = 0;
    double nextBombTime_ = 0;
};

}  // namespace tandril
