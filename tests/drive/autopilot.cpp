#include "drive/autopilot.h"

#include <fmt/format.h>

#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "menus/tutorial_sections.h"
#include "player/enemies/enemy.h"
#include "player/enemies/enemy_manager.h"
#include "player/game_player.h"
#include "player/rival/ai_chase.h"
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
constexpr double kJournalTime = 2.5;
constexpr std::string_view kSwipeNames[] = {"up", "down", "left", "right", "none"};

std::string Describe(const Ghost& ghost) {
    return fmt::format("at {:.2f} {:.2f} {:.2f} aim {:.2f} v {:.2f} slide {:.2f} speed {:.3f}{}{}{}", ghost.position.x,
                       ghost.position.y, ghost.position.z, ghost.aimX, ghost.velocity, ghost.slide, ghost.runSpeed,
                       ghost.onGround ? " ground" : " air", ghost.grinding ? " grinding" : "",
                       ghost.onChute ? " chute" : "");
}

std::string Describe(const Route& route) {
    std::string text;
    for (const PlannedSwipe& swipe : route)
        text += fmt::format(" {}@{:.2f}", kSwipeNames[static_cast<int>(swipe.direction)], swipe.z);
    return text.empty() ? " none" : text;
}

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

// The rival drops its first bomb this long after it shows, and then one every five seconds. The waits of its routine
// end with a frame, so the moment comes a little later than that.
constexpr double kFirstBombAfter = 4.7;
constexpr double kTimeBetweenBombs = 5;
constexpr double kBombLateBy = 0.15;
// How far the rival may move sideways before its bomb drops, as the autopilot fears at first.
constexpr float kRivalReach = GameConstants::TiltRange;

int ActiveBombs() {
    const AIChase* rival = AIChase::instance;
    return rival ? static_cast<int>(std::ranges::count_if(rival->bombList,
                                                          [](const SceneObject* bomb) { return bomb->ActiveSelf(); }))
                 : 0;
}

// A frame that does not fall on the plan's steps can send a swipe as much as half a frame early or late.
int MinimumSlack() {
    const float stepsPerFrame = Time::Delta() / TrackView::kStep;
    return std::abs(stepsPerFrame - 1) < 0.01f ? 0 : static_cast<int>(std::ceil(stepsPerFrame / 2));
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
    WatchTheRival();

    if (Time::Now() >= nextLookTime_) Reconsider();
    if (route_.empty() || BusySteps() > 0) return;
    const Ghost ghost = Ghost::OfHero();
    if (!IsDue(route_.front(), ghost) || !ghost.CanUse(route_.front().direction)) return;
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
    // The rival may still change lane before the bomb drops. A route that outlasts the bomb in every lane it can reach
    // is best, one that outlasts it where the rival is heading will do, and one that outlasts only what lies on the
    // track is the last resort.
    const TrackView views[] = {TrackView(hero.position.z, BombToCome(hero, kRivalReach)),
                               TrackView(hero.position.z, BombToCome(hero, 0)), TrackView(hero.position.z)};
    // The route is stale when a swipe could not be made in time, or when the whole track has been moved back.
    const float toNextSwipe = route_.empty() ? 0 : route_.front().z - hero.position.z;
    if (toNextSwipe < -kCommittedDistance || toNextSwipe > 2 * TrackView::kSight) route_.clear();

    const int busySteps = BusySteps();
    const AIChase* rival = AIChase::instance;
    for (const TrackView& view : views) {
        const bool last = &view == &views[std::size(views) - 1];
        if (!last && !view.SeesABombToCome()) continue;
        const std::optional<float> crash = RoutePlanner::FindCrash(view, hero, route_, busySteps);
        Note(fmt::format("look: hero {} rival {} busy {}{} route{} crash {}", Describe(hero),
                         GameData::aiEnabled && rival->PlayerTransform
                             ? fmt::format("{:.2f} {:.2f}", rival->PlayerTransform->Position().x,
                                           rival->PlayerTransform->Position().z)
                             : std::string("away"),
                         busySteps, view.SeesABombToCome() ? " bomb to come" : "", Describe(route_),
                         crash ? fmt::format("{:.2f}", *crash) : "none"));
        Note("view:\n" + view.Describe(hero.position.z - 2, hero.position.z + 40));
        if (!crash) return GoCollecting(view, hero);
        // A swipe that is nearly due has no leeway left, so it is made before distant trouble is thought about.
        const bool swipeIsDue = !route_.empty() && route_.front().z < hero.position.z + kCommittedDistance;
        if (swipeIsDue && *crash > hero.position.z + kDistantTrouble) return;
        if (Replan(view, hero)) return Note("replanned:" + Describe(route_));
    }
    Note("no route");
}

bool Autopilot::Replan(const TrackView& view, const Ghost& hero) {
    for (const int slack : kSlacks) {
        if (slack < MinimumSlack()) break;
        if (auto route = RoutePlanner(view, slack).Plan(hero, BusySteps())) {
            route_ = std::move(*route);
            return true;
        }
    }
    return false;
}

// Like a player, it learns the rival's rhythm from when it shows up and when its bombs land.
void Autopilot::WatchTheRival() {
    if (GameData::aiEnabled && !std::exchange(rivalIsOut_, true)) nextBombTime_ = Time::Now() + kFirstBombAfter;
    if (!GameData::aiEnabled) rivalIsOut_ = false;
    const int bombs = ActiveBombs();
    if (bombs > std::exchange(bombsOnTrack_, bombs)) {
        nextBombTime_ = Time::Now() + kTimeBetweenBombs;
        // A bomb can land where the route was about to go, and the way around it may have to start at once.
        nextLookTime_ = Time::Now();
        const Ghost hero = Ghost::OfHero();
        std::string where;
        for (const SceneObject* bomb : AIChase::instance->bombList) {
            if (bomb->ActiveSelf())
                where +=
                    fmt::format(" {:.2f} {:.2f} {:.2f};", bomb->Position().x, bomb->Position().y, bomb->Position().z);
        }
        const TrackView view(hero.position.z);
        const int slack = std::max(MinimumSlack(), 1);
        const bool escapes = RoutePlanner(view, slack).Plan(hero, BusySteps()).has_value();
        const bool escapesUnhurried = RoutePlanner(view, slack).Plan(hero, 0).has_value();
        const bool escapesExactly = RoutePlanner(view, 0).Plan(hero, 0).has_value();
        Note(
            fmt::format("bomb dropped; bombs at{} hero {} busy {}; a way out with slack {}: {}; unhurried: {}; "
                        "exact: {}",
                        where, Describe(hero), BusySteps(), slack, escapes ? "yes" : "no",
                        escapesUnhurried ? "yes" : "no", escapesExactly ? "yes" : "no"));
    }
    // With all its bombs on the track it drops none, but keeps its rhythm.
    while (Time::Now() > nextBombTime_ + kBombLateBy) nextBombTime_ += kTimeBetweenBombs;

    const AIChase* rival = AIChase::instance;
    if (!rivalIsOut_ || !rival || !rival->PlayerTransform) return;
    const float x = rival->PlayerTransform->Position().x;
    rivalHeading_ = x - std::exchange(rivalX_, x);
}

// The lane that the rival is on its way to, as its sideways motion shows; where it is when it goes straight on.
float Autopilot::RivalHeadsFor() const {
    constexpr float kLane = GameConstants::TiltRange;
    constexpr float kStill = 1e-4f;
    if (std::abs(rivalHeading_) < kStill) return rivalX_;
    const float lanes = rivalX_ / kLane + (rivalHeading_ > 0 ? kStill : -kStill);
    return Clamp(rivalHeading_ > 0 ? std::ceil(lanes) : std::floor(lanes), -1.0f, 1.0f) * kLane;
}

// Where the next bomb will land: under the rival, which keeps its distance ahead of the hero.
std::optional<TrackView::BombToCome> Autopilot::BombToCome(const Ghost& hero, float reach) const {
    const AIChase* rival = AIChase::instance;
    const double dueIn = nextBombTime_ - Time::Now();
    if (!rivalIsOut_ || !rival || !rival->PlayerTransform || dueIn < -kBombLateBy) return std::nullopt;
    const Vec3 under = rival->PlayerTransform->Position() * Vec3{1, 0, 1};
    const float pace = hero.runSpeed * GameConstants::CellSpacing;
    // It is thought of from the moment the place where it falls comes into sight.
    if (under.z + pace * static_cast<float>(dueIn) > hero.position.z + TrackView::kSight) return std::nullopt;
    // A rival that is changing lane may drop it anywhere between the lane it leaves and the one it heads for.
    Vec3 from = under, to{RivalHeadsFor(), 0, under.z};
    if (from.x > to.x) std::swap(from.x, to.x);
    from.x = std::max(from.x - reach, -GameConstants::TiltRange);
    to.x = std::min(to.x + reach, GameConstants::TiltRange);
    return TrackView::BombToCome{from + kForward * (pace * static_cast<float>(std::max(dueIn, 0.0))),
                                 to + kForward * (pace * static_cast<float>(dueIn + kBombLateBy))};
}

void Autopilot::GoCollecting(const TrackView& view, const Ghost& hero) {
    if (!collects || BusySteps() > 0 || !hero.onGround || Time::Now() < nextDetourTime_) return;
    nextDetourTime_ = Time::Now() + kTimeBetweenDetours;
    const std::optional<float> prize = FindPrize({hero.aimX, hero.position.y, hero.position.z});
    if (!prize || std::abs(*prize - hero.aimX) < GameConstants::CoinPickupDistance) return;

    const Direction toward = *prize < hero.aimX ? Direction::Left : Direction::Right;
    if (auto route = RoutePlanner(view, kSlacks[1]).PlanStartingWith(hero, toward)) route_ = std::move(*route);
}

// A swipe goes out in the frame that brings the hero nearest to where it is due. Frames longer than the plan's steps
// can make that a little before it.
bool Autopilot::IsDue(const PlannedSwipe& swipe, const Ghost& hero) {
    const float frameAdvance = hero.runSpeed * GameConstants::CellSpacing * Time::Delta();
    return hero.position.z + std::max(frameAdvance / 2 - RoutePlanner::kDueEarlyBy, 0.0f) >= swipe.z;
}

void Autopilot::Send(Direction direction) {
    InputFeed::Gesture(kGestures[static_cast<int>(direction)]);
    lastSwipeTime_ = Time::Now();
    Note(fmt::format("swipe {} by hero {}", kSwipeNames[static_cast<int>(direction)], Describe(Ghost::OfHero())));
}

void Autopilot::Note(std::string line) {
    journal_.emplace_back(Time::Now(), std::move(line));
    while (journal_.front().first < Time::Now() - kJournalTime) journal_.pop_front();
}

std::string Autopilot::Journal() const {
    std::string text;
    for (const auto& [time, line] : journal_) text += fmt::format("{:.3f} {}\n", time, line);
    return text;
}

double Autopilot::SinceLastSwipe() const {
    return Time::Now() - lastSwipeTime_;
}

int Autopilot::BusySteps() const {
    return RoutePlanner::StepsUntilFrameAfter(RoutePlanner::kTimeBetweenSwipes - SinceLastSwipe());
}

}  // namespace tandril
