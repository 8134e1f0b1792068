/*
 * Pins down the text form of tiles from two sides: the editable records that write it and read it
 * back, and the loader that turns it into the tiles of a run. One full document, kFullTile, is the
 * expected output of the first and the input of the second, so a change of format shows in both.
 * The two readers differ in what they forgive, so each has its own cases. Further tests cover how
 * coin sets tell their observers of changes.
 */
#include <gmock/gmock.h>

#include "engine/scene/scene_object.h"
#include "engine/storage/json.h"
#include "foundation/io/memory_files.h"
#include "track/level/editor_statics.h"
#include "track/level/json_parsing.h"
#include "track/level/tile_loader.h"
#include "track/level/tile_record.h"

namespace tandril {
namespace {

using namespace REUtility::JSONParsing;
using testing::_;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Definition = HLObstacleDefinition;

// The text is compared character by character, so the leading newline, the key order and the mix
// of quoted and bare numbers all count. The tile's coin set spreads four coins evenly over 8 units
// of z and its XOffset of 1.50, in steps of 2.67 and 0.50. The obstacle's set has CoinNumOffset -3
// and so one coin, 4 - 3.
constexpr std::string_view kFullTile =
    "\n"
    R"({"Name":"Tom's \"big\" tile","Type":"RunB",)"
    R"("Powerups":[{"type":"Magnet","chance":"12.5","location":"1.50,0.60,-3.00","UseGlobalChance":"False"}],)"
    R"("Obstacles":[{"type":"JUMP3","locationNodes":["0.00,0.00,5.00","0.00,0.00,-5.00"],)"
    R"("rotationNodes":["0.00,0.00,0.00","0.00,90.00,0.00"],"CoinLocations":["0.00,0.60,0.00"],)"
    R"("CoinSetData":[{"Position":"0.00,0.60,0.00","Curved":"False","XOffset":"0.00","YOffset":"0.00",)"
    R"("ZOffset":"0.00","CoinNumOffset":"-3"}],"scale":1,"activationDistance":40,"rotationActivationDistance":0,)"
    R"("wrapMode":"","speed":2.5,"rotationSpeed":1,"animation":"HIT_LARGE","hitSound":"DEFAULT",)"
    R"("idleSound":"BUS_MOVING"}],)"
    R"("CoinLocations":["0.00,0.60,0.00","0.50,0.60,2.67","1.00,0.60,5.33","1.50,0.60,8.00"],)"
    R"("CoinSetData":[{"Position":"0.00,0.60,0.00","Curved":"False","XOffset":"1.50","YOffset":"0.00",)"
    R"("ZOffset":"0.00","CoinNumOffset":"0"}],)"
    R"("CoinCurveData":[{"Position":"0.00,0.60,0.00","CurrentSpeed":"0.375","MinCoins":"6","MaxCoins":"12",)"
    R"("JumpType":"SPRING","FromCenter":"True"}],"CameraEffect":""})";

std::shared_ptr<RETileData> ReadRecord(std::string_view text) {
    return RETileData::CreateFromJSONNode(JsonNode::Parse(text));
}

// Testing mode makes the loader read kTilesFile from the in-memory files, so the path given to
// Load does not matter. The mode has to be set and the file written before Load runs.
const BVTileLoader::TileTable& LoadTiles(std::string_view tiles) {
    TestRun::IsInTestingMode = true;
    Brevant::IO::BVFile::WriteAllText(std::string(TestRun::kTilesFile), fmt::format(R"({{"Tiles":[{}]}})", tiles));
    SceneObject::Create("Loader").Add<BVTileLoader>();
    BVTileLoader::Load("unused");
    return *BVTileLoader::tileList();
}

TEST(LevelRecords, WriteTheDocumentTextExactlyAndReadItBack) {
    RETileData tile;
    tile.Name = "Tom's \"big\" tile";
    tile.SetType(enCellType::RunB);
    const auto powerup = tile.CreateNewPowerup();
    powerup->SetPowType(PowerUpType::Magnet);
    powerup->SetSpawnChance(12.5f);
    powerup->SetPosition({1.5f, 0.6f, -3});
    const auto obstacle = tile.CreateNewObstacle();
    obstacle->SetObsType(HLObstacleType::JUMP3);
    obstacle->SetStartPosition({0, 0, 5});
    // -0.001 rounds to zero at two decimals and has to come out as 0.00, without a minus sign.
    obstacle->SetEndPosition({-0.001f, 0, -5});
    obstacle->SetEndRotation({0, 90, 0});
    obstacle->SetActivationDistance(40);
    obstacle->SetSpeed(2.5f);
    obstacle->SetIdleSound(Definition::IdleSound::BUS_MOVING);
    obstacle->CreateNewCoinSet()->SetCoinNumOffset(-3);
    tile.CreateNewCoinSet()->SetXOffset(1.5f);
    const auto arc = tile.CreateNewCoinCurve();
    arc->SetJumpType(CoinCurveGenerator::JumpType::SPRING);
    arc->SetFromCenter(true);
    tile.CreateNewCoin();

    EXPECT_EQ(tile.ConstructJSONString(), kFullTile);
    EXPECT_EQ(ReadRecord(kFullTile)->ConstructJSONString(), kFullTile);
    // Reading fills the same fields as the setters above, yet must not mark the record as changed.
    EXPECT_FALSE(ReadRecord(kFullTile)->IsDirty());
}

TEST(LevelRecords, GeneralNumbersKeepSevenDigits) {
    // Seven significant digits are kept before the exponent form sets in: 9999999 stays plain
    // while 1e7 becomes 1E+07. At the small end 0.0001 stays plain and 1e-5 does not. Infinity has
    // no form in JSON, so it is written as 0, as is negative zero.
    const std::pair<float, std::string> cases[] = {
        {1, "1"},        {-0.0f, "0"},        {0.1f, "0.1"},    {1.0f / 3, "0.3333333"}, {9999999, "9999999"},
        {1e7f, "1E+07"}, {0.0001f, "0.0001"}, {1e-5f, "1E-05"}, {INFINITY, "0"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(GeneralNumber(value), text);
}

TEST(LevelRecords, ASetWithoutCoinsLeavesNoStrayComma) {
    // From a base of four coins the offsets leave 4 - 9, 4 - 3 and 4 - 4, so the one set with a
    // coin stands between two empty ones, and a comma written per set would show on either side of
    // it. A Position left out reads as zero, while a set made in code starts at height 0.60.
    const auto tile =
        ReadRecord(R"({"CoinSetData":[{"CoinNumOffset":"-9"},{"CoinNumOffset":"-3"},{"CoinNumOffset":"-4"}]})");
    EXPECT_THAT(tile->ConstructJSONString(), HasSubstr(R"("CoinLocations":["0.00,0.00,0.00"],)"));
}

TEST(LevelRecords, FallBackWhereTheyCanAndFailWhereTheyMust) {
    const auto tile = ReadRecord(R"({"Type":"runA","Powerups":[{"type":"?","location":"1,2,3"}],
        "Obstacles":[{"type":"RAMP1","hitSound":"HIT_BUS","idleSound":"?","scale":2,"locationNodes":["1,2,3"]}],
        "CoinCurveData":[{"MinCoins":"6","MaxCoins":"12"}]})");
    // Type names are matched with their case, so "runA" is unknown and falls back to StartTile.
    EXPECT_EQ(tile->Type(), enCellType::StartTile);
    EXPECT_EQ(tile->Powerups[0]->PowType(), PowerUpType::CoinMultiplier);
    EXPECT_TRUE(tile->Powerups[0]->UseGlobalChance());
    const REObstacleData& obstacle = *tile->Obstacles[0];
    EXPECT_EQ(obstacle.HitSound(), Definition::HitSound::DEFAULT);
    EXPECT_EQ(obstacle.AnimationOverride(), Definition::AnimationType::DEFAULT);
    // A single location node serves as both start and end.
    EXPECT_EQ(obstacle.EndPosition(), Vec3(1, 2, 3));
    // The scale of 2 in the text is not taken over.
    EXPECT_EQ(obstacle.Scale(), 1);
    EXPECT_EQ(obstacle.Speed(), 0);
    EXPECT_TRUE(tile->CoinCurveData[0]->CoinPositions().empty());

    // Nothing is made up for these: a power-up with no members, an unknown obstacle type and a
    // position of two numbers. The loader is milder with the last kind and reads a coin location
    // of "1,2" as zero.
    for (const char* broken :
         {R"({"Powerups":[{}]})", R"({"Obstacles":[{"type":"BOAT"}]})", R"({"CoinSetData":[{"Position":"1,2"}]})"}) {
        EXPECT_THROW(ReadRecord(broken), std::runtime_error) << broken;
    }
}

TEST(LevelRecords, DuplicatesGoToTheEndAndLeaveSomeSettingsBehind) {
    const auto tile = ReadRecord(kFullTile);
    // The sources get values that a new record does not have, which would be 1 and false, so the
    // checks below can tell a copied setting from a fresh one.
    tile->Obstacles[0]->SetRotationSpeed(3);
    tile->Powerups[0]->SetUseGlobalChance(true);
    const auto copy = tile->DuplicateObstacle(*tile->Obstacles[0]);

    EXPECT_EQ(tile->Obstacles[1], copy);
    EXPECT_EQ(copy->Speed(), 2.5f);
    EXPECT_EQ(copy->RotationSpeed(), 1);
    EXPECT_TRUE(copy->CoinSetData.empty());
    EXPECT_FALSE(tile->DuplicatePowerup(*tile->Powerups[0])->UseGlobalChance());
    EXPECT_TRUE(tile->IsDirty());
}

struct MockCoinSetView : CoinSetObserver {
    MOCK_METHOD(bool, HasCoinMeshes, (), (const, override));
    MOCK_METHOD(void, _AddToScene, (SceneObject*, Vec3), (override));
    MOCK_METHOD(void, _RemoveFromScene, (), (override));
    MOCK_METHOD(void, OnCoinSetDataPositionChanged, (Vec3), (override));
    MOCK_METHOD(void, OnCoinSetDataCurveChanged, (bool), (override));
    MOCK_METHOD(void, OnCoinSetDataLaneOffsetChanged, (float), (override));
    MOCK_METHOD(void, OnCoinSetDataYOffsetChanged, (float), (override));
    MOCK_METHOD(void, OnCoinSetDataZOffsetChanged, (float), (override));
    MOCK_METHOD(void, OnCoinSetDataCoinNumOffsetChanged, (int), (override));
};

TEST(LevelRecords, TellOnlyOfRealChangesAndOnlyThoseStillSubscribed) {
    RECoinSetData set;
    // StrictMock fails on any call that is not expected, so the first two setters must stay
    // silent. A shift of 0.000005 is too small to count as a change, and an offset of -4 would
    // leave none of the four coins and is refused.
    testing::StrictMock<MockCoinSetView> first, second;
    set.SubscribedEditorCoinSets.Add(first);
    set.SubscribedEditorCoinSets.Add(second);

    set.SetPosition(set.Position() + Vec3(0.000005f, 0, 0));
    set.SetCoinNumOffset(-4);
    // The first observer removes the second in the middle of a notice. The second expects no call
    // at all, so the removal has to work before the round reaches it.
    EXPECT_CALL(first, OnCoinSetDataCurveChanged(true)).WillOnce([&] { set.SubscribedEditorCoinSets.Remove(second); });
    set.SetCurved(true);
    // Of the four coins the second lies a third of the way along, where the curve has gained two
    // thirds of 0.8: 0.6 + 0.533 = 1.133.
    EXPECT_NEAR(set.CoinPositions()[1].y, 0.6f + 0.8f * 2 / 3, 0.001f);
}

TEST(LevelRecords, FollowTheCommonCoinSettingsUntilDestroyed) {
    {
        RECoinSetData set;
        RECoinCurveData curve;
        testing::StrictMock<MockCoinSetView> view;
        set.SubscribedEditorCoinSets.Add(view);
        // Fixes the order of the calls below: old meshes have to leave the scene before new ones
        // enter, and the position is told last.
        testing::InSequence order;
        EXPECT_CALL(view, HasCoinMeshes()).WillOnce(testing::Return(true));
        EXPECT_CALL(view, _RemoveFromScene());
        EXPECT_CALL(view, _AddToScene(nullptr, _));
        EXPECT_CALL(view, OnCoinSetDataPositionChanged(_));

        // The records rebuild their coins in answer to the event, so the new number must be in
        // place before Raise.
        CommonCoinSettings::CoinNumberPerSpawn = 7;
        CommonCoinSettings::OnCoinSettingsChanged.Raise();
        EXPECT_EQ(set.CoinPositions().size(), 7u);
    }
    // Set and curve are destroyed by now and must have left the shared event, or the next Raise
    // would call into dead objects.
    EXPECT_FALSE(CommonCoinSettings::OnCoinSettingsChanged.HasSubscribers());
}

TEST(TileLoader, ReadsWhatTheRecordsWrite) {
    const BVTile& tile = *LoadTiles(kFullTile).at("Tom's \"big\" tile");
    EXPECT_EQ(tile.Type, enCellType::RunB);
    EXPECT_EQ(tile.CoinLocations.at(3), Vec3(1.5f, 0.6f, 8));
    EXPECT_EQ(tile.Powerups.at(0).Chance, 12.5f);
    EXPECT_FALSE(tile.Powerups.at(0).UseGlobalChance);
    EXPECT_EQ(tile.CoinCurves.at(0).MaxCoins, 12);
    EXPECT_TRUE(tile.CoinCurves.at(0).FromCenter);
    const Definition& obstacle = tile.Obstacles.at(0);
    EXPECT_EQ(obstacle.Type, HLObstacleType::JUMP3);
    EXPECT_EQ(obstacle.PositionNodes, (std::vector<Vec3>{{0, 0, 5}, {0, 0, -5}}));
    EXPECT_EQ(obstacle.RotationNodes.at(1), Vec3(0, 90, 0));
    // An empty wrapMode means Once.
    EXPECT_EQ(obstacle.NodeWrapMode, WrapMode::Once);
    EXPECT_EQ(obstacle.MovementSpeed, 2.5f);
    EXPECT_EQ(obstacle.MovementActivationDistance, 40);
    EXPECT_EQ(obstacle.idleSoundToPlay, Definition::IdleSound::BUS_MOVING);
    EXPECT_EQ(obstacle.CoinLocations.size(), 1u);
}

TEST(TileLoader, HasDefaultsOfItsOwn) {
    const BVTile& tile = *LoadTiles(R"({"Name":"a","Type":"RunA","CoinLocations":["1,2","1,2,3,4"],
        "CoinCurveData":[{"JumpType":"RAMP"}],"Powerups":[{"type":"Random","chance":"often"}],
        "Obstacles":[{"type":"ENEMY"},{"type":"ENEMY","rotationSpeed":""}]})")
                              .at("a");
    // Too few numbers give zero; numbers after the third are dropped.
    EXPECT_EQ(tile.CoinLocations, (std::vector<Vec3>{kZero, {1, 2, 3}}));
    EXPECT_EQ(tile.CoinCurves.at(0).MinCoins, 6);
    EXPECT_EQ(tile.CoinCurves.at(0).MaxCoins, 10);
    // A chance that is no number falls back to 100, whereas a MinCoins of "1.5" stops the loading
    // in the next test.
    EXPECT_EQ(tile.Powerups.at(0).Chance, 100);
    EXPECT_TRUE(tile.Powerups.at(0).UseGlobalChance);
    // A key left out and a key with an empty value differ: the first gives 1, the second 0.
    EXPECT_EQ(tile.Obstacles.at(0).RotationSpeed, 1);
    EXPECT_EQ(tile.Obstacles.at(1).RotationSpeed, 0);
    EXPECT_EQ(tile.Obstacles.at(0).animationToPlay, Definition::AnimationType::DEFAULT);
}

TEST(TileLoader, StopsAtAFaultyTileAndNamesIt) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"Name":"good","Type":"RunA"})", R"(tile "good": another tile has the same name)"},
        {R"({"Name":"b"})", R"(tile "b": unknown tile type "")"},
        {R"({"Name":"b","Type":"RunA","Obstacles":[{"type":"JUMP1","idleSound":"HUM"}]})",
         R"(tile "b": unknown idle sound "HUM")"},
        {R"({"Name":"b","Type":"RunA","CoinCurveData":[{"MinCoins":"1.5"}]})",
         R"(tile "b": "MinCoins" cannot be "1.5")"},
    };
    for (const auto& [tile, message] : cases) {
        // The faulty tile stands between two good ones. One entry in the table means that the
        // first was kept and that loading stopped before "late". Since "good" is loaded again in
        // each round without being called a duplicate there, Load has to begin with an empty
        // table.
        const std::string tiles = R"({"Name":"good","Type":"RunA"},)" + tile + R"(,{"Name":"late","Type":"RunA"})";
        EXPECT_THAT([&] { LoadTiles(tiles); }, ThrowsMessage<std::runtime_error>(HasSubstr("_tiles.json, " + message)));
        EXPECT_EQ(BVTileLoader::tileList()->size(), 1u);
    }
}

}  // namespace
}  // namespace tandril
