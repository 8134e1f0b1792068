/*
 * Works the editor through keys, presses, typed text, clicks and drags, and compares the data
 * records with the models and labels that show them. The fixture's helpers turn steps into driver
 * scripts, mostly from a start with segment "Road" and its one tile "Start". Editor(), Segment()
 * and Tile() then reach into the live workspace for the checks. Steps within a test build on each
 * other, since selection, keyboard focus and open windows carry over from one to the next.
 */
#include "editor/editor_fixture.h"
#include "editor/objects/obstacle_paths.h"
#include "editor/settings.h"
#include "editor/windows/explorers.h"
#include "engine/host/application.h"
#include "engine/host/screen.h"
#include "engine/immediate/pass.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"

namespace tandril {
namespace {

using testing::ElementsAre;

// Until the end is moved on its own it goes wherever the start goes, and it has no model. Shift
// with a movement key sets it apart, and from then on plain keys leave it where it is.
TEST_F(EditorTest, KeysMoveAnObstacleOrWithShiftItsEnd) {
    OpenWithOneTile();
    Holding(Key::LeftShift, "press + Obstacle");
    REObstacleInstance& obstacle = Tile().EditorObstacles[0];
    const REObstacleData& record = *obstacle.Data;
    ASSERT_TRUE(obstacle._Selected);

    Holding(Key::W, "wait 0.5");
    Holding(Key::E, "wait 1");
    // One press moves by a grid step of 1.5, so the first goes from x 0 to -1.5. The second
    // changes nothing, as the outer lane is the limit.
    Run("key [\nkey [");
    EXPECT_THAT(obstacle.ObstacleMesh->Position(), IsAt(Vec3(-1.5f, 0, 4)));
    EXPECT_THAT(record.EndPosition(), IsAt(Vec3(-1.5f, 0, 4)));
    EXPECT_THAT(record.EndRotation(), IsAt(Vec3(0, 50, 0)));
    EXPECT_FALSE(obstacle.ObstacleEndMesh);

    Holding(Key::LeftShift, "key ]\nkey ]");
    Holding(Key::R, "wait 0.5");
    Run("key comma");
    EXPECT_THAT(record.StartPosition(), IsAt(Vec3(-1.5f, 1, 4)));
    EXPECT_THAT(record.StartRotation(), IsAt(Vec3(0, 140, 0)));
    // Two steps of 1.5 took the end from x -1.5 to 1.5. Its y is still 0 although the start has
    // since risen to 1.
    EXPECT_THAT(obstacle.ObstacleEndMesh->Position(), IsAt(Vec3(1.5f, 0, 4)));
    Press({"_"});
    EXPECT_FALSE(obstacle.ObstacleEndMesh);

    // The obstacle goes from the tile's data and from the selection, so the references taken above
    // must not be used after this.
    Run("press Obstacle: AVOID1\nkey delete\nwait 0.1");
    EXPECT_TRUE(Tile().data->Obstacles.empty());
    EXPECT_TRUE(Editor().Selection().empty());
}

TEST_F(EditorTest, AFieldTakesTheKeysAndCommitsWhenItLosesThem) {
    OpenWithOneTile();
    Holding(Key::LeftShift, "press + Obstacle");
    const auto record = Tile().data->Obstacles[0];

    // While the field has the keyboard, W, ] and Delete must not reach the obstacle: it neither
    // moves nor disappears, and the speed stays 1 until Return commits it.
    Run("press Speed:\ntype 2.5\nkey w\nkey ]\nkey delete");
    EXPECT_EQ(record->Speed(), 1);
    Run("key return");
    EXPECT_EQ(record->Speed(), 2.5f);
    EXPECT_EQ(record->StartPosition(), kZero);

    // Text that is no number is dropped when the focus moves on, though the field still shows it
    // at that moment. Escape abandons the typed 9, and it must not also bring up the menu with
    // Save and Quit.
    Run("press Speed:\ntype abc\npress Rotation Speed:\nexpect labels.field:Speed: == abc\ntype 9\nkey escape");
    EXPECT_EQ(record->Speed(), 2.5f);
    EXPECT_EQ(record->RotationSpeed(), 1);
    Run("expect controls lacks Save and Quit");

    Run("press Y:\ntype 3\npress Road");
    EXPECT_EQ(record->StartPosition(), Vec3(0, 3, 0)) << "selecting something else keeps what was typed";
    Enter("Min Spawn:", "0.45");
    // A negative chance is refused and the earlier 0.45 stays.
    Enter("Min Spawn:", "-1");
    EXPECT_EQ(Segment().MinSpawn(), 0.45f);
}

TEST_F(EditorTest, AnObstaclesCoinSetsDuplicateSurviveATypeChangeAndDirtyTheTile) {
    OpenWithOneTile();
    Holding(Key::LeftShift, "press + Obstacle");
    Press({"Add Coin Set", "+", "Coin Set (0.0, 0.6, 0.0)"});
    Holding(Key::LeftControl, "key d");
    // Saving first makes the dirty check mean something: only the key press after it can have
    // marked the tile.
    Save();
    Run("key ]");
    EXPECT_TRUE(Tile().data->IsDirty());

    Press({"Obstacle: AVOID1", "AVOID1", "AVOID2"});
    const auto& sets = Tile().EditorObstacles[0].EditorCoinSets;
    ASSERT_EQ(sets.size(), 2u);
    // The key moved one set from x 0 to 1.5 and left its duplicate at 0, and both offsets outlive
    // the change of type.
    EXPECT_THAT(sets[0].Models().at(3)->Position(), IsAt(Vec3(1.5f, 0.6f, 8)));
    EXPECT_THAT(sets[1].Models().at(3)->Position(), IsAt(Vec3(0, 0.6f, 8)));
    // The label carries the position, which is what tells the moved set from its duplicate.
    Press({"Coin Set (1.5, 0.6, 0.0)", "Remove Coin"});
    EXPECT_EQ(Tile().data->Obstacles[0]->CoinSetData.size(), 1u);
}

TEST_F(EditorTest, CoinModelsFollowTheirSettingsWithinASaneRange) {
    OpenWithOneTile();
    Press({"+ Coin Curve"});
    Holding(Key::LeftShift, "press + Coin Set");
    // Refers to the live list, so later sizes show the effect of each entry without another
    // lookup.
    const auto& coins = Tile().EditorCoinSets[0].Models();
    // The count is 4 coins per set plus the offset, cut to a whole number and held between 0 and
    // 100: 2.9 counts as 2 and gives 6, -50 as 0 and gives 4, 1e30 as 100 and gives 104.
    for (const auto& [typed, count] : {std::pair{"2.9", 6u}, {"-50", 4u}, {"1e30", 104u}, {"1", 5u}}) {
        Enter("Coin Num Offset:", typed);
        EXPECT_EQ(coins.size(), count) << typed;
    }
    Press({"Coin Sett."});
    Enter("Coins Per Set:", "-3");
    Enter("Length:", "10");
    // The -3 is raised to 1 coin per set, and the offset of 1 left by the loop adds the second,
    // which stands at the full length of 10.
    ASSERT_EQ(coins.size(), 2u);
    EXPECT_THAT(coins[1]->Position(), IsAt(Vec3(0, 0.6f, 10)));

    const auto& arc = Tile().EditorCoinCurves[0].Models();
    Press({"X", "Coin Curve (0.0, 0.6, 0.0)", "From Center", "STANDARD", "SPRING"});
    Enter("Current Speed:", "0.6");
    ASSERT_EQ(arc.size(), 12u);
    EXPECT_THAT(arc[0]->Position(), IsAt(Vec3(0, 0.6f, -18.75f)));

    // Held far longer than needed, so the step has to stop at its lower bound instead of shrinking
    // towards zero.
    Holding(Key::Minus, "wait 10");
    EXPECT_EQ(RESettings::Gridstep, RESettings::kFinestGridStep);
}

TEST_F(EditorTest, EveryViewOfATileFollowsItsRecord) {
    OpenWithOneTile();
    // The segment now lists the same tile record twice. Edits go to the one record, and the checks
    // on Tile(1) show that the other view follows.
    Press({"Road", "Add Existing Tile", "Start #2", "Add To Segment", "X", "Start", "+ Powerup"});
    Tile().data->CreateNewCoin();
    Press({"+", "Powerup: CoinMultiplier", "CoinMultiplier", "Magnet"});
    Run("press Spawn Chance (%):\ntype 12.5\ntype x\nkey return\nkey [");
    EXPECT_EQ(Tile().data->Powerups[0]->SpawnChance(), 12.5f);
    const SceneObject& other = *Tile(1).EditorPowerups[0].Models().at(0);
    EXPECT_EQ(other.Name(), "Magnet");
    // The second tile starts where the first ends, at z 39.95, and the powerup has moved one lane
    // to x -1.5.
    EXPECT_THAT(other.Position(), IsAt(Vec3(-1.5f, 0, 39.95f)));
    Press({"Coin (0.0, 0.6, 0.0)", "Remove Coin from Tile"});
    EXPECT_TRUE(Tile(1).EditorCoins.empty());

    RETileInstance* first = &Tile();
    // In a list of two, the first press makes the tile last and the second has nowhere to move it.
    // The pointer still matches afterwards, so a move reorders the instances without rebuilding
    // them.
    Press({"Start", "Move Down List", "Move Down List"});
    EXPECT_EQ(&Tile(1), first);
    EXPECT_THAT(first->_GetWorldPosition(), IsAt(Vec3(0, 0, 39.95f)));
    EXPECT_EQ(Segment().MaxPolyCount(), 2 * first->_GetPolyCountIncludingChildren());

    Press({"Road", "Remove Segment From Workspace"});
    // The record is still edited through the tile pointer, so the instance has to outlive its
    // segment's place in the workspace. The object count shows that such edits create no models.
    const int objects = Scenes::ObjectCount();
    first->data->SetType(enCellType::RunC);
    first->data->CreateNewCoinSet();
    EXPECT_EQ(Scenes::ObjectCount(), objects) << "a segment outside the workspace stays out of the scene";
}

TEST_F(EditorTest, ClicksSelectModelsUnlessAWindowCoversThem) {
    OpenWithOneTile();
    Press({"+ Obstacle"});
    REBaseInstance* obstacle = &Tile().EditorObstacles[0];
    // Projects a point of the world to pixels and divides by the screen size, since the driver
    // takes touches as fractions of the screen.
    const auto clickOn = [&](Vec3 point) {
        driver->Wait(1);
        driver->Touch(Vec2(Camera::Main()->WorldToScreenPoint(point)) / Screen::Size());
    };
    clickOn({0, 1, 0.3f});
    EXPECT_THAT(Editor().Selection(), ElementsAre(obstacle));
    // With Control held, a click on something unselected adds it, and a click on something
    // selected takes it out.
    InputFeed::SetKey(Key::LeftControl, true);
    clickOn({-2, 0, -5});
    EXPECT_THAT(Editor().Selection(), ElementsAre(obstacle, &Tile()));
    clickOn({0, 1, 0.3f});
    EXPECT_THAT(Editor().Selection(), ElementsAre(&Tile()));
    InputFeed::SetKey(Key::LeftControl, false);

    Press({"New Tile"});
    // The same point hit the obstacle before. Now the new window lies over it, so the selection
    // must not change.
    clickOn({0, 1, 0.3f});
    EXPECT_THAT(Editor().Selection(), ElementsAre(&Tile()));
}

TEST_F(EditorTest, EveryObstacleHasAModelInEveryTheme) {
    EXPECT_EQ(ObstacleModelPath(HLObstacleType::AVOID1, enCellTheme::WildWest), "Obstacles/Wild West/Avoid/Carriage");
    // Where a theme has no model of its own for a type, the path leads to another theme's: City
    // takes this one from Aztec, and Egypt takes the next from City.
    EXPECT_EQ(ObstacleModelPath(HLObstacleType::GRINDSTART, enCellTheme::City), "Obstacles/Aztec/Grind/Grind Start");
    EXPECT_EQ(ObstacleModelPath(HLObstacleType::SCAFFOLD_TRIGGER_END, enCellTheme::Egypt), "Obstacles/City/Avoid/Bus");

    OpenWithOneTile();
    // Casting the index relies on the types being numbered from 0 without gaps, and the same goes
    // for the themes below.
    for (std::size_t kind = 0; kind < kObstacleTypeCount; ++kind)
        Tile().data->CreateNewObstacle()->SetObsType(static_cast<HLObstacleType>(kind));
    for (std::size_t theme = 0; theme < kThemeCount; ++theme) {
        Segment().SetCellTheme(static_cast<enCellTheme>(theme));
        driver->Frame();
        for (const auto& obstacle : Tile().EditorObstacles)
            EXPECT_GT(obstacle->_PolyCount, 0) << obstacle->_GetHeirarchyName() << " in " << theme;
    }
    // Placed on its own, the tile has no segment to take a theme from and shows the City model.
    Editor().AddToWorkspace(Tile().data);
    EXPECT_EQ(Editor().m_WorkspaceTiles.at(0)->EditorObstacles[0].ObstacleMesh->Name(), "City AVOID1");
}

TEST_F(EditorTest, TheCameraGetsOnlyTheWheelAndKeysThatTheInterfaceLeaves) {
    Open();
    constexpr std::string_view kAsOpened =
        "expect labels has Cam Zoom: 1.0   /   Cam Height: 1.0\n"
        "expect labels has Grid Size: 1.50\n"
        "expect labels has Testing Speeds: Min[0.375] / Max[0.600] / Current[0.375]";
    Run("press Segments");
    // The press point is in pixels while the wheel command takes fractions of the screen. It must
    // be looked up while the row is still visible, as the scroll then moves it away.
    const Vec2 row = gui::Pass::FindPressPoint("China InnerCity Easy 1").value() / Screen::Size();
    Run(fmt::format("wheel {} {} -5\nwait 0.1\nexpect controls lacks China InnerCity Easy 1\n{}", row.x, row.y,
                    kAsOpened));

    // With the search field focused, none of the camera, grid, speed or projection values may
    // react to the held keys.
    Run("press Search:\ntype China");
    for (const Key key : {Key::Up, Key::Down, Key::Left, Key::Minus, Key::Equals, Key::Comma, Key::Period, Key::O})
        Holding(key, "wait 0.5");
    Run(kAsOpened);
    EXPECT_FALSE(Camera::Main()->orthographic);

    // Return gives up the keyboard, and a wheel turn away from the window now reaches the camera:
    // zoom and height go from 1.0 to 1.6.
    Run("key return\nwheel 0.5 0.8 -5\nwait 0.1\nexpect labels has Cam Zoom: 1.6   /   Cam Height: 1.6");
}

TEST_F(EditorTest, AnExplorerSearchesScrollsAndIsDragged) {
    Open();
    Run("press Segments\nexpect controls has China InnerCity Easy 1");
    // The input feed takes pixels, so this point is not divided by the screen size.
    InputFeed::MoveMouse(gui::Pass::FindPressPoint("China InnerCity Easy 1").value());
    InputFeed::Scroll(-5);
    Run("wait 0.1\nexpect controls lacks China InnerCity Easy 1");
    Enter("Search:", "Egypt Park");
    Run("wait 0.1\nexpect controls has Egypt Park Easy 1");
    // The search minds upper and lower case, so the same words in small letters find nothing.
    Enter("Search:", "egypt park");
    Run("expect controls lacks Egypt Park Easy 1");

    const Rect& place = BaseWindow::GetWindow<SegmentExplorerWindow>().m_WindowRect;
    // The drag covers 300 pixels each way, and the window has to follow it to within a pixel.
    driver->Drag(Vec2(100, 390) / Screen::Size(), Vec2(400, 690) / Screen::Size());
    EXPECT_NEAR(place.x, 375, 1);
    EXPECT_NEAR(place.y, 200, 1);
    Run("press X\nexpect controls lacks Search:");
}

}  // namespace
}  // namespace tandril
