#include "drive/autopilot.h"

#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "menus/tutorial_sections.h"
#include "player/enemies/enemy.h"
#include "player/enemies/enemy_manager.h"
#include "player/game_player.h"
#include "progression/record/player_data.h"
#include "track/world/coin_manager.h"
#include "track/world/game_data.h"
#include "track/world/run_controller.h"

namespace tandril {
namespace {

using Direction = Swipe::SwipeDirection;

// In the order of SwipeDirection.
constexpr Vec2 kGestures[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
// In the order of the tutorial's sections.
constexpr Direction kPrompts[] = {Direction::Left, Direction::Right, Direction::Up, Direction::Down};

constexpr double kPromptReadingTime = 1;
constexpr double kTimeBetweenLooks = 0.06;
constexpr double kTimeBetweenDetours = 0.2;
// The leeway that it wants in the timing of its swipes, in steps, and what it settles for.
constexpr int kSlacks[] = {7, 4, 2, 1, 0};
constexpr float kCommittedDistance = 5;
constexpr float kDistantTrouble = 30;

// The x of the nearest thing worth having that there is still time to swerve for.
std::optional<float> FindPrize(Vec3 hero) {
    std::optional<Vec3> nearest;
    const auto consider = [&](Vec3 prize) {
        const float ahead = prize.z - hero.z;
        const bool inLine = std::abs(prize.x - hero.x) < GameConstants::CoinPickupDistance;
        if (ahead < (inLine ? 0 : 5) || ahead > 25 || std::abs(prize.y - hero.y) > 2) return;
        if (!nearest || prize.z < nearest->z) nearest = prize;
    };
    for (const Coin* coin : GameCoinManager::m_Instance->Coins) consider(coin->Position);
    for (const CellPtr& cell : csDrossel::Instance->m_cells) {
        for (const PowerUpObject& powerUp : cell->PowerUps) consider(powerUp.mesh->sceneObject->Position());
    }
    for (const Enemy* enemy : EnemyManager::Manager->Object().GetAllInChildren<Enemy>())
        consider(enemy->Object().Position());
    return nearest ? std::optional(nearest->x) : std::nullopt;
}

}  // namespace

void Autopilot::BeforeFrame() {
    const GamePlayer* hero = GamePlayer::m_GamePlayer;
    const bool running = GameData::GameState == GameState::Playing && !GameData::InCutscene && hero &&
                         hero->GetPlayerObject() && hero->currentPlayerState != PlayerState::Dead;
    if (!running) {
        route_.clear();
        return;
    }
    if (!PlayerData::CompletedTutorial()) return FollowPrompt();

    if (Time::Now() >= nextLookTime_) Reconsider();
    if (route_.empty() || BusySteps() > 0 || GameData::PlayerPosition.z < route_.front().z) return;
    if (!Ghost::OfHero().CanUse(route_.front().direction)) return;
    Send(route_.front().direction);
    route_.pop_front();
}

// The prompts count only once the hero has left the home tile.
void Autopilot::FollowPrompt() {
    if (GameData::tutorialSection >= TutorialSection::kFirstKill || !GameData::PlayerCurrentCell->TileDefinition)
        return;
    if (SinceLastSwipe() >= kPromptReadingTime) Send(kPrompts[GameData::tutorialSection]);
}

void Autopilot::Reconsider() {
    nextLookTime_ = Time::Now() + kTimeBetweenLooks;
    const Ghost hero = Ghost::OfHero();
    const TrackView view(hero.position.z);
    // The route is stale when a swipe could not be made in time, or when the whole track has been moved back.
    const float toNextSwipe = route_.empty() ? 0 : route_.front().z - hero.position.z;
    if (toNextSwipe < -kCommittedDistance || toNextSwipe > 2 * TrackView::kSight) route_.clear();

    const std::optional<float> crash = RoutePlanner::FindCrash(view, hero, route_, BusySteps());
    if (!crash) return GoCollecting(view, hero);
    // A swipe that is nearly due has no leeway left, so it is made before distant trouble is thought about.
    const bool swipeIsDue = !route_.empty() && route_.front().z < hero.position.z + kCommittedDistance;
    if (swipeIsDue && *crash > hero.position.z + kDistantTrouble) return;

    for (const int slack : kSlacks) {
        if (auto route = RoutePlanner(view, slack).Plan(hero, BusySteps())) {
            route_ = std::move(*route);
            return;
        }
    }
}

void Autopilot::GoCollecting(const TrackView& view, const Ghost& hero) {
    if (!collects || BusySteps() > 0 || !hero.onGround || Time::Now() < nextDetourTime_) return;
    nextDetourTime_ = Time::Now() + kTimeBetweenDetours;
    const std::optional<float> prize = FindPrize({hero.aimX, hero.position.y, hero.position.z});
    if (!prize || std::abs(*prize - hero.aimX) < GameConstants::CoinPickupDistance) return;

    const Direction toward = *prize < hero.aimX ? Direction::Left : Direction::Right;
    if (auto route = RoutePlanner(view, kSlacks[1]).PlanStartingWith(hero, toward)) route_ = std::move(*route);
}

void Autopilot::Send(Direction direction) {
    InputFeed::Gesture(kGestures[static_cast<int>(direction)]);
    lastSwipeTime_ = Time::Now();
}

double Autopilot::SinceLastSwipe() const {
    return Time::Now() - lastSwipeTime_;
}

int Autopilot::BusySteps() const {
    // The small allowance is for the rounding of the frame times that add up to the wait.
    const double passed = SinceLastSwipe() / TrackView::kStep + 0.001;
    return passed >= RoutePlanner::kStepsBetweenSwipes ? 0
                                                       : RoutePlanner::kStepsBetweenSwipes - static_cast<int>(passed);
}

}  // namespace tandril
