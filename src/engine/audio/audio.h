#pragma once

#include <vector>

/// The sound output, which the host opens and drives. Until it is opened, and on a machine without a sound device, the
/// game runs silent and behaves just the same.
namespace tandril::Audio {

enum class Output {
    Speakers,
    /// Mixes only when Render asks, so that a test can hear the game.
    Loopback,
};

inline constexpr int kLoopbackRate = 44100;

/// Logs a warning and returns false when there is no such output.
bool Open(Output output);
void Close();

/// Moves every source on by a frame and passes its settings to the output.
void Update(float unscaledDelta);
/// Holds every sound where it is, while the game is in the background.
void SetSuspended(bool suspended);

/// The next stretch of the mix, left and right alternating. Throws unless the loopback output is open.
std::vector<float> Render(float seconds);

}  // namespace tandril::Audio
