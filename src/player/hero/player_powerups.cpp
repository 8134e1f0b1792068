/*
 * Lets the hero collect power-ups from the current cell and keeps their effects running for a
 * limited time. A touch leads to `Apply`, which starts a timer in `GameData`, tells the HUD how
 * long it lasts and plays the sounds, after which the object is released and removed from the
 * cell. `UpdatePowerups` then counts the timers down and ends the effects. The magnet, coin and
 * score timers share one particle object for their glow.
 */
#include "player/hero/player_powerups.h"

#include "engine/render/particle_system.h"
#include "menus/menu_manager.h"
#include "menus/run/hud.h"
#include "platform/android/vibrator.h"
#include "player/game_player.h"
#include "progression/characters/character_data.h"
#include "progression/record/achievements.h"
#include "progression/record/player_data.h"
#include "track/audio/game_audio.h"
#include "track/world/cell.h"
#include "track/world/coin_manager.h"
#include "track/world/game_data.h"

namespace tandril {

namespace {

constexpr Vec3 kPickupReach{1, 1, 2};
constexpr float kPickupVibration = 0.05f;
constexpr int kPowerupKinds = 3;

// Tests a box around the hero, not a sphere, and it reaches twice as far along z. Gaps of (0.9,
// 0.9, 1.8) touch, while an x gap of 1.1 fails whatever the others are. A power-up without a mesh
// cannot be touched.
bool IsTouching(const PowerUpObject& powerUp, Vec3 position) {
    if (!powerUp.mesh) return false;
    const Vec3 gap = glm::abs(position - powerUp.mesh->sceneObject->Position());
    return glm::all(glm::lessThanEqual(gap, kPickupReach));
}

// Coins already on the track are told as well, so that their look follows the new multiplier.
void SetCoinMultiplier(int multiplier) {
    GameData::CoinMultiplier = multiplier;
    for (Coin* coin : GameCoinManager::m_Instance->Coins) {
        if (auto* look = coin->Object().Get<CoinCheck>()) look->ChangeCoins();
    }
}

void CountMagnetUse() {
    PlayerData::SetPickedUpMagnet(true);
    if (PlayerData::LocalNumDiffPowerupsUsed() != kPowerupKinds) return;
    Achievements::AddProgressToAchievements(AchievementType::UseAllPowerups, 1);
    // One past the full count, so that it is reported only once.
    PlayerData::SetNumDiffPowerupsUsed(kPowerupKinds + 1);
}

}  // namespace

void PlayerPowerups::UpdatePowerUpCollisions(Vec3 playerPosition) {
    std::vector<PowerUpObject>& powerUps = GameData::PlayerCurrentCell->PowerUps;
    // Runs backwards because `erase` moves the later entries down by one. If entry 1 of 3 goes,
    // the old entry 2 takes its place and has already been tested. The signed size lets the loop
    // end at -1, and an empty list is skipped.
    for (auto i = std::ssize(powerUps) - 1; i >= 0; --i) {
        const auto powerUp = powerUps.begin() + i;
        if (!IsTouching(*powerUp, playerPosition)) continue;
        Apply(powerUp->type);
        MKVibrator::Vibrate(kPickupVibration);
        player_.StarExplosion->SetActive(true);
        powerUp->Release();
        powerUps.erase(powerUp);
    }
}

void PlayerPowerups::Apply(PowerUpType type) {
    MenuPlay& hud = *NMenuManager::Manager->m_MenuPlay;
    switch (type) {
        case PowerUpType::CoinMultiplier:
            // The timer is set, not added to, so a second pickup restarts the duration instead of
            // extending it.
            GameData::CoinMultiplierTimeRemaining =
                CharacterData::GetDataForType(PlayerData::CharacterSelected()).Seconds_DoubleCoins;
            hud.ActivatePowerup(type, GameData::CoinMultiplierTimeRemaining);
            SetCoinMultiplier(2);
            GameAudioController::PlayPowerupPickup();
            break;
        case PowerUpType::Magnet:
            GameData::MagnetTimeRemaining =
                CharacterData::GetDataForType(PlayerData::CharacterSelected()).Seconds_Magnet;
            hud.ActivatePowerup(type, GameData::MagnetTimeRemaining);
            GameAudioController::PlayMagnetOn();
            GameAudioController::PlayPowerupPickup();
            CountMagnetUse();
            break;
        case PowerUpType::Shield:
            hud.ActivatePowerup(type, GameConstants::ShieldDuration);
            player_.StartShield();
            break;
        case PowerUpType::Random: break;
    }
}

void PlayerPowerups::UpdatePowerups(float dT) {
    if (GameData::MagnetTimeRemaining > 0 || GameData::CoinMultiplierTimeRemaining > 0 ||
        GameData::ScoreMultiplierTimeRemaining > 0) {
        if (RunDown(GameData::MagnetTimeRemaining, dT, player_.MagnetPowerupGlowColor))
            GameAudioController::PlayMagnetOff();
        RunDown(GameData::CoinMultiplierTimeRemaining, dT, player_.CoinPowerupGlowColor);
        RunDown(GameData::ScoreMultiplierTimeRemaining, dT, player_.ScorePowerupGlowColor);
    } else {
        // Reached only by a call that finds all three timers run out. The call that ends the last
        // one still takes the branch above.
        SetCoinMultiplier(1);
        player_.PowerupParticles->SetActive(false);
    }

    if (GameData::DoubleJumpTimeRemaining > 0) {
        GameData::DoubleJumpTimeRemaining -= dT;
    } else {
        CanDoubleJump = false;
    }
    if (GameData::BoostingTimeRemaining > 0) {
        GameData::BoostingTimeRemaining -= dT;
    } else {
        GameData::IsBoosting = false;
    }
}

// Returns true just once for each run of a timer, which makes the magnet's off sound play once.
// With 0.01 left and a `dT` of 0.016 the timer ends at -0.006 and the result is true; the next
// call stops at the first test.
bool PlayerPowerups::RunDown(float& timer, float dT, Color glow) {
    if (timer <= 0) return false;
    timer -= dT;
    // The colour is set only when the glow is switched on, so a second power-up leaves the colour
    // of the first in place.
    if (SceneObject& particles = *player_.PowerupParticles; !particles.ActiveSelf()) {
        particles.Child(0).Get<ParticleSystem>()->SetStartColor(glow);
        particles.SetActive(true);
    }
    return timer <= 0;
}

}  // namespace tandril
