/*
 * Exercises typed wrappers over Preferences for plain values, JSON records and lists, and the
 * EventList that the list wrappers hold. A wrapper keeps what it has read, so the tests change the
 * store behind its back to tell a kept value from a fresh one. The lists report their own changes,
 * and with autosave such a report writes the container's data.
 */
#include <gmock/gmock.h>

#include "foundation/preferences/json_containers.h"
#include "support/log_capture.h"

namespace tandril::BVUtils::BVPlayerPrefs {
namespace {

using namespace testing;

struct Hero {
    int level = 1;

    void Fields(auto&& visit) { visit("level", level); }
};

TEST(TypedPreferencesTest, PlainValuesLoadOnFirstReadAndWriteThrough) {
    LogCapture log;
    BVPrefInt lives("Lives", 5), later("Lives", 5);
    BVPrefBool flag("Flag", true);
    EXPECT_THAT(log.Take(), ElementsAre("I: BVPrefInt: Lives\nDefault:5", _));

    EXPECT_EQ(lives.Value(), 5);
    EXPECT_FALSE(lives.HasKey());
    lives.SetValue(7);
    // This is the first read of later, so it finds the stored 7 and not its default 5. From then
    // on it keeps 7, even with 9 in the store, until SetUpPref reads again.
    EXPECT_EQ(later.Value(), 7);
    Preferences::SetInt("Lives", 9);
    EXPECT_EQ(later.Value(), 7);
    EXPECT_EQ(later.SetUpPref(), 9);

    EXPECT_TRUE(flag.Value());
    flag.SetValue(false);
    // A bool is stored as an int; the fallback of -1 tells a stored false from a missing key.
    EXPECT_EQ(Preferences::GetInt("Flag", -1), 0);
}

TEST(TypedPreferencesTest, RecordsLoadLateOrEarlyAndSaveOnlyANewObject) {
    const auto fallback = std::make_shared<Hero>();
    BVPrefCClean<Hero> clean("Hero", fallback);
    BVPrefCDirty<Hero> dirty("Hero", fallback);
    // Setting the object already held does not count as a change, so nothing is stored.
    dirty.SetValue(fallback);
    EXPECT_FALSE(dirty.HasKey());

    dirty.SetValue(std::make_shared<Hero>(Hero{4}));
    EXPECT_EQ(Preferences::GetString("Hero"), R"({"level":4})");
    EXPECT_EQ(clean.Value()->level, 4);
    // Both hold a level of 4 but in separate objects: the comparison is by pointer, and sharing
    // one object makes them equal.
    EXPECT_TRUE(clean != dirty);
    clean.SetValue(dirty.Value());
    EXPECT_TRUE(clean == dirty);

    Preferences::SetString("Hero", R"({"level":"high"})");
    BVPrefCClean<Hero> damaged("Hero", fallback);
    LogCapture log;
    EXPECT_EQ(damaged.Value(), fallback);
    EXPECT_THAT(log.Take(), ElementsAre(AllOf(StartsWith("W: SetUpPref:\"Hero\" of type "),
                                              HasSubstr("Hero caught exception:\n"))));
}

TEST(TypedPreferencesTest, ListsSaveThemselvesOnlyWithAutosave) {
    BVPrefListDirty<int> saving("Row", true);
    const auto old = saving.Value();
    old->AddRange({1, 2, 3});
    old->RemoveAt(0);
    EXPECT_EQ(Preferences::GetString("Row"), "[2,3]");

    BVPrefListClean<int> manual("Row", false);
    // Saving before the first read must not overwrite the stored row with an empty list.
    manual.SaveData();
    manual.Value()->Add(4);
    EXPECT_EQ(Preferences::GetString("Row"), "[2,3]");
    manual.SaveData();
    EXPECT_EQ(Preferences::GetString("Row"), "[2,3,4]");

    saving.SetValue(std::make_shared<EventList<int>>(1, 8));
    Preferences::DeleteKey("Row");
    // The replaced list still triggers a save, but what is written is the container's present
    // list, [8], and not the old one.
    old->Add(5);
    EXPECT_EQ(Preferences::GetString("Row"), "[8]");
    EXPECT_THROW(saving.SetValue(nullptr), std::invalid_argument);
}

TEST(TypedPreferencesTest, ADamagedListStartsEmptyAndMayOutliveItsContainer) {
    Preferences::SetString("Row", "[1,");
    LogCapture log;
    // The container is a temporary and is gone after this statement, so the later Add has nothing
    // to save through and the damaged text stays.
    const auto list = BVPrefListDirty<int>("Row").Value();
    EXPECT_TRUE(list->empty());
    EXPECT_EQ(log.Take().size(), 1u);
    list->Add(1);
    EXPECT_EQ(Preferences::GetString("Row"), "[1,");
}

TEST(EventListTest, ReportsItsOwnOperationsUnlessTheyFail) {
    EventList<int> list{1, 2};
    int changes = 0;
    list.OnChangeEvent.Subscribe([&] { ++changes; });
    // Removing a value that is not there still counts as a change. A call that throws does not,
    // nor do the lower-case vector operations.
    list.Remove(7);
    EXPECT_EQ(changes, 1);
    EXPECT_THROW(list.RemoveRange(1, 2), std::out_of_range);
    list.insert(list.begin(), 0);
    list.clear();
    EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace tandril::BVUtils::BVPlayerPrefs
