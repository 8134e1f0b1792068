/*
 * Checks which segments the chooser puts on the track, by filling its static segment lists,
 * setting the sub-theme, spawn speed or transition timer, and reading the tiles that land in
 * GameData::TileSpawnList. AddSegment gives each segment one named tile, and Picks turns a run of
 * the chooser into the set of names seen. The chooser also writes to that shared state: tests
 * check that it changes CurrentSubTheme and resets timeSinceTransition.
 */
#include <set>

#include <gmock/gmock.h>

#include "track/level/segment_manager.h"
#include "track/world/game_data.h"

namespace tandril {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Chooser = HLSegmentManager;

// The returned reference stays good while the list grows, because the list holds shared pointers
// and only those move. Clearing HasSortedLists keeps the chooser from going on with lists sorted
// before this segment was there.
HLSegment& AddSegment(SegmentList& list, const std::string& name, float minSpeed = 0, float maxSpeed = 0) {
    HLSegment& segment = *list.emplace_back(std::make_shared<HLSegment>());
    segment.Definitions = {std::make_shared<BVTile>(BVTile{.Name = name})};
    segment.MinSpawnDistance = minSpeed;
    segment.MaxSpawnDistance = maxSpeed;
    Chooser::HasSortedLists = false;
    return segment;
}

// A designer's work in progress.
HLSegment& AddSegmentWithoutTiles(SegmentList& list) {
    HLSegment& segment = AddSegment(list, "");
    segment.Definitions.clear();
    return segment;
}

// The set drops repeats, so a test that cares how many segments were placed checks the size of
// TileSpawnList as well; with one tile each, 60 picks leave 60 tiles.
std::set<std::string> Picks(int count = 60) {
    GameData::TileSpawnList.clear();
    Chooser::AddSegments(count);
    std::set<std::string> names;
    for (const TilePtr& tile : GameData::TileSpawnList) names.insert(tile->Name);
    return names;
}

TEST(SegmentChooser, PicksFromTheBucketOfTheSpawnSpeed) {
    AddSegment(Chooser::Segments.InnerCitySegments, "slow", 0, 0.45f);
    AddSegment(Chooser::Segments.InnerCitySegments, "middle", 0.5f, 0.6f);
    AddSegment(Chooser::Segments.InnerCitySegments, "fast", 0.7f, 0);
    // A bucket's edges are not the segment's own limits: 0.46 lies below the 0.5 where "middle"
    // starts and still picks it. The row with three names passes only if each of them turns up at
    // least once in 60 picks.
    const std::pair<float, std::set<std::string>> cases[] = {
        {0.375f, {"slow"}},
        {0.46f, {"middle"}},
        {0.6f, {"middle"}},
        {0.8f, {"fast"}},
        {0.65f, {"slow", "middle", "fast"}},  // an empty bucket falls back on the whole list
        {0.85f, {"slow"}},
    };
    for (const auto& [speed, names] : cases) {
        GameData::PlayerSpawnSpeed = speed;
        EXPECT_EQ(Picks(), names) << speed;
    }
}

TEST(SegmentChooser, GoesOnAtAnotherSpeedWhenTheWholeBucketIsLocked) {
    // At 0.375 the chooser starts in the bucket of "slow", whose one segment is locked, so all 60
    // tiles have to come from "fast".
    AddSegment(Chooser::Segments.InnerCitySegments, "slow", 0, 0.46f).CanUseSegment = false;
    AddSegment(Chooser::Segments.InnerCitySegments, "fast", 0.5f, 0);
    GameData::CurrentSubTheme = enCellSubTheme::InnerCity;
    GameData::PlayerSpawnSpeed = 0.375f;
    EXPECT_THAT(Picks(), ElementsAre("fast"));
    EXPECT_EQ(GameData::TileSpawnList.size(), 60u);

    GameData::PlayerSpawnSpeed = 0.5f;
    // Now both segments are locked, and the chooser must return with nothing instead of searching
    // on.
    Chooser::Segments.InnerCitySegments.back()->CanUseSegment = false;
    EXPECT_THAT(Picks(), IsEmpty());
}

TEST(SegmentChooser, NeverPicksASegmentWithoutTiles) {
    const std::pair<enCellSubTheme, SegmentList SegmentLists::*> lists[] = {
        {enCellSubTheme::InnerCity, &SegmentLists::InnerCitySegments},
        {enCellSubTheme::Park, &SegmentLists::ParkSegments},
        {enCellSubTheme::QuickTutorial, &SegmentLists::TutorialSegments3},
    };
    for (const auto& [subTheme, list] : lists) {
        // Without fresh lists, the inner city's "street" from the first round could answer for the
        // park or the tutorial, since the chooser falls back on the inner city.
        Chooser::Segments = {};
        AddSegmentWithoutTiles(Chooser::Segments.*list);
        AddSegment(Chooser::Segments.*list, "street");
        GameData::CurrentSubTheme = subTheme;
        EXPECT_THAT(Picks(), ElementsAre("street")) << NameOf(subTheme);
        EXPECT_EQ(GameData::TileSpawnList.size(), 60u) << NameOf(subTheme);
    }

    // A transition that meets one gives way to the sub-theme's own segments.
    Chooser::Segments = {};
    AddSegment(Chooser::Segments.InnerCitySegments, "street");
    AddSegmentWithoutTiles(Chooser::Segments.FromInnerCityTransitionSegments);
    GameData::CurrentSubTheme = enCellSubTheme::InnerCity;
    // At 30 a transition is due, and a single pick is asked for, so "street" has to come from the
    // very pick that met the transition without tiles.
    Chooser::timeSinceTransition = 30;
    EXPECT_THAT(Picks(1), ElementsAre("street"));
}

TEST(SegmentChooser, ServesOnlySubThemesWithSegmentsThatPlaceTiles) {
    SegmentLists lists;
    AddSegmentWithoutTiles(lists.InnerCitySegments);
    AddSegmentWithoutTiles(lists.TutorialSegments3);
    EXPECT_FALSE(lists.HasSegmentsFor(enCellSubTheme::InnerCity));
    EXPECT_FALSE(lists.HasSegmentsFor(enCellSubTheme::QuickTutorial));
    // A lock does not count here: HasSegmentsFor asks whether a segment has tiles, not whether it
    // can be used now.
    AddSegment(lists.InnerCitySegments, "street").CanUseSegment = false;
    EXPECT_TRUE(lists.HasSegmentsFor(enCellSubTheme::InnerCity));
    // A new player whose lessons place nothing plays the inner city instead.
    EXPECT_TRUE(lists.HasSegmentsFor(enCellSubTheme::QuickTutorial));

    Chooser::Segments = lists;
    Chooser::Segments.InnerCitySegments.back()->CanUseSegment = true;
    GameData::CurrentSubTheme = enCellSubTheme::QuickTutorial;
    EXPECT_THAT(Picks(), ElementsAre("street"));
    EXPECT_EQ(GameData::CurrentSubTheme, enCellSubTheme::InnerCity);
}

// A transition may lead into a sub-theme whose segments are a designer's work in progress, or that has none; the track
// would end there. A sub-theme whose segments are only locked waits for them.
TEST(SegmentChooser, GoesOnInTheInnerCityWhereTheSubThemeHasNothingToPlace) {
    AddSegment(Chooser::Segments.InnerCitySegments, "street");
    AddSegmentWithoutTiles(Chooser::Segments.ParkSegments);
    for (const auto subTheme : {enCellSubTheme::Park, enCellSubTheme::OuterCity}) {
        GameData::CurrentSubTheme = subTheme;
        EXPECT_THAT(Picks(), ElementsAre("street")) << NameOf(subTheme);
        EXPECT_EQ(GameData::CurrentSubTheme, enCellSubTheme::InnerCity);
    }

    AddSegment(Chooser::Segments.TunnelSegments, "dig").CanUseSegment = false;
    GameData::CurrentSubTheme = enCellSubTheme::Tunnel;
    EXPECT_THAT(Picks(), IsEmpty());
    EXPECT_EQ(GameData::CurrentSubTheme, enCellSubTheme::Tunnel);
}

TEST(SegmentChooser, TakesOneTransitionWhenItIsDue) {
    AddSegment(Chooser::Segments.ParkSegments, "park");
    AddSegment(Chooser::Segments.FromParkTransitionSegments, "gate");
    AddSegment(Chooser::Segments.TutorialSegments3, "lesson");
    GameData::CurrentSubTheme = enCellSubTheme::Park;

    // Sixty picks at 29.9 all give "park", so picking does not itself move the timer on to 30.
    // After the one "gate", sixty more give "park", which shows that the transition is no longer
    // due.
    Chooser::timeSinceTransition = 29.9f;
    EXPECT_THAT(Picks(), ElementsAre("park"));
    Chooser::timeSinceTransition = 30;
    EXPECT_THAT(Picks(1), ElementsAre("gate"));
    EXPECT_THAT(Picks(), ElementsAre("park"));

    GameData::CurrentSubTheme = enCellSubTheme::QuickTutorial;
    Chooser::timeSinceTransition = 30;
    EXPECT_THAT(Picks(1), ElementsAre("lesson"));
    EXPECT_EQ(Chooser::timeSinceTransition, 0);
}

TEST(SegmentChooser, ReturnsWhenNothingCanBePicked) {
    for (const auto subTheme : {enCellSubTheme::InnerCity, enCellSubTheme::Subway, enCellSubTheme::Tutorial}) {
        GameData::CurrentSubTheme = subTheme;
        EXPECT_THAT(Picks(), IsEmpty());
    }

    GameData::CurrentSubTheme = enCellSubTheme::QuickTutorial;
    AddSegment(Chooser::Segments.InnerCitySegments, "locked").CanUseSegment = false;
    // The move to the inner city happens even though its only segment is locked, so the next call
    // starts from there.
    EXPECT_THAT(Picks(), IsEmpty());
    EXPECT_EQ(GameData::CurrentSubTheme, enCellSubTheme::InnerCity);

    AddSegment(Chooser::Segments.InnerCitySegments, "free");
    EXPECT_THAT(Picks(), ElementsAre("free"));
    EXPECT_EQ(GameData::TileSpawnList.size(), 60u);
}

}  // namespace
}  // namespace tandril
