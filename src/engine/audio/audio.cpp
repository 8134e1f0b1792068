/*
 * Passes the host's calls to the mixer, and on each update advances the sources first so that it
 * works from their new settings.
 */
#include "engine/audio/audio.h"

#include <stdexcept>

#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/scene/log.h"

namespace tandril::Audio {

bool Open(Output output) {
    if (Mixer::Open(output)) return true;
    Log::Warning("No sound device was found; the game runs silent");
    return false;
}

void Close() {
    Mixer::Close();
}

void Update(float unscaledDelta) {
    AudioSource::AdvanceAll(unscaledDelta);
    Mixer::Update();
}

void SetSuspended(bool suspended) {
    Mixer::SetSuspended(suspended);
}

std::vector<float> Render(float seconds) {
    // Two floats a frame: 0.5 seconds is 22050 frames, so 44100 floats. A negative time gives an
    // empty mix.
    std::vector<float> mix(2 * static_cast<std::size_t>(std::lround(std::max(seconds, 0.0f) * kLoopbackRate)));
    if (!Mixer::Render(mix)) throw std::logic_error("Audio::Render needs Audio::Open(Audio::Output::Loopback) first");
    return mix;
}

}  // namespace tandril::Audio
