#pragma once

#include <cstdint>
#include <optional>

#include "drive/autopilot.h"
#include "engine/host/window.h"
#include "engine/render/yardstick.h"
#include "support/temp_folder.h"

namespace tandril {

enum class Drawing { No, Yes };

struct FrameCost {
    double milliseconds = 0;
    /// Processor time of the whole process, the driver's threads included. Unlike the time a frame takes, it hardly
    /// changes with what else the machine is doing.
    double processorMilliseconds = 0;
    std::int64_t allocations = 0;
};

/// The whole game in a hidden window of 540 x 960, played by the autopilot for a player who has every theme. The
/// benchmarks share one, since a process can launch the game only once.
class MeasuredGame {
public:
    /// Launches in real time, as the window does, up to the main menu.
    MeasuredGame();
    ~MeasuredGame();

    /// Seconds from the start of the process.
    double firstFrameTime = 0, mainMenuTime = 0;

    /// Leaves the present run, if there is one, and starts another.
    void StartRun(int biome);
    /// One sixtieth of a second. The autopilot's thinking is not counted, and a death is answered by a revive. A drawn
    /// frame's cost is told to the renderer, which chooses its smoothing from it as it does in the window.
    FrameCost Frame(Drawing drawing);
    /// A frame of the yardstick, in the same window and timed the same way.
    FrameCost YardstickFrame(Yardstick& yardstick);
    /// Draws the game's present frame again, untimed, as after the yardstick: the driver lets go of a deleted frame
    /// only once another is drawn.
    void Redraw() { Draw(); }

private:
    void Draw();
    void Skip(float seconds);

    TempFolder folder_;
    std::optional<Window> window_;
    std::optional<Autopilot> autopilot_;
};

}  // namespace tandril
