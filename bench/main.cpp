#include <algorithm>
#include <atomic>
#include <fstream>
#include <map>
#include <thread>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/render/rendering.h"
#include "measured_game.h"
#include "player/game_player.h"
#include "track/world/game_data.h"
#include "track/world/run_controller.h"

// Times are milliseconds unless a counter's name says otherwise.
namespace tandril {
namespace {

constexpr int kFramesPerMinute = 3600;
constexpr int kDrawnFrames = 1200;
constexpr int kLoadedFrames = 2400;

constexpr double kBudget = 1000.0 / 60;

MeasuredGame* game = nullptr;

struct Spread {
    double median = 0, p99 = 0;
    double processor = 0;  // milliseconds a frame
};
/// The yardstick's, once measured; drawn frames are given as ratios to it.
std::optional<Spread> yardstick;

/// Megabytes of a line of /proc/self/status: "VmRSS" is resident now, "VmHWM" the most that has been.
double ResidentMegabytes(std::string_view line) {
    std::ifstream status("/proc/self/status");
    std::string key;
    double kilobytes = 0;
    while (status >> key && key != fmt::format("{}:", line)) status.ignore(1 << 10, '\n');
    status >> kilobytes;
    return kilobytes / 1024;
}

/// The game's peak before the yardstick was drawn. The yardstick's own frame and field sit on top of the game here, as
/// they do not in the bare program it stands for, so the peak is measured afresh once they are gone.
double peakBeforeYardstick = 0;

Spread SpreadOf(std::vector<double> times) {
    std::ranges::sort(times);
    return {times[times.size() / 2], times[times.size() * 99 / 100]};
}

/// Ratios to the yardstick are given only for drawn frames, since an undrawn one does not do what it does.
void ReportSpread(benchmark::State& state, const std::vector<double>& times, Drawing drawing = Drawing::Yes) {
    const Spread spread = SpreadOf(times);
    state.counters["median"] = spread.median;
    state.counters["p99"] = spread.p99;
    if (!yardstick || drawing == Drawing::No) return;
    state.counters["median_ratio"] = spread.median / yardstick->median;
    state.counters["p99_ratio"] = spread.p99 / yardstick->p99;
}

/// The way of smoothing that most of the frames were drawn with, and the share of frames drawn with each.
void ReportSmoothing(benchmark::State& state, const std::map<Smoothing, int>& frames, std::string label) {
    int total = 0;
    for (const auto& [way, count] : frames) total += count;
    const auto most = std::ranges::max_element(frames, {}, [](const auto& entry) { return entry.second; });
    if (most != frames.end()) label += fmt::format(", {}", NameOf(most->first));
    for (const auto& [way, count] : frames) {
        state.counters[fmt::format("{}_share", NameOf(way))] = static_cast<double>(count) / total;
    }
    state.SetLabel(label);
}

void MeasureFrames(benchmark::State& state, Drawing drawing, std::string label = {}) {
    double processor = 0;
    std::vector<double> times;
    std::map<Smoothing, int> smoothing;
    double allocations = 0;
    FrameStatistics most;
    for ([[maybe_unused]] auto iteration : state) {
        if (drawing == Drawing::Yes) ++smoothing[Rendering::CurrentSmoothing()];
        const FrameCost cost = game->Frame(drawing);
        state.SetIterationTime(cost.milliseconds / 1000);
        times.push_back(cost.milliseconds);
        processor += cost.processorMilliseconds;
        allocations += static_cast<double>(cost.allocations);
        most.drawCalls = std::max(most.drawCalls, Rendering::Statistics().drawCalls);
        most.triangles = std::max(most.triangles, Rendering::Statistics().triangles);
    }
    if (GameData::GameState == GameState::Death)
        return state.SkipWithError("the run ended, so these were not its frames");
    ReportSpread(state, times, drawing);
    state.counters["processor_ms"] = processor / static_cast<double>(times.size());
    if (yardstick && drawing == Drawing::Yes)
        state.counters["processor_ratio"] = state.counters["processor_ms"] / yardstick->processor;
    if (drawing == Drawing::No) {
        state.counters["allocations"] = allocations / static_cast<double>(times.size());
    } else {
        state.counters["most_calls"] = most.drawCalls;
        state.counters["most_triangles"] = most.triangles;
        ReportSmoothing(state, smoothing, std::move(label));
    }
}

void StartUp(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) state.SetIterationTime(game->mainMenuTime);
    state.counters["first_frame_s"] = game->firstFrameTime;
    state.counters["main_menu_s"] = game->mainMenuTime;
}

void UndrawnFrame(benchmark::State& state) {
    game->StartRun(0);
    MeasureFrames(state, Drawing::No);
}

void DrawnFrame(benchmark::State& state) {
    game->StartRun(static_cast<int>(state.range(0)));
    MeasureFrames(state, Drawing::Yes, std::string(NameOf(GameData::CurrentTheme)));
}

// The first world, drawn in each way of smoothing, so that their costs can be compared.
void SmoothingFrame(benchmark::State& state) {
    const auto way = static_cast<Smoothing>(state.range(0));
    game->StartRun(0);
    Rendering::PinSmoothing(way);
    for (int frame = 0; frame < 10; ++frame) game->Frame(Drawing::Yes);
    MeasureFrames(state, Drawing::Yes, std::string(NameOf(GameData::CurrentTheme)));
    Rendering::PinSmoothing(std::nullopt);
}

// Half the cores spin from the first frame, as other programs would. The renderer chooses afresh, from multisampling,
// and the frames after the first 600 show whether it has brought them back within the budget.
void LoadedFrame(benchmark::State& state) {
    constexpr int kSettlingFrames = 600;
    game->StartRun(0);
    Rendering::PinSmoothing(std::nullopt);
    std::atomic<bool> stop = false;
    std::vector<std::jthread> spinners;
    for (unsigned i = 0; i < std::max(std::thread::hardware_concurrency() / 2, 1U); ++i) {
        spinners.emplace_back([&stop] {
            for (volatile unsigned spin = 0; !stop.load(std::memory_order_relaxed);) spin = spin + 1;
        });
    }
    std::vector<double> times;
    std::map<Smoothing, int> smoothing;
    double backWithinSeconds = 0;
    // As in the window, where a frame lasts at least its sixtieth of a second.
    double played = 0;
    int recentOver = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const int frame = static_cast<int>(times.size());
        if (frame >= kSettlingFrames) ++smoothing[Rendering::CurrentSmoothing()];
        const double milliseconds = game->Frame(Drawing::Yes).milliseconds;
        state.SetIterationTime(milliseconds / 1000);
        times.push_back(milliseconds);
        played += std::max(milliseconds, kBudget) / 1000;
        // Back within the budget from the end of the last thirty frames of which more than a tenth were over.
        recentOver += milliseconds > kBudget;
        if (frame >= 30) recentOver -= times[frame - 30] > kBudget;
        if (recentOver > 3) backWithinSeconds = played;
    }
    stop = true;
    const std::vector<double> settled(times.begin() + std::min<std::ptrdiff_t>(kSettlingFrames, std::ssize(times)),
                                      times.end());
    if (settled.empty()) return state.SkipWithError("too few frames to settle");
    ReportSpread(state, settled);
    state.counters["back_within_s"] = backWithinSeconds;
    state.counters["over_budget_share"] =
        static_cast<double>(std::ranges::count_if(settled, [](double t) { return t > kBudget; })) / settled.size();
    ReportSmoothing(state, smoothing, fmt::format("{} threads spinning", spinners.size()));
}

/// Notices the frames in which the track is rebuilt, from what differs after them.
class TrackWatcher {
public:
    /// Empty for an ordinary frame.
    std::string_view Change() {
        const Moment before = std::exchange(last_, Now());
        if (before.dead && !last_.dead) return "revive";
        if (last_.z < before.z - 10000) return "origin";
        if (last_.theme != before.theme) return "theme";
        return last_.newestCell != before.newestCell ? "cell" : "";
    }

private:
    struct Moment {
        const stCell* newestCell;
        enCellTheme theme;
        float z;
        bool dead;
    };
    static Moment Now() {
        return {csDrossel::Instance->m_cells.back().get(), GameData::CurrentTheme, GameData::PlayerPosition.z,
                GamePlayer::m_GamePlayer->currentPlayerState == PlayerState::Dead};
    }

    Moment last_ = Now();
};

// Every frame is drawn, past the move to the origin and then through a few deaths.
void WorstFrames(benchmark::State& state) {
    constexpr int kDeaths = 5;
    constexpr int kFramesBetweenDeaths = 600;
    game->StartRun(0);
    TrackWatcher watcher;
    std::map<std::string_view, double> worst;
    const auto play = [&] {
        const double milliseconds = game->Frame(Drawing::Yes).milliseconds;
        const std::string_view change = watcher.Change();
        double& record = worst[change.empty() ? "other" : change];
        record = std::max(record, milliseconds);
    };
    for ([[maybe_unused]] auto iteration : state) {
        for (int frame = 0; frame < 30 * kFramesPerMinute && !worst.contains("origin"); ++frame) play();
        for (int frame = 0; frame < kDeaths * kFramesBetweenDeaths; ++frame) {
            if (frame % kFramesBetweenDeaths == 0) GamePlayer::m_GamePlayer->KillPlayer(false);
            play();
        }
    }
    for (const auto& [change, milliseconds] : worst) {
        state.counters[std::string(change)] = milliseconds;
        // Against the yardstick's usual frame.
        if (yardstick) state.counters[fmt::format("{}_ratio", change)] = milliseconds / yardstick->median;
        state.SetIterationTime(milliseconds / 1000);
    }
}

void PeakMemory(benchmark::State& state) {
    double peak = 0;
    for ([[maybe_unused]] auto iteration : state) peak = std::max(peakBeforeYardstick, ResidentMegabytes("VmHWM"));
    state.counters["resident_MB"] = peak;
}

// What a bare program draws, in the same window. It comes first, so that the game's frames can be given against it.
void YardstickFrame(benchmark::State& state) {
    // Writing 5 sets the most that has been resident to what is resident now.
    const auto forgetPeak = [] { std::ofstream("/proc/self/clear_refs") << "5"; };
    peakBeforeYardstick = ResidentMegabytes("VmHWM");
    forgetPeak();
    const double residentBefore = ResidentMegabytes("VmRSS");
    std::vector<double> times;
    double processor = 0;
    {
        Yardstick bare;
        for (int frame = 0; frame < 10; ++frame) game->YardstickFrame(bare);
        for ([[maybe_unused]] auto iteration : state) {
            const FrameCost cost = game->YardstickFrame(bare);
            times.push_back(cost.milliseconds);
            processor += cost.processorMilliseconds / static_cast<double>(state.max_iterations);
            state.SetIterationTime(times.back() / 1000);
        }
    }
    game->Redraw();
    state.counters["own_MB"] = ResidentMegabytes("VmHWM") - residentBefore;
    forgetPeak();
    yardstick = SpreadOf(times);
    yardstick->processor = processor;
    state.counters["processor_ms"] = yardstick->processor;
    state.counters["median"] = yardstick->median;
    state.counters["p99"] = yardstick->p99;
    state.counters["triangles"] = Yardstick::kTriangles;
}

benchmark::internal::Benchmark* Add(const char* name, void (*function)(benchmark::State&), int iterations) {
    return benchmark::RegisterBenchmark(name, function)
        ->Iterations(iterations)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

}  // namespace
}  // namespace tandril

int main(int argc, char** argv) {
    using namespace tandril;

    benchmark::Initialize(&argc, argv);
    MeasuredGame measured;
    game = &measured;

    Add("StartUp", StartUp, 1);
    Add("YardstickFrame", YardstickFrame, kDrawnFrames);
    Add("UndrawnFrame", UndrawnFrame, 10 * kFramesPerMinute);
    Add("DrawnFrame", DrawnFrame, kDrawnFrames)->DenseRange(0, 4);
    Add("SmoothingFrame", SmoothingFrame, kDrawnFrames / 2)->DenseRange(0, 2);
    Add("LoadedFrame", LoadedFrame, kLoadedFrames);
    Add("WorstFrames", WorstFrames, 1);
    Add("PeakMemory", PeakMemory, 1);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
