#pragma once

#include <cstdint>

/// The frame clock, in seconds. The host advances it; nothing reads the wall clock, so a test sets the pace.
namespace tandril::Time {

/// A longer frame is cut to this, so that a stall does not throw the hero down the track.
inline constexpr float kMaxDelta = 0.1f;
/// The nominal step of fixed-rate work.
inline constexpr float kFixedDelta = 0.02f;

/// The length of this frame in game time, which the time scale stretches.
float Delta();
float UnscaledDelta();
/// Game time since the start of the program.
double Now();
double UnscaledNow();
/// Like UnscaledNow, but it also runs while the game is suspended and through stalls.
double Realtime();
std::int64_t FrameCount();

float Scale();
/// Takes effect in the next frame.
void SetScale(float scale);

/// Starts a new frame. For the host.
void BeginFrame(float elapsed);
/// Lets real time pass without a frame. For the host.
void PassSuspended(float elapsed);
/// Goes back to the start of the program, at frame 0 and the normal pace. For tests.
void Reset();

}  // namespace tandril::Time
