#include "menus/run/pause_controller.h"

#include <algorithm>

#include "engine/host/application.h"
#include "engine/scene/time.h"
#include "foundation/logging/editor_debug.h"

namespace tandril {

namespace {

// A test may start the game again in this process, which begins as a new process does.
[[maybe_unused]] const bool restoredAtReset =
    (Application::RestoreAtReset(PauseController::unpausedTime, PauseController::pauses), true);

}  // namespace

void PauseController::SetTimeScale(float scale) {
    unpausedTime = scale;
    SetTime();
}

void PauseController::SetTime() {
    Time::SetScale(paused() ? 0 : unpausedTime);
}

void PauseController::Pause(bool p) {
    pauses += p ? 1 : -1;
    BVUtils::EditorDebug::Log("pauses = {}", pauses);
    pauses = std::max(pauses, 0);
    SetTime();
}

void PauseController::Unpause(bool force) {
    if (force) pauses = 0;
    Pause(false);
}

}  // namespace tandril
