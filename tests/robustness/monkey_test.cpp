#include <fmt/format.h>

#include "progression/record/player_data.h"
#include "robustness/long_form.h"
#include "robustness/way_to_a_run.h"
#include "support/game_fixture.h"
#include "support/saves.h"
#include "track/world/game_data.h"

namespace tandril {
namespace {

// Random touches, swipes, keys and presses, in steps of a hundred, from a new save and from one that is far along.
// The monkey is the driver's own; after each stretch the balances are checked, and after the last the test plays on
// as a person would to show that a run can still be reached.
struct MonkeyCase {
    std::uint64_t seed;
    bool advanced;
};

class MonkeyTest : public GameTest, public testing::WithParamInterface<MonkeyCase> {};

TEST_P(MonkeyTest, NeverBreaksTheGameOrTheBalances) {
    options.seed = GetParam().seed;
    Launch();
    if (GetParam().advanced) {
        WriteReturningPlayer();
        Preferences::SetInt("CurrentLevel", 20);
        PlayerData::SetCoins(25000);
        PlayerData::SetGems(40);
    }
    Run("wait 3");
    // 200,000 steps over all the seeds in the long form.
    const int stretches = ShortOrLong(3, 250);
    for (int stretch = 0; stretch < stretches && !HasFailure(); ++stretch) {
        Run("monkey 40");
        ASSERT_GE(PlayerData::Coins(), 0);
        ASSERT_GE(PlayerData::Gems(), 0);
        ASSERT_GE(GameData::CoinsToSpend(), 0);
        ASSERT_GE(GameData::gemsToSpend, 0);
    }
    std::string showing;
    EXPECT_TRUE(FindTheWayToARun(*driver, 40, showing)) << "no way back to a run from " << showing;
}

std::vector<MonkeyCase> Cases() {
    std::vector<MonkeyCase> cases;
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        cases.push_back({seed, false});
        cases.push_back({seed + 100, true});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(TwentySeeds, MonkeyTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<MonkeyCase>& info) {
                             return fmt::format("{}{}", info.param.advanced ? "Advanced" : "New", info.param.seed);
                         });

}  // namespace
}  // namespace tandril
