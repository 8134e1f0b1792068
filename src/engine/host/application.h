#pragma once

#include <functional>
#include <string_view>

/// The running program: the frame, and the comings and goings that a phone app has. A host (the desktop window, the
/// driver or a test) decides when frames happen and how long they are; everything else is the same under each.
namespace tandril::Application {

inline constexpr std::string_view kPackageId = "com.moskel.tandrilrun";
std::string_view Version();
bool IsDevelopmentBuild();

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// Ends the program the normal way, after this frame.
void Quit();
bool QuitRequested();
/// Asked when the user closes the window; false keeps it open. An empty function removes the guard.
void SetCloseGuard(std::function<bool()> mayClose);

/// Leaves the app: the focus is lost, the game is paused and saved, and no game frame runs until every Suspend has had
/// its Resume. Called during a frame, they take effect when it ends.
void Suspend();
void Resume();
bool IsSuspended();

// For hosts.

/// Lets `elapsed` seconds pass in one frame. Nothing is drawn.
void Frame(float elapsed);
/// Draws the present state into the window.
void Draw();
void SetFocus(bool hasFocus);
void RequestClose();
/// Runs the quit hooks, saves, destroys the scene and stops the services.
void Shutdown();
/// Puts the process back as the program starts, without the hooks of quitting: no scene and none registered, the
/// services stopped, no sound device, nobody listening to the services' events, and the clock, the calendar, the random
/// source, the input, the physics, the drawing settings, the immediate-mode interface, the screen, the count of errors
/// and the comings and goings as they began. For tests, so that each finds what the one before it found.
void Reset();
/// Adds to what Reset does: the floors above the engine put their own process-wide state back this way.
void AtReset(std::function<void()> reset);
/// Has Reset put each of the variables back to the value it holds now, which for a static initialiser is its first.
template <typename... Values>
void RestoreAtReset(Values&... values) {
    (AtReset([&values, first = values] { values = first; }), ...);
}

}  // namespace tandril::Application
