#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "track/level/tile_definition.h"

namespace tandril {

enum class PlayerState;

/// The sound table: every clip of the game, and one static operation for each event that makes a sound. The game scene
/// has one and fills in its clips; a clip that is not set plays nothing.
class GameAudioController : public Component {
public:
    enum class RideState { NONE, NORMAL, MEGA_HILL, MEGA_RAMP, FLYING, GRINDING, INAIR };
    /// One is picked at random each time.
    using Alternatives = std::vector<AudioClipPtr>;

    /// A landing after this many seconds in the air skids.
    static constexpr float TIME_BEFORE_SKID = 1.0f;
    static constexpr float TIME_BEFORE_COIN_RESET = 0.8f;

    static inline Ref<GameAudioController> Instance;

    // On the track.
    static void PlayJingle() { Play(Instance->StartJingle); }
    static void PlayLasers() { Play(Instance->Lasers); }
    static void PlayEnemyDeath() { Play(Instance->EnemyDeath); }
    static void PlayMagnetOn() { Play(Instance->MagnetOn); }
    static void PlayMagnetOff() { Play(Instance->MagnetOff); }
    static void PlayPowerupPickup() { Play(Instance->PowerupPickup); }
    static void PlaySpeedLaneSound() { Play(Instance->speedLaneWhoosh); }
    static void PlayJetpackSFX() { Play(Instance->JetpackSFX); }
    static void PlayCarSkid() { Play(Instance->CarSkid); }
    static void PlayEventTokenPickup() { Play(Instance->PickupEventToken); }
    static void PlayHelmetEquip() { Play(Instance->HelmetEquip); }
    static void PlayHelmetLost() { Play(Instance->HelmetLost); }
    static void PlayPortalSound() { Play(Instance->portalWhoosh); }
    static void PlayBeatChaseScore() { Play(Instance->BeatChaseScoreSFX); }
    static void PlayMegaRamp() { Play(Instance->MegaRamp); }
    static void PlayHit() { Play(Instance->HitSounds); }
    static void PlayJump() { Play(Instance->Jumps); }
    static void PlaySlide() { Play(Instance->Slides); }
    static void PlayDodge() { Play(Instance->Dodges); }
    static void PlaySpring() { Play(Instance->Springs); }
    static void PlayHitBus() { Play(Instance->BusHits); }
    static void PlayHitDefault() { Play(Instance->DefaultHits); }
    static void PlayHitSign() { Play(Instance->SignHits); }
    static void PlayHitWood() { Play(Instance->WoodHits); }
    static void StopLasers() { Stop(Instance->Lasers); }
    static void PlayCoin(bool raisePitch);
    static void PlayLand(float timeInAir);
    static void PlayObstacleHit(HLObstacleDefinition::HitSound hitSound);
    static AudioClipPtr GetIdleSound(HLObstacleDefinition::IdleSound idleType);

    // The grind loop follows the hero on and off the rails.
    static void PlayRiding(bool onGround, PlayerState state);
    static void PlayGrind();
    void ResetSounds();

    // Screens and rewards.
    static void PlayGemMachineCharge() { Play(Instance->GemMachineCharging); }
    static void PlayGemMachineBlast() { Play(Instance->GemMachineBlast); }
    static void PlayPickupLetter() { Play(Instance->PickupLetter); }
    static void PlayScoreTally() { Play(Instance->ScoreTally); }
    static void PlayScoreTallyEnd() { Play(Instance->ScoreTallyEnd); }
    static void PlayGemReward1() { Play(Instance->gemReward1); }
    static void PlayGemReward2() { Play(Instance->gemReward2); }
    static void PlayGemReward3() { Play(Instance->gemReward3); }
    static void PlayHighScore() { Play(Instance->HighScore); }
    static void PlayHighScoreSting() { Play(Instance->HighScoreSting); }
    static void PlayStar() { Play(Instance->Star); }
    static void PlayUIUnlock() { Play(Instance->UIUnlock); }
    static void PlayStandardUIClick() { Play(Instance->StandardUIClick); }
    static void PlayBackUIClick() { Play(Instance->BackUIClick); }
    static void StopScoreTally() { Stop(Instance->ScoreTally); }
    static void PlayChestOpening(int stage);
    static void PlayGameOverTimer();
    static void StopGameOverTimer() { Stop(Instance->GameOverTimer); }
    // These two are crossed: the field `CountdownGo` holds the sound of 3, 2 and 1.
    static void PlayCountdown() { Play(Instance->CountdownGo); }
    static void PlayCountdownGo() { Play(Instance->Countdown); }

    // Buttons, which also work in a scene without a sound table.
    static void PlayMenuForward() { PlayIfPresent(&GameAudioController::MenuForward); }
    static void PlayMenuBack() { PlayIfPresent(&GameAudioController::MenuBack); }
    static void PlayShopUpgrade() { PlayIfPresent(&GameAudioController::ShopUpgrade); }
    static void PlayMissionForward() { PlayMenuForward(); }
    static void PlayMissionBack() { PlayMenuBack(); }

    // Music.
    static void PlayMainMusic() { PlayMusic(Instance->MainMusic); }
    static void PlayAmbientStreet() { PlayMusic(Instance->AmbientNoise); }
    static void PlayGemMachineHum() { PlayMusic(Instance->GemMachineHum); }
    static void PlayDeathMusic();
    /// The music plays on unheard until ResumeMusic. This is apart from the player's music setting.
    static void PauseMusic();
    static void ResumeMusic();
    static void SetVolume(float volume);

    void OnCreated() override { Instance = this; }

    // The coin ladder does not go by these: AudioManager keeps its own step and time.
    float timeSinceLastCoinIncrease = 0;
    int currentCoin = 0;

    Alternatives MoneyChings;
    AudioClipPtr MenuForward, MenuBack, MenuBongoTry, ShopUpgrade, MenuAchievement, MenuMultiplierPower;
    AudioClipPtr Countdown, CountdownGo, ScoreTally, ScoreTallyEnd, StandardUIClick, UIUnlock, BackUIClick;
    AudioClipPtr HighScore, HighScoreSting, Star, GameOverTimer;
    AudioClipPtr ChestOpening, ChestOpening2, ChestOpening3, ChestOpening4;
    AudioClipPtr portalWhoosh, speedLaneWhoosh;
    AudioClipPtr RideNormal, RideFreewheel, RidePower, Flying, WoodRamp;
    AudioClipPtr WaterSplash;
    Alternatives Jumps, Slides, Lands, SkidLands, Dodges, Grinds;
    Alternatives BusHits, DefaultHits, SignHits, WoodHits;
    AudioClipPtr MegaRamp;
    Alternatives Springs;
    AudioClipPtr HelmetLost, SmashThroughBoostSFX, SmashThroughExplosionSFX;
    AudioClipPtr JetpackSFX, BeatChaseScoreSFX, PickupEventToken, Lasers;
    Alternatives HitSounds, BusMovings, BusStationarys;
    AudioClipPtr CarSkid, MagnetOn, MagnetOff, PowerupPickup, PickupLetter;
    AudioClipPtr DeathRocketStart, HelmetEquip, DeathRocketHitGround, SpellPoof, Whoosh, FlipPop, EnemyDeath;
    AudioClipPtr MainMusic, AmbientNoise, DeathJingle, StartJingle;
    AudioClipPtr gemReward1, gemReward2, gemReward3, AdCoin;
    AudioClipPtr GemMachineHum, GemMachineCharging, GemMachineBlast;

private:
    static void Play(const AudioClipPtr& clip);
    static void Play(const Alternatives& clips);
    static void PlayIfPresent(AudioClipPtr GameAudioController::*clip);
    static void PlayMusic(const AudioClipPtr& clip);
    static void Stop(const AudioClipPtr& clip);

    void EnterRideState(RideState state);

    RideState m_CurrentRideState = RideState::NONE;
    AudioClipPtr CurrentGrind;
};

}  // namespace tandril
