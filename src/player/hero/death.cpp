/*
 * Takes the hero from a fatal hit to a revival or to the end of the run. KillPlayer books a new
 * death once, guarded by the dead flag, and then either abandons the run or starts
 * PlayDeathAnimation, which leads on to a revival or to the prompt for one. WaitForResurrection
 * puts the hero back on the track, while SendToDeathMenu settles the run, saves the totals and
 * opens the next menu. Both ways of ending a run finish with CleanupPlayerObjects, after which
 * HasHero is false and neither KillPlayer nor SendToDeathMenu does anything more.
 */
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/services/analytics.h"
#include "menus/menu_manager.h"
#include "menus/run/rating_prompt.h"
#include "player/animation/player_animation.h"
#include "player/camera/game_camera.h"
#include "player/game_player.h"
#include "player/hero/player_movement.h"
#include "player/rival/ai_chase.h"
#include "player/track_tags.h"
#include "progression/record/achievements.h"
#include "progression/record/player_data.h"
#include "track/level/editor_statics.h"
#include "track/world/character_registry.h"
#include "track/world/game_data.h"
#include "track/world/obstacle_components.h"
#include "track/world/run_controller.h"

namespace tandril {

namespace {

constexpr float kDeathClipTime = 1.6f;
constexpr float kEarlyDeathTime = 10;
// A hero revived earlier in its cell than this has room enough, and gets no protection.
constexpr float kProtectedFromTimer = 0.3f;
// The rating prompt waits for more runs started and more runs ended than these.
constexpr int kPlaysBeforeRating = 2;
constexpr int kDeathsBeforeRating = 5;

// An analytics value may hold none of these characters.
std::string Sanitised(std::string name) {
    constexpr std::string_view kForbidden = " :-.$#[]/";
    // Each forbidden character becomes an underscore, so the length stays the same: "Bar 2.L"
    // turns into "Bar_2_L".
    std::ranges::replace_if(
        name, [&](char c) { return kForbidden.find(c) != std::string_view::npos; }, '_');
    return name;
}

bool IsProtectedByRevive() {
    return GameData::IsResurrectionActive || GameData::IsSuperResurrectionActive;
}

// Both limits are strict, so the earliest prompt comes at 3 plays and 6 deaths. SendToDeathMenu
// then sets the plays back to 0, which delays the next prompt by 3 more.
bool IsTimeToAskForRating() {
    return !PlayerData::HasRated() && PlayerData::NumTimesPlayed() > kPlaysBeforeRating &&
           PlayerData::TimesDied() > kDeathsBeforeRating;
}

}  // namespace

// The model alone does not tell, for the main menu shows one too.
bool GamePlayer::HasHero() const {
    return m_PlayerObject && gameCamera && gameCamera->cameraTran;
}

// With forceDeath the run is dropped at once, without animation, report or offer of a revival. A
// further hit on a hero already dead books and reports nothing, but does start the animation
// routine again.
void GamePlayer::KillPlayer(bool forceDeath, SceneObject* hitObject) {
    if (!HasHero()) return;
    if (auto* bomb = hitObject && hitObject->HasTag(TrackTag::kBomb) ? hitObject->Get<Bomb>() : nullptr)
        bomb->Explode();

    const bool isNewDeath = !dead;
    if (isNewDeath) BookDeath();
    if (forceDeath) {
        AbandonRun();
        return;
    }
    if (isNewDeath) {
        GameData::PickupMultipier = 1;
        ReportDeath(hitObject);
    }
    StartRoutine(PlayDeathAnimation());
}

void GamePlayer::BookDeath() {
    dead = true;
    ParkParticleHolder();
    RestoreFieldOfView();
    if (DeathParticles) {
        DeathParticles->SetPosition(ModelPosition() + Vec3{0, 0.5f, 0});
        if (!onSlide) DeathParticles->SetActive(true);
    }
    // Counts early deaths in a row: one after 6 seconds raises it by 1, one after 12 seconds sets
    // it back to 0.
    timesDiedEarly = timeRunning < kEarlyDeathTime ? timesDiedEarly + 1 : 0;
    Achievements::AddProgressToAchievements(AchievementType::Crash, 1);
    // Adds the part of the current tile already covered, cut down to a whole number; a timer of
    // 0.5 counts half a tile.
    GameData::AddDistanceToRun(static_cast<int>(GameData::PlayerTimer * GameConstants::DistancePerTile));
}

// Takes the holder off the model, which would destroy it.
void GamePlayer::ParkParticleHolder() {
    // The registry's object is not recycled with the hero, so the holder can wait there until
    // CarryParticleHolder fetches it back.
    if (particleHolder && CharacterBikeManager) particleHolder->SetParent(&CharacterBikeManager->Object());
}

void GamePlayer::RestoreFieldOfView() {
    drosselClass->mainCamera->fieldOfView = gameCamera->runningFOV;
}

void GamePlayer::ReportDeath(const SceneObject* hitObject) const {
    if (!hitObject) return;
    // A cell may have no tile definition; the reported name then begins with the underscore.
    const TilePtr& tile = GameData::PlayerCurrentCell->TileDefinition;
    Analytics::LogEvent("Died", "deathtile", Sanitised((tile ? tile->Name : "") + "_" + hitObject->Name()));
}

// Saves the super boost and helmet counts only. The coins, distance and score of the run are not
// added to the player's record, as SavePlayerData would do.
void GamePlayer::AbandonRun() {
    Achievements::ResetOneRunAchievements();
    ResetPlayerData();
    SaveToPrefs();
    dead = false;
    CleanupPlayerObjects();
}

Routine GamePlayer::PlayDeathAnimation() {
    if (m_PlayerShadow) m_PlayerShadow->SetActive(false);
    currentPlayerState = PlayerState::Dead;
    playerAnim->PlayDeathAnim(deathAnim);
    drosselClass->StopObstacleMovement();

    // Only time spent playing counts: a pause halfway through holds the clock at 0.8, and the rest
    // follows afterwards. Any other game state means the run has been left, so the routine ends
    // without offering a revival.
    for (float elapsed = 0; elapsed < kDeathClipTime;) {
        co_await NextFrame{};
        if (GameData::GameState == GameState::Playing) {
            elapsed += Time::Delta();
        } else if (GameData::GameState != GameState::Pause) {
            co_return;
        }
    }

    if (IsProtectedByRevive()) {
        // Dying under protection costs nothing further: the revival goes ahead without a prompt.
        GameData::PlayerCurrentCell->RezUsedOnCell = true;
        OnMenuResurrect();
    } else if (GameConstants::UsingGems()) {
        OpenResurrectionPrompt();
    }
}

void GamePlayer::OpenResurrectionPrompt() {
    m_IsInResurrectionMenu = true;
    NMenuManager::Manager->OpenResurrectionMenu();
}

// Leaves `dead` set: the revive menu clears it when it makes its ordinary offer.
void GamePlayer::WaitForResurrection() {
    PunchThroughLightning->SetActive(false);
    onScaffold = false;
    TunnelBoost = false;
    boostMult = 1;
    m_PlayerShadow->SetActive(true);
    m_IsInResurrectionMenu = false;
    currentPlayerState = PlayerState::Running;
    ActivatePaidResurrection();

    drosselClass->CreateResurrectionCells();
    // Moves along z only, by the gap between track point and model: with the point at 40 and the
    // model at 33, by 7.
    MoveWithTrack({0, 0, TrackPoint().z - ModelPosition().z});
    // The next sweep must begin at the new spot; one drawn from the place of death would run
    // through whatever lies between.
    RestartSweepAt({ModelPosition().x, 0, Position.z});
    AIChase::instance->CreatePlayer();
    // BookDeath parked the holder on the registry, so the model has to take it up again.
    CarryParticleHolder({0, 0, 90});
}

void GamePlayer::ActivatePaidResurrection() {
    GameData::IsResurrectionActive = true;
    ResetPlayerHeight();
    playerAnim->m_playerAnimationState = PlayerAnimation::AnimationState::RUNNING;
    NMenuManager::Manager->OnResurrectionUsed();
}

void GamePlayer::UpdateResurrectionTimers() {
    if (GameData::IsResurrectionActive) {
        GameData::ResurrectionTimeLeft -= Time::Delta();
        const bool timeIsUp = GameData::ResurrectionTimeLeft <= 0;
        // Protection ends only near the start of a cell. If time runs out at 0.2 it stops at once;
        // at 0.6 the flag stays on and the cell is marked instead.
        if (timeIsUp && GameData::PlayerTimer < kProtectedFromTimer) {
            GameData::IsResurrectionActive = false;
        } else if (timeIsUp) {
            GameData::PlayerCurrentCell->RezUsedOnCell = true;  // protected until the hero leaves this cell
        }
    }
    // The cooldown runs only while no protection is active, and begins in the same frame in which
    // the flag above is cleared.
    if (!IsProtectedByRevive()) GameData::ResurrectionCooldownLeft -= Time::Delta();
}

void GamePlayer::OnUsedResurrection() {
    GameData::ResurrectionTimeLeft = 0;
    GameData::IsResurrectionActive = false;
    GameData::IsSuperResurrectionActive = false;
    GameData::ResurrectionCooldownLeft = GameConstants::ResurrectionTimeout;
}

void GamePlayer::SendToDeathMenu() {
    // Settling takes the hero away, so a run is settled once; a run that was left has nothing to settle either.
    if (!HasHero()) return;
    dead = false;
    RestoreFieldOfView();
    PlayerData::SetSavedNumberOfRuns(++GameData::SavedNumberOfRuns);
    // Has to read the run's coins and report them before the one-run achievements are reset below.
    Achievements::AddExactProgressToAchievements(AchievementType::CollectExactCoins,
                                                 static_cast<float>(GameData::CoinsCollectedOnRun));
    drosselClass->StopObstacleSounds();
    Achievements::ResetOneRunAchievements();
    ResetPlayerData();

    GameData::GameState = GameState::Death;
    // Must come after ResetPlayerData, which sets the state to Running.
    currentPlayerState = PlayerState::Dead;
    CleanupPlayerObjects();
    SavePlayerData();
    PlayerData::SaveAll();

    if (IsTimeToAskForRating()) {
        PlayerData::SetNumTimesPlayed(0);
        RateMe->Show();
    }
    // The rating prompt leads on to the end-of-run menu by itself.
    if (!RateMe->IsPanelShowing()) NMenuManager::Manager->OnDeathMenuShow(false);
}

// Adds to stored totals, so it may run only once for a run: with 300 coins saved and 45 collected,
// a second call would give 390 and not 345. The HasHero check in SendToDeathMenu guards against
// that.
void GamePlayer::SavePlayerData() {
    const int distance = GameData::DistanceThisRun;
    const int coins = GameData::CoinsCollectedOnRun;
    PlayerData::SetTotalDistance(PlayerData::TotalDistance() + distance);
    PlayerData::SetTotalCoins(PlayerData::TotalCoins() + coins);
    if (coins > PlayerData::MostCoins()) PlayerData::SetMostCoins(coins);
    if (distance > PlayerData::FurthestDistance()) PlayerData::SetFurthestDistance(distance);
    PlayerData::SetCoins(PlayerData::Coins() + coins);
    GameData::SetCoinsToSpend(PlayerData::Coins());
    SaveToPrefs();
    Achievements::SaveAll();

    // Equalling the best score is not a new record.
    if (PlayerData::BestScore() < GameData::ScoreThisRun) {
        Analytics::LogEvent("new_highscore", "highscore", GameData::ScoreThisRun);
        PlayerData::SetBestScore(GameData::ScoreThisRun);
        GameData::HitHighscore = true;
    }
}

// Leaves the run's coins, distance and score alone, because SavePlayerData reads them after this
// call. Clearing the magnet time also stops PullCoin from moving coins.
void GamePlayer::ResetPlayerData() {
    timeRunning = 0;
    GameData::PlayerRunSpeed = GameData::PlayerSpawnSpeed = TestRun::StartSpeed();
    GameData::IsResurrectionActive = GameData::IsSuperResurrectionActive = false;
    GameData::MagnetTimeRemaining = GameData::CoinMultiplierTimeRemaining = GameData::ScoreMultiplierTimeRemaining = 0;
    GameData::IsSuperBoosting = false;
    if (playerMovement) {
        playerMovement->m_tilt = 0;
        playerMovement->m_PlayerJumpHeight = 0;
        playerMovement->m_PlayerJumpVelocity = 0;
        playerMovement->m_PlayerSlide = 0;
        m_Stumble = 0;
    }
    GameData::BoughtResurrectionsThisRun = 0;
    m_IsInResurrectionMenu = false;
    currentPlayerState = PlayerState::Running;
}

void GamePlayer::SaveToPrefs() {
    PlayerData::SetSuperBoost(GameData::m_SuperBoostQuantity);
    PlayerData::SetHelmet(GameData::m_HelmetQuantity);
}

void GamePlayer::CleanupPlayerObjects() {
    ParkParticleHolder();  // a death that was not booked left it on the model
    // The member is emptied before the object is recycled, so nothing can reach a pooled object
    // through it.
    PoolingManager::Recycle(std::exchange(m_PlayerShadow, nullptr).Get());
    gameCamera->Cleanup();
    PoolingManager::Recycle(std::exchange(m_PlayerObject, nullptr).Get());
}

}  // namespace tandril
