#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/key.h"
#include "engine/math/math.h"
#include "engine/math/random.h"

namespace tandril {

class Autopilot;
class Window;

/// Hosts the launched program without a window or a clock: frames have a fixed length, input comes from a script, and
/// nothing is drawn until a picture is asked for. Whatever cannot be done throws std::runtime_error, saying why.
class Driver {
public:
    explicit Driver(int framesPerSecond = 60, std::uint64_t seed = 1);
    ~Driver();

    /// Carries out one line of the driver's language and returns what it prints.
    std::string Execute(std::string_view line);

    void Frame();
    void Wait(float seconds);
    /// Whether the condition came true in time.
    bool WaitUntil(const std::function<bool()>& condition, float seconds);
    void WaitForScreen(std::string_view className, float seconds);

    void Press(std::string_view control);
    void Swipe(std::string_view direction);
    /// Points are fractions of the screen, from the bottom left.
    void Touch(Vec2 point);
    void Drag(Vec2 from, Vec2 to);
    /// Turns the wheel with the pointer at the point; positive notches are away from the user.
    void Wheel(Vec2 point, float notches);
    void PressKey(Key key);
    void SetInBackground(bool inBackground);
    void SetAutopilot(bool on);
    const Autopilot* Pilot() const { return autopilot_.get(); }
    void Monkey(int steps);

    /// Opens the hidden window if need be and draws the present state.
    void Draw();
    void Shot(const std::string& file);

private:
    void MonkeyStep();

    float frameTime_;
    RandomStream monkey_;
    bool inBackground_ = false;
    std::unique_ptr<Autopilot> autopilot_;
    std::unique_ptr<Window> window_;
};

}  // namespace tandril
