/*
 * Runs each source's playback state on the frame clock beside a voice in the mixer. Enabled
 * sources sit in one list, which AdvanceAll walks to send current settings to their voices and
 * move their positions on. A voice of 0 means none, and the mixer ignores it, so state and
 * position advance the same when no voice could be started.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/mixer.h"
#include "engine/scene/scene_object.h"

namespace tandril {
namespace {

constexpr float kMinPitch = 0.01f;
constexpr float kMaxPitch = 8;
/// Within this distance a sound drifts toward the middle, so that it does not jump sides as it passes.
constexpr float kPanSoftening = 2;

Ref<AudioListener> listener;

/// Never destroyed, since sources may outlive every other static.
std::vector<AudioSource*>& EnabledSources() {
    static auto* sources = new std::vector<AudioSource*>;
    return *sources;
}

// A one-shot follows its source's volume, mute and pan, but keeps its own scale and pitch and does
// not loop.
Mixer::VoiceSettings AsOneShot(Mixer::VoiceSettings settings, float volumeScale, float pitch) {
    return {settings.gain * volumeScale, pitch, settings.pan, false};
}

}  // namespace

AudioSource::~AudioSource() {
    std::erase(EnabledSources(), this);
}

void AudioSource::SetClip(AudioClipPtr clip) {
    if (clip == clip_) return;
    StopClip();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = Clamp01(volume);
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = Clamp(pitch, kMinPitch, kMaxPitch);
}

void AudioSource::Play() {
    if (!clip_ || !IsActiveAndEnabled()) return;
    // Going on from a pause keeps the voice and position; in the other states the clip starts
    // over, even if it is playing.
    if (state_ == State::Paused) {
        Mixer::SetPaused(voice_, false);
    } else {
        StopClip();
        voice_ = Mixer::Start(clip_, CurrentSettings());
    }
    state_ = State::Playing;
}

void AudioSource::Pause() {
    if (state_ != State::Playing) return;
    state_ = State::Paused;
    Mixer::SetPaused(voice_, true);
}

void AudioSource::Stop() {
    StopClip();
    for (const OneShot& shot : oneShots_) Mixer::Stop(shot.voice);
    oneShots_.clear();
}

void AudioSource::StopClip() {
    Mixer::Stop(std::exchange(voice_, 0));
    state_ = State::Stopped;
    position_ = 0;
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
    if (!clip || !IsActiveAndEnabled()) return;
    volumeScale = Clamp01(volumeScale);
    const Mixer::VoiceId voice = Mixer::Start(clip, AsOneShot(CurrentSettings(), volumeScale, pitch_));
    // A 2 second clip at pitch 2 is over in 1 second. Without a voice there is nothing to follow.
    if (voice != 0) oneShots_.push_back({voice, clip->Length() / pitch_, volumeScale, pitch_});
}

void AudioSource::OnEnabled() {
    EnabledSources().push_back(this);
    if (range_ > 0) Play();
}

void AudioSource::OnDisabled() {
    std::erase(EnabledSources(), this);
    Stop();
}

void AudioSource::AdvanceAll(float seconds) {
    for (AudioSource* source : EnabledSources()) source->Advance(seconds);
}

void AudioSource::Advance(float seconds) {
    if (state_ == State::Stopped && oneShots_.empty()) return;

    const Mixer::VoiceSettings settings = CurrentSettings();
    Mixer::Adjust(voice_, settings);
    for (OneShot& shot : oneShots_) {
        Mixer::Adjust(shot.voice, AsOneShot(settings, shot.volumeScale, shot.pitch));
        shot.secondsLeft -= seconds;
    }
    // Only forgotten, not stopped, so that a voice running slightly late can finish.
    std::erase_if(oneShots_, [](const OneShot& shot) { return shot.secondsLeft <= 0; });

    if (state_ != State::Playing) return;
    position_ += seconds * pitch_;
    if (position_ < clip_->Length()) return;
    if (loop_ && clip_->Length() > 0) {
        // The overshoot is kept: 2.1 seconds into a 2 second clip becomes 0.1.
        position_ = std::fmod(position_, clip_->Length());
    } else {
        // The device is a moment behind the frame clock, so the voice is let go rather than cut off.
        voice_ = 0;
        StopClip();
    }
}

Mixer::VoiceSettings AudioSource::CurrentSettings() const {
    Mixer::VoiceSettings settings{mute_ ? 0 : volume_, pitch_, 0, loop_};
    if (range_ <= 0) return settings;
    // Silent, but with pitch and looping intact so that the voice keeps time.
    if (!listener) return {0, pitch_, 0, loop_};

    const Vec3 offset = Object().Position() - listener->Object().Position();
    const float distance = glm::length(offset);
    // Squared below: at half the range the gain is a quarter, and beyond the range it is zero.
    const float nearness = Clamp01(1 - distance / range_);
    settings.gain *= nearness * nearness;
    // Directly to the right, a sound 2 units away pans by 0.5 and one 18 away by 0.9. The added
    // constant also avoids dividing by zero at the listener.
    settings.pan = glm::dot(offset, listener->Object().Right()) / (distance + kPanSoftening);
    return settings;
}

void AudioListener::OnEnabled() {
    listener = this;
}

void AudioListener::OnDisabled() {
    // A listener that a later one has replaced must not clear its successor.
    if (listener == this) listener = nullptr;
}

}  // namespace tandril
