/*
 * Runs the real game without a player and measures what its frames cost. The constructor launches
 * it on a temporary data folder and steps it to the main menu; StartRun then leads the menus into
 * a run and sets up a fresh autopilot. Frame advances the run by one fixed step and returns wall
 * time, processor time and allocations, while Skip advances it with neither autopilot nor timing.
 * StartRun has to come before Frame, which uses the autopilot as soon as the menus exist.
 */
#include "measured_game.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <thread>

#include <unistd.h>

#include "allocations.h"
#include "app/launch.h"
#include "drive/game_state.h"
#include "engine/host/application.h"
#include "engine/render/rendering.h"
#include "menus/main_menu.h"
#include "menus/menu_manager.h"
#include "menus/run/pause_menu.h"
#include "menus/run/revive_menu.h"
#include "platform/adverts/video_reward_helper.h"
#include "progression/economy/resource_manager.h"
#include "support/saves.h"
#include "track/world/game_data.h"

namespace tandril {
namespace {

using Clock = std::chrono::steady_clock;

constexpr float kFrameTime = 1.0f / 60;
constexpr int kThemes = 5;
constexpr int kTopLevel = 50;

double ProcessorMilliseconds() {
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) * 1e-6;
}

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Counted by the system, so that it includes the loading of the program and its libraries.
double SecondsSinceProcessStart() {
    // The start time is word 22 of the line, in clock ticks since boot. At 100 ticks a second,
    // 12345 means 123.45 s, so a clock reading of 125 s gives 1.55 s.
    constexpr int kStartTimeField = 22;
    std::ifstream status("/proc/self/stat");
    std::string field;
    for (int i = 0; i < kStartTimeField; ++i) status >> field;
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 -
           std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

void Revive(MenuResurrection& offer) {
    VideoRewardHelper::Instance()->lastVideoRewardType = RewardType::basicRez;
    offer.VideoWatched();
}

}  // namespace

MeasuredGame::MeasuredGame() {
    // The player's own settings could pin the smoothing or fetch from the network.
    std::ofstream(folder_.Path() / "settings.json") << "{}";
    Launch({.dataFolder = folder_.Path(), .settingsFile = folder_.Path() / "settings.json", .seed = 1});
    // The save is written after Launch, which starts the services, and before the first frame,
    // which builds the first scene.
    WriteReturningPlayer();
    Preferences::SetInt("CurrentLevel", kTopLevel);
    window_.emplace(Window::Options{.offscreen = true});
    Rendering::WarmUp();

    for (auto previous = Clock::now(); !IsScreenShowing("MenuMain2");) {
        std::this_thread::sleep_until(previous + std::chrono::duration<float>(kFrameTime));
        const auto now = Clock::now();
        Application::Frame(std::chrono::duration<float>(now - std::exchange(previous, now)).count());
        Draw();
        // Zero means not yet taken, so only the first pass sets it, once its frame has been drawn.
        if (firstFrameTime == 0) firstFrameTime = SecondsSinceProcessStart();
    }
    mainMenuTime = SecondsSinceProcessStart();
    while (ResourceManager::Manager->GetUnlockLevel() < kThemes) ResourceManager::Manager->UpgradeUnlockLevel();
}

MeasuredGame::~MeasuredGame() {
    // This runs before the members are destroyed, so the window and the data folder still exist
    // during the shutdown.
    Application::Shutdown();
}

void MeasuredGame::StartRun(int biome) {
    NMenuManager& menus = *NMenuManager::Manager;
    if (GameData::GameState != GameState::MainMenu) {
        // The pause menu is asked for again after each frame until its panel shows. Frame also
        // revives a player who has died meanwhile, so a death does not end the wait.
        while (!menus.m_MenuPause->IsPanelShowing()) {
            Frame(Drawing::No);
            menus.DisplayPauseMenu();
        }
        menus.m_MenuPause->MainMenuButtonOnClick();
    }
    Skip(1);
    menus.m_MenuMain2->SetBiome(biome);
    menus.m_MenuMain2->PlayGame();
    autopilot_.emplace();
    // The opening seconds, about 180 steps, pass without the autopilot. The untimed draw after
    // them keeps the new run's first drawing out of the measured frames.
    Skip(3);
    Draw();
}

FrameCost MeasuredGame::Frame(Drawing drawing) {
    const NMenuManager* menus = NMenuManager::Manager;
    if (menus) autopilot_->BeforeFrame();

    // Allocations are those of this thread alone, whereas the processor time covers the whole
    // process.
    const std::int64_t allocations = AllocationCount();
    const double processor = ProcessorMilliseconds();
    const auto start = Clock::now();
    if (menus && menus->m_MenuResurrection->m_Showing) Revive(*menus->m_MenuResurrection);
    Application::Frame(kFrameTime);
    if (drawing == Drawing::Yes) Draw();
    const FrameCost cost{MillisecondsSince(start), ProcessorMilliseconds() - processor,
                         AllocationCount() - allocations};
    // Told only after the cost is taken, so the renderer's choosing is not part of the frame it
    // judges.
    if (drawing == Drawing::Yes) Rendering::FrameDrawn(static_cast<float>(cost.milliseconds), 60);
    return cost;
}

FrameCost MeasuredGame::YardstickFrame(Yardstick& yardstick) {
    const double processor = ProcessorMilliseconds();
    const auto start = Clock::now();
    yardstick.Draw(window_->Width(), window_->Height());
    window_->Present();
    window_->WaitUntilDrawn();
    return {MillisecondsSince(start), ProcessorMilliseconds() - processor};
}

void MeasuredGame::Draw() {
    Application::Draw();
    window_->Present();
    window_->WaitUntilDrawn();
}

void MeasuredGame::Skip(float seconds) {
    for (float time = 0; time < seconds; time += kFrameTime) Application::Frame(kFrameTime);
}

}  // namespace tandril
