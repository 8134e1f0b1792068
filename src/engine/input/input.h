#pragma once

#include <span>
#include <string_view>

#include "engine/input/key.h"
#include "engine/math/math.h"

namespace tandril {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger in this frame. Positions are pixels from the bottom left of the screen.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
    Vec2 delta{0};
    int tapCount = 1;
    /// Made from an arrow key or Space. It aims at nothing, so the interface lets it pass.
    bool fromKeyboard = false;
};

/// What the player is doing in this frame. "Down" and "Up" hold for the one frame of the change. The left mouse button
/// is also a finger. Mouse buttons are 0 left, 1 right, 2 middle.
namespace Input {

std::span<const Touch> Touches();

bool KeyDown(Key key);
bool KeyHeld(Key key);
bool KeyUp(Key key);
/// UTF-8.
std::string_view TypedText();

Vec2 MousePosition();
Vec2 MouseDelta();
bool MouseDown(int button);
bool MouseHeld(int button);
bool MouseUp(int button);
/// Notches of the wheel; positive is away from the user.
float MouseScroll();

}  // namespace Input

/// Where the host, and the driver in its place, put what the devices report. Events wait in order until frames take
/// them.
namespace InputFeed {

void MoveMouse(Vec2 position);
void SetMouseButton(int button, bool held);
void Scroll(float notches);
/// An arrow key also swipes, and Space also taps.
void SetKey(Key key, bool held);
void Type(std::string_view text);
/// A whole gesture by a finger that aims at nothing. A direction such as (-1, 0) is a swipe; zero is a tap.
void Gesture(Vec2 direction);
/// Lets go of everything, as when the window loses the focus.
void ReleaseAll();

/// Takes the waiting events up to the first that would hide another, such as the release of a button just pressed.
void BeginFrame();
bool HasBacklog();
/// Forgets every event, key, button and finger, as at the start of the program. For tests.
void Reset();

}  // namespace InputFeed
}  // namespace tandril
