#pragma once

#include <deque>
#include <optional>
#include <string>
#include <utility>

#include "drive/route_planner.h"

namespace tandril {

// Plays a run as a good player would: it looks at the track as far as the fog, and acts by swipes alone, no faster than
// a hand can. The driver owns it and gives it a turn before each frame.
class Autopilot {
public:
    void BeforeFrame();

    // Goes out of its way for coins, power-ups and enemies when that is safe.
    bool collects = true;

    // What it saw and did in the last seconds, to tell why a run ended.
    std::string Journal() const;

private:
    void FollowPrompt();
    void WatchTheRival();
    std::optional<TrackView::BombToCome> BombToCome(const Ghost& hero, float reach) const;
    float RivalHeadsFor() const;
    void Reconsider();
    bool Replan(const TrackView& view, const Ghost& hero);
    void GoCollecting(const TrackView& view, const Ghost& hero);
    static bool IsDue(const PlannedSwipe& swipe, const Ghost& hero);
    void Send(Swipe::SwipeDirection direction);
    double SinceLastSwipe() const;
    int BusySteps() const;
    void Note(std::string line);

    Route route_;
    double lastSwipeTime_ = -1;
    double nextLookTime_ = 0;
    double nextDetourTime_ = 0;
    bool rivalIsOut_ = false;
    int bombsOnTrack_ = 0;
    double nextBombTime_ = 0;
    float rivalX_ = 0;
    float rivalHeading_ = 0;  // how far it moved sideways in the last frame
    std::deque<std::pair<double, std::string>> journal_;
};

}  // namespace tandril
