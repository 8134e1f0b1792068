/*
 * Drives the whole editor through scripted presses, keys and waits, with a level server behind it,
 * and follows levels from editing through saving to a test run and back. Stored gives what the
 * server holds, while Editor() and Tile() give the editor's own state. The two agree only once a
 * request has been answered, so direct calls that send one are followed by Settle before results
 * are compared. Some tests call Quit and then read the folder, or start the desktop program on it,
 * to see what outlasts the editor.
 */
#include "editor/editor_fixture.h"
#include "engine/host/application.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "engine/storage/json.h"
#include "foundation/io/memory_files.h"
#include "foundation/utility/utility.h"
#include "support/log_capture.h"
#include "track/level/tile_loader.h"
#include "track/world/game_data.h"

namespace tandril {
namespace {

namespace BVFile = Brevant::IO::BVFile;
using testing::HasSubstr;
using testing::Not;

TEST_F(EditorTest, ADesignerMakesALevelTestsItAndFindsItAgain) {
    OpenWithOneTile();
    Press({"StartTile", "RunA", "+ Obstacle", "+ Powerup", "+ Coin Set", "+ Coin Curve", "+", "Obstacle: AVOID1"});
    Press({"AVOID1", "JUMP2"});
    Run("key ]");
    // What is done before the copy is shared by both obstacles, which are later expected at x 1.5.
    // The Z values entered after it reach only one of them, hence z 12 and z 0 in the played tile.
    Holding(Key::LeftControl, "key d");
    Enter("Z:", "12");
    Enter("Z: #2", "12");
    // A label followed by #2 means the second control that bears it: the first Rename opens the
    // dialog and Rename #2 is the button inside it.
    Press({"Start", "Rename"});
    // Quotes and a backslash need escaping in JSON, so this name shows whether it comes through
    // the server, the test run and the reopened editor unaltered.
    Enter("Name", R"(The "first" \ tile)");
    Press({"Rename #2", "Segments", "Test Road", "X"});
    Save();
    EXPECT_FALSE(Editor().HasUnsavedWork());

    // Added after the save, so that the run has to play unsaved work. Each coin set has four
    // coins, so the played tile has 8 coin locations, where the saved one would give 4.
    Press({"+ Coin Set"});
    const std::string unsaved = Tile().data->ConstructJSONString();
    // The second round shows that coming back from a run leaves the editor fit to start another.
    for (int run = 0; run < 2; ++run) {
        Run("press Test\npress Test #2\nuntil MenuMain2 20\nwait 1\npress TapToPlay\nuntil MenuPlay 5\nwait 4");
        const BVTile& played = *BVTileLoader::tileList()->at(R"(The "first" \ tile)");
        ASSERT_EQ(played.Obstacles.size(), 2u);
        EXPECT_THAT(played.Obstacles[0].PositionNodes[0], IsAt(Vec3(1.5f, 0, 12)));
        EXPECT_THAT(played.Obstacles[1].PositionNodes[0], IsAt(Vec3(1.5f, 0, 0)));
        EXPECT_EQ(played.CoinLocations.size(), 8u);
        Run("expect DistanceThisRun > 0\nkey equals\nwait 0.2\nexpect scene == editor\nexpect screens == []");
        EXPECT_EQ(Tile().data->ConstructJSONString(), unsaved);
        EXPECT_TRUE(Tile().TileMesh);
        EXPECT_TRUE(Editor().HasUnsavedWork());
    }

    Run("key escape\nwait 0.1\npress Save and Quit");
    ASSERT_TRUE(driver->WaitUntil(Application::QuitRequested, 10));
    EXPECT_THAT(Stored("Tiles"), HasSubstr(unsaved));

    Quit();
    const auto script = folder.Path() / "reopen.drive";
    Files::WriteAtomically(script, R"(wait 0.5
        press Segments
        press Road
        press Add To Workspace
        press +
        press +
        expect labels has The "first" \ tile
        expect labels has Obstacle: JUMP2 #2
        expect labels has Powerup: CoinMultiplier
        expect labels has Coin Set (0.0, 0.6, 0.0) #2
        expect labels has Coin Curve (0.0, 0.6, 0.0)
        expect errors == 0)");
    // The drive program is looked for beside this test's own binary, so both must be built into
    // the same folder.
    const auto drive = std::filesystem::read_symlink("/proc/self/exe").replace_filename("drive");
    EXPECT_EQ(std::system(fmt::format("'{}' --editor --desktop --data-dir '{}' --levels '{}' '{}'", drive.string(),
                                      options.dataFolder.string(), options.levelsFolder.string(), script.string())
                              .c_str()),
              0);
}

TEST_F(EditorTest, LoadingAndSavingTheShippedDocumentsChangesNoByte) {
    Open();
    EXPECT_FALSE(Editor().HasUnsavedWork());
    Save();
    Press({"Load"});
    Settle();
    // Marked as changed without a change, so that the save has a tile and a segment to send. Each
    // must come back in its old place with the same bytes.
    Editor().m_MasterTiles.at(1)->SetIsDirty(true);
    Editor().m_MasterSegments.at(1)->SetIsDirty(true);
    Save();

    for (const auto& [kind, suffix] : {std::pair{"Tiles", "_tiles.json"}, {"Segments", "_segments.json"}}) {
        const std::string shipped = Resources::LoadText(fmt::format("JSON/LevelData/ServerData_{}", kind)).value();
        // Compared inside EXPECT_TRUE, so that a failure does not print two whole documents.
        EXPECT_TRUE(BVFile::ReadAllText(std::string(REMain::LevelDataFileName) + suffix) == shipped) << kind;
        EXPECT_TRUE(Stored(kind) == shipped) << kind;
    }
}

TEST_F(EditorTest, TheDialogsRefuseANameThatCouldNotBeSaved) {
    OpenEmpty();
    Run("press New Tile\npress Name\nkey delete\npress Create\nexpect labels has Enter a name.");
    // The dialog stays open after a refusal, so the next name goes into the same box.
    Enter("Name", std::string(201, 'a'));
    Run("press Create\nexpect labels has Name too long.");
    EXPECT_TRUE(Editor().m_MasterTiles.empty());
}

TEST_F(EditorTest, ASaveDoesNotUndoARenameThatIsUnderWay) {
    OpenWithOneTile();
    Save();
    Tile().data->CreateNewObstacle();
    // The rename is sent and the save follows without waiting for its answer. The changed tile
    // must not be stored under "Start" again, which would bring the old record back beside the
    // renamed one.
    LevelLink::Instance->Rename("Start", "Opening", true);
    Editor().Save(REMain::LevelDataFileName, true);
    Settle();
    EXPECT_THAT(Stored("Tiles"), Not(HasSubstr(R"("Name":"Start")")));
    EXPECT_FALSE(Editor().HasUnsavedWork());
}

TEST_F(EditorTest, ATestRunSkipsTheFirstLaunchAndLeavesThePlayersSaveAlone) {
    const std::string save = R"({"Coins": 7})";
    // The player's save has to be in place before the editor opens, hence the folder is made here.
    std::filesystem::create_directories(options.dataFolder);
    Files::WriteAtomically(options.dataFolder / "preferences.json", save);
    OpenWithOneTile();
    Run("press Segments\npress Test Road\npress Test\npress Test #2\nuntil MenuMain2 20\nwait 1\npress TapToPlay");
    Run("wait 20\nexpect GameState == Playing\nexpect CurrentSubTheme == InnerCity\nexpect DistanceThisRun > 100");
    // Going to the background is a usual moment for a game to write its save, so the run is put
    // through it.
    Run("background\nforeground");
    // Closed before the file is read, so that anything written on the way out is seen too. The
    // text is compared whole, so even a reformatted save would fail.
    Quit();
    EXPECT_EQ(Files::Read(options.dataFolder / "preferences.json"), save);
}

TEST_F(EditorTest, ASegmentIsReadAsFarAsItMakesSense) {
    OpenWithOneTile();
    // The name passed in wins over the one in the record. The theme "Moon" becomes China and the
    // location "Park" becomes Anywhere, the tile "Gone" is left out because no such tile exists,
    // and the absent distances and times are written as "0".
    Editor().ParseSegment("Named", JsonNode::Parse(R"({"Name":"Ignored","MaxPolyCount":26000,"ShouldTest":"yes",
        "theme":"Moon","location":"Park","EditorDev":"True","Tiles":["Gone","Start"],"MaxSpawnDistance":"0.5"})"));
    EXPECT_EQ(
        Editor().GetSegmentByName("Named")->ConstructJSONString(),
        "\n"
        R"({"Name":"Named","ShouldTest":"True","EditorDev":"False","MaxPolyCount":26000,"location":"Anywhere",)"
        R"("theme":"China","Tiles":["Start"],"MinSpawnDistance":"0","MaxSpawnDistance":"0.5","TimeUntilNextAllowed":"0"})");
    Run("wait 0.1\nexpect labels has 'Named' Sequential Poly Count: 26000");

    allowedErrors = 1;
    // The tiles can be read but the segments are cut short. Loading takes both or neither, so the
    // tile "New" must not appear.
    BVFile::WriteAllText("broken_tiles.json", R"({"Tiles":[{"Name":"New"}]})");
    BVFile::WriteAllText("broken_segments.json", "{");
    Editor().Load("broken");
    EXPECT_FALSE(Editor().GetTileByName("New"));
}

TEST_F(EditorTest, RenamingAndDeletingReachTheServerAndTheSegments) {
    OpenWithOneTile();
    Save();
    // The name is left as it was, which is refused as already in use; the dialog remains for the
    // next name.
    Press({"Rename", "Rename #2"});
    Run("expect labels has Name already in use.");
    Enter("Name", "Opening");
    Press({"Rename #2"});
    Settle();
    EXPECT_THAT(Stored("Segments"), HasSubstr(R"("Tiles":["Opening"])"));

    // Puts the tile in the workspace on its own as well, beside the one inside the segment, so
    // that the deletion has two instances to clear away.
    Press({"Tiles", "Opening #2", "Add To Workspace"});
    // A Ref turns false once its object is destroyed. Both are taken before the deletion, since
    // the instances that hold the meshes go with it.
    const Ref<SceneObject> inSegment = Tile().TileMesh, loose = Editor().m_WorkspaceTiles.at(0)->TileMesh;
    Press({"Delete"});
    Settle();
    EXPECT_FALSE(inSegment || loose);
    EXPECT_TRUE(Editor().Selection().empty());
    EXPECT_THAT(Segment().ConstructJSONString(), HasSubstr(R"("Tiles":[])"));
    // Loading again shows that the tile is gone from the server and not just from the editor's
    // lists.
    Press({"Load"});
    Settle();
    EXPECT_TRUE(Editor().m_MasterTiles.empty());

    const Ref<SceneObject> root = Segment().RenderParent;
    Press({"Segments", "Road #2", "Delete #2"});
    Settle();
    EXPECT_FALSE(root);
    EXPECT_THAT(Stored("Segments"), Not(HasSubstr("Road")));
}

TEST_F(EditorTest, WorkStaysUnsavedUntilTheServerConfirmsIt) {
    OpenWithOneTile();
    Editor().Save(REMain::LevelDataFileName, true);
    // Changed after the save was sent but before its answer. The confirmation covers only what was
    // sent, so the tile must stay marked as changed; otherwise this obstacle would never be saved.
    Tile().data->CreateNewObstacle();
    Settle();
    EXPECT_TRUE(Tile().data->IsDirty()) << "it was edited while on its way";
    Save();
    EXPECT_FALSE(Editor().HasUnsavedWork());

    allowedErrors = 1;
    Press({"Move Up List", "StartTile", "RunB"});
    const std::string address = REDataStore::APIURL();
    // Connects to the same server with a token that it does not accept, so that the next save
    // fails.
    REDataStore::Connect(address.substr(0, address.find("/tandril")), "wrong");
    LogCapture log;
    Application::RequestClose();
    Run("wait 0.1\npress Save and Quit");
    // The failed save must also call off the quit, or the work would be lost. After that, only
    // Quit Without Saving lets the editor close.
    Settle();
    EXPECT_FALSE(Application::QuitRequested());
    EXPECT_THAT(log.Take(), testing::Contains(HasSubstr("E: Could not save the tile 'Start'")));
    Run("expect labels has Logs\npress Cancel");
    EXPECT_FALSE(Application::QuitRequested());
    Run("key escape\npress Quit Without Saving");
    EXPECT_TRUE(Application::QuitRequested());
}

TEST_F(EditorTest, ATestRunNeedsASegmentAndCannotLoseUnsavedWork) {
    OpenWithOneTile();
    // No segment is ticked yet, so the run is refused with a message and the editor stays.
    Run("press Test\npress Test #2\nwait 0.5\nexpect scene == editor\npress OK");
    // Serves twice: it is not ticked, so it must be missing from the run's file, and it is
    // unsaved, so closing must still ask about it.
    Editor().CreateNewSegment("Untested");
    Run("press Segments\npress Test Road\npress Test\npress Test #2\nuntil MenuMain2 20");
    EXPECT_THAT(BVFile::ReadAllText(TestRun::kSegmentsFile),
                testing::AllOf(HasSubstr("Road"), Not(HasSubstr("Untested"))));

    Run("wait 1\nkey escape\nuntil MessageBox 1\nwait 0.5");
    // Closing the window during a run, even with a message box open, leads back to the editor and
    // its question about saving, and does not quit.
    Application::RequestClose();
    Run("wait 0.2\nexpect screens == []\nexpect scene == editor\nexpect controls has Save and Quit");
    EXPECT_FALSE(Application::QuitRequested());
}

TEST_F(EditorTest, TheLauncherStartsARunAtItsSpeed) {
    options.desktop = false;
    Open();
    // Until the slider is dragged the speed has no fixed value; afterwards the label shows the one
    // that the run must start with.
    Run("expect labels has Speed: Incrementing\ndrag 0.25 0.7 0.95 0.7\nexpect labels has Speed: 0.600");
    Run("touch 0.5 0.25\nuntil MenuMain2 20\nwait 1\npress TapToPlay\nuntil MenuPlay 5\nwait 1.5");
    EXPECT_NEAR(GameData::PlayerSpawnSpeed, 0.6f, 0.02f);
    Run("key equals\nwait 0.2\nkey escape");
    EXPECT_TRUE(Application::QuitRequested()) << "nothing was unsaved";
}

// The game's program beside this one, as the launcher names it.
std::string GameProgram() {
    return BVUtility::ShellQuote(
        std::filesystem::read_symlink("/proc/self/exe").replace_filename("tandril-run").string());
}

// The whole message, word for word. The arguments must already be quoted as a shell needs them.
std::string NothingToTest(std::string_view desktopArguments) {
    return fmt::format(
        "There is nothing to test. Close this launcher, start the editor with the command {} {} and tick Test, in its "
        "Segment Explorer, on a segment that has tiles, the theme China and the type InnerCity.",
        GameProgram(), desktopArguments);
}

TEST_F(EditorTest, TheLauncherSaysWhatATestRunNeedsAndWhatItWaitsFor) {
    options.desktop = false;
    Open();
    // Remembers which segments were ticked, so that they can be ticked again once the case with
    // nothing to test is done.
    std::vector<RESegmentInstance*> ticked;
    for (const auto& segment : Editor().m_MasterSegments) {
        if (segment->ShouldTest()) ticked.push_back(segment.get());
        segment->SetShouldTest(false);
    }
    Run(fmt::format("touch 0.5 0.25\nwait 0.2\nexpect scene == editor\nexpect labels has {}\npress OK",
                    NothingToTest(fmt::format("--editor --desktop --data-dir {0}/data --levels {0}/levels",
                                              folder.Path().string()))));

    for (RESegmentInstance* segment : ticked) segment->SetShouldTest(true);
    // Leaves a request unanswered while the run is started. A Settle in between would let the
    // answer in, and the waiting message would never show; a single frame is enough to bring it
    // up.
    LevelLink::Instance->Fetch();
    Editor().UseFirstEnvironment();
    Editor().StartTest();
    driver->Frame();
    Run("expect labels has Waiting for the level server. The test run starts once it has answered.\n"
        "until MenuMain2 20");
}

// What the launcher is started with, from the test's folder, and the arguments of the desktop that it points to, where
// {0} is that folder.
struct LauncherStart {
    const char* name;
    // An empty path stands for an option that was not given; the others are relative to the test's
    // folder.
    std::filesystem::path dataFolder, settingsFile, levelsFolder;
    const char* desktopArguments;
};

// GoogleTest finds this through the argument's namespace and prints the name in place of the
// struct's raw bytes.
void PrintTo(const LauncherStart& start, std::ostream* out) {
    *out << start.name;
}

// EditorTest is already a fixture, so only the parameter interface is added to it.
class LauncherAdviceTest : public EditorTest, public testing::WithParamInterface<LauncherStart> {};

TEST_P(LauncherAdviceTest, NamesTheDesktopOverTheSameLevelsAsAShellTakesIt) {
    const LauncherStart& start = GetParam();
    // Relative paths in the options resolve against this folder. The change holds for the whole
    // process.
    std::filesystem::current_path(folder.Path());
    setenv("XDG_DATA_HOME", (folder.Path() / "share").c_str(), 1);
    options = {.dataFolder = start.dataFolder,
               .settingsFile = start.settingsFile,
               .seed = 1,
               .editor = true,
               .levelsFolder = start.levelsFolder};
    if (!start.settingsFile.empty()) Files::WriteAtomically(start.settingsFile, "{}");
    // The same choice that the advice must reflect: "my levels" is used as it is, the data folder
    // "data" gives data/levels, and with neither it is share/tandril-run/levels, under the
    // XDG_DATA_HOME set above.
    const std::filesystem::path levels =
        !start.levelsFolder.empty() ? start.levelsFolder
                                    : (start.dataFolder.empty() ? "share/tandril-run" : start.dataFolder) / "levels";
    Files::WriteAtomically(levels / "ServerData_Tiles.json", R"({"Version":1,"Tiles":[]})");
    // Its one segment is not ticked and has no tiles, so there is nothing to test. Its name
    // appears in the desktop only if the advice leads to this very folder.
    Files::WriteAtomically(levels / "ServerData_Segments.json", R"({"Version":1,"Level":"default","Segments":[
        {"Name":"Only Here","ShouldTest":"False","EditorDev":"False","MaxPolyCount":0,"location":"InnerCity",
         "theme":"China","Tiles":[],"MinSpawnDistance":"0","MaxSpawnDistance":"0.55","TimeUntilNextAllowed":"0"}]})");
    Open();
    // The format comes from the parameter and is not a constant, so fmt can check it only at run
    // time.
    const std::string arguments = fmt::format(fmt::runtime(start.desktopArguments), folder.Path().string());
    Run(fmt::format("touch 0.5 0.25\nwait 0.2\nexpect labels has {}", NothingToTest(arguments)));

    Quit();
    const auto script = folder.Path() / "follow.drive";
    Files::WriteAtomically(script, "wait 0.5\npress Segments\nexpect controls has Only Here\nexpect errors == 0");
    const auto drive = std::filesystem::read_symlink("/proc/self/exe").replace_filename("drive");
    // Started from the root folder, so that advice with a relative path would miss the levels.
    EXPECT_EQ(std::system(fmt::format("cd / && '{}' {} '{}'", drive.string(), arguments, script.string()).c_str()), 0);
}

// The names become part of the test names, so they may hold only letters and digits. In the last
// case the quote inside the path is written '\'', which closes the quoted text, adds an escaped
// quote and opens it again.
INSTANTIATE_TEST_SUITE_P(
    EachChoiceOfTheLevels, LauncherAdviceTest,
    testing::Values(LauncherStart{"NoOptions", {}, {}, {}, "--editor --desktop"},
                    LauncherStart{
                        "LevelsWithASpace", {}, {}, "my levels", "--editor --desktop --levels '{0}/my levels'"},
                    LauncherStart{"DataFolder", "data", {}, {}, "--editor --desktop --data-dir {0}/data"},
                    LauncherStart{"SettingsWithAQuote",
                                  {},
                                  "the designer's settings.json",
                                  {},
                                  R"(--editor --desktop --settings '{0}/the designer'\''s settings.json')"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace tandril
