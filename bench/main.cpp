#include <algorithm>
#include <map>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "content/kit/kit.h"
#include "engine/render/camera.h"
#include "engine/render/rendering.h"
#include "engine/scene/scenes.h"
#include "measured_game.h"
#include "player/game_player.h"
#include "track/world/game_data.h"
#include "track/world/run_controller.h"

// Times are milliseconds unless a counter's name says otherwise.
namespace tandril {
namespace {

constexpr int kFramesPerMinute = 3600;
constexpr int kDrawnFrames = 1200;

MeasuredGame* game = nullptr;

void MeasureFrames(benchmark::State& state, Drawing drawing) {
    std::vector<double> times;
    double allocations = 0;
    FrameStatistics most;
    for ([[maybe_unused]] auto iteration : state) {
        const FrameCost cost = game->Frame(drawing);
        state.SetIterationTime(cost.milliseconds / 1000);
        times.push_back(cost.milliseconds);
        allocations += static_cast<double>(cost.allocations);
        most.drawCalls = std::max(most.drawCalls, Rendering::Statistics().drawCalls);
        most.triangles = std::max(most.triangles, Rendering::Statistics().triangles);
    }
    if (GameData::GameState == GameState::Death)
        return state.SkipWithError("the run ended, so these were not its frames");
    std::sort(times.begin(), times.end());
    state.counters["median"] = times[times.size() / 2];
    state.counters["p99"] = times[times.size() * 99 / 100];
    if (drawing == Drawing::No) {
        state.counters["allocations"] = allocations / static_cast<double>(times.size());
    } else {
        state.counters["most_calls"] = most.drawCalls;
        state.counters["most_triangles"] = most.triangles;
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
    state.SetLabel(std::string(NameOf(GameData::CurrentTheme)));
    MeasureFrames(state, Drawing::Yes);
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
        state.SetIterationTime(milliseconds / 1000);
    }
}

void PeakMemory(benchmark::State& state) {
    rusage usage{};
    for ([[maybe_unused]] auto iteration : state) getrusage(RUSAGE_SELF, &usage);
    state.counters["resident_MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}

// The yardstick: 2,500 lit boxes, a street of them that fills the screen.
void BuildBareScene() {
    SceneObject& camera = SceneObject::Create("Camera");
    camera.Add<Camera>();
    camera.SetPosition({0, 3, -2});
    camera.SetEulerAngles({20, 0, 0});
    content::ShowMesh(SceneObject::Create("Boxes"), content::BuildMesh([](const content::Model& m) {
                          for (const content::Model& row : m.At(0, 0, 25).Row(100, {0, 0, 0.5f})) {
                              for (int column = -12; column <= 12; ++column) {
                                  const auto x = static_cast<float>(column);
                                  row.Block({x * 0.5f, 0, 0}, {0.48f, 0.2f + x * x * 0.05f, 0.48f}, 0xc0a080);
                              }
                          }
                      }));
}

void BareScene(benchmark::State& state) {
    Scenes::Register("bare", {BuildBareScene});
    Scenes::Load("bare");
    for (int frame = 0; frame < 10; ++frame) game->Frame(Drawing::Yes);
    MeasureFrames(state, Drawing::Yes);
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
    Add("UndrawnFrame", UndrawnFrame, 10 * kFramesPerMinute);
    Add("DrawnFrame", DrawnFrame, kDrawnFrames)->DenseRange(0, 4);
    Add("WorstFrames", WorstFrames, 1);
    Add("PeakMemory", PeakMemory, 1);
    // Last, because it takes the place of the game.
    Add("BareScene", BareScene, kDrawnFrames);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
