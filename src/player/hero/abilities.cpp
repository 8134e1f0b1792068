/*
 * Runs the hero's timed abilities: lasers, invisibility, the shield and the super boost. Each
 * raises a flag or state at its start, and a routine takes it down when the time is up. Lasers and
 * invisibility share one timer and one flash on the HUD, and taps fire shots while the lasers mode
 * is on. A shield ends either by its own timer or, once broken, by a second routine that waits for
 * a clear path.
 */
#include "engine/render/mesh_renderer.h"
#include "engine/scene/time.h"
#include "engine/services/analytics.h"
#include "engine/ui/image.h"
#include "menus/menu_manager.h"
#include "menus/run/hud.h"
#include "menus/tutorial_sections.h"
#include "player/animation/ghost_controller.h"
#include "player/animation/player_animation.h"
#include "player/enemies/enemy.h"
#include "player/game_player.h"
#include "player/hero/player_movement.h"
#include "player/track_tags.h"
#include "progression/record/player_data.h"
#include "track/audio/game_audio.h"
#include "track/world/coin_manager.h"
#include "track/world/game_data.h"
#include "track/world/obstacle_components.h"
#include "track/world/run_controller.h"

namespace tandril {

namespace {

constexpr Color kLaserFlash = Rgb(0xFFFFFF);
constexpr Color kInvisibilityFlash = Rgb(0x0025FF);
// The flash blinks through the last seconds of a mode, as a warning.
constexpr int kWarningBlinks = 6;
constexpr float kBlinkTime = 0.5f;

constexpr Vec3 kLaserOrigin{0, 0.5f, 0};
constexpr float kLaserReach = 7;
// A broken shield lasts until nothing stands this near ahead.
constexpr float kShieldClearance = 3;
constexpr float kSuperBoostDuration = 4;

MenuPlay& Hud() {
    return *NMenuManager::Manager->m_MenuPlay;
}

// The loop ends only because DestroyCoin takes the coin out of the pool's list.
void RemoveAllCoins(GameCoinManager& pool) {
    while (!pool.Coins.empty()) pool.DestroyCoin(*pool.Coins.back());
    // Every cell's list, for a coin left in one would be parked a second time with that cell, from wherever it then is.
    for (const CellPtr& cell : csDrossel::Instance->m_cells) cell->m_Coins.clear();
}

}  // namespace

// A refused press spends nothing. The flag goes up here, before the timer starts, so a second
// press during the mode is refused and keeps its charge.
bool GamePlayer::LaserPress() {
    if (currentPlayerState != PlayerState::Running || superMode || PlayerData::Lasers() <= 0) return false;
    if (GameData::tutorialSection == TutorialSection::kFirstLaser) {
        Analytics::LogEvent("Menu_Tutorial", "step", "First_Laser_Used");
        GameData::tutorialSection = TutorialSection::kDone;
    }
    superMode = true;
    PlayerData::SetLasers(PlayerData::Lasers() - 1);
    Hud().superWoosh->color = kLaserFlash;
    StartRoutine(SuperMode());
    return true;
}

bool GamePlayer::InvisPress() {
    if (currentPlayerState != PlayerState::Running || invisMode || PlayerData::Invis() <= 0) return false;
    invisMode = true;
    PlayerData::SetInvis(PlayerData::Invis() - 1);
    Hud().superWoosh->color = kInvisibilityFlash;
    // Remembers which controller had its materials swapped. SuperMode swaps the same one back,
    // even if the hero has another by then.
    ghosted_ = ghosts;
    if (ghosted_) ghosted_->SwapMaterials();
    GameData::IsBoosting = true;
    GameData::BoostingTimeRemaining = GameConstants::SuperModeDuration;
    StartRoutine(SuperMode());
    return true;
}

// Times the lasers mode or invisibility. When both are on, whichever runs out first ends both.
Routine GamePlayer::SuperMode() {
    Hud().superWoosh->CrossFadeAlpha(1, 0);  // the last mode's blinks left it faded out
    Hud().superWoosh->Object().SetActive(true);
    // Six blinks of half a second take the last 3 seconds, so wait and blinks together fill
    // SuperModeDuration.
    co_await WaitForSeconds{GameConstants::SuperModeDuration - kWarningBlinks * kBlinkTime};
    for (int blink = 0; blink < kWarningBlinks; ++blink) {
        // Even blinks fade in and odd ones fade out, so the last, number 5, leaves the flash faded
        // out.
        Hud().superWoosh->CrossFadeAlpha(blink % 2 == 0 ? 1.0f : 0.0f, kBlinkTime);
        co_await WaitForSeconds{kBlinkTime};
    }

    superMode = false;
    // Swapping a second time restores the look, so it must happen only if invisibility was on. A
    // lasers mode by itself leaves the materials alone.
    if (std::exchange(invisMode, false) && ghosted_) ghosted_->SwapMaterials();
    Hud().superWoosh->Object().SetActive(false);
    Hud().ShowAbilityButtons();
}

void GamePlayer::OnTapReceived(const void* /*sender*/, const Touch& /*t*/) {
    if (currentPlayerState != PlayerState::Running || !superMode || !HasHero()) return;
    if (playerAnim->m_playerAnimationState != PlayerAnimation::AnimationState::SLIDING) StartRoutine(ShootLasers());
}

Routine GamePlayer::ShootLasers() {
    Analytics::LogEvent("Laser_Used");
    if (lasers) lasers->ActivateLasers();

    const RayHit hit = Physics::Raycast(ModelPosition() + kLaserOrigin, kForward, kLaserReach, kAllLayers);
    // What gets blasted is the parent of the object that the ray met. An object without a parent,
    // or one whose parent is a portal, is left standing.
    if (SceneObject* target = hit ? hit.object->Parent() : nullptr; target && !target->HasTag(TrackTag::kPortal)) {
        BlastWithLaser(*target, hit.point);
        co_await NextFrame{};
    }

    co_await GameConstants::waitForQuarterSecond;
    // Tested again because the lasers may have gone during the waits.
    if (lasers) lasers->DeactivateLasers();
    Hud().HideTap();
}

void GamePlayer::BlastWithLaser(SceneObject& target, Vec3 point) {
    if (auto* enemy = target.HasTag(TrackTag::kEnemy) ? target.Get<Enemy>() : nullptr) {
        enemy->OnDeath();
        Hud().UpdateBadguyKills(false);
    }
    target.SetActive(false);
    ShowKaboom(point);
    GameAudioController::PlayJetpackSFX();
}

void GamePlayer::ShowKaboom(Vec3 position) {
    SceneObject& kaboom = drosselClass->GetFreeKaboom();
    kaboom.SetPosition(position);
    kaboom.SetActive(true);
}

void GamePlayer::ShowShield(bool shown) {
    if (drosselClass->equippedShield) drosselClass->equippedShield->SetActive(shown);
}

// Whatever was about to end an earlier shield must not end this one.
void GamePlayer::StartShield() {
    shieldRoutine.Stop();
    shieldEndRoutine_.Stop();
    // The count starts from zero, so a shield taken while another is up lasts its full time from
    // now, with nothing added for the remainder.
    shieldRoutine = StartRoutine(Shield());
}

Routine GamePlayer::Shield() {
    isShielded = true;
    ShowShield(true);
    for (float elapsed = 0; elapsed < GameConstants::ShieldDuration;) {
        co_await NextFrame{};
        // Paused frames add nothing, so a pause does not use up the shield.
        if (GameData::GameState != GameState::Pause) elapsed += Time::Delta();
    }
    if (GameData::GameState == GameState::Playing) ShowShield(false);
    isShielded = false;
}

// Stops the timer first, or it could drop the protection while the hero is still among obstacles.
// The cell's obstacles are then blown away, and isShielded stays set until ShieldEnd clears it.
void GamePlayer::StopShield() {
    shieldRoutine.Stop();
    for (const HLObstacle& obstacle : GameData::PlayerCurrentCell->m_ObstacleList) {
        SceneObject& mesh = *obstacle.ObjectMesh->sceneObject;
        ShowKaboom(mesh.Position());
        mesh.SetActive(false);
    }
    GameAudioController::PlayJetpackSFX();
    // A repeated call replaces the earlier watch, so no two of them run at once.
    shieldEndRoutine_.Stop();
    shieldEndRoutine_ = StartRoutine(ShieldEnd());
}

// A broken shield goes on protecting until the hero is clear of what it ran into.
Routine GamePlayer::ShieldEnd() {
    // Looks on every second frame. Once the path is clear the flag falls, and after two more
    // frames the loop ends and the HUD drops the power-up.
    while (isShielded) {
        if (!IsAmongObstacles()) {
            isShielded = false;
            ShowShield(false);
        }
        co_await NextFrame{};
        co_await NextFrame{};
    }
    Hud().DeactivatePowerup(PowerUpType::Shield);
}

bool GamePlayer::IsAmongObstacles() {
    // Without a hero nothing is in the way, so a broken shield ends at its next check.
    if (!HasHero()) return false;
    const Vec3 probe = PLAYER_RAY_OFFSET + playerMovement->ProbeLift();
    // Either test is enough: a collision at the model itself, or anything within 3 units ahead of
    // previousPlayerPos.
    return drosselClass->CheckIfCollides(ModelPosition() + probe) ||
           Physics::Raycast(previousPlayerPos + probe, kForward, kShieldClearance, kAllLayers);
}

void GamePlayer::StartSuperBoost() {
    currentPlayerState = PlayerState::SuperBoost;
    playerAnim->PlayBoost();
    // Set before the routine starts, because its loop runs only while this is above zero.
    GameData::SuperBoostTime = kSuperBoostDuration;
    StartRoutine(EndSuperBoost());
    GameData::IsSuperBoosting = false;
}

Routine GamePlayer::EndSuperBoost() {
    while (GameData::SuperBoostTime > 0) {
        // Raised again on each frame, so that if something else lowers it during the boost, the
        // next frame restores it.
        drosselClass->IsInvincible = true;
        RemoveAllCoins(*CoinManager);
        GameData::SuperBoostTime -= Time::Delta();
        co_await NextFrame{};
    }
    currentPlayerState = PlayerState::Running;
    GameData::ScoreThisRun = static_cast<float>(OnSuperBoostEndScore);
    if (m_PlayerObject) {
        for (MeshRenderer* skin : m_PlayerObject->GetAllInChildren<MeshRenderer>()) skin->Object().SetLayer(0);
    }
    // The hero is already running again here, and the invincibility outlasts the boost by these
    // two waits.
    co_await GameConstants::waitForOneSecond;
    co_await GameConstants::waitForHalfSecond;
    drosselClass->IsInvincible = false;
}

}  // namespace tandril
