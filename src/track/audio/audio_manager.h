#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"

namespace tandril {

/// Plays the sound effects on a pool of sources and keeps the player's two mute settings. The game scene has one, on an
/// object whose first two audio sources serve for one-shots and for the pitch ladder.
class AudioManager : public Component {
public:
    static constexpr float TIME_BEFORE_PITCH_RESET = 0.8f;
    static constexpr int InitialPitch = 1;
    static constexpr std::string_view MUSIC_MUTED = "MusicMuted";
    static constexpr std::string_view SOUND_MUTED = "SoundMuted";

    static inline Ref<AudioManager> Manager;
    static inline bool SFXMuted = false;
    static inline bool MusicMuted = false;

    /// The source on the run controller's main camera; null without one.
    static AudioSource* MusicSource();
    /// Step 1 is a clip's own pitch, and each further step a semitone higher.
    static float GetSoundTone(int step);

    // A missing clip is ignored, and a sound that finds the pool busy is dropped.
    void PlaySound(const AudioClipPtr& clip);
    void PlaySoundLooping(const AudioClipPtr& clip);
    void PlaySoundOneShot(const AudioClipPtr& clip);
    /// A semitone higher each time it is repeated quickly.
    void PlaySoundWithIncreasingPitch(const AudioClipPtr& clip);
    void StopSound(const AudioClipPtr& clip);

    // These three act on the pool alone.
    void StopAll();
    void PauseAll();
    void ResumeAll();

    void MuteMusic(bool muted);
    void MuteSFX(bool muted);
    void UnMuteMusic() { MuteMusic(false); }
    void UnMuteSFX() { MuteSFX(false); }
    /// Silences everything without touching the settings, until RestoreSound.
    void PauseSoundForVideo();
    void RestoreSound();

    void OnCreated() override;
    void OnFirstFrame() override;

    int MAX_AUDIO_SOURCES = 10;

private:
    struct PoolSource {
        Ref<AudioSource> source;
        /// Paused by PauseAll and waiting for ResumeAll.
        bool paused = false;

        bool IsFree() const { return !paused && !source->IsPlaying(); }
        void Restart(const AudioClipPtr& clip, bool loop);
        void Stop();
    };

    void SetEffectsVolume(float volume);

    Ref<AudioSource> m_AudioSource;
    Ref<AudioSource> m_PitchAudioSource;
    std::vector<PoolSource> m_AudioSourcePool;
    double timeSinceLastPitchIncrease = 0;
    int pitchCount = InitialPitch;
};

}  // namespace tandril
