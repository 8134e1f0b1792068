/*
 * Feeds two advert catalogues, one in JSON for the panel of more games and one in XML for house
 * adverts, from a local server into the running game. The tests follow them from download through
 * the cache on disk to tiles, textures and the store address opened by a press. Pictures of
 * different widths tell where an image came from, and a listing of the written files shows what
 * was kept. Useless answers must leave the cache empty, and a damaged cache must give way to a
 * fresh download.
 */
#include <set>

#include "engine/host/application.h"
#include "engine/host/screen.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/calendar.h"
#include "engine/storage/files.h"
#include "foundation/utility/utility.h"
#include "menus/menu_manager.h"
#include "platform/platform_fixture.h"
#include "platform/promotion/advert_cache.h"
#include "platform/promotion/house_ad_manager.h"
#include "platform/promotion/house_ad_renderer.h"
#include "platform/promotion/more_games.h"
#include "support/log_capture.h"

namespace tandril {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kGamesPath = "/ad/71.json";
constexpr const char* kHouseAdsPath = "/ad/56.json/true/true";

class PromotionTest : public PlatformTest {
protected:
    PromotionTest() {
        // This runs before the first frame, so the game asks the local server from its start.
        Settings::Current().advertServer = server.Url();
        server.Send("/picture", {Texture(32, 32).EncodePng()});
    }

    // Every file under the test's folder that the catalogues could have written, by its path from the cache.
    std::set<std::string> WrittenFiles() const {
        std::set<std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path())) {
            // Pictures are looked for in the whole test folder, so one written outside the cache
            // is listed too, with a path that climbs out of it. The set sorts the names, which
            // gives the tests a fixed order to compare with.
            if (entry.path().extension() == ".png" || entry.path().parent_path() == AdvertCache::Folder()) {
                files.insert(entry.path().lexically_relative(AdvertCache::Folder()));
            }
        }
        return files;
    }

    LocalServer server;
    // Built from the server's address, so it has to be declared after server.
    std::string picture = server.Url("/picture");
};

class MoreGamesTest : public PromotionTest {
protected:
    static MoskelMoreGamesManager& Panel() { return *NMenuManager::Manager->m_MoreGames; }

    static JsonNode Game(const std::string& slot, const std::string& package, const std::string& image,
                         bool active = true) {
        return JsonNode()
            .Set("slotid", slot)
            .Set("adurl", package)
            .Set("imgurl", image)
            .Set("active", active)
            .Set("updatetime", 7);
    }

    static std::string Catalogue(std::initializer_list<JsonNode> games) {
        JsonNode slots = JsonNode::Array();
        for (const JsonNode& game : games) slots.Add(game);
        return JsonNode().Set("slots", slots).ToJson();
    }

    // The last entry of a catalogue gets no tile in these tests: two games give one advert, three
    // give two. A test that waits for a number of adverts has to list one game more.
    std::string TwoGames() const { return Catalogue({Game("a", "game.a", picture), Game("z", "game.z", picture)}); }
};

TEST_F(MoreGamesTest, AGoodCatalogueReplacesADamagedCacheAndItsTilesOpenTheStore) {
    // The broken text must be in place before the menu is reached, because the cache is read
    // during the start.
    Files::WriteAtomically(AdvertCache::Folder() / "moreGames.json", "{\"slots\":[{");
    const std::string catalogue = Catalogue({Game("self", std::string(Application::kPackageId), picture),
                                             Game("idle", "game.idle", picture, false), Game("a", "game.a", picture),
                                             Game("again", "game.a", picture), Game("last", "game.z", picture),
                                             Game("third", "game.a", picture), Game("fourth", "game.a", picture)});
    server.Send(kGamesPath, {catalogue});
    ReachMainMenu();
    // Seven entries come down to two adverts: the game's own package, inactive entries and
    // repeated packages are weeded out. Waiting for the image of the second makes sure that the
    // picture has been fetched before the files are listed.
    ASSERT_TRUE(RunUntil([] { return Panel().adverts.size() == 2 && Panel().adverts[1]->image; }));
    EXPECT_EQ(server.Count("/picture"), 1);
    EXPECT_THAT(WrittenFiles(), ElementsAre("a.7.png", "moreGames.json"));
    // The cache holds the server's text unchanged, including the entries that were passed over.
    EXPECT_EQ(Files::Read(AdvertCache::Folder() / "moreGames.json"), catalogue);

    Run("press MoreGames\nwait 1");
    EXPECT_EQ(LabelText("NoGamesText"), "");
    // The tile's position is in pixels while Touch takes fractions of the screen, hence the
    // division.
    const Vec3 tile = Panel().adParent->Children().back()->Position();
    driver->Touch(Vec2(tile) / Screen::Size());
    EXPECT_THAT(opened, ElementsAre("market://details?id=game.a"));
    EXPECT_EQ(Logged("More_Games"), 1);
}

TEST_F(MoreGamesTest, ACachedCatalogueIsUsedWithoutTheServer) {
    Files::WriteAtomically(AdvertCache::Folder() / "moreGames.json", TwoGames());
    // The server's picture is 32 wide, so a width of 21 proves that this file was used.
    Files::WriteAtomically(AdvertCache::Folder() / "a.7.png", Texture(21, 21).EncodePng());
    ReachMainMenuWithAdverts();
    ASSERT_EQ(Panel().adverts.size(), 1u);
    EXPECT_EQ(Panel().adverts[0]->image->Width(), 21);
    EXPECT_THAT(server.Requests(), IsEmpty());
}

// Slot "a1" of version 7 and slot "a" of version 17 once shared a file.
TEST_F(MoreGamesTest, EachGameKeepsAPictureOfItsOwn) {
    server.Send("/other", {Texture(40, 40).EncodePng()});
    // Without a separator both names would come to "a17"; with one they are "a1.7.png" and
    // "a.17.png". The second Set of "updatetime" replaces the 7 that Game puts in.
    server.Send(kGamesPath, {Catalogue({Game("a1", "game.a1", picture),
                                        Game("a", "game.a", server.Url("/other")).Set("updatetime", 17),
                                        Game("z", "game.z", picture)})});
    ReachMainMenu();
    ASSERT_TRUE(RunUntil([] { return Panel().adverts.size() == 2 && Panel().adverts[1]->image; }));
    EXPECT_EQ(Panel().adverts[0]->image->Width(), 32);
    EXPECT_EQ(Panel().adverts[1]->image->Width(), 40);
}

TEST_F(MoreGamesTest, AHostileCatalogueStaysInsideTheCache) {
    const auto secret = folder.Path() / "secret";
    // The file is a proper picture of an accepted size, so its advert stays without an image
    // because of the address and not the content. It has no .png ending, so it does not appear
    // among the written files.
    Files::WriteAtomically(secret, Texture(32, 32).EncodePng());
    server.Send("/wide", {Texture(4000, 30).EncodePng()});
    // A valid picture followed by 3 MiB of zeros: the size of the download alone must be enough to
    // refuse it.
    server.Send("/heavy", {Texture(32, 32).EncodePng() + std::string(3 << 20, '\0')});
    server.Send(kGamesPath,
                {Catalogue({Game("file", "1", "file://" + secret.string()), Game("wide", "2", server.Url("/wide")),
                            Game("heavy", "3", server.Url("/heavy")), Game(std::string(400, 'x'), "4", picture),
                            Game("../../up", "a&referrer=b c", picture), Game("last", "6", picture)})});
    ReachMainMenu();
    ASSERT_TRUE(RunUntil([] { return Panel().adverts.size() == 5 && Panel().adverts[4]->image; }));
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Panel().adverts[i]->image) << i;
    // A slot too long to name a file by is named by its hash.
    EXPECT_THAT(WrittenFiles(), ElementsAre("%2E%2E%2F%2E%2E%2Fup.7.png",
                                            BVUtility::Md5Sum(std::string(400, 'x')) + ".md5.7.png", "moreGames.json"));
    // A picture that is too large is not asked for again.
    EXPECT_EQ(server.Count("/heavy"), 1);
    Panel().adverts[4]->AdvertPressed();
    // The package is escaped as a whole, so its & and = stay part of the id and cannot add a
    // parameter to the address.
    EXPECT_THAT(opened, ElementsAre("market://details?id=a%26referrer%3Db%20c"));
}

TEST_F(MoreGamesTest, TheFreeCoinsCanBeTakenWhileASlowServerKeepsTheTilesWaiting) {
    server.Send(kGamesPath, {.body = TwoGames(), .held = true});
    ReachMainMenu();
    // The request has arrived but its answer is held back, so the panel is opened while the
    // download is still under way.
    ASSERT_TRUE(RunUntil([&] { return server.Count(kGamesPath) == 1; }));
    const int coins = PlayerData::Coins();
    Run("press MoreGames\nwait 1\npress button\nwait 3");
    EXPECT_EQ(PlayerData::Coins(), coins + 200);
    EXPECT_NE(LabelText("NoGamesText"), "");
    server.Release();
    EXPECT_TRUE(RunUntil([] { return Panel().adverts.size() == 1; }));
}

struct UselessAnswer {
    const char* name;
    LocalServer::Reply answer;
};

void PrintTo(const UselessAnswer& useless, std::ostream* out) {
    *out << useless.name;
}

// Gives the same useless answer to both catalogues, so one table of cases covers the JSON and the
// XML reader.
class EachUselessCatalogue : public MoreGamesTest, public testing::WithParamInterface<UselessAnswer> {};

TEST_P(EachUselessCatalogue, LeavesNoTilesAndNoCache) {
    server.Send(kGamesPath, GetParam().answer);
    server.Send(kHouseAdsPath, GetParam().answer);
    // The capture has to exist before the game starts, or the line that ends the games download
    // could be missed.
    LogCapture log;
    bool gamesEnded = false;
    // The two downloads may end in different frames, so a line once seen is remembered in
    // gamesEnded and later calls still return true.
    const auto hasGamesEnded = [&] {
        for (const std::string& entry : log.Take())
            gamesEnded = gamesEnded || entry.starts_with("I: JSON Source was empty!");
        return gamesEnded;
    };
    ReachMainMenu();
    bool houseAdsEnded = false;
    // The event also fires when the fetch brings nothing, which makes it usable as the sign that
    // the attempt is over. It is subscribed before the fetch begins.
    BVHouseAdManager::Instance().OnAdsFetched.Subscribe(this, [&] { houseAdsEnded = true; });
    BVHouseAdManager::Instance().GetXMLFromServer(false);
    EXPECT_TRUE(RunUntil([&] { return hasGamesEnded() && houseAdsEnded; }));
    allowedErrors = 1;  // "Advert XML source was empty!"

    Run("wait 5\npress MoreGames\nwait 1");
    EXPECT_NE(LabelText("NoGamesText"), "");
    // Five more seconds have passed and the count is still 1, so a useless answer is not followed
    // by another try.
    EXPECT_EQ(server.Count(kGamesPath), 1);
    EXPECT_THAT(WrittenFiles(), IsEmpty());
    // A failed fetch does not count as an update, so the next opportunity may try again.
    EXPECT_TRUE(BVHouseAdManager::Instance().RequiresXmlUpdate());
}

// Broken, Huge and Absent are given a body that would parse, so they have to be refused for the
// cut connection, the length of over 1 MiB or the status. An empty list gives no tiles anyway; it
// is the missing cache file that shows the refusal.
INSTANTIATE_TEST_SUITE_P(
    Platform, EachUselessCatalogue,
    testing::Values(UselessAnswer{"Empty", {""}}, UselessAnswer{"CutShort", {"{\"slots\":[{\"adurl\":"}},
                    UselessAnswer{"Broken", {.body = "{\"slots\":[]}            ", .truncated = true}},
                    UselessAnswer{"OtherJson", {"{\"error\":\"busy\"}"}},
                    UselessAnswer{"Huge", {"{\"slots\":[]}" + std::string(1 << 20, ' ')}},
                    UselessAnswer{"Absent", {.body = "{\"slots\":[]}", .status = 404}}),
    testing::PrintToStringParamName());

class HouseAdsTest : public PromotionTest {
protected:
    // The catalogue mixes adverts inside a container with others beside it, repeats the slot
    // menu_top with a newer version, and gives one slot a version that is not a number.
    HouseAdsTest() {
        const auto ad = [this](const char* slot, const char* package, const char* version) {
            return fmt::format(R"(<ad slotid="{}" adurl="{}" updatetime="{}" imgurl="{}" active="1"/>)", slot, package,
                               version, picture);
        };
        server.Send(kHouseAdsPath, {"<ads><container slotid=\"x\">" + ad("menu_top", "old", "1") +
                                    ad("menu_top", "a", "2") + "</container>" + ad("menu/../../b", "b", "soon") +
                                    ad("menu_c", Settings::Current().siblingPackage.c_str(), "1") + "</ads>"});
        ReachMainMenu();
    }

    void Fetch() {
        Manager().GetXMLFromServer(false);
        // menu_c is the last advert in the catalogue, so once it can be found the earlier ones
        // have been read as well.
        ASSERT_TRUE(RunUntil([] { return Manager().GetAdvertAtSlot("menu_c") != nullptr; }));
    }

    static BVHouseAdManager& Manager() { return BVHouseAdManager::Instance(); }
};

TEST_F(HouseAdsTest, ASlotHandsOutItsAdvertsInReverseAndTheCatalogueKeepsForAnHour) {
    // A recent time stamp must not vouch for a damaged cache.
    Files::WriteAtomically(AdvertCache::Folder() / "advertCache.xml", "<ads><ad slotid=");
    Preferences::SetString("TimeOfLastAdvertUpdate", Calendar::Now().ToString());
    Fetch();
    std::vector<std::string> order;
    // A name fits a slot that contains it, so "menu" matches three slots and "top" finds menu_top.
    // They come in reverse order of the catalogue, and the fourth call starts again with the first
    // advert handed out.
    for (int i = 0; i < 4; ++i) order.push_back(Manager().GetAdFromSlot("menu")->adURL);
    const std::string sibling = Settings::Current().siblingPackage;
    EXPECT_THAT(order, ElementsAre(sibling, "b", "a", sibling));
    EXPECT_EQ(Manager().GetAdFromSlot("top")->adURL, "a");
    EXPECT_FALSE(Manager().GetAdFromSlot("side"));
    // The later menu_top replaces the earlier one, so only version 2 has a file, and the version
    // "soon" is read as 0.
    EXPECT_THAT(WrittenFiles(),
                ElementsAre("advertCache.xml", "menu%2F%2E%2E%2F%2E%2E%2Fb.0.png", "menu_c.1.png", "menu_top.2.png"));

    const DateTime fetched = DateTime::Parse(Preferences::GetString("TimeOfLastAdvertUpdate")).value();
    // The catalogue is still fresh after 59.9 minutes and due at exactly 60. A clock set back to
    // before the fetch makes it due too, since otherwise it could be kept far too long.
    Calendar::Set(fetched.AddMinutes(59.9));
    EXPECT_FALSE(Manager().RequiresXmlUpdate());
    Calendar::Set(fetched.AddMinutes(60));
    EXPECT_TRUE(Manager().RequiresXmlUpdate());
    Calendar::Set(fetched.AddMinutes(-1));
    EXPECT_TRUE(Manager().RequiresXmlUpdate());
    // With the clock back at the time of the fetch, the unreadable stamp is the one reason left
    // for an update.
    Calendar::Set(fetched);
    Preferences::SetString("TimeOfLastAdvertUpdate", "damaged");
    EXPECT_TRUE(Manager().RequiresXmlUpdate());
}

TEST_F(HouseAdsTest, ASurfaceOpensItsDefaultUntilThereAreAdvertsAndPassesOverTheSibling) {
    SceneObject& board = SceneObject::Create("Board");
    auto& surface = board.Add<MeshRenderer>();
    surface.SetMaterial(Material::Create(Shader::Unlit));
    auto& renderer = board.Add<BVAdRenderer>();
    renderer.slotName = "menu";
    renderer.defaultLocationAndroid = "fallback";
    // No catalogue has been fetched yet, so the press leads to the default package.
    renderer.Click();

    Fetch();
    // Switching the board off and on makes the renderer choose again, now that there are adverts.
    board.SetActive(false);
    board.SetActive(true);
    renderer.Click();
    // In reverse order the sibling would come first, but the surface skips it and takes "b".
    EXPECT_THAT(opened, ElementsAre("market://details?id=fallback", "market://details?id=b"));
    EXPECT_EQ(surface.SharedMaterial()->MainTexture()->Width(), 32);
}

}  // namespace
}  // namespace tandril
