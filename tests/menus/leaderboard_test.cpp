/*
 * Checks the made-up rivals, how they are stored between launches and where the player is placed
 * among them. A launch is imitated by adding a new MultiplayerManager to a fresh object, which
 * reads or makes the list. The screen test then compares the labels with that list.
 */
#include "menus/leaderboard/leaderboard.h"

#include <set>

#include "engine/scene/scene_object.h"
#include "menus/menu_fixture.h"

namespace tandril {
namespace {

using Rank = MultiplayerManager::Rank;
using LeaderboardScreenTest = MenuTest;

std::vector<Rank> RanksAtNextLaunch() {
    return SceneObject::Create("Leaderboard").Add<MultiplayerManager>().ranks;
}

// A sound list has 14 different names in falling order of score, and a leader from 700,000 to
// 999,999.
void ExpectSoundList(const std::vector<Rank>& ranks) {
    std::set<std::string> names;
    for (const Rank& rank : ranks) names.insert(rank.name);
    EXPECT_EQ(ranks.size(), 14u);
    EXPECT_EQ(names.size(), 14u);
    EXPECT_TRUE(std::ranges::is_sorted(ranks, std::greater{}, &Rank::score));
    EXPECT_THAT(ranks.front().score, testing::AllOf(testing::Ge(700'000), testing::Lt(1'000'000)));
}

TEST(LeaderboardTest, EveryLaunchReplacesTheLastRunnerByANoWorseOne) {
    std::vector<Rank> before = RanksAtNextLaunch();
    ExpectSoundList(before);
    EXPECT_THAT(Preferences::GetString("PlayerRanks"),
                testing::MatchesRegex("([A-Za-z]+,[0-9]+;){13}[A-Za-z]+,[0-9]+"));
    for (int launch = 0; launch < 100; ++launch) {
        const std::vector<Rank> after = RanksAtNextLaunch();
        ExpectSoundList(after);
        EXPECT_GE(after.back().score, before.back().score);
        // Without its last entry the old list must survive whole, so just one rival is new.
        before.pop_back();
        EXPECT_THAT(after, testing::IsSupersetOf(before));
        before = after;
    }
}

TEST(LeaderboardTest, UnreadableRanksAreMadeAnew) {
    // A missing score, a score that is no number, a readable list that is too short, and empty
    // entries: each is replaced by a full list.
    for (const char* text : {"Sam", "Sam,many", "Sam,5;Kai,4", ";;;"}) {
        SCOPED_TRACE(text);
        Preferences::SetString("PlayerRanks", text);
        ExpectSoundList(RanksAtNextLaunch());
    }
}

TEST_F(LeaderboardScreenTest, PlacesThePlayerBelowAnEqualScore) {
    Start();
    const std::vector<Rank> ranks = MultiplayerManager::Instance->ranks;
    const struct {
        int best, place;
        // With a score equal to the third rank the player stands fourth, yet the next rival is
        // already the second. Zero puts the player below all 14.
        std::string rival;
    } cases[] = {{0, 15, ranks[13].name}, {ranks[2].score, 4, ranks[1].name}, {1'000'000, 1, "None"}};
    for (const auto& [best, place, rival] : cases) {
        PlayerData::SetBestScore(best);
        Run(fmt::format("press LeaderboardButton\nexpect labels.name{0} == YOU\nexpect labels.score{0} == {1}", place,
                        best));
        // The last rival is pushed down to 15, unless the player is there already.
        Run(fmt::format("expect labels.name{} == {}\nkey escape", place == 15 ? 14 : 15, ranks[13].name));
        EXPECT_EQ(MultiplayerManager::Instance->GetNextRival().name, rival);
    }
}

}  // namespace
}  // namespace tandril
