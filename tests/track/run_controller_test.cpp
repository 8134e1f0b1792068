/*
 * Plays runs in a launched game and checks what csDrossel does with the track: laying, dressing
 * and releasing cells, moving the world back to the origin, reviving, restarting and refusing to
 * start. Many tests write level documents to the in-memory files, open the main menu, start a run
 * and step the driver until a condition holds. The documents are read when the scene loads, so
 * they must be written before the menu opens or the scene is loaded again. Much of the state sits
 * in GameData and in manager statics, which the tests read and at times set directly.
 */
#include "track/world/run_controller.h"

#include <ranges>
#include <set>

#include <gmock/gmock.h>

#include "content/scenes/run_world.h"
#include "engine/math/math.h"
#include "engine/scene/scenes.h"
#include "engine/services/analytics.h"
#include "engine/storage/json.h"
#include "foundation/io/memory_files.h"
#include "menus/menu_manager.h"
#include "menus/message_box.h"
#include "player/enemies/enemy.h"
#include "player/enemies/enemy_manager.h"
#include "player/game_player.h"
#include "player/rival/ai_chase.h"
#include "progression/economy/resource_manager.h"
#include "progression/record/player_data.h"
#include "support/game_fixture.h"
#include "support/log_capture.h"
#include "support/pooled_objects.h"
#include "support/saves.h"
#include "track/level/editor_statics.h"
#include "track/level/segment_manager.h"
#include "track/world/coin_circle.h"
#include "track/world/coin_manager.h"
#include "track/world/environment.h"
#include "track/world/game_data.h"

namespace tandril {
namespace {

// Nothing stands in the middle lane, so a hero who is left alone runs for ever.
constexpr std::string_view kTiles = R"({"Tiles":[
    {"Name":"street","Type":"RunA","CoinLocations":["-1.5,0.6,0"],"Powerups":[{"type":"Magnet","location":"-1.5,0.6,9"}],
     "Obstacles":[{"type":"AVOID1","locationNodes":["1.5,0,0"],"CoinLocations":["0,3.4,1"]}]}]})";

// The members go in ahead of Name, so a caller's text has to end with a comma.
std::string Segment(std::string_view members = {}) {
    return fmt::format(R"({{{}"Name":"block","theme":"China","location":"InnerCity","Tiles":["street","street"]}})",
                       members);
}

class RunController : public GameTest {
protected:
    // Ends in the main menu with the save of a returning player, so the age page and welcome pack
    // of a first start do not come up.
    void OpenMainMenu(int framesPerSecond = 60) {
        Launch(framesPerSecond);
        WriteReturningPlayer();
        Run("until MenuMain2 20\nwait 1");
    }

    // Testing mode makes the game take both documents from these files. The segments are put
    // between the brackets as they are, so several need their own commas, and an empty text gives
    // a list without segments.
    static void UseLevel(const std::string& segments, std::string_view tiles = kTiles) {
        TestRun::IsInTestingMode = true;
        TestRun::testEnvironment = content::Environments().front();
        Brevant::IO::BVFile::WriteAllText(std::string(TestRun::kTilesFile), std::string(tiles));
        Brevant::IO::BVFile::WriteAllText(std::string(TestRun::kSegmentsFile), R"({"Segments":[)" + segments + "]}");
    }

    void StartRun() {
        UseLevel(Segment());
        OpenMainMenu();
        NMenuManager::Manager->PlayGame();
    }

    // Allows 30 seconds. On a time-out the assertion returns from this helper, not from the test
    // that called it.
    void RunUntil(const std::function<bool()>& condition) { ASSERT_TRUE(driver->WaitUntil(condition, 30)); }

    // Looks the instance up at each call, so it also serves after the scene has been loaded again.
    static csDrossel& Controller() { return *csDrossel::Instance; }

    // Takes the cells in pairs: the links must agree in both directions and the positions must lie
    // 39.95 apart. With fewer than two cells there is no pair to check.
    static void ExpectUnbrokenChain() {
        const std::vector<CellPtr>& cells = Controller().m_cells;
        for (std::size_t index = 1; index < cells.size(); ++index) {
            EXPECT_EQ(cells[index - 1]->NeighbourN, cells[index]);
            EXPECT_EQ(cells[index]->Previous(), cells[index - 1]);
            EXPECT_NEAR(cells[index]->CellPosition.z - cells[index - 1]->CellPosition.z, 39.95f, 0.01f);
        }
    }

    static std::vector<SceneObject*> ShownEnemies() {
        std::vector<SceneObject*> shown;
        for (Enemy* enemy : EnemyManager::Manager->Object().GetAllInChildren<Enemy>())
            shown.push_back(&enemy->Object());
        return shown;
    }
};

TEST_F(RunController, KeepsThreeCellsDressedAndReleasesOnePastTheMiddleOfTheNext) {
    StartRun();
    // Held by value, so the cell outlives its release and can still be asked for its model and its
    // neighbour.
    const CellPtr home = Controller().m_cells.at(0);
    EXPECT_EQ(Controller().m_cells.at(1)->TileDefinition, BVTile::StraightEmpty);
    // The loss of its model marks the release. By then the hero is in the next cell with
    // PlayerTimer, the share of it that he has covered, between 0.50 and 0.51.
    RunUntil([&] { return !home->CellModel(); });
    EXPECT_EQ(GameData::PlayerCurrentCell, home->NeighbourN);
    EXPECT_NEAR(GameData::PlayerTimer, 0.505f, 0.005f);

    ExpectUnbrokenChain();
    const std::vector<CellPtr>& cells = Controller().m_cells;
    ASSERT_GT(cells.size(), 3u);
    // Obstacles are placed when a cell is laid, models only when it comes near: from index 3 on a
    // cell has obstacles but no model. The loop passes over the first cell, as the tile after home
    // is StraightEmpty and has no obstacle to look at.
    for (std::size_t index = 1; index < cells.size(); ++index) {
        EXPECT_EQ(cells[index]->CellModel() != nullptr, index < 3);
        EXPECT_EQ(cells[index]->m_ObstacleList.at(0).ObjectMesh->Name(), "avoid1");
    }
}

TEST_F(RunController, ARestartedTutorialHasOneUnbrokenTrack) {
    OpenMainMenu();
    // The open tutorial is what sends the start to QuickTutorial. The second start has to drop the
    // cells of the first, or there would be two Home cells and a break in the chain.
    PlayerData::SetCompletedTutorial(false);
    Controller().StartNewGame();
    Controller().RunAgain();
    EXPECT_EQ(GameData::CurrentSubTheme, enCellSubTheme::QuickTutorial);
    EXPECT_EQ(std::ranges::count(Controller().m_cells, enCellType::Home, &stCell::CellType), 1);
    ExpectUnbrokenChain();
}

TEST_F(RunController, PowerUpsKeepTheirDistanceButNeverStayAwayLong) {
    StartRun();
    // A cell made by hand lets CreatePowerups be called alone, apart from the track.
    stCell cell(kZero, enCellDir::North, enCellType::RunA, nullptr);
    cell.TileDefinition = std::make_shared<BVTile>();
    // Seconds since the last power-up, chance, number placed. At 8.9 s even a chance of 100 places
    // nothing, at 9.1 s it does. At 25.1 s one comes although a chance of -1 cannot be drawn. The
    // tile offers two, but one at most is placed, since the distance applies again after the
    // first.
    const std::tuple<float, float, std::size_t> cases[] = {
        {8.9f, 100, 0}, {9.1f, 100, 1}, {24.9f, -1, 0}, {25.1f, -1, 1}};
    for (const auto& [secondsSinceLast, chance, placed] : cases) {
        cell.TileDefinition->Powerups.assign(2, {.Type = PowerUpType::Random, .Chance = chance});
        Controller().timeSincePowerupSpawned = secondsSinceLast;
        Controller().CreatePowerups(cell);
        EXPECT_EQ(cell.PowerUps.size(), placed) << secondsSinceLast;
        for (const PowerUpObject& powerUp : cell.PowerUps) EXPECT_TRUE(powerUp.mesh);
        // Takes the power-ups off the cell, so that the next case counts from zero.
        cell.RemoveObstacles();
    }
}

TEST_F(RunController, EverythingLiveComesBackToTheOriginWithTheTrack) {
    StartRun();
    // Far past the 25 s after which a power-up is due, so that the list of live objects can hold
    // one.
    Controller().timeSincePowerupSpawned = 100;
    RunUntil([] { return GameData::DistanceThisRun >= 50; });
    ASSERT_FALSE(ShownEnemies().empty());
    // The world moves by the position of the first cell in the list, not by that of the hero. With
    // that cell at z 39.95, an object at 60 has to end at 20.05. The assertion below rules out a
    // move too small to tell from none.
    const Vec3 shift = -Controller().m_cells.front()->CellPosition;
    ASSERT_LT(shift.z, -30);

    std::vector<SceneObject*> live = ShownEnemies();
    live.push_back(Controller().aiChase->bombList.at(0));
    for (Coin* coin : Controller().m_CoinManager->Coins) live.push_back(&coin->Object());
    for (const CellPtr& cell : Controller().m_cells) {
        if (cell->CellModel()) live.push_back(cell->CellModel()->sceneObject);
        for (const HLObstacle& obstacle : cell->m_ObstacleList) live.push_back(obstacle.ObjectMesh->sceneObject);
        for (const PowerUpObject& powerUp : cell->PowerUps) live.push_back(powerUp.mesh->sceneObject);
    }
    std::vector<float> before;
    // The values are copied, because the objects themselves are about to move.
    for (const SceneObject* object : live) before.push_back(object->Position().z);
    const std::size_t coins = Controller().m_CoinManager->Coins.size();

    // Puts the hero where a long run is brought back, a little past 25000, without running there.
    Controller().m_GamePlayer->Position.z = 25001;
    Controller().ResetBackToOrigin();

    for (std::size_t index = 0; index < live.size(); ++index) {
        EXPECT_NEAR(live[index]->Position().z, before[index] + shift.z, 0.01f) << live[index]->Name();
    }
    // An equal count shows that no coin was dropped or added along the way.
    EXPECT_EQ(Controller().m_CoinManager->Coins.size(), coins);
    ExpectUnbrokenChain();
}

TEST_F(RunController, AReviveStartsAtTheOriginAndLeavesNoEnemyAhead) {
    StartRun();
    RunUntil([] { return GameData::DistanceThisRun >= 150; });
    // Without an enemy ahead at this point, the last check would pass with nothing to clear away.
    ASSERT_TRUE(std::ranges::any_of(ShownEnemies(),
                                    [](auto* enemy) { return enemy->Position().z > GameData::PlayerPosition.z; }));

    Controller().CreateResurrectionCells();

    // The new track begins at zero with the hero in its first cell, and the Resurect tile follows.
    EXPECT_EQ(GameData::PlayerCurrentCell, Controller().m_cells.at(0));
    EXPECT_EQ(GameData::PlayerCurrentCell->CellPosition, kZero);
    EXPECT_EQ(Controller().m_cells.at(1)->TileDefinition, BVTile::Resurect);
    ExpectUnbrokenChain();
    for (const SceneObject* enemy : ShownEnemies()) EXPECT_LT(enemy->Position().z, 100);
}

TEST_F(RunController, TheEndOfARunLeavesNoEnemyOutForTheNext) {
    StartRun();
    // Tries both ways to end a run. The PlayGame that closes the first round also starts the run
    // of the second.
    for (const auto endRun : {&csDrossel::ResetWorld, &csDrossel::EndGame}) {
        RunUntil([] { return GameData::DistanceThisRun >= 150; });
        ASSERT_TRUE(std::ranges::any_of(ShownEnemies(),
                                        [](auto* enemy) { return enemy->Position().z > GameData::PlayerPosition.z; }));
        (Controller().*endRun)();
        NMenuManager::Manager->PlayGame();
        for (const SceneObject* enemy : ShownEnemies()) EXPECT_LT(enemy->Position().z, 100);
    }
}

TEST_F(RunController, OnlyEnemiesThatTheHeroPassedCountAsMissed) {
    StartRun();
    // The lambda copies this pointer, so the count stays valid for as long as the subscription
    // lasts.
    const auto missed = std::make_shared<int>(0);
    Analytics::Logged().Subscribe(&Controller(), [missed](const JsonNode& record) {
        *missed += record["event"].Text().ends_with("Ninja_Missed");
    });
    RunUntil([] { return GameData::DistanceThisRun >= 150; });
    ASSERT_GE(ShownEnemies().size(), 2u);
    // All enemies go 20 ahead of the hero, then one goes 5 behind him, and just that one may
    // count; hence the need for at least two. Enemies passed during the run may have been counted
    // already, so the count goes back to zero first.
    for (SceneObject* enemy : ShownEnemies()) enemy->SetPosition(GameData::PlayerPosition + kForward * 20.0f);
    ShownEnemies().front()->SetPosition(GameData::PlayerPosition - kForward * 5.0f);
    *missed = 0;
    Controller().CreateResurrectionCells();
    EXPECT_EQ(*missed, 1);

    // Playing again lays a track and replaces it before the hero has left the place of the last death.
    RunUntil([] { return GameData::PlayerPosition.z > 200 && EnemyManager::Manager->canSpawnEnemy; });
    Controller().ResetWorld();
    ASSERT_FALSE(ShownEnemies().empty());
    *missed = 0;
    // The hero's position is still past z 200, so enemies laid near the origin are behind it
    // although he never met them.
    Controller().StartNewGame();
    EXPECT_EQ(*missed, 0);
}

TEST_F(RunController, ARunIsCountedAndStartsInTheChosenThemeOrElseTheFirst) {
    OpenMainMenu();
    const int runs = PlayerData::RunsDone();
    const int runsAsHero = PlayerData::TimesRanChar(1);
    // The values 5 and -1 stand for no theme to start in, so both lead to China, the first one.
    const std::pair<int, enCellTheme> cases[] = {
        {2, enCellTheme::Egypt}, {5, enCellTheme::China}, {4, enCellTheme::WildWest}, {-1, enCellTheme::China}};
    for (const auto& [biome, theme] : cases) {
        Controller().SetStartingBiome(biome);
        Controller().RunAgain();
        EXPECT_EQ(GameData::CurrentTheme, theme);
        // The theme doubles as index into environments, and the model of the home cell must stem
        // from that environment's own template.
        EXPECT_EQ(Controller().m_cells.at(0)->CellModel()->templateObject,
                  Controller().environments.at(static_cast<std::size_t>(theme))->GetHome());
    }
    EXPECT_EQ(PlayerData::RunsDone(), runs + 4);
    EXPECT_EQ(PlayerData::TimesRanChar(1), runsAsHero + 4);
}

TEST_F(RunController, ARingOfCoinsPaysOutAtOnce) {
    StartRun();
    CoinCircleGenerator ring;
    ring.OnStart(*GameData::PlayerCurrentCell, *Controller().m_CoinManager, 8, {0, 5, 0});
    ring.CollectAllCoins(*Controller().m_CoinManager);
    // The ring belongs to this test, so the wait condition has to update it: the comma runs
    // OnUpdate and then yields whether the ring is done.
    RunUntil([&] { return ring.OnUpdate(), !ring.active; });
    // Holds only if the hero has picked up nothing else by now, so a track with coins in his way
    // would upset the count.
    EXPECT_EQ(GameData::CoinsCollectedOnRun, 8);
    EXPECT_TRUE(GameData::PlayerCurrentCell->m_Coins.empty());
}

TEST_F(RunController, SegmentsAreFiledByThemeAndLocationAndLockedOncePicked) {
    UseLevel(Segment(R"("TimeUntilNextAllowed":"5",)") +
             R"(,{"theme":"City","location":"Start"},{"theme":"City","location":"FromTunnelToPark"},{"theme":"City"})");
    OpenMainMenu();
    const TandrilRunEnvironment& city = *Controller().environments.at(3);
    // A MaxSpawnDistance left out reads as 0.
    EXPECT_EQ(city.StartSegments.at(0)->MaxSpawnDistance, 0);
    // The location decides the list: FromTunnelToPark does not go with the transitions out of the
    // tunnel, and a segment without a location is not taken for inner city.
    EXPECT_TRUE(city.FromTunnelTransitionSegments.empty() && city.InnerCitySegments.empty());

    const auto segment = Controller().environments.at(0)->InnerCitySegments.at(0);
    // With one segment on offer the lock shows in the count: asked for 3, AddSegments finds the
    // two tiles of that segment and cannot pick it again.
    HLSegmentManager::Segments.InnerCitySegments = {segment};
    HLSegmentManager::AddSegments(3);
    EXPECT_EQ(GameData::TileSpawnList.size(), 2u);
    // TimeUntilNextAllowed is 5 s, so the segment is still locked after 4.9 s and free after 5.1
    // s.
    driver->Wait(4.9f);
    EXPECT_FALSE(segment->CanUseSegment);
    driver->Wait(0.2f);
    EXPECT_TRUE(segment->CanUseSegment);
}

TEST_F(RunController, ABrokenDocumentIsReportedAndNoRunStarts) {
    LogCapture log;
    allowedErrors = 1;
    UseLevel(R"({"Name":"lost","theme":"China","Tiles":["nowhere"]})");
    OpenMainMenu();
    EXPECT_THAT(log.Take(), testing::Contains(testing::HasSubstr(
                                R"(tempeditorfile_segments.json, segment "lost": there is no tile "nowhere")")));

    // The wait with the box open shows that no run begins a moment later either.
    Run("press TapToPlay\nuntil MessageBox 3\nwait 3\nexpect GameState == MainMenu");
}

TEST_F(RunController, NoRunStartsWhereTheDocumentHoldsNoSegments) {
    LogCapture log;
    allowedErrors = 2;
    UseLevel("");
    OpenMainMenu();
    EXPECT_FALSE(Controller().CanStartRun());

    // Started in the inner city, the hero would go round the first straight for ever.
    UseLevel(R"({"Name":"green","theme":"China","location":"Park","Tiles":["street"]})");
    // The new document takes effect when the scene loads, so it is written first.
    Scenes::Load("main");
    Run("wait 1\nuntil MenuMain2 20");
    EXPECT_FALSE(Controller().CanStartRun());
    EXPECT_THAT(log.Take(), testing::Contains(testing::HasSubstr("no InnerCity segment of China")));
    // The Park segment has been there since the load; choosing the sub theme to start in is
    // enough, with no further load.
    TestRun::testSubTheme = enCellSubTheme::Park;
    EXPECT_TRUE(Controller().CanStartRun());

    // A test run of the quick tutorial alone plays with the tutorial done, so it is never handed over.
    UseLevel(R"({"Name":"lesson","theme":"China","location":"QuickTutorial","Tiles":["street"]})");
    Scenes::Load("main");
    Run("wait 1\nuntil MenuMain2 20");
    TestRun::testSubTheme = enCellSubTheme::QuickTutorial;
    EXPECT_TRUE(Controller().CanStartRun());
}

// A designer's work in progress, kept by the level server, would leave the hero going round the first cells.
TEST_F(RunController, NoRunStartsWhereNoSegmentOfTheFirstSubThemePlacesTiles) {
    LogCapture log;
    allowedErrors = 1;
    // The segment exists but has no tiles, which counts the same as having no segment at all.
    UseLevel(R"({"Name":"draft","theme":"China","location":"InnerCity","Tiles":[]})");
    OpenMainMenu();
    Run("press TapToPlay\nuntil MessageBox 3\n"
        "expect labels.description == The level data has no segments to start a run with.\n"
        "wait 3\nexpect GameState == MainMenu");
    EXPECT_THAT(log.Take(), testing::Contains(testing::HasSubstr("no InnerCity segment of China")));
}

// A new player's quick tutorial hands over to the inner city, where the hero would go round its last cells for ever.
// The welcome pack that starts the first run stays unclaimed until one can start.
TEST_F(RunController, NoFirstRunStartsWhereTheInnerCityThatTheTutorialLeadsIntoPlacesNothing) {
    LogCapture log;
    allowedErrors = 1;
    // No returning player is written, so the screens of a first start come up.
    Launch();
    Run("until SliderAgePage 20\nwait 0.5\npress AgeSlider\npress OkayButton\nuntil MenuWelcomePack 1\nwait 0.5");
    // The segments stay in their list and lose their tiles after the load, so the answer has to
    // depend on what they hold when the run is asked for.
    for (const auto& segment : Controller().environments.at(0)->InnerCitySegments) segment->Definitions.clear();
    // The welcome pack still on screen and Gems at 0 show that the claim was not carried out and
    // can be made again.
    Run("press claimBtn\nuntil MessageBox 3\n"
        "expect labels.description == The level data has no segments to start a run with.\n"
        "press okayBtn\nwait 1\n"
        R"(expect screens == ["MenuWelcomePack"])"
        "\nexpect GameState == MainMenu\nexpect Gems == 0");
    EXPECT_THAT(log.Take(), testing::Contains(testing::HasSubstr("no InnerCity segment of China")));
}

// Where every segment that the transition may lead to is a designer's work in progress, the hero would go round its
// last cell for ever.
TEST_F(RunController, ATransitionIntoASubThemeWithNothingToPlaceGoesOnInTheInnerCity) {
    LogCapture log;
    UseLevel(R"({"Name":"block","theme":"China","location":"InnerCity","Tiles":["street","street"]},)"
             R"({"Name":"gate","theme":"China","location":"FromInnerCity","Tiles":["gate"]},)"
             R"({"Name":"draft","theme":"China","location":"OuterCity","Tiles":[]},)"
             R"({"Name":"draft","theme":"China","location":"Park","Tiles":[]})",
             R"({"Tiles":[{"Name":"street","Type":"RunA"},{"Name":"gate","Type":"AreaTransition"}]})");
    OpenMainMenu();
    NMenuManager::Manager->PlayGame();
    Controller().IsInvincible = true;
    const auto isAtTheGate = [] { return GameData::PlayerCurrentCell->CellType == enCellType::AreaTransition; };
    ASSERT_TRUE(driver->WaitUntil(isAtTheGate, 60));
    const float z = GameData::PlayerPosition.z;
    driver->Wait(10);
    // CellSpacing times PlayerRunSpeed is the distance run in a second, so 10 s must bring more
    // than 8 s worth of it. A hero going round his last cell would fall short.
    EXPECT_GT(GameData::PlayerPosition.z - z, 8 * GameConstants::CellSpacing * GameData::PlayerRunSpeed);
    EXPECT_EQ(GameData::CurrentSubTheme, enCellSubTheme::InnerCity);
    EXPECT_THAT(log.Take(), testing::Contains(testing::HasSubstr("of China places tiles, so the track goes on")));
}

// Each of the two would raise its error every frame: a rotation through nodes that only Once can turn through, and a
// wrap mode that moves nothing. The first would go on along its path if it were not stopped.
TEST_F(RunController, AnObstacleThatCannotMoveSaysSoOnceAndStandsWhileTheTrackGoesOn) {
    constexpr std::string_view kFaultyTiles = R"({"Tiles":[{"Name":"street","Type":"RunA","Obstacles":[
        {"type":"AVOID1","locationNodes":["1.5,0,0","1.5,0,5"],"rotationNodes":["0,0,0","0,90,0"],"wrapMode":"Loop",
         "speed":"2","activationDistance":"60","rotationActivationDistance":"60"},
        {"type":"AVOID2","locationNodes":["-1.5,0,0","-1.5,0,5"],"wrapMode":"Default","activationDistance":"60"}]}]})";
    LogCapture log;
    // High while the run lasts, then lowered at the end to the number of faults found, so that an
    // error of another kind still fails the test.
    allowedErrors = 1000;
    UseLevel(Segment(), kFaultyTiles);
    OpenMainMenu();
    NMenuManager::Manager->PlayGame();
    // A cell may have no tile definition, so that is tested before the name is read.
    const auto isStreet = [](const CellPtr& cell) {
        return cell->TileDefinition && cell->TileDefinition->Name == "street";
    };
    const auto first = std::ranges::find_if(Controller().m_cells, isStreet);
    ASSERT_NE(first, Controller().m_cells.end());
    // Keeps the position rather than the iterator, because the list of cells changes during the
    // run. Three cells on are 119.85, well past the activation distance of 60.
    const float beyondIt = (*first)->CellPosition.z + 3 * 39.95f;
    RunUntil([&] { return GameData::PlayerCurrentCell && GameData::PlayerCurrentCell->CellPosition.z > beyondIt; });

    // The first takes one step, on the frame its fault shows, and would have gone on for metres.
    constexpr float kOneStep = 0.1f;
    for (const CellPtr& cell : Controller().m_cells | std::views::filter(isStreet)) {
        for (const HLObstacle& obstacle : cell->m_ObstacleList) {
            const Vec3 start = cell->CellPosition + obstacle.ObstacleDefinition->PositionNodes.at(0);
            // Squared lengths are compared, so the limit is squared too.
            EXPECT_LT(SqrLength(obstacle.ObjectMesh->sceneObject->Position() - start), kOneStep * kOneStep);
        }
    }
    const auto faults = std::ranges::count_if(log.Take(), [](const std::string& entry) {
        return entry.find(R"(Wrap mode not set correctly for obstacle (avoid)") != std::string::npos &&
               entry.find(R"(tile "street")") != std::string::npos;
    });
    // Once for each obstacle made, and every cell of the run so far was one.
    EXPECT_GT(faults, 0);
    // A ceiling on the obstacles made: two in a cell, with 25 as a short measure for cells 39.95
    // long. At a distance of 160 with 10 cells listed it is 2 * 16 = 32, which errors raised every
    // frame would soon pass.
    EXPECT_LE(faults, 2 * static_cast<int>(GameData::DistanceThisRun / 25 + Controller().m_cells.size()));
    allowedErrors = static_cast<int>(faults);
}

TEST_F(RunController, TheSceneCanBeLoadedAgainInTheMiddleOfARun) {
    StartRun();
    driver->Wait(3);
    Scenes::Load("main");
    Run("wait 1\nuntil MenuMain2 20\nexpect GameState == MainMenu");
    // One segment, not two: a second load has to replace the lists instead of adding to them.
    EXPECT_EQ(Controller().environments.at(0)->InnerCitySegments.size(), 1u);

    NMenuManager::Manager->PlayGame();
    RunUntil([] { return GameData::DistanceThisRun >= 100; });
    ExpectUnbrokenChain();
}

// Counts the children of the two managers under which objects wait to be used again.
int PooledObjects() {
    return PoolingManager::Manager->Object().ChildCount() + GameCoinManager::m_Instance->Object().ChildCount();
}

TEST_F(RunController, ALongRunPassesEveryKindOfTransitionAndTheOrigin) {
    OpenMainMenu(30);
    // One upgrade for each theme, so that the run can lead through them all.
    for (std::size_t theme = 0; theme < kThemeCount; ++theme) ResourceManager::Manager->UpgradeUnlockLevel();
    NMenuManager::Manager->PlayGame();
    Controller().IsInvincible = true;

    // The expected transitions come from the starting environment alone, while those seen are
    // gathered from all themes passed. The sets must end equal, so a transition that is not
    // authored fails as well. The way out of the tunnel is added by hand.
    std::set<std::pair<enCellSubTheme, enCellSubTheme>> authored, seen;
    for (const auto from : {enCellSubTheme::InnerCity, enCellSubTheme::OuterCity, enCellSubTheme::Park}) {
        for (const auto to : Controller().environment->SetFor(from).availableTransitions) authored.insert({from, to});
    }
    authored.insert({enCellSubTheme::Tunnel, enCellSubTheme::InnerCity});
    std::set<enCellTheme> themes;
    bool cameBack = false;
    driver->Frame();  // which destroys what the start of the run replaced
    const int unpooled = UnpooledObjects();
    // At 30 frames a second the limit is an hour of play. The loop ends sooner once the hero has
    // come back to the origin and all transitions and themes have been seen.
    for (int frame = 0; frame < 30 * 3600 && !(cameBack && seen == authored && themes.size() == kThemeCount); ++frame) {
        // State from before the frame, to be compared with that after it. The copied pointer keeps
        // the old cell alive even if the frame releases it.
        const enCellSubTheme from = GameData::CurrentSubTheme;
        const float z = GameData::PlayerPosition.z;
        const CellPtr cell = GameData::PlayerCurrentCell;
        // Transitions come three times as often, so that chance brings all of them in one crossing.
        HLSegmentManager::timeSinceTransition += 2.0f / 30;
        driver->Frame();
        ASSERT_EQ(GameData::GameState, GameState::Playing);
        ASSERT_TRUE(GameData::PlayerCurrentCell->CellModel() && GameData::PlayerCurrentCell->NeighbourN);
        if (from != GameData::CurrentSubTheme) seen.insert({from, GameData::CurrentSubTheme});
        themes.insert(GameData::CurrentTheme);
        // A theme may change only where the hero enters a StartTile.
        if (cell->CellTheme != GameData::PlayerCurrentCell->CellTheme) {
            EXPECT_EQ(GameData::PlayerCurrentCell->CellType, enCellType::StartTile);
        }
        // z grows while the hero runs, so a fall means the return to the origin, which must not
        // come before 24990.
        if (GameData::PlayerPosition.z < z) {
            ASSERT_GT(z, 24990);
            cameBack = true;
        }
        // Every 10 s of play; a changed number would mean objects made outside the pools or not
        // given back.
        if (frame % 300 == 0) {
            ASSERT_EQ(UnpooledObjects(), unpooled) << "after " << frame / 30 << " s";
        }
    }
    EXPECT_TRUE(cameBack);
    EXPECT_EQ(seen, authored);
    EXPECT_EQ(themes.size(), kThemeCount);
}

TEST_F(RunController, MakesNoObjectOnceThePoolsAreWarm) {
    StartRun();
    Controller().IsInvincible = true;
    // The first 90 s fill the pools; the same number of objects must then do for as long again.
    driver->Wait(90);
    const int objects = Scenes::ObjectCount();
    const int pooled = PooledObjects();
    driver->Wait(90);
    EXPECT_EQ(Scenes::ObjectCount(), objects);

    Controller().EndGame();
    GameData::GameState = GameState::MainMenu;
    driver->Frame();
    // More than 200 during the run and exactly 200 after it: without the first check, the second
    // would not show that the pools were trimmed.
    EXPECT_GT(pooled, 200);
    EXPECT_EQ(PooledObjects(), 200);
    EXPECT_TRUE(Controller().m_CoinManager->Coins.empty());
}

}  // namespace
}  // namespace tandril
