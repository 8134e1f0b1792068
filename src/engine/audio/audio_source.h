#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace tandril {

namespace Mixer {
struct VoiceSettings;
}

/// Plays one clip at a time, and any number of one-shots over it, while it is enabled on an active object. It keeps its
/// own time by the frame clock, so IsPlaying answers the same with or without a sound device.
class AudioSource : public Component {
public:
    ~AudioSource() override;

    const AudioClipPtr& Clip() const { return clip_; }
    /// A different clip stops the one that is playing.
    void SetClip(AudioClipPtr clip);
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    /// 0 to 1.
    float Volume() const { return volume_; }
    void SetVolume(float volume);
    /// A factor of the clip's own speed. A one-shot keeps the pitch that it started with.
    float Pitch() const { return pitch_; }
    void SetPitch(float pitch);
    /// A muted source plays on unheard.
    bool Mute() const { return mute_; }
    void SetMute(bool mute) { mute_ = mute; }

    /// Makes this the sound of a thing in the world: it comes from the object's side of the listener, fades to nothing
    /// at `range`, and starts whenever the object appears.
    void PlaceInWorld(float range = 45) { range_ = range; }

    /// Goes on after a Pause; otherwise starts the clip from its beginning.
    void Play();
    void Pause();
    /// Ends the one-shots too.
    void Stop();
    void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1);

    /// Whether the clip is under way and not paused; one-shots do not count.
    bool IsPlaying() const { return state_ == State::Playing; }
    /// Seconds into the clip.
    float Position() const { return position_; }

    void OnEnabled() override;
    void OnDisabled() override;

    /// For Audio::Update.
    static void AdvanceAll(float seconds);

private:
    enum class State { Stopped, Playing, Paused };
    struct OneShot {
        std::uint64_t voice;
        float secondsLeft, volumeScale, pitch;
    };

    void Advance(float seconds);
    void StopClip();
    Mixer::VoiceSettings CurrentSettings() const;

    AudioClipPtr clip_;
    bool loop_ = false;
    bool mute_ = false;
    float volume_ = 1;
    float pitch_ = 1;
    /// 0 for a sound that is heard the same everywhere.
    float range_ = 0;

    State state_ = State::Stopped;
    float position_ = 0;
    std::uint64_t voice_ = 0;
    std::vector<OneShot> oneShots_;
};

/// Marks the object, usually the camera, from which sounds placed in the world are heard. Without one they are silent.
class AudioListener : public Component {
public:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace tandril
