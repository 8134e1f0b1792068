/*
 * Runs the rival's visits as routines. A timeline counts seconds of play and starts each visit as
 * a routine of its own, so it goes on counting while the rival is there. The visit shows the
 * driver, then the model, drops bombs at intervals and hands over to a farewell that hides both.
 * The appearing_ flag spans all of this and keeps visits from overlapping, while
 * GameData::aiEnabled covers just the part in which the rival moves.
 */
#include "engine/math/random.h"
#include "engine/render/particle_system.h"
#include "engine/scene/log.h"
#include "menus/main_menu.h"
#include "menus/menu_manager.h"
#include "menus/run/end_of_run_menu.h"
#include "menus/run/revive_menu.h"
#include "player/animation/ai_animation.h"
#include "player/enemies/enemy_manager.h"
#include "player/rival/ai_chase.h"
#include "player/rival/ai_controller.h"
#include "track/world/game_data.h"

namespace tandril {

namespace {

constexpr int kShortestStay = 10;
constexpr int kLongestStay = 19;
constexpr int kSecondsBetweenBombs = 5;
constexpr float kBombHeight = 0.2f;
constexpr WaitForSeconds kArrivalTime{0.7f};
constexpr WaitForSeconds kFarewellTime{3};

bool IsPlaying() {
    return GameData::GameState == GameState::Playing;
}

bool IsRunOver() {
    const NMenuManager& menus = *NMenuManager::Manager;
    return menus.m_MenuDeath2->IsPanelShowing() || menus.m_MenuMain2->IsPanelShowing();
}

}  // namespace

Routine AIChase::AISpawnTimeline() {
    for (float timer = 0;;) {
        co_await GameConstants::waitForOneSecond;
        // Seconds outside play are not counted, and they end the timeline only if the run is over.
        if (!IsPlaying()) {
            if (IsRunOver()) break;
        } else if (timer < GameConstants::aiSpawnTime) {
            ++timer;
        } else {
            StartRoutine(SpawnAI(Random::Range(kShortestStay, kLongestStay + 1)));
            co_await GameConstants::waitForOneSecond;
            timer = 0;
        }
    }
    Vanish();
}

Routine AIChase::SpawnAI(int aliveTime) {
    if (std::exchange(appearing_, true)) co_return;
    Log::Info("SPAWN AI");
    AIController::Instance->Object().SetActive(true);
    co_await GameConstants::waitForOneSecond;

    AIObject->SetActive(true);
    EnemyManager::Manager->EnemyExplode(ModelPosition());
    cloudParticles->Play();
    GameData::aiEnabled = justArrived_ = true;
    co_await kArrivalTime;

    for (int timer = 0; timer < aliveTime;) {
        // The timer moves only during play, so time spent outside it lengthens the visit. A stay
        // of 19 drops bombs at 5, 10 and 15, as many as the list holds.
        if (IsPlaying() && ++timer % kSecondsBetweenBombs == 0) DropBomb();
        if (NMenuManager::Manager->m_MenuResurrection->IsPanelShowing()) {
            // This leaves appearing_ set; DisableAI, which CreatePlayer also starts, clears it.
            Vanish();
            co_return;
        }
        co_await GameConstants::waitForOneSecond;
    }

    while (!IsOnGround()) co_await GameConstants::waitForTenthSecond;
    // Cleared only after the landing, because OnUpdate does nothing without it and the rival would
    // hang in the air.
    GameData::aiEnabled = false;
    StartRoutine(DisableAI());
}

void AIChase::DropBomb() {
    const auto bomb = std::ranges::find_if(bombList, [](const SceneObject* each) { return !each->ActiveSelf(); });
    // While every bomb is still out, the drop is skipped, animation included.
    if (bomb == bombList.end()) return;
    AIAnimation->PlayAIBomb();
    (*bomb)->SetPosition({ModelPosition().x, kBombHeight, ModelPosition().z});
    (*bomb)->SetActive(true);
    StartRoutine(StartRunningAnim());
}

Routine AIChase::StartRunningAnim() {
    co_await GameConstants::waitForOneSecond;
    AIAnimation->PlayAIRun();
}

// It stands where it stopped while the hero runs past.
Routine AIChase::DisableAI() {
    Log::Info("DISABLE AI");
    for (SceneObject* bomb : bombList) bomb->SetActive(false);
    AIAnimation->PlayAIFall();
    co_await kFarewellTime;
    Vanish();
    appearing_ = false;
}

// Needs the model and the driver's Instance to exist, and leaves appearing_ to the caller.
void AIChase::Vanish() {
    AIController::Instance->Object().SetActive(false);
    AIObject->SetActive(false);
    GameData::aiEnabled = false;
}

}  // namespace tandril
