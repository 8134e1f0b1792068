/*
 * Checks which tiles, worlds, characters and textures the track gets to use. EnvironmentTiles
 * fills an environment with empty templates whose names tell the set and the slot, then compares
 * names. ThemeChooser launches the whole game and draws many themes to learn which ones can come
 * up. The choices rest on global state, such as the current sub-theme, the loaded theme and the
 * unlock preference, so the tests set it before they ask.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/scene/log.h"
#include "engine/scene/resources.h"
#include "engine/storage/preferences.h"
#include "progression/economy/resource_manager.h"
#include "support/game_fixture.h"
#include "support/log_capture.h"
#include "support/saves.h"
#include "track/world/cell_models.h"
#include "track/world/character_registry.h"
#include "track/world/environment.h"
#include "track/world/environment_registry.h"
#include "track/world/game_data.h"
#include "track/world/run_controller.h"
#include "track/world/smart_assets.h"

namespace tandril {
namespace {

using enum enCellSubTheme;

// Builds a set of empty tiles named after the set and their role, so "park" and " B" make "park
// B". It gives straights A, B and D; a request for C is expected to end at A.
std::shared_ptr<TandrilRunSubTheme> MakeSet(const std::string& name) {
    const auto tile = [&](const char* role) { return MakeTemplate(name + role, [](SceneObject&) {}); };
    auto set = std::make_shared<TandrilRunSubTheme>();
    set->StartTile = tile(" start");
    set->ResurectTile = tile(" revive");
    set->StraightTile1 = tile(" A");
    set->StraightTile2 = tile(" B");
    set->StraightTile4 = tile(" D");
    set->TransitionTileInner = tile(" to inner");
    set->TransitionTileOuter = tile(" to outer");
    set->TransitionTilePark = tile(" to park");
    set->TransitionTileTunnel = tile(" to tunnel");
    set->TransitionTileThemeEgypt = tile(" to Egypt");
    return set;
}

class EnvironmentTiles : public testing::Test {
protected:
    EnvironmentTiles() {
        // The sets differ only in their tiles' names, which are the test's own, so their position
        // is what tells inner, outer, park and tunnel apart.
        environment.Environments = {MakeSet("inner"), MakeSet("outer"), MakeSet("park"), MakeSet("tunnel")};
        environment.Create();
        // The tiles can be had only while this theme is loaded; with City loaded the environment
        // gives no start tile.
        ZOZEnvironmentManager::Instance().LoadEnvironment(enCellTheme::China);
    }

    TandrilRunEnvironment environment;
};

TEST_F(EnvironmentTiles, TransitionsTakeTheGatewayBetweenTheirTwoEnds) {
    // The expected name reads as the set that owns the tile, then where it leads. From Park to
    // InnerCity, the park set's inner gateway gives "park to inner". Staying in OuterCity or Park
    // gives the gateway that leads there from the inner set, Subway is treated as the inner city,
    // and the tutorial gets a plain straight.
    const std::tuple<enCellSubTheme, enCellSubTheme, std::string> cases[] = {{InnerCity, Park, "inner to park"},
                                                                             {InnerCity, InnerCity, "inner to inner"},
                                                                             {InnerCity, Subway, "inner to inner"},
                                                                             {OuterCity, Tunnel, "outer to tunnel"},
                                                                             {OuterCity, OuterCity, "inner to outer"},
                                                                             {Park, InnerCity, "park to inner"},
                                                                             {Park, Park, "inner to park"},
                                                                             {Tunnel, InnerCity, "tunnel to Egypt"},
                                                                             {QuickTutorial, Park, "inner A"}};
    for (const auto& [from, to, tile] : cases) {
        GameData::CurrentSubTheme = from;
        // Egypt is passed in every case but shows only in the one that leaves the tunnel, where
        // the next world decides the tile.
        EXPECT_EQ(environment.GetTransition(to, enCellTheme::Egypt)->name, tile);
    }
}

TEST_F(EnvironmentTiles, StraightsComeFromTheCurrentSet) {
    GameData::CurrentSubTheme = Park;
    EXPECT_EQ(environment.GetRandomRunBTile()->name, "park B");
    // There is no C tile in the set, so A stands in.
    EXPECT_EQ(environment.GetRandomRunCTile()->name, "park A");
    EXPECT_EQ(environment.GetRandomRunDTile()->name, "park D");
    // The start tile comes from the inner set even while the current one is Park.
    EXPECT_EQ(environment.GetStartTile()->name, "inner start");
    GameData::CurrentSubTheme = Tunnel;
    // The tunnel set has a B of its own, yet A is what a tunnel gets.
    EXPECT_EQ(environment.GetRandomRunBTile()->name, "tunnel A");
}

TEST_F(EnvironmentTiles, OnlyTheLoadedThemeGivesModels) {
    ZOZEnvironmentManager::Instance().LoadEnvironment(enCellTheme::City);
    EXPECT_FALSE(environment.GetStartTile());
    // The miss gives a null tile and logs one error, without throwing.
    EXPECT_EQ(Log::ErrorCount(), 1);
    ZOZEnvironmentManager::Instance().LoadEnvironment(enCellTheme::China);
    EXPECT_TRUE(environment.GetStartTile());
}

using ThemeChooser = GameTest;

// The gem machine opens the worlds one by one; a tunnel never leads into one that is still closed.
TEST_F(ThemeChooser, ATunnelLeadsOnlyIntoTheWorldsUnlockedSoFar) {
    Launch();
    WriteReturningPlayer();
    Run("until MenuMain2 20");
    // With none unlocked the first world stays open, and past the fifth the extra draws fall to the first.
    const std::pair<int, std::size_t> cases[] = {{0, 1}, {3, 3}, {7, 5}};
    for (const auto& [unlocked, open] : cases) {
        Preferences::SetInt("UnlockLevel", unlocked);
        std::set<enCellTheme> drawn, opened;
        // With 7 unlocked, an open world should come up at least once in seven draws on average,
        // so the chance that 200 draws miss a given one is about 4 in 10^14.
        for (int exit = 0; exit < 200; ++exit) drawn.insert(TandrilRunCreateCellModels::GetNewTheme());
        for (std::size_t world = 0; world < open; ++world)
            opened.insert(csDrossel::Instance->environments[world]->theme);
        // Comparing whole sets catches both a closed world that was drawn and an open one that
        // never was.
        EXPECT_EQ(drawn, opened) << unlocked << " unlocked";
    }
}

// A world whose inner city has nothing to place, its segments a work in progress, would leave the track to end there.
TEST_F(ThemeChooser, ATunnelLeadsIntoNoWorldWhoseInnerCityHasNothingToPlace) {
    Launch();
    WriteReturningPlayer();
    Run("until MenuMain2 20");
    Preferences::SetInt("UnlockLevel", 3);
    const auto& worlds = csDrossel::Instance->environments;
    SegmentList& emptied = worlds[1]->InnerCitySegments;
    // The reference reaches into the running game's own list. The loop below puts new segments in
    // place of the old ones rather than changing them, so this copy keeps the originals.
    const SegmentList kept = emptied;
    // The list keeps its length and only the segments are blank, so a check for an empty list
    // would not notice.
    for (auto& segment : emptied) segment = std::make_shared<HLSegment>();
    // A draw that lands on the emptied world stays in the current one. As that is the first world,
    // which is open anyway, it adds no other theme to the set.
    GameData::CurrentTheme = worlds[0]->theme;
    // Starts here, so that messages from the launch are not among those searched.
    LogCapture log;
    std::set<enCellTheme> drawn;
    for (int exit = 0; exit < 200; ++exit) drawn.insert(TandrilRunCreateCellModels::GetNewTheme());
    emptied = kept;
    EXPECT_EQ(drawn, (std::set{worlds[0]->theme, worlds[2]->theme}));
    // The fixture allows no errors in this test, so the message has to be logged below that level.
    EXPECT_THAT(log.Take(), testing::Contains(testing::HasSubstr("places tiles, so the run stays in")));
}

TEST(CharacterRegistry, LoadsByPathAndReportsWhatIsMissing) {
    Resources::RegisterTemplate("Cast/Hero", MakeTemplate("Hero", [](SceneObject&) {}));
    auto& registry = SceneObject::Create("Registry").Add<ZOZCharaceBikeManager>();
    // Folder and name are joined to make the path: "Cast/" and "Hero" find the template registered
    // above, while "Nobody" has none.
    registry.characters = {{"Cast/", "Hero"}, {"Cast/", "Nobody"}};
    registry.Initialize();

    registry.GetCharacter(0)->Load();
    registry.GetCharacter(1)->Load();
    EXPECT_EQ(registry.GetCharacter(0)->ObjectData()->name, "Hero");
    // The missing character logs the one error, and its Load returns normally.
    EXPECT_EQ(Log::ErrorCount(), 1);
    // An index past the end gives null.
    EXPECT_FALSE(registry.GetCharacter(2));
    registry.ClearCharacters();
    // Clearing unloads the characters but keeps their entries, so index 0 can still be asked.
    EXPECT_FALSE(registry.GetCharacter(0)->IsLoaded());
}

TEST(SmartMaterials, ShareATextureUntilTheLastLetsGo) {
    BVSmartMaterial first{.Mat = Material::Create(Shader::Lit), .TexturePath = "art/icons/coin_multiplier"};
    BVSmartMaterial second{.Mat = Material::Create(Shader::Lit), .TexturePath = "art/icons/coin_multiplier"};
    first.Load();
    second.Load();
    // A weak pointer watches the texture without keeping it alive, which a shared one would do.
    const std::weak_ptr texture = first.Mat->MainTexture();
    EXPECT_EQ(second.Mat->MainTexture(), texture.lock());
    first.Unload();
    EXPECT_FALSE(texture.expired());
    second.Unload();
    // Both materials still exist here, so the texture can only have gone because Unload took it
    // off them.
    EXPECT_TRUE(texture.expired());
}

}  // namespace
}  // namespace tandril
