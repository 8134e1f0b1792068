/*
 * Drives the frame rate overlay, the device lookups and the stopwatch through known input and
 * compares the exact texts and numbers they produce. The overlay tests share a fixture that fills
 * in its labels and button, then push frames of a fixed length through the application, so elapsed
 * time follows from rate and frame count alone. The device tests set the model, and where needed
 * the screen density, before asking. The stopwatch reads a clock that the test moves by hand.
 */
#include <gmock/gmock.h>

#include "engine/host/application.h"
#include "engine/host/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/services/device.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "foundation/diagnostics/device_profiles.h"
#include "foundation/diagnostics/frame_rate_overlay.h"
#include "foundation/diagnostics/stopwatch.h"
#include "foundation/utility/utility.h"
#include "support/log_capture.h"

namespace tandril {
namespace {

class FrameRateOverlayTest : public testing::Test {
protected:
    FrameRateOverlayTest() {
        const auto label = [] { return &SceneObject::Create("Label").Add<ui::Label>(); };
        // Each label the overlay writes to gets its own object, so a text read back can only come
        // from that one field.
        for (auto* field :
             {&fps.currentText, &fps.averageSecondsText, &fps.lowestText, &fps.highestText, &fps.averageMinutesText,
              &fps.averageMinutesSplitsText, &fps.minutesSplitOneText, &fps.minutesSplitTwoText,
              &fps.minutesSplitThreeText, &fps.minutesSplitFourText, &fps.minutesSplitFiveText})
            *field = label();
        fps.resetButton = SceneObject::Create("Reset").Add<ui::Button>();
    }

    // Simulates time without waiting: a frame lasts 1/rate seconds, so 200 frames at 40 make five
    // seconds.
    static void Run(int rate, int frames) {
        for (int frame = 0; frame < frames; ++frame) Application::Frame(1.0f / static_cast<float>(rate));
    }

    FPS& fps = SceneObject::Create("Overlay").Add<FPS>();
};

TEST_F(FrameRateOverlayTest, ColoursTheCurrentRate) {
    for (const auto& [rate, text] : {std::pair{45, "<color=#00FF1F>FPS (CUR): 45"},
                                     {40, "<color=#FFBF00>FPS (CUR): 40"},
                                     {30, "<color=#FF0000>FPS (CUR): 30"}}) {
        Run(rate, 200);
        EXPECT_EQ(fps.currentText->Text(), text);
    }
    // The last run alone lasts over six seconds, so nothing of the rates 45 and 40 is left in a
    // one-second average.
    EXPECT_THAT(fps.averageSecondsText->Text(), testing::EndsWith("FPS (AVG 1SEC): 30"));
}

TEST_F(FrameRateOverlayTest, AResetClearsTheLabelsButNotTheirRhythm) {
    Run(60, 6 * 30 + 1);
    fps.resetButton->onClick.Raise();
    EXPECT_EQ(fps.highestText->Text(), "<color=#FFFFFFFF>FPS (HIGH): --");
    // Five frames after the reset the high and low labels are filled again, but the current one
    // only follows on the sixth. The reset blanks the texts and leaves the frame counting as it
    // was.
    Run(60, 5);
    EXPECT_EQ(fps.highestText->Text(), "<color=#00FF1F>FPS (HIGH): 60");
    EXPECT_EQ(fps.lowestText->Text(), "<color=#00FF1F>FPS (LOW): 60");
    EXPECT_EQ(fps.currentText->Text(), "<color=#FFFFFFFF>FPS (CUR): --");
    Run(60, 1);
    EXPECT_EQ(fps.currentText->Text(), "<color=#00FF1F>FPS (CUR): 60");
}

TEST_F(FrameRateOverlayTest, TheSixthMinuteWritesTheFirstSplitAgain) {
    // A frame of 1/16 second is exact in binary, so the sums carry no rounding error. 961 frames
    // are 60 seconds plus one frame, and five such minutes fill all five splits.
    Run(16, 5 * 961 + 1);
    EXPECT_EQ(fps.averageMinutesSplitsText->Text(), "<color=#FF0000>FPS (AVG 5MINS): 16");
    // 61 seconds at the new rate complete a sixth minute, which replaces split one while split
    // five keeps its 16.
    Run(64, 61 * 64);
    EXPECT_EQ(fps.minutesSplitOneText->Text(), "<color=#00FF1F>FPS (SPLIT1): 64");
    EXPECT_EQ(fps.minutesSplitFiveText->Text(), "<color=#FF0000>FPS (SPLIT5): 16");
}

TEST(DeviceProfilesTest, AListedModelOverridesTheScreen) {
    // The density set here must lose against the value listed for the model: 144 comes back, not
    // 600.
    Screen::SetDpi(600);
    Device::SetModel("motorola MotoA953");
    EXPECT_EQ(DeviceProfiles::GetDeviceDPI(), 144);
    EXPECT_TRUE(DeviceProfiles::IsCurrentDeviceRequiringFPSThrottle());

    Device::SetModel("Samsung GT-I9100");
    EXPECT_FALSE(DeviceProfiles::IsCurrentDeviceHighEnd());
    EXPECT_EQ(BVUtility::TouchInputModifier(), 0.5f);
}

TEST(DeviceProfilesTest, AnUnknownDensityLeavesTouchesUnscaled) {
    Device::SetModel("Macmini5,1");
    EXPECT_EQ(BVUtility::TouchInputModifier(), 1);
}

TEST(StopwatchTest, LogsMilliseconds) {
    BVStopWatchProfiler::Instant now;
    // The clock captures now by reference, so moving now afterwards is what the watch sees as
    // elapsed time.
    BVStopWatchProfiler watch("Load", [&] { return now; });
    now += std::chrono::milliseconds(1500);
    LogCapture log;
    watch.Stop();
    EXPECT_THAT(log.Take(), testing::ElementsAre("I: Profiler Stopping [Load]: 1500 ms"));
}

}  // namespace
}  // namespace tandril
