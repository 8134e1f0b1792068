#include "engine/render/smoothing.h"

#include <algorithm>
#include <array>
#include <vector>

namespace tandril {
namespace {

constexpr std::array<std::string_view, 3> kNames = {"multisampling", "edge_smoothing", "lower_resolution"};

// Judged over half a second of frames.
constexpr float kWindowMilliseconds = 500;
constexpr std::size_t kFewestFrames = 8;
// A finer way given up this soon after it was taken did not fit, and is waited for longer the next time.
constexpr float kFailedTrialSeconds = 10;
// What each finer way is expected to cost against the next coarser one until it is seen. A step seen to save less is
// not believed, since other work may have changed meanwhile.
constexpr std::array<float, 2> kLeastCostAgainstCoarser = {1.7f, 1.6f};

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
    std::ranges::copy(kLeastCostAgainstCoarser, costAgainstCoarser_);
}

void SmoothingChooser::FrameDrawn(float milliseconds, float budgetMilliseconds, bool calm) {
    const auto frames = std::max(kFewestFrames, static_cast<std::size_t>(kWindowMilliseconds / budgetMilliseconds));
    recent_.push_back(milliseconds);
    if (recent_.size() > frames) recent_.pop_front();
    secondsHere_ += std::max(milliseconds, budgetMilliseconds) / 1000;
    if (recent_.size() < frames) return;

    const float median = Median();
    if (finerMedian_) {
        const int finer = Index(current_) - 1;
        costAgainstCoarser_[finer] = std::max(*finerMedian_ / median, kLeastCostAgainstCoarser.at(finer));
        finerMedian_.reset();
    }

    const auto over = std::ranges::count_if(recent_, [&](float cost) { return cost > kOver * budgetMilliseconds; });
    if (over * 4 > static_cast<std::ptrdiff_t>(frames) && current_ != Smoothing::LowerResolution) {
        float& patience = patienceSeconds_[Index(current_)];
        if (steppedUp_ && secondsHere_ < kFailedTrialSeconds)
            patience = std::min(patience * 2, kLongestPatienceSeconds);
        steppedUp_ = false;
        finerMedian_ = median;
        ChangeTo(static_cast<Smoothing>(Index(current_) + 1));
        return;
    }

    if (current_ == finest_) return;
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
    secondsHere_ = 0;
}

float SmoothingChooser::Median() const {
    std::vector<float> sorted(recent_.begin(), recent_.end());
    std::ranges::nth_element(sorted, sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2));
    return sorted[sorted.size() / 2];
}

}  // namespace tandril
