#include "engine/render/smoothing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace tandril {
namespace {

constexpr std::array<std::string_view, 3> kNames = {"multisampling", "edge_smoothing", "lower_resolution"};

constexpr std::size_t kFewestFrames = 8;
// A finer way given up this soon after it was taken did not fit, and is waited for longer the next time.
constexpr float kFailedTrialSeconds = 10;
// What each finer way is expected to cost against the next coarser one until it is seen. A step seen to save less than
// the least is not believed, since other work may have changed meanwhile. The least is low all the same: on a graphics
// card multisampling costs hardly more than edge smoothing, and where the cost is not in the pixels a lower resolution
// saves little, and the finer way must not then be given up for good. A try that was believed too cheap runs over for
// about half a second and teaches what the way costs now; a later one waits twice as long.
constexpr std::array<float, 2> kExpectedCostAgainstCoarser = {1.7f, 1.6f};
constexpr std::array<float, 2> kLeastCostAgainstCoarser = {1.1f, 1.1f};
// What was seen above what is expected fades back to it, by a factor e in this time, since the machine's other work
// changes.
constexpr float kForgetSeconds = 60;

int Index(Smoothing smoothing) {
    return static_cast<int>(smoothing);
}

}  // namespace

std::string_view NameOf(Smoothing smoothing) {
    return kNames.at(static_cast<std::size_t>(smoothing));
}

std::optional<Smoothing> SmoothingNamed(std::string_view name) {
    const auto found = std::ranges::find(kNames, name);
    if (found == kNames.end()) return std::nullopt;
    return static_cast<Smoothing>(found - kNames.begin());
}

SmoothingChooser::SmoothingChooser(Smoothing finest) : finest_(finest), current_(finest) {
    std::ranges::copy(kExpectedCostAgainstCoarser, costAgainstCoarser_);
}

void SmoothingChooser::FrameDrawn(float milliseconds, float budgetMilliseconds, bool calm) {
    const float lasted = std::max(milliseconds, budgetMilliseconds);
    secondsHere_ += lasted / 1000;
    const float fade = std::exp(-lasted / 1000 / kForgetSeconds);
    for (int way = 0; way < 2; ++way) {
        const float expected = kExpectedCostAgainstCoarser.at(way);
        float& cost = costAgainstCoarser_[way];
        if (cost > expected) cost = expected + (cost - expected) * fade;
    }

    recent_.push_back(milliseconds);
    recentMilliseconds_ += lasted;
    while (recentMilliseconds_ - std::max(recent_.front(), budgetMilliseconds) >= kWindowMilliseconds) {
        recentMilliseconds_ -= std::max(recent_.front(), budgetMilliseconds);
        recent_.pop_front();
    }
    if (recentMilliseconds_ < kWindowMilliseconds || recent_.size() < kFewestFrames) return;

    const float median = Median();
    if (finerMedian_) {
        const int finer = Index(current_) - 1;
        costAgainstCoarser_[finer] =
            std::clamp(*finerMedian_ / median, kLeastCostAgainstCoarser.at(finer), kMostCostAgainstCoarser);
        finerMedian_.reset();
    }

    const auto over = std::ranges::count_if(recent_, [&](float cost) { return cost > kOver * budgetMilliseconds; });
    const bool runningOver = over * 4 > static_cast<std::ptrdiff_t>(recent_.size());
    overMilliseconds_ = runningOver ? overMilliseconds_ + lasted : 0;
    // A lower resolution is seen, so edge smoothing gives way to it only when running over lasts.
    const bool lastResort = current_ == Smoothing::EdgeSmoothing;
    if (runningOver && current_ != Smoothing::LowerResolution &&
        (!lastResort || overMilliseconds_ >= kLastResortMilliseconds)) {
        float& patience = patienceSeconds_[Index(current_)];
        if (steppedUp_ && secondsHere_ < kFailedTrialSeconds)
            patience = std::min(patience * 2, kLongestPatienceSeconds);
        steppedUp_ = false;
        // A try that fails at once shows best what the way costs now: the median passes over the frame that made the
        // way's buffers. A stall that fills half of that window is taken for the cost, until it fades.
        finerMedian_ = median;
        ChangeTo(static_cast<Smoothing>(Index(current_) + 1));
        return;
    }

    if (runningOver || current_ == finest_) return;
    const int finer = Index(current_) - 1;
    const bool fits = median * costAgainstCoarser_[finer] < kRoom * budgetMilliseconds;
    // Edge smoothing and multisampling look alike, but a change of resolution is seen.
    const bool unseen = calm || current_ != Smoothing::LowerResolution;
    if (fits && unseen && secondsHere_ >= patienceSeconds_[finer]) {
        steppedUp_ = true;
        ChangeTo(static_cast<Smoothing>(finer));
    }
}

void SmoothingChooser::ChangeTo(Smoothing smoothing) {
    current_ = smoothing;
    recent_.clear();
    recentMilliseconds_ = 0;
    overMilliseconds_ = 0;
    secondsHere_ = 0;
}

float SmoothingChooser::Median() const {
    std::vector<float> sorted(recent_.begin(), recent_.end());
    std::ranges::nth_element(sorted, sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2));
    return sorted[sorted.size() / 2];
}

}  // namespace tandril
