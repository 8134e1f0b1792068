/*
 * Hands JSON text to a LevelStore over a temporary folder and checks the status that Add returns.
 * Small builders paste raw fragments into a whole record, so a test can put one wrong value into
 * text that is otherwise taken. Records that must be taken come from the store's own lists, from
 * the builders and from the editor's objects. Those that must be refused are all sent under one
 * name, and the store's record counts are compared before and after.
 */
#include "editor/server/level_store.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "editor/objects/segment_instance.h"
#include "engine/storage/json.h"
#include "support/temp_folder.h"
#include "track/level/tile_record.h"

namespace tandril {
namespace {

using Status = LevelStore::Status;

constexpr std::string_view kZero = "0.00,0.00,0.00";

// Both arguments are pasted in as they are. locationNodes lands between the brackets of an array,
// so it brings its own quotes and commas and may hold any number of nodes. speed stands bare, so 1
// becomes a JSON number, while a NaN passed with its quotes becomes a string. Doubled braces are
// how fmt writes a single one.
std::string Obstacle(std::string_view locationNodes, std::string_view speed = "1") {
    return fmt::format(
        R"({{"type":"AVOID1","locationNodes":[{}],"rotationNodes":["{}","{}"],"CoinLocations":[],"CoinSetData":[],)"
        R"("scale":1,"activationDistance":0,"rotationActivationDistance":0,"wrapMode":"","speed":{},)"
        R"("rotationSpeed":1,"animation":"HIT_LARGE","hitSound":"DEFAULT","idleSound":"DEFAULT"}})",
        locationNodes, kZero, kZero, speed);
}
// Gives two nodes, as many as Obstacle has rotation nodes. An empty argument still makes a first
// node, an empty string, and not a shorter list.
std::string Nodes(std::string_view first) {
    return fmt::format(R"("{}","{}")", first, kZero);
}
// Each argument is the inside of an array, and an empty one leaves that array empty. The order of
// the parameters is not that of the text: obstacles come first here but second in the record, and
// coinSets come last here but before the curves there.
std::string Tile(std::string_view obstacles, std::string_view powerups = "", std::string_view coins = "",
                 std::string_view curves = "", std::string_view coinSets = "") {
    return fmt::format(R"({{"Name":"t","Type":"RunA","Powerups":[{}],"Obstacles":[{}],"CoinLocations":[{}],)"
                       R"("CoinSetData":[{}],"CoinCurveData":[{}],"CameraEffect":""}})",
                       powerups, obstacles, coins, coinSets, curves);
}
std::string CoinSet(std::string_view position, std::string_view xOffset = "0.00") {
    return fmt::format(
        R"({{"Position":"{}","Curved":"False","XOffset":"{}","YOffset":"0.00","ZOffset":"0.00","CoinNumOffset":"0"}})",
        position, xOffset);
}
// The text with its first `from` made `to`.
std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    // When `from` is not in the text, find gives npos and replace throws std::out_of_range, so a
    // builder whose wording has changed fails the test and does not send an unaltered record.
    // Nested calls with the same `from` work through the matches in turn: emptying "DEFAULT" twice
    // clears hitSound, then idleSound.
    return text.replace(text.find(from), from.size(), to);
}
std::string Powerup(std::string_view chance, std::string_view location) {
    return fmt::format(R"({{"type":"Magnet","chance":"{}","location":"{}","UseGlobalChance":"False"}})", chance,
                       location);
}
// minSpawn is put between quotes here, but timeUntilNext brings its own. Segment("0", "1e39")
// therefore writes a number where the default writes the string "0".
std::string Segment(std::string_view minSpawn, std::string_view timeUntilNext = R"("0")") {
    return fmt::format(
        R"({{"Name":"s","ShouldTest":"False","EditorDev":"False","MaxPolyCount":0,"location":"Anywhere",)"
        R"("theme":"City","Tiles":[],"MinSpawnDistance":"{}","MaxSpawnDistance":"0",)"
        R"("TimeUntilNextAllowed":{}}})",
        minSpawn, timeUntilNext);
}

TEST(LevelStore, EveryShippedRecordIsTakenBackAsItStands) {
    TempFolder folder;
    LevelStore store(folder.Path());
    for (const bool isTile : {true, false}) {
        // A copy, so that adding the records again cannot disturb the loop that walks them.
        const LevelStore::Records shipped = isTile ? store.Tiles() : store.Segments();
        // With an empty list the loop below would pass without having checked anything.
        ASSERT_FALSE(shipped.empty());
        for (const auto& [name, text] : shipped) EXPECT_EQ(store.Add(name, text, isTile), Status::success) << name;
    }
    EXPECT_EQ(store.Add("empty", Segment("0.5"), false), Status::success);
    EXPECT_EQ(store.Add("plain",
                        Tile(Obstacle(Nodes("1.50,0.00,-3.25")), Powerup("40", "0.00,0.60,1.00"), R"("0.00,0.60,2.00")",
                             R"({"Position":"0.00,0.60,0.00","JumpType":"SPRING"})"),
                        true),
              Status::success);
    // An absent key takes each reader's default, and two sounds that cannot be read lose nothing.
    EXPECT_EQ(store.Add("no position", Tile("", "", "", R"({"JumpType":"SPRING"})"), true), Status::success);
    EXPECT_EQ(store.Add("no chance", Tile("", R"({"type":"Magnet","location":"0.00,0.60,1.00"})", "", "", "{}"), true),
              Status::success);
    EXPECT_EQ(
        store.Add("no sounds",
                  Tile(Replaced(Replaced(Obstacle(Nodes(kZero)), R"("DEFAULT")", R"("")"), R"("DEFAULT")", R"("")")),
                  true),
        Status::success);
}

// A record just as the editor writes it, with one of each thing placed on a tile.
TEST(LevelStore, ATileAndASegmentThatTheEditorWritesAreTakenAsTheyStand) {
    RETileData tile;
    tile.Name = "made";
    tile.SetType(enCellType::RunA);
    // This coin set belongs to the obstacle and the next one to the tile itself, so CoinSetData is
    // written in both places where a record can hold it.
    tile.CreateNewObstacle()->CreateNewCoinSet();
    tile.CreateNewCoinSet();
    tile.CreateNewCoinCurve();
    tile.CreateNewPowerup();
    RESegmentInstance segment;
    segment.SetName("made");
    TempFolder folder;
    LevelStore store(folder.Path());
    const std::string tileText = tile.ConstructJSONString();
    EXPECT_EQ(store.Add("made", tileText, true), Status::success) << tileText;
    EXPECT_EQ(store.Add("made", segment.ConstructJSONString(), false), Status::success)
        << segment.ConstructJSONString();
}

// Each of these the game would play with other values than those it was made with, or the editor would not load.
TEST(LevelStore, RecordsThatAReaderWouldRefuseOrTakeAsOtherValuesAreRefused) {
    // The flag beside each text says whether it is a tile. 1e39 is a valid number but lies beyond
    // the largest float, about 3.4e38. One and three location nodes are both refused, where the
    // two that Nodes gives are taken. The sound cases pair an empty sound with a named one, unlike
    // the record with two empty sounds that is taken above.
    const std::vector<std::pair<std::string, bool>> records{
        {Tile(Obstacle(Nodes("NaN,0,0"))), true},
        {Tile(Obstacle(Nodes("inf,0,0"))), true},
        {Tile(Obstacle(Nodes("1e39,0,0"))), true},
        {Tile(Obstacle(Nodes("1,2"))), true},
        {Tile(Obstacle(Nodes(""))), true},
        {Tile(Obstacle(fmt::format(R"("{}")", kZero))), true},
        {Tile(Obstacle(fmt::format(R"("{0}","{0}","{0}")", kZero))), true},
        {Tile(Obstacle(Nodes(kZero), R"("NaN")")), true},
        {Tile(Obstacle(Nodes(kZero), "1e39")), true},
        {Tile("", Powerup("often", kZero)), true},
        {Tile("", Powerup("40", "0,0")), true},
        {Tile("", "", R"("1,2")"), true},
        {Tile("", "", "", R"({"Position":"here","JumpType":"SPRING"})"), true},
        {Tile("", "", "", "", CoinSet("NaN,0,0")), true},
        {Tile("", "", "", "", CoinSet(kZero, "wide")), true},
        {Tile(Replaced(Obstacle(Nodes(kZero)), R"("CoinSetData":[])",
                       fmt::format(R"("CoinSetData":[{}])", CoinSet("1,2")))),
         true},
        {Tile("", "", "", R"({"Position":"0.00,0.60,0.00","CurrentSpeed":"fast","JumpType":"SPRING"})"), true},
        {Tile(Replaced(Replaced(Obstacle(Nodes(kZero)), R"("hitSound":"DEFAULT")", R"("hitSound":"")"),
                       R"("idleSound":"DEFAULT")", R"("idleSound":"BUS_MOVING")")),
         true},
        {Tile(Replaced(Replaced(Obstacle(Nodes(kZero)), R"("hitSound":"DEFAULT")", R"("hitSound":"HIT_BUS")"),
                       R"("idleSound":"DEFAULT")", R"("idleSound":"")")),
         true},
        // A value that is there but empty: the game takes a chance of 100, the global chance and 6 coins, the editor
        // 0, its own chance and 0 coins, and writes those back.
        {Tile("", Powerup("", kZero)), true},
        {Tile("", Replaced(Powerup("40", kZero), R"("UseGlobalChance":"False")", R"("UseGlobalChance":"")")), true},
        {Tile("", "", "", R"({"Position":"0.00,0.60,0.00","MinCoins":"","JumpType":"SPRING"})"), true},
        // The editor would make a coin set of four coins out of each, which the game would then play.
        {Tile("", "", "", "", "null"), true},
        {Tile(Replaced(Obstacle(Nodes(kZero)), R"("CoinSetData":[])", fmt::format(R"("CoinSetData":["{}"])", kZero))),
         true},
        {Segment("soon"), false},
        {Segment("0", "1e39"), false},
        {Replaced(Segment("0"), R"("MaxPolyCount":0)", R"("MaxPolyCount":"lots")"), false},
        {Replaced(Segment("0"), R"("ShouldTest":"False")", R"("ShouldTest":"maybe")"), false},
        {Replaced(Segment("0"), R"("EditorDev":"False")", R"("EditorDev":"maybe")"), false},
    };
    TempFolder folder;
    LevelStore store(folder.Path());
    // Counted beforehand, since a store over a new folder already lists records.
    const LevelStore::Records tiles = store.Tiles(), segments = store.Segments();
    // All go in under the name "bad", so however many were wrongly taken, a count would grow by
    // one at most. The status, printed with the text, is what tells which record it was.
    for (const auto& [text, isTile] : records) EXPECT_EQ(store.Add("bad", text, isTile), Status::bad_input) << text;
    EXPECT_EQ(store.Tiles().size(), tiles.size());
    EXPECT_EQ(store.Segments().size(), segments.size());
}

}  // namespace
}  // namespace tandril
