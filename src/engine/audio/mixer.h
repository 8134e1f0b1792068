#pragma once

#include <cstdint>
#include <span>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"

/// The voices of the sound device, and the only code that knows OpenAL. It is the engine's own: game code plays through
/// AudioSource. While no device is open every call does nothing.
namespace tandril::Mixer {

/// Names one playing of one clip. 0 names none, and an id whose sound has ended is harmless.
using VoiceId = std::uint64_t;

struct VoiceSettings {
    float gain = 1;
    float pitch = 1;
    /// -1 is left and 1 right. Stereo clips ignore it.
    float pan = 0;
    bool loop = false;

    bool operator==(const VoiceSettings&) const = default;
};

bool Open(Audio::Output output);
void Close();
void SetSuspended(bool suspended);
/// False unless the loopback output is open.
bool Render(std::span<float> stereo);
/// Tops up the voices whose clips stream, once a frame.
void Update();

/// 0 when every voice is busy.
VoiceId Start(const AudioClipPtr& clip, const VoiceSettings& settings);
void Adjust(VoiceId id, const VoiceSettings& settings);
void SetPaused(VoiceId id, bool paused);
void Stop(VoiceId id);

}  // namespace tandril::Mixer
