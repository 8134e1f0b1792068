/*
 * Rates the device, waits for the check of the remote services, and then registers the defaults,
 * starts a fetch if the services are available, and loads the main scene in the background. The
 * fetch and the scene load run side by side, and neither waits for the other. When the fetch ends,
 * its callback activates the new values if the recorded status is a success, and otherwise only
 * logs the state.
 */
#include "platform/startup/load_game.h"

#include "engine/host/application.h"
#include "engine/render/rendering.h"
#include "engine/scene/log.h"
#include "engine/scene/scenes.h"
#include "engine/services/analytics.h"
#include "engine/services/device.h"
#include "engine/ui/image.h"
#include "platform/startup/remote_defaults.h"
#include "track/world/game_constants.h"
#include "track/world/game_data.h"

namespace tandril {
namespace {

constexpr int kEnoughMemoryMegabytes = 1000;

void RateDevice() {
    const int memory = Device::SystemMemoryMegabytes();
    Log::Info("LoadGame: the device has {} MB of memory", memory);
    const bool lowMemory = memory < kEnoughMemoryMegabytes;
    // Holds whether memory is short: 999 MB gives true and 30 frames a second, 1000 MB gives false
    // and 60.
    GameData::DeviceQuality = lowMemory;
    Rendering::SetQualityLevel(0);
    Application::SetTargetFrameRate(lowMemory ? 30 : 60);
}

void ActOnLastFetch() {
    using namespace RemoteConfig;
    // The record of the last fetch is read instead of the callback's outcome, because it also
    // tells throttling from an error.
    const FetchInfo& info = Info();
    if (info.status == FetchStatus::Success) {
        Activate();
        Log::Info("LoadGame: the remote values of {} are in force", info.fetchTime.ToString());
    } else if (info.status == FetchStatus::Pending) {
        Log::Info("LoadGame: the latest fetch is still pending");
    } else if (info.reason == FailureReason::Throttled) {
        Log::Info("LoadGame: fetches are throttled until {}", info.throttledEndTime.ToString());
    } else if (info.reason == FailureReason::Error) {
        Log::Info("LoadGame: the fetch failed, so the earlier values stay in force");
    }
}

}  // namespace

void LoadGame::OnFirstFrame() {
    RateDevice();
    // The answer may come after this component is gone, so the callback holds a Ref and tests it
    // first.
    RemoteConfig::CheckDependencies([self = Ref(this)](RemoteConfig::DependencyStatus status) {
        if (self) self->Continue(status);
    });
}

// The game can be played on the defaults alone, so nothing here waits for the services.
void LoadGame::Continue(RemoteConfig::DependencyStatus status) {
    // Comes before the fetch, so that the defaults and the rules for remote values are in place
    // when new values arrive.
    RegisterRemoteDefaults();
    if (status == RemoteConfig::DependencyStatus::Available) {
        Analytics::LogEvent("LoadGame");
        FetchDataAsync();
    }
    StartRoutine(Load());
}

void LoadGame::FetchDataAsync() {
    Log::Info("LoadGame: fetching the remote configuration");
    RemoteConfig::Fetch(FetchComplete);
}

void LoadGame::FetchComplete(RemoteConfig::FetchOutcome fetchTask) {
    switch (fetchTask) {
        case RemoteConfig::FetchOutcome::Cancelled: Log::Info("LoadGame: the fetch was cancelled"); break;
        case RemoteConfig::FetchOutcome::Faulted: Log::Info("LoadGame: the fetch met an error"); break;
        case RemoteConfig::FetchOutcome::Completed:
            Log::Info("LoadGame: the fetch completed");
            GameData::hasDownloadedRemoteConfig = true;
            break;
    }
    ActOnLastFetch();
}

Routine LoadGame::Load() {
    co_await GameConstants::waitForOneSecond;
    op = Scenes::LoadInBackground("main");
    // Keeps the new scene from taking over until the full bar has been on screen for a moment; the
    // switch waits for the flag to be raised at the end.
    op->allowActivation = false;
    while (op->progress < SceneLoad::kReady) {
        loadingBar->fillAmount = op->progress;
        co_await NextFrame{};
    }
    // The loop ends without drawing the value that reached kReady, so the bar is filled here.
    loadingBar->fillAmount = 1;
    co_await GameConstants::waitForTenthSecond;
    op->allowActivation = true;
}

}  // namespace tandril
