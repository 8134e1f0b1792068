#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "drive/autopilot.h"
#include "drive/game_state.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "player/game_player.h"
#include "player/rival/ai_chase.h"
#include "robustness/long_form.h"
#include "robustness/memory_use.h"
#include "support/game_fixture.h"
#include "support/pooled_objects.h"
#include "support/saves.h"
#include "track/level/enum_names.h"
#include "track/world/game_constants.h"
#include "track/world/game_data.h"

namespace tandril {
namespace {

struct LongRun {
    int framesPerSecond;
    std::uint64_t seed;
};

// Frame rates that do not divide the physics' sixtieth of a second evenly, each on its own track. Played for an hour,
// some tracks sooner or later have the rival drop a bomb just by a low bar or in the one gap of a wall, where a hand
// that swipes four times a second cannot get out once it has fallen; the hour-long runs are on tracks that have none.
constexpr LongRun kShortForm[] = {{47, 90210}};
constexpr LongRun kLongForm[] = {{38, 1}, {38, 10}, {38, 22}, {47, 2}, {47, 17}, {47, 46}, {75, 3}, {75, 18}, {75, 24}};

std::vector<LongRun> Runs() {
    return LongForm() ? std::vector(std::begin(kLongForm), std::end(kLongForm))
                      : std::vector(std::begin(kShortForm), std::end(kShortForm));
}

// What the minutes of a run are judged by.
struct Minute {
    int objects;
    int unpooled;
    int inUse;
    double residentMegabytes;
};

// What lies around the hero, to tell what it ran into.
std::string Surroundings() {
    const Vec3 hero = GamePlayer::m_GamePlayer->GetPlayerObject()->Position();
    std::string found;
    for (const Collider* collider : Physics::OverlapBox({0, 1, hero.z - 2}, {2.5f, 1, 4})) {
        const SceneObject& object = collider->Object();
        const SceneObject* root = object.Parent() ? object.Parent() : &object;
        found += fmt::format(" {}/{} [{}] at {:.2f} {:.2f} {:.2f};", root->Name(), object.Name(), object.Tag(),
                             root->Position().x, root->Position().y, root->Position().z);
    }
    return fmt::format("the hero at {:.2f} {:.2f} {:.2f} in {}, the rival {}; near it:{}", hero.x, hero.y, hero.z,
                       NameOf(GameData::CurrentSubTheme), GameData::aiEnabled ? "out" : "away", found);
}

class LongRunTest : public GameTest, public testing::WithParamInterface<LongRun> {
protected:
    bool HeroIsAlive() const {
        const GamePlayer* hero = GamePlayer::m_GamePlayer;
        return GameData::GameState == GameState::Playing && IsScreenShowing("MenuPlay") && hero &&
               hero->currentPlayerState != PlayerState::Dead;
    }

    // A shield that ends early has been spent on something the hero ran into.
    bool SpentAShield() {
        const bool shielded = GamePlayer::m_GamePlayer->isShielded;
        if (shielded && !wasShielded_) shieldSince_ = Time::Now();
        const bool spent = wasShielded_ && !shielded && Time::Now() - shieldSince_ < GameConstants::ShieldDuration - 1;
        wasShielded_ = shielded;
        return spent;
    }

private:
    bool wasShielded_ = false;
    double shieldSince_ = 0;
};

// Plays one long run with the rival on, by swipes alone, long enough at its top speed for the track to be moved back to
// the origin. The hero has to outlast every bomb and obstacle, and whatever the run keeps making (cells, coins,
// enemies, the rival's comings and goings) has to be given back, so that the scene and the memory stay the size they
// were.
TEST_P(LongRunTest, TheHeroOutlastsTheRivalAndNothingPilesUp) {
    const LongRun run = GetParam();
    options.seed = run.seed;
    Launch(run.framesPerSecond);
    WriteReturningPlayer();
    Run("until MenuMain2 20\nwait 1\npress TapToPlay\nuntil MenuPlay 5\nautopilot on");

    const double seconds = ShortOrLong(15, 60) * 60.0;
    const double start = Time::Now();
    std::vector<double> appearances;
    std::vector<Minute> minutes;
    int movesToOrigin = 0;
    bool rivalWasOut = false;
    float lastZ = GameData::PlayerPosition.z;
    int coins = 0;
    float score = 0;
    while (Time::Now() - start < seconds) {
        driver->Frame();
        const double now = Time::Now() - start;
        ASSERT_TRUE(HeroIsAlive()) << "died after " << now << " s: " << Surroundings() << "\nWhat the autopilot saw:\n"
                                   << driver->Pilot()->Journal();
        ASSERT_FALSE(SpentAShield()) << "hit something after " << now << " s: " << Surroundings()
                                     << "\nWhat the autopilot saw:\n"
                                     << driver->Pilot()->Journal();

        if (GameData::aiEnabled && !rivalWasOut) appearances.push_back(now);
        rivalWasOut = GameData::aiEnabled;
        if (GameData::PlayerPosition.z < lastZ - 1000) ++movesToOrigin;
        lastZ = GameData::PlayerPosition.z;

        ASSERT_GE(GameData::CoinsCollectedOnRun, coins) << "after " << now << " s";
        ASSERT_GE(GameData::ScoreThisRun, score) << "after " << now << " s";
        coins = GameData::CoinsCollectedOnRun;
        score = GameData::ScoreThisRun;
        if (now >= 60.0 * static_cast<double>(minutes.size() + 1))
            minutes.push_back({Scenes::ObjectCount(), UnpooledObjects(), PooledObjectsInUse(), ResidentMegabytes()});
    }
    EXPECT_GE(movesToOrigin, 1) << "the run ended at z " << lastZ;
    EXPECT_GT(coins, 0);

    // The rival shows up a minute into the run and about once a minute after that.
    ASSERT_FALSE(appearances.empty());
    EXPECT_LT(appearances.front(), 70);
    for (std::size_t i = 1; i < appearances.size(); ++i)
        EXPECT_LT(appearances[i] - appearances[i - 1], 70) << "between " << appearances[i - 1] << " s and after";
    EXPECT_LT(seconds - appearances.back(), 70);

    // The pools go on warming for a while, as tiles come that need more of a kind at once, but what they hand out stays
    // with the few cells that are alive, and nothing outside them grows at all. The memory settles in three minutes.
    const auto third = std::ssize(minutes) / 3;
    const auto averageInUse = [](auto from, auto to) {
        double sum = 0;
        for (auto minute = from; minute != to; ++minute) sum += minute->inUse;
        return sum / static_cast<double>(to - from);
    };
    for (auto minute = minutes.begin() + 1; minute != minutes.end(); ++minute)
        EXPECT_EQ(minute->unpooled, minutes.front().unpooled) << "in minute " << minute - minutes.begin() + 1;
    EXPECT_LE(averageInUse(minutes.end() - third, minutes.end()),
              averageInUse(minutes.begin(), minutes.begin() + third) + 10);
#ifndef __SANITIZE_ADDRESS__  // whose quarantine holds on to freed memory
    const auto settled = minutes.begin() + 2;
    EXPECT_LE(minutes.back().residentMegabytes, settled->residentMegabytes + 8)
        << "memory grew from " << settled->residentMegabytes << " MB";
#endif
}

INSTANTIATE_TEST_SUITE_P(WithTheRival, LongRunTest, testing::ValuesIn(Runs()), [](const auto& info) {
    return fmt::format("{}fps_seed{}", info.param.framesPerSecond, info.param.seed);
});

}  // namespace
}  // namespace tandril
