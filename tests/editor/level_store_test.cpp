#include "editor/server/level_store.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "support/temp_folder.h"

namespace tandril {
namespace {

using Status = LevelStore::Status;

constexpr std::string_view kZero = "0.00,0.00,0.00";

std::string Obstacle(std::string_view locationNodes, std::string_view speed = "1") {
    return fmt::format(
        R"({{"type":"AVOID1","locationNodes":[{}],"rotationNodes":["{}","{}"],"CoinLocations":[],"CoinSetData":[],)"
        R"("scale":1,"activationDistance":0,"rotationActivationDistance":0,"wrapMode":"","speed":{},)"
        R"("rotationSpeed":1,"animation":"HIT_LARGE","hitSound":"DEFAULT","idleSound":"DEFAULT"}})",
        locationNodes, kZero, kZero, speed);
}
std::string Nodes(std::string_view first) {
    return fmt::format(R"("{}","{}")", first, kZero);
}
std::string Tile(std::string_view obstacles, std::string_view powerups = "", std::string_view coins = "",
                 std::string_view curves = "") {
    return fmt::format(R"({{"Name":"t","Type":"RunA","Powerups":[{}],"Obstacles":[{}],"CoinLocations":[{}],)"
                       R"("CoinSetData":[],"CoinCurveData":[{}],"CameraEffect":""}})",
                       powerups, obstacles, coins, curves);
}
std::string Powerup(std::string_view chance, std::string_view location) {
    return fmt::format(R"({{"type":"Magnet","chance":"{}","location":"{}","UseGlobalChance":"False"}})", chance,
                       location);
}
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
        const LevelStore::Records shipped = isTile ? store.Tiles() : store.Segments();
        ASSERT_FALSE(shipped.empty());
        for (const auto& [name, text] : shipped) EXPECT_EQ(store.Add(name, text, isTile), Status::success) << name;
    }
    EXPECT_EQ(store.Add("empty", Segment("0.5"), false), Status::success);
    EXPECT_EQ(store.Add("plain",
                        Tile(Obstacle(Nodes("1.50,0.00,-3.25")), Powerup("40", "0.00,0.60,1.00"), R"("0.00,0.60,2.00")",
                             R"({"Position":"0.00,0.60,0.00","JumpType":"SPRING"})"),
                        true),
              Status::success);
}

// Each of these the game would play with other values than those it was made with, or the editor would not load.
TEST(LevelStore, RecordsThatAReaderWouldRefuseOrTakeAsOtherValuesAreRefused) {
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
        {Segment("soon"), false},
        {Segment("0", "1e39"), false},
    };
    TempFolder folder;
    LevelStore store(folder.Path());
    const LevelStore::Records tiles = store.Tiles(), segments = store.Segments();
    for (const auto& [text, isTile] : records) EXPECT_EQ(store.Add("bad", text, isTile), Status::bad_input) << text;
    EXPECT_EQ(store.Tiles().size(), tiles.size());
    EXPECT_EQ(store.Segments().size(), segments.size());
}

}  // namespace
}  // namespace tandril
