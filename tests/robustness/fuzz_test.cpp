/*
 * Feeds damaged copies of real documents to the code that reads them: the level loaders, the saved
 * preferences, the settings, the remote values, the advert catalogues, the level server and the
 * request that talks to it. A test collects good inputs as seeds, lets a Mutator spoil them, and
 * checks after the reads that the reader kept its promise, whether that is a reported fault or
 * values within bounds. It then reads a good input again, to show that the damage left nothing
 * behind. The readers keep their state in shared objects, so fixtures and loops clear it between
 * inputs.
 */
#include <array>
#include <fstream>
#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "editor/server/level_api.h"
#include "editor/server/level_server.h"
#include "editor/server/level_store.h"
#include "editor/server/protocol.h"
#include "engine/host/application.h"
#include "engine/math/random.h"
#include "engine/net/http.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_object.h"
#include "engine/services/remote_config.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "engine/storage/preferences.h"
#include "engine/storage/settings.h"
#include "foundation/io/memory_files.h"
#include "foundation/net/form_request.h"
#include "menus/menu_manager.h"
#include "platform/promotion/advert_cache.h"
#include "platform/promotion/house_ad_manager.h"
#include "platform/promotion/more_games.h"
#include "platform/startup/remote_defaults.h"
#include "progression/record/player_data.h"
#include "robustness/long_form.h"
#include "support/game_fixture.h"
#include "support/local_server.h"
#include "support/saves.h"
#include "support/temp_folder.h"
#include "track/level/editor_statics.h"
#include "track/level/segment_loader.h"
#include "track/level/tile_loader.h"
#include "track/world/environment.h"
#include "track/world/run_controller.h"

namespace tandril {
namespace {

namespace BVFile = Brevant::IO::BVFile;
using Brevant::Network::BVPHPRequest;
using Brevant::Network::PHPResponseType;

// Pieces that readers of JSON, XML and forms give meaning to, and numbers at and past the edges of their types.
constexpr std::string_view kTokens[] = {"{",
                                        "}",
                                        "[",
                                        "]",
                                        "\"",
                                        ":",
                                        ",",
                                        "null",
                                        "true",
                                        "false",
                                        "\"\":",
                                        "\\u0000",
                                        "\\ud800",
                                        "\\",
                                        "-",
                                        ".",
                                        "<ad ",
                                        "/>",
                                        "</ad>",
                                        "<",
                                        ">",
                                        "=\"",
                                        "&amp;",
                                        "&#0;",
                                        "&#x110000;",
                                        "<![CDATA[",
                                        "]]>",
                                        "<!--",
                                        "<?xml version=\"1.0\"?>",
                                        "<!DOCTYPE a [<!ENTITY e \"&e;&e;\">]>",
                                        "&e;",
                                        "&",
                                        "=",
                                        "%",
                                        "%2",
                                        "%zz",
                                        "%00",
                                        "+",
                                        "_f=",
                                        "n=",
                                        "d=",
                                        "t=1",
                                        "o=",
                                        "\xff",
                                        "\xc3",
                                        "\xed\xa0\x80",
                                        std::string_view("\0", 1)};
// The limits differ by reader: 2147483648 is one past a 32-bit int, 9223372036854775808 one past a
// signed 64-bit one, and 1e39 fits a double but not a float. The entries with their own quotes put
// a number where JSON has a text.
constexpr std::string_view kNumbers[] = {"1e999",
                                         "-1e999",
                                         "1e-999",
                                         "99999999999999999999",
                                         "-2147483649",
                                         "2147483648",
                                         "9223372036854775808",
                                         "-0",
                                         "0.0000001",
                                         "NaN",
                                         "Infinity",
                                         "-nan",
                                         "0x7f",
                                         "1,5",
                                         "\"NaN\"",
                                         "\"1e39\"",
                                         "\"-0\""};
// Mutate repeats one of these without closing it, to try how deep a reader can nest. %5B is an
// opening bracket as a form encodes it, so the nest appears once the form is decoded.
constexpr std::string_view kOpeners[] = {"[", "{\"a\":", "<a>", "{\"slots\":[", "%5B", "{\"Tiles\":["};
// 2 << 20 is 2,097,152 bytes. Damage cuts to this at the end, since copied stretches and deep
// nests add up over several faults.
constexpr std::size_t kLargestInput = 2 << 20;

// Damages real inputs in the ways that a bad disk, a bad server or a hostile one would, the same way on every run.
class Mutator {
public:
    // With a fixed seed the n-th input is the same on each run, so a failure can be repeated. One
    // more or one fewer draw anywhere shifts the inputs after it.
    explicit Mutator(std::vector<std::string> seeds, std::uint64_t seed = 7)
        : seeds_(std::move(seeds)), random_(seed) {}

    int Pick(int count) { return random_.Range(0, count); }

    // A seed with one to four faults.
    std::string Next() { return Damage(seeds_[static_cast<std::size_t>(Pick(static_cast<int>(seeds_.size())))]); }

    // Works on its own copy, so the caller's document stays whole unless the result is assigned
    // back. The faults stack up: a later one may hit text that an earlier one put in.
    std::string Damage(std::string text) {
        for (int faults = random_.Range(1, 5); faults > 0; --faults) Mutate(text);
        if (text.size() > kLargestInput) text.resize(kLargestInput);
        return text;
    }

private:
    // The end of the text counts as a place, hence the + 1: a text of 10 bytes gives 0 to 10, and
    // an empty one gives 0. Inserting or cutting there is fine, but there is no byte to change.
    std::size_t Place(const std::string& text) {
        return static_cast<std::size_t>(Pick(static_cast<int>(text.size()) + 1));
    }

    // Short ranges mostly, now and then a long one.
    std::size_t Length(const std::string& text, std::size_t from) {
        // Needs from to be no larger than the text, or the unsigned subtraction would wrap. At 90
        // in a text of 100 the room is 10, so the length is 0 to 10 whichever limit was drawn.
        const std::size_t room = text.size() - from;
        const int longest = static_cast<int>(std::min<std::size_t>(room, Pick(8) == 0 ? 1 << 16 : 64));
        return static_cast<std::size_t>(random_.Range(0, longest + 1));
    }

    template <typename Range>
    std::string_view Any(const Range& range) {
        return range[static_cast<std::size_t>(Pick(static_cast<int>(std::size(range))))];
    }

    // Makes one fault of nine kinds, around a place drawn first. Some draws change nothing, such
    // as a stretch of length 0, so a damaged input can equal its seed.
    void Mutate(std::string& text) {
        const std::size_t at = Place(text);
        switch (Pick(9)) {
            case 0:
                // Flips a single bit. The end of the text has no byte to flip, and in an empty
                // text that is the one place there is.
                if (at < text.size()) text[at] = static_cast<char>(text[at] ^ (1 << Pick(8)));
                break;
            case 1: text.erase(at, Length(text, at)); break;
            case 2: text.insert(Place(text), text.substr(at, Length(text, at))); break;
            case 3: {
                const std::string& other = seeds_[static_cast<std::size_t>(Pick(static_cast<int>(seeds_.size())))];
                const std::size_t from = Place(other);
                text.insert(at, other.substr(from, Length(other, from)));
                break;
            }
            case 4: text.insert(at, Any(kTokens)); break;
            // From the first digit of 1200 all four digits give way; from the second the 1 stays,
            // and 1e999 then makes 11e999. Where no digit stands, the number is merely inserted.
            case 5: {
                // Over the number found there, if there is one.
                std::size_t end = at;
                while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
                text.replace(at, end - at, Any(kNumbers));
                break;
            }
            case 6: {
                const std::string_view opener = Any(kOpeners);
                std::string nest;
                // At most 4999 deep, which with the longest opener of 10 bytes comes to just under
                // 50,000 bytes.
                for (int depth = random_.Range(1, 5000); depth > 0; --depth) nest += opener;
                text.insert(at, nest);
                break;
            }
            case 7: text.resize(at); break;
            // The ninth kind, drawn as 8: a stretch is doubled on the spot, with a token wedged
            // between the copy and the original.
            default: text.insert(at, text.substr(at, Length(text, at)) + std::string(Any(kTokens))); break;
        }
    }

    std::vector<std::string> seeds_;
    RandomStream random_;
};

// Says how many inputs a loop takes: 3000 in the short form becomes 300,000 in the long one.
int Inputs(int brief) {
    return ShortOrLong(brief, brief * 100);
}

// Stops a loop at the first failure, which would otherwise repeat a few thousand times.
bool StillPassing() {
    // HasFailure counts failed EXPECTs too, so the loop ends on the input whose message was just
    // printed.
    return !testing::Test::HasFailure();
}

std::string ShippedDocument(std::string_view name) {
    return Resources::LoadText(fmt::format("JSON/LevelData/ServerData_{}", name)).value();
}

// The two belong together, because segments refer to tiles by name. A segment paired with other
// tiles could name some that are not there.
struct LevelDocuments {
    std::string tiles, segments;
};

// A few real segments, each with the real tiles it uses: small enough to read thousands of times.
std::vector<LevelDocuments> ShippedLevelSlices(int count) {
    const JsonNode tiles = JsonNode::Parse(ShippedDocument("Tiles"));
    const JsonNode segments = JsonNode::Parse(ShippedDocument("Segments"));
    std::vector<LevelDocuments> slices;
    // Spreads the slices over the whole list. With 100 segments and 8 slices the step is 12, so
    // they begin at 0, 12 and so on to 84, and take two segments each. The count should be at most
    // half the number of segments, or neighbouring slices overlap.
    const int step = segments["Segments"].Count() / count;
    for (int slice = 0; slice < count; ++slice) {
        JsonNode someSegments = JsonNode::Array(), someTiles = JsonNode::Array();
        std::set<std::string> used;
        for (int index = slice * step; index < slice * step + 2; ++index) {
            const JsonNode& segment = segments["Segments"][index];
            someSegments.Add(segment);
            for (const JsonNode& name : segment["Tiles"]) used.insert(name.Text());
        }
        for (const JsonNode& tile : tiles["Tiles"]) {
            if (used.contains(tile["Name"].Text())) someTiles.Add(tile);
        }
        slices.push_back({JsonNode::Object().Set("Tiles", someTiles).ToJson(true),
                          JsonNode::Object().Set("Segments", someSegments).ToJson(true)});
    }
    return slices;
}

// The track's two loaders, as an editor's test run has them read: from the documents in memory, beside a run
// controller that builds nothing but holds an environment of each theme.
class LevelReaders : public testing::Test {
protected:
    LevelReaders() {
        SceneObject& track = SceneObject::Create("Track");
        track.Add<BVTileLoader>();
        track.Add<BVSegmentLoader>();
        SceneObject& controller = SceneObject::Create("Controller");
        controller.SetActive(false);
        csDrossel::Instance = controller.Add<csDrossel>();
        // The controller gets pointers into the fixture's own array, whose elements do not move,
        // and the index of an environment is its theme.
        for (std::size_t theme = 0; theme < environments.size(); ++theme) {
            environments[theme].theme = static_cast<enCellTheme>(theme);
            csDrossel::Instance->environments.push_back(&environments[theme]);
        }
        TestRun::IsInTestingMode = true;
    }
    ~LevelReaders() override {
        // The flag is static and would otherwise stay on for the tests that follow. The
        // application is shut down here, while the environments that the controller points to
        // still exist, since members are destroyed after this body.
        TestRun::IsInTestingMode = false;
        Application::Shutdown();
    }

    // True when both load. A fault that the loaders do not promise to report fails the test.
    bool Load(const LevelDocuments& documents) {
        // Empties what the last load left, so that counts taken afterwards belong to these
        // documents alone.
        BVTileLoader::m_Instance->dict.clear();
        std::ranges::for_each(environments, &TandrilRunEnvironment::Reset);
        BVFile::WriteAllText(TestRun::kTilesFile, documents.tiles);
        BVFile::WriteAllText(TestRun::kSegmentsFile, documents.segments);
        try {
            // In testing mode the loaders read the two files written above, so the argument does
            // not matter. Tiles go first, because the segments look theirs up by name.
            BVTileLoader::Load("unused");
            BVSegmentLoader::Load("unused");
            return true;
        } catch (const std::runtime_error&) {
            // What was read before the fault stays where it is until the next Load clears it. An
            // exception of another type is not caught here and reaches GoogleTest, which counts it
            // as a failure.
            return false;
        }
    }

    // Every segment filed in every list of every theme, which must all be whole.
    std::size_t FiledSegments() {
        // ListFor may give the same list for several places, or none. The set counts a shared list
        // once, and the null pointer is taken out before the lists are read.
        std::set<const SegmentList*> lists;
        for (TandrilRunEnvironment& environment : environments) {
            for (int location = 0; location <= static_cast<int>(SegmentSpawnLoc::Start); ++location)
                lists.insert(environment.ListFor(static_cast<SegmentSpawnLoc>(location)));
        }
        lists.erase(nullptr);
        std::size_t filed = 0;
        for (const SegmentList* list : lists) {
            filed += list->size();
            for (const auto& segment : *list) {
                // A null entry would mean that a segment was filed though one of its tiles was not
                // found.
                for (const TilePtr& tile : segment->Definitions) EXPECT_TRUE(tile) << segment->Name;
            }
        }
        return filed;
    }

    std::array<TandrilRunEnvironment, kThemeCount> environments;
};

TEST_F(LevelReaders, TheLoadersReportEveryDamagedDocumentAndThenReadAGoodOne) {
    const LevelDocuments shipped{ShippedDocument("Tiles"), ShippedDocument("Segments")};
    ASSERT_TRUE(Load(shipped));
    // Takes the counts of the whole shipped documents as the measure for the last load, and
    // refuses a segment count of 0, which would make that comparison worthless.
    const std::size_t shippedTiles = BVTileLoader::tileList()->size();
    const std::size_t shippedSegments = FiledSegments();
    ASSERT_GT(shippedSegments, 0u);

    const std::vector<LevelDocuments> slices = ShippedLevelSlices(8);
    std::vector<std::string> seeds;
    for (const LevelDocuments& slice : slices) seeds.insert(seeds.end(), {slice.tiles, slice.segments});
    Mutator mutator(seeds);
    int loaded = 0;
    for (int input = 0; input < Inputs(3000) && StillPassing(); ++input) {
        LevelDocuments documents = slices[static_cast<std::size_t>(mutator.Pick(static_cast<int>(slices.size())))];
        const int damaged = mutator.Pick(3);
        // 0 spoils the tiles alone, 1 the segments alone, 2 both. A sound half lets the fault in
        // the other be the one that counts.
        if (damaged != 1) documents.tiles = mutator.Damage(documents.tiles);
        if (damaged != 0) documents.segments = mutator.Damage(documents.segments);
        if (Load(documents)) {
            ++loaded;
            FiledSegments();
        }
    }
    // Recorded but not judged: damage can leave a document that still loads, and that is no
    // failure.
    RecordProperty("LoadedDespiteDamage", loaded);

    ASSERT_TRUE(Load(shipped));
    EXPECT_EQ(BVTileLoader::tileList()->size(), shippedTiles);
    EXPECT_EQ(FiledSegments(), shippedSegments);
}

// A new file each time, since rewriting one in place makes the file system flush it.
void WriteFile(const std::filesystem::path& file, std::string_view text) {
    std::filesystem::remove(file);
    // Binary mode keeps zero bytes and line ends as they are. The stream is a temporary, so the
    // file is closed by the end of the statement and a reader can open it at once.
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(text.data(), static_cast<std::streamsize>(text.size()));
}

// Readers of one small file or object each. Open gives the seeds; Read takes one input and fails the test where the
// reader breaks its promise; ReadsGood shows that a good input still reads right afterwards.
struct FileReader {
    // Becomes part of the test's name through the generator below, so it must be unique and made
    // of letters and digits.
    const char* name;
    std::vector<std::string> (*Open)(const std::filesystem::path& folder);
    void (*Read)(const std::filesystem::path& folder, const std::string& input);
    void (*ReadsGood)(const std::filesystem::path& folder);
};

// GoogleTest finds this by its name and prints the reader's name with it, where it would otherwise
// dump the bytes of the struct.
void PrintTo(const FileReader& reader, std::ostream* out) {
    *out << reader.name;
}

constexpr const char* kSettings = R"({
    "online": false,
    "remote_config_url": "https://config.example.test/tandril/values.json",
    "consent_host": "https://consent.example.test",
    "advert_server": "https://adverts.example.test/",
    "publisher_site": "https://publisher.example.test",
    "store_host": "https://store.example.test",
    "geolocation_host": "https://geo.example.test",
    "level_server": "http://127.0.0.1:8080",
    "installed_packages": ["com.moskel.ferrowin", "com.example.other"],
    "api_level": 30,
    "sibling_package": "com.moskel.ferrowin",
    "activity_package": "com.brevant.android",
    "activity_class": ".MainActivity"
}
)";

// As a console for remote configuration sends them, every value a text, and as a hand-written file would have them.
constexpr const char* kRemoteTexts =
    R"({"Max_Speed":"0.9","Min_Speed":"0.45","Time_To_MaxSpeed":"180","Free_Wheel_Spin":"600",)"
    R"("Key_Time_Amount":"240","Chest_Earn_Amount":"25","Green_Orange_Go_Button":"1","Free_Chest_On_Double":"1",)"
    R"("Gems_From_Bubble":"1","Daily_Login_AB":"0","Interstitial_On_Play_AB":"1","Interstitial_On_Back_AB":"0",)"
    R"("Enemy_Spawn_Rate_AB":"0","Wheel_Prizes":"{Yellow,Jackpot,1}{Orange,Emblems,5}{Red,Coins,500}",)"
    R"("Free_Coins_Characters":"1","Death_Coin_Multiplier":"2","Character_Popup":"4"})";
constexpr const char* kRemoteNumbers =
    R"({"Max_Speed":0.9,"Min_Speed":0.45,"Time_To_MaxSpeed":180,"Chest_Earn_Amount":25,"Death_Coin_Multiplier":2,)"
    R"("Wheel_Prizes":"{Blue,Coins,100}{Teal,Chest,1}"})";

const FileReader kFileReaders[] = {
    {"Preferences",
     [](const std::filesystem::path& folder) {
         Preferences::Open(folder);
         WriteReturningPlayer();
         PlayerData::SetCoins(1234);
         Preferences::SetFloat("MusicVolume", 0.25f);
         Preferences::SetString("PlayerName", "Zoë");
         EXPECT_TRUE(Preferences::Flush());
         Preferences::Close();
         return std::vector{Files::Read(folder / "preferences.json").value()};
     },
     [](const std::filesystem::path& folder, const std::string& input) {
         WriteFile(folder / "preferences.json", input);
         Preferences::Open(folder);
         // A file that is not even JSON is damaged, and the last good copy serves.
         if (!JsonNode::TryParse(input)) {
             EXPECT_EQ(Preferences::GetInt("PlayersAge"), 30);
         }
         // The values are not judged, since a damaged file can still be valid JSON with other
         // contents. Reading them must merely not throw, even where a member has the wrong type.
         Preferences::GetFloat("MusicVolume");
         Preferences::GetString("PlayerName");
         PlayerData::Coins();
         PlayerData::CompletedTutorial();
         Preferences::Close();
         // Each input is a new incident. Left in place, its set-aside would be one of thousands for every later one to
         // look through.
         std::filesystem::remove(folder / "preferences.json.damaged");
     },
     [](const std::filesystem::path& folder) {
         // Starts from the backup, which therefore has to outlast all the damaged files with the
         // coins and the name that Open stored.
         std::filesystem::copy_file(folder / "preferences.json.bak", folder / "preferences.json",
                                    std::filesystem::copy_options::overwrite_existing);
         Preferences::Open(folder);
         EXPECT_EQ(PlayerData::Coins(), 1234);
         EXPECT_EQ(Preferences::GetString("PlayerName"), "Zoë");
         Preferences::Close();
     }},
    {"Settings", [](const std::filesystem::path&) { return std::vector<std::string>{kSettings}; },
     [](const std::filesystem::path& folder, const std::string& input) {
         WriteFile(folder / "settings.json", input);
         try {
             Settings::Load(folder / "settings.json");
         } catch (const std::runtime_error& error) {
             // Refusing a file is allowed, but the message must begin with its path, so a bare
             // message from the parser is not enough.
             EXPECT_THAT(error.what(), testing::StartsWith((folder / "settings.json").string()));
         }
     },
     [](const std::filesystem::path& folder) {
         WriteFile(folder / "settings.json", kSettings);
         const Settings settings = Settings::Load(folder / "settings.json");
         // The slash at the end of advert_server is dropped on loading.
         EXPECT_EQ(settings.advertServer, "https://adverts.example.test");
         EXPECT_EQ(settings.installedPackages.size(), 2u);
     }},
    {"RemoteValues",
     [](const std::filesystem::path&) {
         RegisterRemoteDefaults();
         return std::vector<std::string>{kRemoteTexts, kRemoteNumbers};
     },
     [](const std::filesystem::path&, const std::string& input) {
         // Text that is not JSON is left out, and the checks below then apply to the values
         // already in force.
         if (const std::optional<JsonNode> values = JsonNode::TryParse(input)) RemoteConfig::Activate(*values);
         // Whatever came, the values in force are ones the game can run with.
         const auto minSpeed = static_cast<float>(RemoteConfig::GetDouble("Min_Speed"));
         // Compared as float, because a limit such as 1e39 is finite as a double and does not fit
         // a float, and two doubles close together can become equal.
         const auto maxSpeed = static_cast<float>(RemoteConfig::GetDouble("Max_Speed"));
         EXPECT_TRUE(std::isfinite(minSpeed) && std::isfinite(maxSpeed) && minSpeed > 0 && maxSpeed > minSpeed)
             << minSpeed << " to " << maxSpeed << " from " << input;
         EXPECT_GE(RemoteConfig::GetLong("Time_To_MaxSpeed"), 1) << input;
         EXPECT_GE(RemoteConfig::GetInt("Chest_Earn_Amount"), 1) << input;
         EXPECT_GE(RemoteConfig::GetInt("Death_Coin_Multiplier"), 1) << input;
         RemoteConfig::GetString("Wheel_Prizes");
     },
     [](const std::filesystem::path&) {
         RemoteConfig::Activate(JsonNode::Parse(kRemoteTexts));
         EXPECT_EQ(RemoteConfig::GetDouble("Max_Speed"), 0.9);
         EXPECT_EQ(RemoteConfig::GetLong("Time_To_MaxSpeed"), 180);
         RemoteConfig::Stop();
     }},
};

class EachFileReader : public testing::TestWithParam<FileReader> {
protected:
    void TearDown() override {
        Preferences::Close();
        RemoteConfig::Stop();
    }

    TempFolder folder;
};

TEST_P(EachFileReader, TakesEveryDamagedInputAndThenReadsAGoodOne) {
    const FileReader& reader = GetParam();
    Mutator mutator(reader.Open(folder.Path()));
    for (int input = 0; input < Inputs(3000) && StillPassing(); ++input) reader.Read(folder.Path(), mutator.Next());
    reader.ReadsGood(folder.Path());
}

INSTANTIATE_TEST_SUITE_P(Fuzz, EachFileReader, testing::ValuesIn(kFileReaders),
                         [](const auto& info) { return std::string(info.param.name); });

// Both catalogues of the publisher's adverts, read from the cache as at every start, in the game on its main menu.
class Catalogues : public GameTest {
protected:
    Catalogues() {
        Launch();
        WriteReturningPlayer();
        Run("until MenuMain2 20\nwait 0.1");
        std::filesystem::create_directories(AdvertCache::Folder());
    }
};

// Two adverts sit in a container and one directly under the root, so that both shapes are covered.
// The version goes into the update time and the picture's address, which makes one catalogue
// distinguishable from another.
std::string HouseAdverts(int version) {
    const auto ad = [&](std::string_view slot, std::string_view package) {
        return fmt::format(
            R"(  <ad slotid="{}" adurl="{}" updatetime="{}" imgurl="https://adverts.example.test/{}.png" )"
            R"(hd="true" x="0.5" y="-12" active="1"/>)"
            "\n",
            slot, package, version, slot);
    };
    return "<?xml version=\"1.0\"?>\n<ads>\n <container slotid=\"main\">\n" + ad("menu_top", "com.moskel.ferrowin") +
           ad("menu_side", "com.moskel.other") + " </container>\n" + ad("pause", "com.moskel.third") + "</ads>\n";
}

// Four slots, of which the test expects three back: the one called three is inactive and has no
// picture.
constexpr const char* kMoreGames = R"({"slots":[
{"hd":true,"active":true,"defaultad":false,"updatetime":3,"x":0,"y":0,"slotid":"one","adurl":"com.moskel.one","imgurl":"https://adverts.example.test/1.png"},
{"hd":false,"active":true,"defaultad":false,"updatetime":3,"x":1.5,"y":-2,"slotid":"two","adurl":"com.moskel.two","imgurl":"https://adverts.example.test/2.png"},
{"hd":false,"active":false,"defaultad":true,"updatetime":4,"x":0,"y":0,"slotid":"three","adurl":"com.moskel.three","imgurl":""},
{"hd":true,"active":true,"defaultad":false,"updatetime":5,"x":0,"y":0,"slotid":"four","adurl":"com.moskel.four","imgurl":"https://adverts.example.test/4.png"}]})";

TEST_F(Catalogues, TheHouseAdvertsAndTheMoreGamesPanelTakeEveryDamagedCatalogue) {
    BVHouseAdManager& houseAdverts = BVHouseAdManager::Instance();
    WriteFile(AdvertCache::Folder() / "advertCache.xml", HouseAdverts(1));
    houseAdverts.GetXMLFromServer(false);
    // The seeds carry versions 1 and 2, so that the 9 found after the loop must come from the last
    // catalogue.
    Mutator xml({HouseAdverts(1), HouseAdverts(2)});
    for (int input = 0; input < Inputs(3000) && StillPassing(); ++input) {
        WriteFile(AdvertCache::Folder() / "advertCache.xml", xml.Next());
        houseAdverts.GetXMLFromServer(false);
    }
    WriteFile(AdvertCache::Folder() / "advertCache.xml", HouseAdverts(9));
    houseAdverts.GetXMLFromServer(false);
    ASSERT_TRUE(houseAdverts.GetAdvertAtSlot("menu_side", true));
    EXPECT_EQ(houseAdverts.GetAdvertAtSlot("menu_side", true)->updateTime, 9);

    MoskelMoreGamesManager& panel = *NMenuManager::Manager->m_MoreGames;
    const auto readAgain = [&](std::string_view catalogue) {
        // The panel builds its tiles once a launch; here every catalogue is the first.
        const std::span<SceneObject* const> tiles = panel.adParent->Children();
        // Goes over a copy, since destroying a tile changes the list of children that the span
        // looks at.
        for (SceneObject* tile : std::vector(tiles.begin(), tiles.end())) DestroyNow(tile);
        panel.adverts.clear();
        WriteFile(AdvertCache::Folder() / "moreGames.json", catalogue);
        panel.GetMoreGames(false);
    };
    Mutator json({kMoreGames});
    for (int input = 0; input < Inputs(3000) && StillPassing(); ++input) {
        readAgain(json.Next());
        // The scene frees what was destroyed at the end of a frame.
        if (input % 64 == 0) Application::Frame(0.001f);
        // However many slots a catalogue holds, the panel must stay under the limit, not advertise
        // this game itself, and show a package once.
        EXPECT_LT(panel.adverts.size(), AdvertCache::kMaxAdverts);
        std::set<std::string> packages;
        for (const HouseAdPtr& advert : panel.adverts) {
            EXPECT_NE(advert->adURL, Application::kPackageId);
            EXPECT_TRUE(packages.insert(advert->adURL).second) << advert->adURL;
        }
    }
    readAgain(kMoreGames);
    ASSERT_EQ(panel.adverts.size(), 3u);
    EXPECT_EQ(panel.adverts[1]->x, 1.5f);
}

// A form as the editor's data store sends it.
std::string Form(std::initializer_list<std::pair<std::string, std::string>> fields) {
    HttpForm form;
    for (const auto& [name, value] : fields) form.AddField(name, value);
    return form.Encoded();
}

// What the level server, on its own threads, answers to damaged forms: always a status, and never a document that the
// game then cannot read.
TEST_F(LevelReaders, TheLevelServerAnswersEveryDamagedFormAndKeepsItsDocumentsReadable) {
    using namespace level_protocol;
    TempFolder folder;
    const LevelDocuments slice = ShippedLevelSlices(4).front();
    Files::WriteAtomically(folder.Path() / "ServerData_Tiles.json", slice.tiles);
    Files::WriteAtomically(folder.Path() / "ServerData_Segments.json", slice.segments);
    const JsonNode tiles = JsonNode::Parse(slice.tiles)["Tiles"];
    const JsonNode segment = JsonNode::Parse(slice.segments)["Segments"][0];
    const std::string tile = tiles[0]["Name"].Text();
    // The order counts: the first form puts a tile back during the loop, and the last one, load
    // all, is the closing check. The rename and the deletions name things that exist in the slice,
    // so that lightly damaged forms can still reach real entries.
    const std::vector<std::string> seeds = {
        Form({{kFunctionField, kAdd}, {kNameField, "fresh"}, {kDataField, tiles[0].ToJson()}, {kIsTileField, "1"}}),
        Form({{kFunctionField, kAdd}, {kNameField, "again"}, {kDataField, segment.ToJson()}, {kIsTileField, "0"}}),
        Form({{kFunctionField, kRename}, {kOldNameField, tile}, {kNameField, tile + "2"}, {kIsTileField, "1"}}),
        Form({{kFunctionField, kDelete}, {kNameField, segment["Name"].Text()}, {kIsTileField, "0"}}),
        Form({{kFunctionField, kDelete}, {kNameField, tile}, {kIsTileField, "1"}}),
        Form({{kFunctionField, kLoadAll}})};
    std::set<std::string> statuses;
    for (int status = 0; status <= static_cast<int>(PHPResponseType::success); ++status)
        statuses.emplace(Brevant::Network::StatusName(static_cast<PHPResponseType>(status)));

    {
        // The space makes the token need escaping in the address, where it is written as %20; the
        // two spellings must change together.
        const std::string token = "fuzz token";
        LevelServer server{{folder.Path(), token}};
        const std::string address = fmt::format("{}{}?{}={}", server.Address(), kPath, kTokenKey, "fuzz%20token");
        // Turns the request into a plain call that returns once it is done. The wait has no limit
        // of its own.
        const auto post = [&](std::string body) {
            const HttpRequestPtr request = HttpRequest::Post(address, std::move(body));
            request->reachesLoopbackOffline = true;
            request->Send();
            while (!request->IsDone()) Http::Settle(60);
            return request;
        };
        Mutator mutator(seeds);
        for (int input = 0; input < Inputs(1500) && StillPassing(); ++input) {
            const HttpRequestPtr answer = post(mutator.Next());
            ASSERT_FALSE(answer->IsNetworkError()) << answer->Error();
            const std::optional<JsonNode> json = JsonNode::TryParse(answer->Body());
            ASSERT_TRUE(json) << answer->Body();
            EXPECT_TRUE(statuses.contains((*json)[kResult][kStatusMember].Text())) << answer->Body();
            // The tiles that the forms rename and delete come back, so that the next forms find them again.
            if (input % 50 == 0) post(seeds[0]);
        }
        EXPECT_THAT(post(seeds.back())->Body(), testing::HasSubstr(R"("m":"success")"));
    }

    // The block has ended the server, so its files no longer change. The store must open them
    // without a throw, and the game's own loaders must then accept them.
    EXPECT_NO_THROW(LevelStore{folder.Path()});
    const LevelDocuments kept{Files::Read(folder.Path() / "ServerData_Tiles.json").value(),
                              Files::Read(folder.Path() / "ServerData_Segments.json").value()};
    EXPECT_TRUE(Load(kept)) << kept.tiles << "\n" << kept.segments;
}

// The editor's side of the same exchange: whatever a server sends back, the request ends with a status.
TEST(FormAnswers, EveryDamagedAnswerEndsTheRequestWithAStatus) {
    LocalServer server;
    Component& host = SceneObject::Create("Host").Add<Component>();
    // One request serves all the answers, so a status left over from the answer before would show
    // up as a wrong one.
    BVPHPRequest request{server.Url("/api?token=s3cret"), level_protocol::kLoadAll};
    std::vector<std::string> seeds;
    for (int status = 0; status <= static_cast<int>(PHPResponseType::success); ++status)
        seeds.push_back(StatusAnswer(static_cast<PHPResponseType>(status)));
    {
        // Makes a full answer straight from a store, with no server in between. It goes in last,
        // where seeds.back() finds it after the loop.
        TempFolder folder;
        const LevelDocuments slice = ShippedLevelSlices(4).back();
        Files::WriteAtomically(folder.Path() / "ServerData_Tiles.json", slice.tiles);
        Files::WriteAtomically(folder.Path() / "ServerData_Segments.json", slice.segments);
        LevelStore store(folder.Path());
        seeds.push_back(AnswerLevelRequest(store, {{level_protocol::kFunctionField, level_protocol::kLoadAll}}));
    }

    Mutator mutator(seeds);
    for (int input = 0; input < Inputs(1500) && StillPassing(); ++input) {
        const std::string answer = mutator.Next();
        server.Answer("/api", answer);
        const RoutineHandle routine = host.StartRoutine(request.PerformRequest(true));
        // Needs both calls: one moves the transfer along, the other lets the routine go on.
        while (routine.IsRunning()) {
            Http::Settle(60);
            Application::Frame(0.001f);
        }
        ASSERT_FALSE(request.DidErrorOccur()) << request.Error();
        // Only a known status counts; anything else reads as BadParse.
        const std::optional<JsonNode> json = JsonNode::TryParse(answer);
        // Works out the expected status from the answer itself. Text that is not JSON gives an
        // empty name, matches no status and stays BadParse.
        const std::string status = json ? (*json)["fR"]["m"].Text() : "";
        PHPResponseType expected = PHPResponseType::BadParse;
        for (int known = 0; known <= static_cast<int>(PHPResponseType::success); ++known) {
            if (Brevant::Network::StatusName(static_cast<PHPResponseType>(known)) == status)
                expected = static_cast<PHPResponseType>(known);
        }
        EXPECT_EQ(request.ResponseType, expected) << answer;
    }
    server.Answer("/api", seeds.back());
    const RoutineHandle routine = host.StartRoutine(request.PerformRequest(true));
    ASSERT_TRUE(RunFramesUntil([&] { return !routine.IsRunning(); }));
    EXPECT_EQ(request.ResponseType, PHPResponseType::success);
    EXPECT_TRUE(request.JSONData["fR"]["t"].IsObject());
    // This test has no fixture to do it, so it shuts the application down itself, after the last
    // use of host.
    Application::Shutdown();
}

}  // namespace
}  // namespace tandril
