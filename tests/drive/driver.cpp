/*
 * Turns scripted actions into input events and advances the game by frames of fixed length. Each
 * input action ends in Frame, which gives the autopilot its turn, settles network answers and then
 * runs one application frame, so what an action caused can be checked when it returns. Presses are
 * looked up by control name and become touches at that control's place. The monkey chooses among
 * the same actions with a random stream of its own, so the same seed and the same game state lead
 * to the same choices.
 */
#include "drive/driver.h"

#include <stdexcept>

#include <fmt/format.h>

#include "drive/autopilot.h"
#include "drive/game_state.h"
#include "engine/host/application.h"
#include "engine/host/screen.h"
#include "engine/host/window.h"
#include "engine/immediate/pass.h"
#include "engine/input/input.h"
#include "engine/net/http.h"
#include "engine/render/rendering.h"
#include "engine/ui/interface.h"
#include "engine/ui/label.h"
#include "menus/message_box.h"

namespace tandril {
namespace {

// The index of a word here is the index of its vector in the next table, so the two must keep the
// same order.
constexpr std::string_view kDirections[] = {"left", "right", "up", "down"};
constexpr Vec2 kDirectionVectors[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
constexpr int kDragFrames = 8;
constexpr float kServerPatienceSeconds = 3;

// The question is recognised by its wording alone: a change to that text would let the monkey's
// random touches answer it.
bool IsAskedWhetherToQuit() {
    const MessageBox* box = MessageBox::instance;
    return box && box->currentMessage && box->currentMessage->message.find("quit the game") != std::string::npos;
}

}  // namespace

Driver::Driver(int framesPerSecond, std::uint64_t seed)
    : frameTime_(1.0f / static_cast<float>(framesPerSecond)), monkey_(seed) {}

Driver::~Driver() = default;

void Driver::Frame() {
    // After the game has asked to quit, frames do nothing, so a wait that is still counting runs
    // out without advancing the game.
    if (Application::QuitRequested()) return;
    if (autopilot_ && !Application::IsSuspended()) autopilot_->BeforeFrame();
    // Otherwise the frame in which an answer arrives would depend on how busy the machine is.
    Http::Settle(kServerPatienceSeconds);
    Application::Frame(frameTime_);
}

void Driver::Wait(float seconds) {
    // At 60 frames a second, 0.25 s is 15 frames. A wait of zero, or one too short to round up to
    // a frame, still runs one.
    const long frames = std::max(std::lround(seconds / frameTime_), 1L);
    for (long frame = 0; frame < frames; ++frame) Frame();
}

bool Driver::WaitUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first frame and after each one, so a condition that
    // already holds costs no frame, and 0 seconds means a single test.
    for (long left = std::lround(seconds / frameTime_); !condition(); --left) {
        if (left <= 0) return false;
        Frame();
    }
    return true;
}

void Driver::WaitForScreen(std::string_view className, float seconds) {
    if (WaitUntil([&] { return IsScreenShowing(className); }, seconds)) return;
    throw std::runtime_error(fmt::format("{} did not show within {} s; showing: [{}]", className, seconds,
                                         fmt::join(ShowingScreens(), ", ")));
}

void Driver::Press(std::string_view control) {
    // A name that both interfaces know goes to the immediate-mode one. Press points are in pixels,
    // while Touch takes fractions of the screen, hence the division.
    if (const auto point = gui::Pass::FindPressPoint(control)) {
        Touch(*point / Screen::Size());
        // The immediate-mode interface shows what a click did in its next pass.
        return Frame();
    }
    const auto [point, problem] = ui::Interface::FindPressPoint(control);
    if (!problem.empty()) throw std::runtime_error(problem);
    Touch(point / Screen::Size());
}

void Driver::Swipe(std::string_view direction) {
    const auto* found = std::find(std::begin(kDirections), std::end(kDirections), direction);
    if (found == std::end(kDirections)) throw std::runtime_error("a swipe goes left, right, up or down");
    InputFeed::Gesture(kDirectionVectors[found - kDirections]);
    Frame();
}

void Driver::Touch(Vec2 point) {
    InputFeed::MoveMouse(point * Screen::Size());
    InputFeed::SetMouseButton(0, true);
    Frame();
    InputFeed::SetMouseButton(0, false);
    Frame();
}

void Driver::Drag(Vec2 from, Vec2 to) {
    InputFeed::MoveMouse(from * Screen::Size());
    InputFeed::SetMouseButton(0, true);
    Frame();
    // Step 1 is an eighth of the way and step 8 is exactly the end, so the button is released
    // there. With the press and the release, a drag takes ten frames.
    for (int step = 1; step <= kDragFrames; ++step) {
        InputFeed::MoveMouse(Lerp(from, to, static_cast<float>(step) / kDragFrames) * Screen::Size());
        Frame();
    }
    InputFeed::SetMouseButton(0, false);
    Frame();
}

void Driver::Wheel(Vec2 point, float notches) {
    InputFeed::MoveMouse(point * Screen::Size());
    InputFeed::Scroll(notches);
    Frame();
}

void Driver::PressKey(Key key) {
    InputFeed::SetKey(key, true);
    Frame();
    InputFeed::SetKey(key, false);
    Frame();
}

void Driver::SetInBackground(bool inBackground) {
    // The exchange yields the previous value, so asking for the present state does nothing, and
    // suspending and resuming strictly alternate.
    if (std::exchange(inBackground_, inBackground) == inBackground) return;
    inBackground ? Application::Suspend() : Application::Resume();
}

void Driver::SetAutopilot(bool on) {
    // Switching on a second time makes a new autopilot, whose route and journal start empty.
    autopilot_ = on ? std::make_unique<Autopilot>() : nullptr;
}

void Driver::Monkey(int steps) {
    for (int step = 0; step < steps; ++step) MonkeyStep();
}

void Driver::MonkeyStep() {
    if (IsAskedWhetherToQuit()) {
        // A random touch could land on "yes", so this is all that the monkey does until the question is gone.
        const auto no = ui::Interface::FindPressPoint("noBtn");
        return no.problem.empty() ? Touch(no.point / Screen::Size()) : PressKey(Key::Escape);
    }
    const auto anywhere = [&] { return Vec2{monkey_.Value(), monkey_.Value()}; };
    // A roll under 35 presses a control, under 60 swipes, under 70 touches, under 75 drags, under
    // 80 uses a key, and the rest wait: 62, for instance, is a touch.
    const int roll = monkey_.Range(0, 100);
    if (roll < 35) {
        const auto controls = ui::Interface::PressableControls();
        if (controls.empty()) return Wait(0.25f);
        Press(controls[monkey_.Range(0, static_cast<int>(controls.size()))]);
    } else if (roll < 60) {
        Swipe(kDirections[monkey_.Range(0, 4)]);
    } else if (roll < 70) {
        Touch(anywhere());
    } else if (roll < 75) {
        // Drawn in a statement of its own, because the order in which a call's arguments are
        // evaluated is unspecified and would otherwise decide which point the seed gives to which
        // end.
        const Vec2 from = anywhere();
        Drag(from, anywhere());
    } else if (roll < 80) {
        // Escape is listed twice to be twice as likely as any other key.
        constexpr Key kKeys[] = {Key::Escape, Key::Escape, Key::P, Key::Space, Key::Tab};
        PressKey(kKeys[monkey_.Range(0, static_cast<int>(std::size(kKeys)))]);
    } else {
        Wait(monkey_.Range(0.0f, 1.5f));
    }
}

void Driver::Draw() {
    if (!window_)
        window_ = std::make_unique<Window>(
            Window::Options{.width = Screen::Width(), .height = Screen::Height(), .offscreen = true});
    Application::Draw();
}

void Driver::Shot(const std::string& file) {
    Draw();
    if (!Rendering::Screenshot()->SavePng(file)) throw std::runtime_error("cannot write " + file);
}

}  // namespace tandril
