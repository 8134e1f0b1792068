/*
 * Runs the bar of one power-up and keeps a shared list of the slots in use. A start puts the slot
 * in `ActivePowerups`, `Update` drains the bar, and `EndPowerup`, by time or by call, takes the
 * slot out again; the destructor does so too, or the list would keep a dangling pointer.
 */
#include "menus/run/powerup_fill.h"

#include "engine/scene/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "player/game_player.h"
#include "track/world/game_data.h"

namespace tandril {

PowerupFill::~PowerupFill() {
    std::erase(ActivePowerups, this);
}

// `EndPowerup` removes the slot from the list, which ends the loop and would invalidate an
// iterator.
void PowerupFill::Reset() {
    while (!ActivePowerups.empty()) ActivePowerups.back()->EndPowerup();
}

void PowerupFill::StartAnimation(float length, PowerUpType type) {
    // A restart of a running slot must not list it twice.
    if (!Active) ActivePowerups.push_back(this);
    Active = true;
    currentPowerupType = type;
    baseTime = length;
    curTime = 0;
    ShowActiveState();
}

void PowerupFill::ShowPowerup(float length, PowerUpType type) {
    StartAnimation(length, type);
    Log::Info("Shown Powerup");
}

void PowerupFill::Update() {
    if (!Active || GameData::GameState != GameState::Playing || !PowerupFillImage || !Shield) return;
    const PlayerState hero = GamePlayer::GamePlayerPlayerState();
    if (hero == PlayerState::Dead || hero == PlayerState::Idle) return;
    curTime += Time::Delta();
    // With 2 of 8 seconds gone, 0.75 is left.
    PowerupFillImage->fillAmount = 1 - curTime / baseTime;
    if (curTime >= baseTime) EndPowerup();
}

void PowerupFill::EndPowerup() {
    std::erase(ActivePowerups, this);
    Active = false;
    ShowActiveState();
}

void PowerupFill::ShowActiveState() {
    Holder->SetActive(Active);
    CoinMultiplier->SetActive(Active && currentPowerupType == PowerUpType::CoinMultiplier);
    Magnet->SetActive(Active && currentPowerupType == PowerUpType::Magnet);
    Shield->SetActive(Active && currentPowerupType == PowerUpType::Shield);
}

}  // namespace tandril
