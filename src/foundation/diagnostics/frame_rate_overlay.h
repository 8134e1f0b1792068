#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace tandril {

namespace ui {
class Button;
class Label;
}  // namespace ui

/// Shows the frame rate: now, at its extremes, and averaged over seconds and minutes. A developer places it in a scene
/// and gives it its labels and its button.
class FPS : public Component {
public:
    static constexpr std::string_view preTextColour = "<color=#FFFFFFFF>";

    void ResetOnClick();
    /// The colour tag for a rate.
    const std::string& GetStringColour(float fps) const;

    void OnFirstFrame() override;
    void OnFrame() override;

    Ref<ui::Label> currentText, averageSecondsText, lowestText, highestText, averageMinutesText;
    Ref<ui::Label> minutesSplitOneText, minutesSplitTwoText, minutesSplitThreeText, minutesSplitFourText,
        minutesSplitFiveText;
    Ref<ui::Label> averageMinutesSplitsText;
    Ref<ui::Button> resetButton;

    float secAvgInterval = 1;
    Color goodFPSColour{0, 1, 0.12f, 1};
    Color averageFPSColour{1, 0.75f, 0, 1};
    Color poorFPSColour{1, 0, 0, 1};

private:
    /// Counts frames since a moment of real time.
    struct Interval {
        double began = 0;
        int frames = 0;

        /// Counts this frame. Once `length` has passed it gives the average rate and begins again.
        std::optional<float> Count(float length);
    };

    void ShowCurrentRate();
    void ShowMinute(float average);
    void Show(ui::Label& label, std::string_view title, float rate) const;
    std::string SecondsTitle() const;

    Interval seconds_, minute_;
    int dontUpdateTextEveryFrame = 0;
    int minuteSplitIndex = 0;
    float deltaTime = 0;
    float highestFPS = 0, lowestFPS = 0, totalSplitsFPS = 0;
    std::string cachedGoodFPSTextColour, cachedAverageFPSTextColour, cachedPoorTextColour;
};

}  // namespace tandril
