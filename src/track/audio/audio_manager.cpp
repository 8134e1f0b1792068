/*
 * Runs sound effects on a pool of sources and on two authored ones, and applies and stores the two
 * mute settings. OnCreated publishes Manager; OnFirstFrame then loads the settings, gathers the
 * sources and ends in RestoreSound, so effects have nothing to play on before it. Pool entries are
 * found again by the clip they hold, which is how loops are restarted and sounds stopped. Muting
 * works through volume, so a muted effect still runs and occupies its source. The music source
 * belongs to the camera and is looked up at each use.
 */
#include "track/audio/audio_manager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/host/application.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "progression/record/player_data.h"
#include "track/audio/game_audio.h"
#include "track/world/game_data.h"
#include "track/world/run_controller.h"

namespace tandril {

namespace {

// A test may start the game again in this process, which begins as a new process does.
[[maybe_unused]] const bool restoredAtReset =
    (Application::RestoreAtReset(AudioManager::SFXMuted, AudioManager::MusicMuted), true);

}  // namespace

namespace {

// Counted from InitialPitch, step 15 is 14 semitones up, about 2.24 times the clip's own pitch.
constexpr int kTopPitchStep = 15;

// A change is stored at once, as the vibration switch is, so that a game killed just after it keeps it. Writing back
// the same value, as every launch does, costs no flush.
void SaveSwitch(std::string_view name, bool muted) {
    // The fallback is the opposite of the new value, so a setting that was never stored counts as
    // changed and is saved. The comparison has to come before the write.
    const bool changed = PlayerData::GetBoolSecure(name, !muted) != muted;
    PlayerData::SetBoolSecure(name, muted);
    if (changed) PlayerData::SaveAll();
}

}  // namespace

// Stop comes first because it clears the loop flag, which is then set for the new clip.
void AudioManager::PoolSource::Restart(const AudioClipPtr& clip, bool loop) {
    Stop();
    source->SetClip(clip);
    source->SetLoop(loop);
    source->Play();
}

// The clip stays on the source. Clearing the pause mark keeps ResumeAll from starting a stopped
// sound again.
void AudioManager::PoolSource::Stop() {
    source->Stop();
    source->SetLoop(false);
    paused = false;
}

AudioSource* AudioManager::MusicSource() {
    if (!csDrossel::Instance || !csDrossel::Instance->mainCamera) return nullptr;
    return csDrossel::Instance->mainCamera->Object().Get<AudioSource>();
}

// Twelve steps double the pitch: step 13 gives 2^(12/12) = 2.
float AudioManager::GetSoundTone(int step) {
    return std::exp2(static_cast<float>(step - InitialPitch) / 12);
}

void AudioManager::OnCreated() {
    Manager = this;
}

void AudioManager::OnFirstFrame() {
    MusicMuted = PlayerData::GetBoolSecure(MUSIC_MUTED, false);
    SFXMuted = PlayerData::GetBoolSecure(SOUND_MUTED, false);

    // Gathered before the pool is added below, so the first two are sources the object already
    // had.
    const std::vector<AudioSource*> authored = Object().GetAllInChildren<AudioSource>();
    if (authored.size() < 2) throw std::logic_error("AudioManager needs two audio sources on its object");
    m_AudioSource = authored[0];
    m_PitchAudioSource = authored[1];
    for (int i = 0; i < MAX_AUDIO_SOURCES; ++i) m_AudioSourcePool.push_back({Object().Add<AudioSource>()});

    RestoreSound();
}

void AudioManager::PlaySound(const AudioClipPtr& clip) {
    if (!clip) return;
    const auto free = std::ranges::find_if(m_AudioSourcePool, &PoolSource::IsFree);
    if (free != m_AudioSourcePool.end()) free->Restart(clip, false);
}

void AudioManager::PlaySoundLooping(const AudioClipPtr& clip) {
    if (!clip) return;
    // A source that already holds the clip is taken first, even while it plays, so a repeated call
    // restarts the loop instead of layering a second one.
    auto chosen =
        std::ranges::find_if(m_AudioSourcePool, [&](const PoolSource& s) { return s.source->Clip() == clip; });
    if (chosen == m_AudioSourcePool.end()) chosen = std::ranges::find_if(m_AudioSourcePool, &PoolSource::IsFree);
    if (chosen != m_AudioSourcePool.end()) chosen->Restart(clip, true);
}

void AudioManager::PlaySoundOneShot(const AudioClipPtr& clip) {
    if (clip) m_AudioSource->PlayOneShot(clip, GameData::OptionSoundVolume);
}

void AudioManager::PlaySoundWithIncreasingPitch(const AudioClipPtr& clip) {
    if (!clip) return;
    // Despite its name, the field holds the time of the last call. Calls 0.5 s apart climb 1, 2, 3
    // up to 15 and stay there; a gap above 0.8 s goes back to 1.
    const bool lapsed = Time::Now() - timeSinceLastPitchIncrease > TIME_BEFORE_PITCH_RESET;
    pitchCount = lapsed ? InitialPitch : std::min(pitchCount + 1, kTopPitchStep);
    timeSinceLastPitchIncrease = Time::Now();
    m_PitchAudioSource->SetPitch(GetSoundTone(pitchCount));
    m_PitchAudioSource->PlayOneShot(clip, GameData::OptionSoundVolume);
}

void AudioManager::StopSound(const AudioClipPtr& clip) {
    if (!clip) return;
    for (PoolSource& pooled : m_AudioSourcePool) {
        if (pooled.source->Clip() == clip) pooled.Stop();
    }
}

void AudioManager::StopAll() {
    for (PoolSource& pooled : m_AudioSourcePool) pooled.Stop();
    // Also forgets the ride state. If it stayed GRINDING, PlayRiding would see no change and leave
    // the grind loop silent.
    GameAudioController::Instance->ResetSounds();
}

void AudioManager::PauseAll() {
    for (PoolSource& pooled : m_AudioSourcePool) {
        // Marks just the sources that were sounding, so ResumeAll does not start idle ones.
        if (!pooled.source->IsPlaying()) continue;
        pooled.source->Pause();
        pooled.paused = true;
    }
}

void AudioManager::ResumeAll() {
    for (PoolSource& pooled : m_AudioSourcePool) {
        if (std::exchange(pooled.paused, false)) pooled.source->Play();
    }
}

void AudioManager::MuteMusic(bool muted) {
    AudioSource* music = MusicSource();
    // Without a music source the call changes nothing, including the setting.
    if (!music) return;
    music->SetVolume(muted ? 0.0f : 1.0f);
    MusicMuted = muted;
    SaveSwitch(MUSIC_MUTED, muted);
}

// Unmuting leaves the obstacles alone: the options menu brings their sounds back itself.
void AudioManager::MuteSFX(bool muted) {
    SetEffectsVolume(muted ? 0.0f : 1.0f);
    SFXMuted = muted;
    if (muted && csDrossel::Instance) csDrossel::Instance->MuteObstacles(true);
    SaveSwitch(SOUND_MUTED, muted);
}

// The mute flags keep their values, and RestoreSound derives the volumes from them.
void AudioManager::PauseSoundForVideo() {
    SetEffectsVolume(0);
    if (AudioSource* music = MusicSource()) music->SetVolume(0);
}

void AudioManager::RestoreSound() {
    MuteMusic(MusicMuted);
    MuteSFX(SFXMuted);
}

void AudioManager::SetEffectsVolume(float volume) {
    for (const PoolSource& pooled : m_AudioSourcePool) pooled.source->SetVolume(volume);
    m_AudioSource->SetVolume(volume);
    m_PitchAudioSource->SetVolume(volume);
}

}  // namespace tandril
