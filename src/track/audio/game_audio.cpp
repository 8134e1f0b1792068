/*
 * Turns game events into sounds by choosing a clip from the table in Instance and handing it to
 * AudioManager. Effects go through its pool or its pitch ladder, while music is set directly on
 * the camera's source. Riding is kept as a state, so loops change when the state does and not at
 * each report. Apart from PlayIfPresent, the effect calls use Instance and AudioManager::Manager
 * unchecked, so both must exist first.
 */
#include "track/audio/game_audio.h"

#include "engine/math/random.h"
#include "player/player_state.h"
#include "track/audio/audio_manager.h"

namespace tandril {
namespace {

// An empty list gives null, which AudioManager ignores.
AudioClipPtr Pick(const GameAudioController::Alternatives& clips) {
    return clips.empty() ? nullptr : clips[Random::Range(0, static_cast<int>(clips.size()))];
}

}  // namespace

void GameAudioController::Play(const AudioClipPtr& clip) {
    AudioManager::Manager->PlaySound(clip);
}

void GameAudioController::Play(const Alternatives& clips) {
    Play(Pick(clips));
}

// Takes a pointer to the member, not the clip, so that Instance is read after the check.
void GameAudioController::PlayIfPresent(AudioClipPtr GameAudioController::*clip) {
    if (Instance && AudioManager::Manager) Play(Instance.Get()->*clip);
}

void GameAudioController::Stop(const AudioClipPtr& clip) {
    AudioManager::Manager->StopSound(clip);
}

// Uses the first clip alone, so that the rising steps are heard on one sound. Without raisePitch
// the coin goes to the pool and leaves the ladder's step and time as they are.
void GameAudioController::PlayCoin(bool raisePitch) {
    if (Instance->MoneyChings.empty()) return;
    if (raisePitch) {
        AudioManager::Manager->PlaySoundWithIncreasingPitch(Instance->MoneyChings.front());
    } else {
        Play(Instance->MoneyChings.front());
    }
}

void GameAudioController::PlayLand(float timeInAir) {
    Play(timeInAir >= TIME_BEFORE_SKID ? Instance->SkidLands : Instance->Lands);
}

void GameAudioController::PlayObstacleHit(HLObstacleDefinition::HitSound hitSound) {
    switch (hitSound) {
        case HLObstacleDefinition::HitSound::DEFAULT: return PlayHitDefault();
        case HLObstacleDefinition::HitSound::HIT_BUS: return PlayHitBus();
        case HLObstacleDefinition::HitSound::HIT_WOOD: return PlayHitWood();
        case HLObstacleDefinition::HitSound::HIT_SIGN: return PlayHitSign();
    }
}

// Hands the clip back for the caller to play; null means the obstacle has no idle sound.
AudioClipPtr GameAudioController::GetIdleSound(HLObstacleDefinition::IdleSound idleType) {
    switch (idleType) {
        case HLObstacleDefinition::IdleSound::BUS_STATIONARY: return Pick(Instance->BusStationarys);
        case HLObstacleDefinition::IdleSound::BUS_MOVING: return Pick(Instance->BusMovings);
        default: return nullptr;
    }
}

void GameAudioController::PlayChestOpening(int stage) {
    switch (stage) {
        case 0: return Play(Instance->ChestOpening);
        case 1: return Play(Instance->ChestOpening2);
        case 2: return Play(Instance->ChestOpening3);
        case 3: return Play(Instance->ChestOpening4);
    }
}

void GameAudioController::PlayGameOverTimer() {
    AudioManager::Manager->PlaySoundLooping(Instance->GameOverTimer);
}

// Being off the ground outranks grinding: Grinding gives GRINDING with onGround and INAIR without
// it. An unchanged state does nothing, as entering it again would restart the grind loop with a
// new random clip.
void GameAudioController::PlayRiding(bool onGround, PlayerState state) {
    if (state == PlayerState::Dead) return Instance->ResetSounds();
    const RideState onGroundState = state == PlayerState::Grinding ? RideState::GRINDING : RideState::NORMAL;
    const RideState next = onGround ? onGroundState : RideState::INAIR;
    if (next != Instance->m_CurrentRideState) Instance->EnterRideState(next);
}

void GameAudioController::PlayGrind() {
    // The pick is remembered because StopSound finds a loop by its clip, and a fresh pick could be
    // another one.
    Instance->CurrentGrind = Pick(Instance->Grinds);
    AudioManager::Manager->PlaySoundLooping(Instance->CurrentGrind);
}

void GameAudioController::ResetSounds() {
    EnterRideState(RideState::NONE);
}

// Every riding loop stops, except the one that belongs to the new state.
void GameAudioController::EnterRideState(RideState state) {
    m_CurrentRideState = state;
    // Must come before PlayGrind, which overwrites CurrentGrind and with it the means to stop the
    // old loop.
    Stop(CurrentGrind);
    if (state == RideState::GRINDING) PlayGrind();
    if (state != RideState::NORMAL) Stop(RideNormal);
    if (state != RideState::INAIR) Stop(RideFreewheel);
    Stop(RidePower);
    Stop(Flying);
    Stop(WoodRamp);
}

void GameAudioController::PlayMusic(const AudioClipPtr& clip) {
    AudioSource* music = AudioManager::MusicSource();
    if (!music) return;
    music->SetClip(clip);
    music->Play();
}

void GameAudioController::PlayDeathMusic() {
    if (AudioSource* music = AudioManager::MusicSource()) music->Stop();
    // The jingle plays from the effects pool, so it follows the effects setting and not the music
    // setting.
    Play(Instance->DeathJingle);
}

void GameAudioController::PauseMusic() {
    if (AudioSource* music = AudioManager::MusicSource()) music->SetMute(true);
}

void GameAudioController::ResumeMusic() {
    if (AudioSource* music = AudioManager::MusicSource()) music->SetMute(false);
}

void GameAudioController::SetVolume(float volume) {
    AudioSource* music = AudioManager::MusicSource();
    // Skipped while music is muted, since the mute is itself a volume of 0 that this would
    // overwrite.
    if (music && !AudioManager::MusicMuted) music->SetVolume(volume);
}

}  // namespace tandril
