/*
 * Sends requests from the data store client to a level server over a temporary folder, then checks
 * the reported status and the documents on disk. A request takes its callback from Hear(), which
 * clears the shared status, and Answer() then runs frames until the callback has filled it. Since
 * there is one status for the whole fixture, a request has to be answered before the next is sent.
 * Stored() reads the files directly, so a test can tell what the server kept from what the client
 * says.
 */
#include "editor/data_store.h"

#include <gmock/gmock.h>

#include "editor/server/level_server.h"
#include "editor/server/level_store.h"
#include "engine/scene/ref.h"
#include "engine/scene/resources.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "support/local_server.h"
#include "support/temp_folder.h"

namespace tandril {
namespace {

using Status = REDataStore::Status;
using testing::ElementsAre;
using testing::EndsWith;

/// The client against a real server, on a folder that starts from the packaged documents. The client outlives the test,
/// so the test owns what it subscribes.
class DataStoreTest : public testing::Test, public Tracked {
protected:
    // The members are built before this body runs, so the server already has an address. The token
    // must match the server's exactly, with its space and ampersand.
    DataStoreTest() { REDataStore::Connect(server.Address(), "a token&more"); }

    // Clearing the status before the request goes out keeps an earlier answer from ending the next
    // wait.
    REDataStore::Outcome Hear() {
        status.reset();
        return [this](Status answer) { status = answer; };
    }
    // A timeout is recorded as a failure by the first check, which does not return; value() then
    // throws on the empty status and ends the test.
    Status Answer() {
        EXPECT_TRUE(RunFramesUntil([&] { return status.has_value(); }));
        EXPECT_EQ(REDataStore::RequestsInProgress, 0);
        return status.value();
    }
    Status Add(const std::string& name, const std::string& text, bool isTile) {
        // The comma operator sets the order: the request is sent with a fresh callback, then
        // Answer() waits and gives the result.
        return client.Add(name, text, isTile, Hear()), Answer();
    }
    Status Rename(const std::string& from, const std::string& to) {
        return client.Rename(from, to, true, Hear()), Answer();
    }
    Status Delete(const std::string& name) { return client.Delete(name, true, Hear()), Answer(); }
    std::string Stored(const std::string& kind) {
        return Files::Read(folder.Path() / ("ServerData_" + kind + ".json")).value();
    }

    // Must stay declared before the server, which takes its path: the server is then built after
    // the folder exists and destroyed before it goes.
    TempFolder folder;
    LevelServer server{{folder.Path(), "a token&more"}};
    REDataStore& client = REDataStore::Instance();
    std::optional<Status> status;
};

TEST_F(DataStoreTest, FetchedRecordsComeTilesFirstAndGoBackUnchanged) {
    std::vector<std::pair<std::string, std::string>> tiles, segments;
    client.OnTileLoad.Subscribe(this, [&](const std::string& name, const std::string& text) {
        EXPECT_TRUE(segments.empty());
        tiles.emplace_back(name, text);
    });
    client.OnSegmentLoad.Subscribe(
        this, [&](const std::string& name, const std::string& text) { segments.emplace_back(name, text); });
    client.Load(Hear());
    EXPECT_TRUE(REDataStore::IsDownloadingNewData);
    ASSERT_EQ(Answer(), Status::success);
    EXPECT_FALSE(REDataStore::IsDownloadingNewData);

    // Sends back the longest tile record and one segment exactly as received. The documents must
    // then equal the packaged ones in full, so adding a known name replaces its record in place,
    // without reordering or reformatting anything.
    const auto longest = *std::max_element(tiles.begin(), tiles.end(),
                                           [](auto& a, auto& b) { return a.second.size() < b.second.size(); });
    EXPECT_EQ(Add(longest.first, longest.second, true), Status::success);
    EXPECT_EQ(Add(segments.at(3).first, segments.at(3).second, false), Status::success);
    EXPECT_TRUE(Stored("Tiles") == Resources::LoadText("JSON/LevelData/ServerData_Tiles"));
    EXPECT_TRUE(Stored("Segments") == Resources::LoadText("JSON/LevelData/ServerData_Segments"));
}

TEST_F(DataStoreTest, SegmentsFollowTheirTilesAndOnlySuccessIsAnnounced) {
    std::vector<std::string> events;
    client.OnRenameSuccess.Subscribe(
        this, [&](const std::string& from, const std::string& to, bool) { events.push_back(from + ">" + to); });
    client.OnDeleteResponse.Subscribe(this, [&](const std::string& name, bool) { events.push_back("-" + name); });
    Add("a", R"({"Name":"a","Type":"RunA"})", true);
    Add("b", R"({"Name":"b","Type":"RunB"})", true);
    Add("s", R"({"Name":"s","theme":"City","Tiles":["a","b","a"]})", false);

    EXPECT_EQ(Rename("a", "b"), Status::name_in_use);
    EXPECT_EQ(Rename("z", "y"), Status::not_found);
    // The new name is full of characters that JSON or a form encoding treats specially. The
    // segment's tiles go from a, b, a to the new name, b and the new name, and deleting b leaves
    // the new name twice.
    EXPECT_EQ(Rename("a", "\"&=+"), Status::success);
    EXPECT_EQ(Delete("b"), Status::success);
    EXPECT_EQ(Delete("b"), Status::not_found);
    // The segment names a tile that is gone, so it is refused, and the stored segment checked
    // below is still the earlier one.
    EXPECT_EQ(Add("s", R"({"Name":"s","theme":"City","Tiles":["b"]})", false), Status::not_found);

    EXPECT_THAT(events, ElementsAre("a>\"&=+", "-b"));
    EXPECT_THAT(Stored("Tiles"), EndsWith(R"({"Name":"\"&=+","Type":"RunA"}]})"));
    EXPECT_THAT(Stored("Segments"), EndsWith(R"("Tiles":["\"&=+","\"&=+"]}]})"));
}

// A record stands two levels deeper in its document than alone, and the readers limit how deep a text may go: the
// first depth that the document cannot hold is refused, and the deepest it can is taken.
TEST_F(DataStoreTest, ARecordIsTakenOnlyWhenItsDocumentStillReadsWithIt) {
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    // Finds the limit by trial instead of repeating the reader's number here: it ends as the
    // greatest depth that still parses on its own.
    int deepest = 1;
    while (JsonNode::TryParse(nested(deepest + 1))) ++deepest;
    for (const bool isTile : {true, false}) {
        const std::string kind = isTile ? "Tiles" : "Segments";
        const std::string opening = isTile ? R"({"Type":"RunA","x":)" : R"({"theme":"City","Tiles":[],"x":)";
        const std::string before = Stored(kind);
        // The record's own braces add one level and the document two more. Brackets of deepest - 2
        // thus reach deepest + 1 and are refused, while deepest - 3 comes to exactly deepest.
        EXPECT_EQ(Add("deep", opening + nested(deepest - 2) + "}", isTile), Status::bad_input) << kind;
        EXPECT_EQ(Stored(kind), before);
        EXPECT_EQ(Add("deep", opening + nested(deepest - 3) + "}", isTile), Status::success) << kind;
        EXPECT_TRUE(JsonNode::TryParse(Stored(kind))) << kind;
    }
}

// Backslashes are escaped once more in the answer that carries every record, which so weighs twice what the documents
// do: the server takes records only while that answer can still be loaded.
TEST_F(DataStoreTest, NoChangeIsTakenAfterWhichTheRecordsCouldNoLongerBeLoaded) {
    // Leaves 1024 bytes of the record limit for the name and the other fields. In JSON two
    // backslashes stand for one, so the count has to be even for the text to parse.
    const std::string slashes(LevelStore::kMaxRecordBytes - 1024, '\\');
    const auto countLoaded = [&] {
        int loaded = 0;
        const Subscription counting =
            client.OnTileLoad.Subscribe(this, [&](const std::string&, const std::string&) { ++loaded; });
        client.Load(Hear());
        EXPECT_EQ(Answer(), Status::success);
        // The handler holds a reference to the local counter, so it must be gone before this
        // returns, or the next load would write to a dead variable.
        client.OnTileLoad.Unsubscribe(counting);
        return loaded;
    };
    const int packaged = countLoaded();
    int taken = 0;
    // Each name is new, so each success adds a record. The cap of 40 ends the loop if nothing is
    // ever refused, and the upper check below then fails.
    while (taken < 40 && Add("slashes " + std::to_string(taken), R"({"Type":"RunA","x":")" + slashes + "\"}", true) ==
                             Status::success)
        ++taken;
    EXPECT_GT(taken, 10);
    EXPECT_LT(taken, 40);
    EXPECT_EQ(countLoaded(), packaged + taken);
}

TEST_F(DataStoreTest, AWriteThatFailsIsNotConfirmedOrKept) {
    // The new document is written under this name first.
    std::filesystem::create_directory(folder.Path() / "ServerData_Tiles.json.tmp");
    // A directory under the temporary name makes the write fail. The delete that follows finds no
    // such tile, so the refused record did not linger in the server's memory either.
    EXPECT_EQ(Add("a", R"({"Type":"RunA"})", true), Status::failed);
    EXPECT_EQ(Delete("a"), Status::not_found);

    // Points the same client at an address that refuses connections. A load that fails must still
    // call back and clear the downloading flag.
    REDataStore::Connect(LocalServer::kRefusingUrl, "token");
    client.Load(Hear());
    EXPECT_EQ(Answer(), Status::BadParse);
    EXPECT_FALSE(REDataStore::IsDownloadingNewData);
}

}  // namespace
}  // namespace tandril
