#include "engine/render/smoothing.h"

#include <algorithm>
#include <functional>
#include <map>

#include <gmock/gmock.h>

namespace tandril {
namespace {

constexpr float kBudget = 1000.0f / 60;
using Cost = std::function<float(Smoothing)>;

/// Frames at sixty a second, each costing what `cost` says for the way in use; one that runs over the budget lasts as
/// long as it cost.
class SmoothingChooserTest : public testing::Test {
protected:
    /// Plays that many seconds; returns the first second at which the choice changed, if it did. `taken` counts the
    /// changes to each way.
    std::optional<float> Play(float seconds, const Cost& cost, bool calm = false) {
        std::optional<float> changedAt;
        const Smoothing first = chooser.Current();
        for (float played = 0; played < seconds;) {
            const Smoothing before = chooser.Current();
            const float milliseconds = cost(before);
            chooser.FrameDrawn(milliseconds, kBudget, calm);
            played += std::max(milliseconds, kBudget) / 1000;
            if (chooser.Current() != before) ++taken[chooser.Current()];
            if (!changedAt && chooser.Current() != first) changedAt = played;
        }
        return changedAt;
    }

    std::map<Smoothing, int> taken;
    SmoothingChooser chooser;
};

/// What a frame costs on a software rasteriser: multisampling adds most.
Cost Software(float edgeSmoothing, float multisamplingShare = 0.7f, float lowerShare = 1.6f) {
    return [=](Smoothing smoothing) {
        switch (smoothing) {
            case Smoothing::Multisampling: return edgeSmoothing * (1 + multisamplingShare);
            case Smoothing::EdgeSmoothing: return edgeSmoothing;
            case Smoothing::LowerResolution: return edgeSmoothing / lowerShare;
        }
        return 0.0f;
    };
}

TEST_F(SmoothingChooserTest, KeepsMultisamplingWhileItFitsEvenThroughHitches) {
    int frame = 0;
    EXPECT_EQ(Play(60, [&](Smoothing) { return ++frame % 10 == 0 ? 60.0f : 9.0f; }), std::nullopt);
    EXPECT_EQ(chooser.Current(), Smoothing::Multisampling);
}

TEST_F(SmoothingChooserTest, StepsDownWithinASecondAndOnlyAsFarAsNeeded) {
    const auto stepped = Play(5, Software(12));  // 20.4 with multisampling
    ASSERT_TRUE(stepped);
    EXPECT_LE(*stepped, 1.0f);
    EXPECT_EQ(chooser.Current(), Smoothing::EdgeSmoothing);

    // Even edge smoothing runs over for a second: not for long enough to lower the resolution in sight.
    EXPECT_EQ(Play(1, Software(20)), std::nullopt);
    EXPECT_EQ(Play(5, Software(12)), std::nullopt);

    // It keeps running over: the resolution is lowered as a last resort.
    const auto lowered = Play(5, Software(20));
    EXPECT_GE(lowered.value_or(0), 1.5f);
    EXPECT_LE(lowered.value_or(99), 2.5f);
    EXPECT_EQ(chooser.Current(), Smoothing::LowerResolution);
    EXPECT_EQ(Play(30, Software(40)), std::nullopt);
}

// What a way cost during a stall while stepping down is not what it costs, and must not keep the coarser way for good.
TEST_F(SmoothingChooserTest, AStallWhileSteppingDownIsSoonLivedDown) {
    const Cost cheap = [](Smoothing) { return 3.0f; };
    const Cost stall = [](Smoothing) { return 20.0f; };
    // A stall that lasts just as long as edge smoothing is tried.
    const Cost stallUntilLowered = [](Smoothing way) { return way == Smoothing::LowerResolution ? 3.0f : 20.0f; };
    struct Case {
        Cost before, during;
        float stallSeconds;
    };
    for (const auto& [before, during, stallSeconds] :
         {Case{cheap, stall, 0.63f}, Case{Software(12), stallUntilLowered, 3}}) {
        chooser = SmoothingChooser();
        Play(5, before);
        Play(stallSeconds, during);
        Play(30, cheap);
        Play(10, cheap, true);
        EXPECT_EQ(chooser.Current(), Smoothing::Multisampling) << stallSeconds;
    }
}

TEST_F(SmoothingChooserTest, StepsBackUpAfterAWaitThatDoublesWhenATryFails) {
    const float down = Play(2, Software(12)).value();
    ASSERT_EQ(chooser.Current(), Smoothing::EdgeSmoothing);
    const float up = Play(30, Software(5)).value();
    EXPECT_EQ(chooser.Current(), Smoothing::Multisampling);
    EXPECT_NEAR(2 - down + up, SmoothingChooser::kFirstPatienceSeconds, 0.6f);

    // A step down long after a try is no failed try: the wait stays as it was.
    Play(2, Software(12));
    Play(5, Software(5));
    ASSERT_EQ(chooser.Current(), Smoothing::Multisampling);
    // The machine was busier than it looked: the try fails soon, and the next waits twice as long.
    const float failed = Play(2, Software(12)).value();
    const float again = Play(30, Software(5)).value();
    EXPECT_NEAR(2 - failed + again, 2 * SmoothingChooser::kFirstPatienceSeconds, 0.6f);
}

// After a step down, the finer way is costed from what it was seen to cost, above or below what was first expected.
TEST_F(SmoothingChooserTest, JudgesTheFinerWayByWhatItWasSeenToCost) {
    struct Case {
        float multisamplingShare, busy, quiet;
        Smoothing after;
    };
    // Twice as much: at 6.5 ms too near the budget to try, though it would fit at the cost first expected. A little
    // more, as on a graphics card: at 8 ms it fits, though it would not at the cost first expected.
    for (const auto& [share, busy, quiet, after] :
         {Case{1, 12, 6.5f, Smoothing::EdgeSmoothing}, Case{0.15f, 14, 8, Smoothing::Multisampling}}) {
        chooser = SmoothingChooser();
        Play(2, Software(busy, share));
        ASSERT_EQ(chooser.Current(), Smoothing::EdgeSmoothing) << share;
        Play(30, Software(quiet, share));
        EXPECT_EQ(chooser.Current(), after) << share;
    }
}

// A load that comes all at once sets off the step down while the window still holds the cheaper frames before it, so
// multisampling is first believed cheap. One try that fails shows what it costs under the load.
TEST_F(SmoothingChooserTest, TriesMultisamplingOnlyOnceUnderALoadThatItDoesNotFit) {
    Play(5, Software(5));
    Play(2, Software(10));  // 17 with multisampling
    ASSERT_EQ(chooser.Current(), Smoothing::EdgeSmoothing);
    taken.clear();
    Play(120, Software(10));
    EXPECT_EQ(taken[Smoothing::Multisampling], 1);
    EXPECT_EQ(chooser.Current(), Smoothing::EdgeSmoothing);
}

TEST_F(SmoothingChooserTest, RaisesTheResolutionOnlyWhenCalm) {
    Play(2, Software(12));
    Play(2, Software(20));
    ASSERT_EQ(chooser.Current(), Smoothing::LowerResolution);
    EXPECT_EQ(Play(30, Software(4)), std::nullopt);
    EXPECT_TRUE(Play(1, Software(4), true));
    EXPECT_EQ(chooser.Current(), Smoothing::EdgeSmoothing);
}

// Where the cost is not in the pixels, a lower resolution saves little; once the load is gone it must give way again.
TEST_F(SmoothingChooserTest, ComesBackFromALowerResolutionThatSavedLittle) {
    const auto load = [](float edgeSmoothing) {
        return [=](Smoothing way) { return way == Smoothing::LowerResolution ? edgeSmoothing * 0.92f : edgeSmoothing; };
    };
    Play(2, Software(12));
    Play(5, load(20));
    ASSERT_EQ(chooser.Current(), Smoothing::LowerResolution);
    Play(10, load(9.7f), true);
    EXPECT_EQ(chooser.Current(), Smoothing::EdgeSmoothing);
}

TEST_F(SmoothingChooserTest, NeverOffersWhatTheDriverLacks) {
    chooser = SmoothingChooser(Smoothing::EdgeSmoothing);
    EXPECT_EQ(Play(30, Software(1)), std::nullopt);
    EXPECT_EQ(chooser.Current(), Smoothing::EdgeSmoothing);
}

TEST(SmoothingNames, ReadAsTheSettingWritesThem) {
    for (Smoothing smoothing : {Smoothing::Multisampling, Smoothing::EdgeSmoothing, Smoothing::LowerResolution}) {
        EXPECT_EQ(SmoothingNamed(NameOf(smoothing)), smoothing);
    }
    EXPECT_EQ(SmoothingNamed("Multisampling"), std::nullopt);
    EXPECT_EQ(SmoothingNamed(""), std::nullopt);
}

}  // namespace
}  // namespace tandril
