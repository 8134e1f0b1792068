#include "engine/host/desktop.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <thread>

#include <SDL.h>

#include "engine/audio/audio.h"
#include "engine/host/application.h"
#include "engine/host/screen.h"
#include "engine/host/window.h"
#include "engine/input/input.h"
#include "engine/render/rendering.h"
#include "engine/scene/log.h"
#include "engine/services/addresses.h"
#include "engine/services/java_bridge.h"

namespace tandril {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;
using Milliseconds = std::chrono::duration<float, std::milli>;

// Often enough for the network and for a signal, seldom enough to cost nothing.
constexpr int kMinimisedFrameRate = 10;

volatile std::sig_atomic_t interrupted = 0;

/// Spaces frames evenly and says how long each was.
class FramePacer {
public:
    float WaitForNextFrame(int framesPerSecond) {
        const Seconds period{1.0f / static_cast<float>(std::max(framesPerSecond, 1))};
        // A late frame is not made up for by hurrying the next ones.
        due_ = std::max(due_ + std::chrono::duration_cast<Clock::duration>(period), Clock::now());
        std::this_thread::sleep_until(due_);
        // Measured between the times that were due, so that the sleep's own jitter does not show as judder.
        return Seconds(due_ - std::exchange(previous_, due_)).count();
    }

private:
    Clock::time_point due_ = Clock::now();
    Clock::time_point previous_ = due_;
};

void FeedMousePosition(const Window& window, int x, int y) {
    glm::ivec2 points{1};
    SDL_GetWindowSize(window.Handle(), &points.x, &points.y);
    InputFeed::MoveMouse(Vec2(x, points.y - 1 - y) * Screen::Size() / Vec2(points));
}

int ButtonIndex(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

void HandleEvent(const Window& window, const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: Application::RequestClose(); break;
        case SDL_MOUSEMOTION: FeedMousePosition(window, event.motion.x, event.motion.y); break;
        case SDL_MOUSEWHEEL: InputFeed::Scroll(event.wheel.preciseY); break;
        case SDL_TEXTINPUT: InputFeed::Type(event.text.text); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            FeedMousePosition(window, event.button.x, event.button.y);
            InputFeed::SetMouseButton(ButtonIndex(event.button.button), event.button.state == SDL_PRESSED);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (const auto key = KeyFromName(SDL_GetKeyName(event.key.keysym.sym)); key && !event.key.repeat) {
                InputFeed::SetKey(*key, event.key.state == SDL_PRESSED);
            }
            break;
        case SDL_CONTROLLERDEVICEADDED: SDL_GameControllerOpen(event.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED:
            SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Application::SetFocus(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Application::SetFocus(false);
            break;
        default: break;
    }
}

void OpenAddress(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) Log::Warning("Cannot open {}: {}", address, SDL_GetError());
}

// Controllers stand in for the phone's vibrator, and for nothing else.
void Rumble(std::int64_t milliseconds) {
    const Uint16 strength = milliseconds > 0 ? 0xA000 : 0;
    for (int device = 0; device < SDL_NumJoysticks(); ++device) {
        if (auto* controller = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(device))) {
            SDL_GameControllerRumble(controller, strength, strength, static_cast<Uint32>(milliseconds));
        }
    }
}

/// Where TANDRIL_FRAME_TIMES asks: a line for each frame shown, with the milliseconds since the one before, the
/// milliseconds the frame itself took from its start until it was shown, and the smoothing it was drawn with. A frame
/// that took longer than its period made the next one late; one that only shows a longer gap than the one before was
/// drawn on time and shown a little later.
class FrameTimeLog {
public:
    FrameTimeLog() {
        if (const char* path = std::getenv("TANDRIL_FRAME_TIMES")) file_.open(path);
    }
    void Shown(Clock::time_point start, Smoothing drawnWith) {
        if (!file_.is_open()) return;
        const auto now = Clock::now();
        // Each line is written out at once, so that a reader knows how many frames have been shown so far.
        if (last_) {
            file_ << Milliseconds(now - *last_).count() << ' ' << Milliseconds(now - start).count() << ' '
                  << NameOf(drawnWith) << std::endl;
        }
        last_ = now;
    }
    void Skip() { last_.reset(); }

private:
    std::ofstream file_;
    std::optional<Clock::time_point> last_;
};

void FollowScreenSaverSetting() {
    if (Screen::NeverSleeps() != static_cast<bool>(SDL_IsScreenSaverEnabled())) return;
    Screen::NeverSleeps() ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

}  // namespace

void RunOnDesktop(Window& window) {
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { interrupted = 1; });
    Audio::Open(Audio::Output::Speakers);
    if (float dpi = 0; SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0) Screen::SetDpi(dpi);
    Rendering::WarmUp();
    Addresses::SetOpener(OpenAddress);
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) JavaBridge::SetRumble(Rumble);

    FramePacer pacer;
    FrameTimeLog log;
    bool minimised = false;
    while (!Application::QuitRequested() && !interrupted) {
        const float elapsed = pacer.WaitForNextFrame(minimised ? kMinimisedFrameRate : Application::TargetFrameRate());
        const auto start = Clock::now();
        for (SDL_Event event; SDL_PollEvent(&event);) HandleEvent(window, event);
        if (minimised != window.IsMinimised()) {
            minimised = !minimised;
            minimised ? Application::Suspend() : Application::Resume();
        }
        Screen::Resize(window.Width(), window.Height());
        FollowScreenSaverSetting();

        Application::Frame(elapsed);
        if (minimised) {
            log.Skip();
            continue;
        }
        // The frame's cost may change the smoothing of the next one.
        const Smoothing drawnWith = Rendering::CurrentSmoothing();
        Application::Draw();
        window.WaitUntilDrawn();
        const auto drawn = Clock::now();
        window.Present();
        const auto shown = Clock::now();
        // A window that waits for the display's refresh does so in Present, and that wait costs nothing.
        const auto end = window.WaitsForRefresh() ? drawn : shown;
        Rendering::FrameDrawn(Milliseconds(end - start).count(), Application::TargetFrameRate());
        log.Shown(start, drawnWith);
    }
}

}  // namespace tandril
