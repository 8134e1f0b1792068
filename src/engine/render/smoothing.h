#pragma once

#include <deque>
#include <optional>
#include <string_view>

namespace tandril {

/// How the edges of the world are kept clean, finest first. Multisampling costs most; edge smoothing blends the pixels
/// along edges in one pass after the world is drawn; a lower resolution draws the world at three quarters of the size
/// and lets the filtering that scales it up blend its edges.
enum class Smoothing { Multisampling, EdgeSmoothing, LowerResolution };

/// "multisampling", "edge_smoothing" or "lower_resolution", as the setting names them.
std::string_view NameOf(Smoothing smoothing);
std::optional<Smoothing> SmoothingNamed(std::string_view name);

/// Chooses the smoothing from what the frames actually drawn cost. It steps down to edge smoothing within half a
/// second of frames when more than a quarter of them run over the budget, and to a lower resolution, which is seen,
/// only when that has held for two seconds of edge smoothing. It steps back up after a few seconds when the finer way,
/// costed from what it was seen to cost before, would leave room. A finer way that again did not fit is tried again
/// only after twice the wait. A change of resolution that is not forced by the budget waits for a calm moment, when it
/// is not seen.
class SmoothingChooser {
public:
    /// A frame that uses more than this share of the budget runs over.
    static constexpr float kOver = 0.9f;
    /// A finer way is tried only when it would be expected to use no more than this share.
    static constexpr float kRoom = 0.7f;
    static constexpr float kFirstPatienceSeconds = 4;
    static constexpr float kLongestPatienceSeconds = 120;
    /// How long the frames judged together last.
    static constexpr float kWindowMilliseconds = 500;
    /// How much longer frames must keep running over before edge smoothing gives way to a lower resolution.
    static constexpr float kLastResortMilliseconds = 1500;
    /// Whatever was seen, no finer way is believed to cost more than this many times the next coarser one; a stall
    /// while stepping down would otherwise keep the coarser way for good.
    static constexpr float kMostCostAgainstCoarser = 2.5f;

    /// `finest` is the finest way the driver offers.
    explicit SmoothingChooser(Smoothing finest = Smoothing::Multisampling);

    /// One drawn frame: what it cost, and the budget at the target frame rate. `calm` says that the picture may change
    /// unseen, as at a pause or a change of screen.
    void FrameDrawn(float milliseconds, float budgetMilliseconds, bool calm);
    Smoothing Current() const { return current_; }
    Smoothing Finest() const { return finest_; }

private:
    void ChangeTo(Smoothing smoothing);
    float Median() const;

    Smoothing finest_;
    Smoothing current_;
    /// The frames of the window, and how long they lasted, a frame taking at least the budget.
    std::deque<float> recent_;
    float recentMilliseconds_ = 0;
    /// How long the frames of the window have run over without a break.
    float overMilliseconds_ = 0;
    float secondsHere_ = 0;
    /// What each way cost against the next coarser one, as last seen when stepping down. A cost seen above the
    /// expected one fades back to it with time; one seen below it is kept until the next step down
    /// from that way.
    float costAgainstCoarser_[2];
    float patienceSeconds_[2] = {kFirstPatienceSeconds, kFirstPatienceSeconds};
    /// The median of the finer way, kept until the coarser one has a median of its own to compare it with.
    std::optional<float> finerMedian_;
    bool steppedUp_ = false;
};

}  // namespace tandril
