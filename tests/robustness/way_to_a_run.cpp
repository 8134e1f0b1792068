#include "robustness/way_to_a_run.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>

#include "drive/driver.h"
#include "drive/game_state.h"
#include "engine/input/key.h"
#include "engine/ui/interface.h"
#include "track/world/game_data.h"

namespace tandril {
namespace {

// In order of preference: what starts or resumes a run, or picks a world that can be played; what answers the question
// in front; any control whose name says it closes or goes back; what takes what the screen offers. The back key last.
constexpr std::string_view kStartControls[] = {
    "TapToPlay", "ResumeButton", "playButton", "playBtn",    "ChangeEnvironmentLeftBtn",
    "noBtn",     "NoBtn",        "okayBtn",    "OkayButton", "AdvertClose"};
constexpr std::string_view kClosingWords[] = {"close", "return", "back"};
constexpr std::string_view kTakeControls[] = {"AgeSlider",   "YesButton",     "claimBtn",
                                              "claimButton", "collectButton", "TapToSkip"};

std::string Lowered(std::string_view name) {
    std::string lowered(name);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(), [](unsigned char c) { return std::tolower(c); });
    return lowered;
}

std::optional<std::string> NextControl(const std::vector<std::string>& controls) {
    const auto pressable = [&](std::string_view name) {
        return std::find(controls.begin(), controls.end(), name) != controls.end();
    };
    for (std::string_view name : kStartControls) {
        if (pressable(name)) return std::string(name);
    }
    for (const std::string& control : controls) {
        for (std::string_view word : kClosingWords) {
            if (Lowered(control).find(word) != std::string::npos) return control;
        }
    }
    for (std::string_view name : kTakeControls) {
        if (pressable(name)) return std::string(name);
    }
    return std::nullopt;
}

bool InARun() {
    return GameData::GameState == GameState::Playing && IsScreenShowing("MenuPlay");
}

}  // namespace

bool FindTheWayToARun(Driver& driver, int steps, std::string& showing) {
    for (int step = 0; step < steps; ++step) {
        if (InARun()) return true;
        if (const auto next = NextControl(ui::Interface::PressableControls())) {
            driver.Press(*next);
        } else {
            driver.PressKey(Key::Escape);
        }
        driver.Wait(1.5f);
    }
    showing = DescribeGame();
    return InARun();
}

}  // namespace tandril
