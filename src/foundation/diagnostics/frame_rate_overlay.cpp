/*
 * Measures the frame rate and writes it to labels, coloured by how good it is. Each frame feeds a
 * smoothed current rate, from which the extremes come, and two intervals that count frames against
 * real time. Each finished minute also fills one of five splits, and the fifth gives their
 * average. A reset restarts the intervals, splits and extremes together.
 */
#include "foundation/diagnostics/frame_rate_overlay.h"

#include <array>
#include <cmath>

#include "engine/render/color32.h"
#include "engine/scene/time.h"
#include "engine/storage/culture.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace tandril {
namespace {

constexpr float kGoodFrom = 45;
constexpr float kPoorUpTo = 30;
constexpr float kSmoothing = 0.1f;
/// The current rate would be unreadable if it changed every frame.
constexpr int kFramesBetweenWrites = 5;

// In the order in which the minutes fill them; `minuteSplitIndex` is an index into this list.
constexpr std::array kSplitLabels = {&FPS::minutesSplitOneText, &FPS::minutesSplitTwoText, &FPS::minutesSplitThreeText,
                                     &FPS::minutesSplitFourText, &FPS::minutesSplitFiveText};
constexpr int kSplitCount = kSplitLabels.size();

float ToOneDecimal(float value) {
    return std::round(value * 10) / 10;
}

std::string ColourTag(Color colour) {
    // Padded to two digits each, because a label accepts a tag only with exactly six or eight.
    const Color32 bytes = Color32::From(colour);
    return fmt::format("<color=#{:02X}{:02X}{:02X}>", bytes.r, bytes.g, bytes.b);
}

std::string SplitTitle(int index) {
    return fmt::format("SPLIT{}", index + 1);
}

void Write(ui::Label& label, std::string_view colourTag, std::string_view title, std::string_view value) {
    // The tag is left open, so it colours the whole line.
    label.SetText(fmt::format("{}FPS ({}): {}", colourTag, title, value));
}

}  // namespace

std::optional<float> FPS::Interval::Count(float length) {
    ++frames;
    const double now = Time::Realtime();
    if (now <= began + length) return std::nullopt;
    // Divides by the time that really passed, which overshoots `length`: 61 frames in 1.02 seconds
    // give 59.8. The next interval begins now, so the overshoot is not carried over.
    const auto average = static_cast<float>(frames / (now - began));
    *this = {now};
    return average;
}

void FPS::OnFirstFrame() {
    ResetOnClick();
    resetButton->onClick.Subscribe(this, &FPS::ResetOnClick);
    // The tags are made once, so a colour changed after this has no effect on the labels.
    cachedGoodFPSTextColour = ColourTag(goodFPSColour);
    cachedAverageFPSTextColour = ColourTag(averageFPSColour);
    cachedPoorTextColour = ColourTag(poorFPSColour);
}

void FPS::ResetOnClick() {
    seconds_ = minute_ = {Time::Realtime()};
    minuteSplitIndex = 0;
    highestFPS = totalSplitsFPS = 0;
    // High enough for the first measured rate to replace it, as the zero above is low enough.
    lowestFPS = 1000000;

    const auto clear = [](ui::Label& label, std::string_view title) { Write(label, preTextColour, title, "--"); };
    clear(*currentText, "CUR");
    clear(*lowestText, "LOW");
    clear(*highestText, "HIGH");
    clear(*averageSecondsText, SecondsTitle());
    clear(*averageMinutesText, "AVG LAST 1MIN");
    for (int split = 0; split < kSplitCount; ++split) clear(*(this->*kSplitLabels[split]), SplitTitle(split));
    clear(*averageMinutesSplitsText, "AVG 5MINS");
}

const std::string& FPS::GetStringColour(float fps) const {
    // So 45 is good, 30.1 is average and 30 is poor.
    if (fps >= kGoodFrom) return cachedGoodFPSTextColour;
    return fps > kPoorUpTo ? cachedAverageFPSTextColour : cachedPoorTextColour;
}

void FPS::OnFrame() {
    ShowCurrentRate();
    if (const auto average = seconds_.Count(secAvgInterval)) {
        Write(*averageSecondsText, GetStringColour(*average), SecondsTitle(), Culture::Text(ToOneDecimal(*average)));
    }
    if (const auto average = minute_.Count(60)) ShowMinute(*average);
}

void FPS::ShowCurrentRate() {
    // Moves a tenth of the way to the latest frame time. From 0.02, a single frame of 0.12 seconds
    // gives 0.03, which shows as 33.3 and not as 8.3.
    deltaTime += (Time::UnscaledDelta() - deltaTime) * kSmoothing;
    // No time has passed yet, and the rate would be a division by zero.
    if (deltaTime <= 0) return;
    const float currentFPS = ToOneDecimal(1 / deltaTime);
    // After a write the counter runs from 5 down to 0, so five frames are skipped and the sixth
    // writes.
    if (dontUpdateTextEveryFrame-- <= 0) {
        Show(*currentText, "CUR", currentFPS);
        dontUpdateTextEveryFrame = kFramesBetweenWrites;
    }
    // Rates are compared as rounded, so an extreme is written only when its shown number changes.
    if (currentFPS > highestFPS) Show(*highestText, "HIGH", highestFPS = currentFPS);
    if (currentFPS < lowestFPS) Show(*lowestText, "LOW", lowestFPS = currentFPS);
}

void FPS::ShowMinute(float average) {
    Show(*averageMinutesText, "AVG LAST 1MIN", ToOneDecimal(average));
    Show(*(this->*kSplitLabels[minuteSplitIndex]), SplitTitle(minuteSplitIndex), ToOneDecimal(average));
    totalSplitsFPS += average;
    // The split labels keep their texts after the fifth minute, until the next round overwrites
    // them one by one.
    if (++minuteSplitIndex < kSplitCount) return;

    Show(*averageMinutesSplitsText, "AVG 5MINS", ToOneDecimal(totalSplitsFPS / kSplitCount));
    minuteSplitIndex = 0;
    totalSplitsFPS = 0;
}

void FPS::Show(ui::Label& label, std::string_view title, float rate) const {
    Write(label, GetStringColour(rate), title, Culture::Text(rate));
}

std::string FPS::SecondsTitle() const {
    return fmt::format("AVG {}SEC", Culture::Text(secAvgInterval));
}

}  // namespace tandril
