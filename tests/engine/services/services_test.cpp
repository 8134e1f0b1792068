/*
 * Runs the services against a local server and a temporary folder, with frames stepped until an
 * answer arrives. The fixture can launch repeatedly on the same folder, which shows what is kept
 * on disk between launches. Remote values pass through two stages, fetched and then activated, and
 * defaults stand in where no usable value exists.
 */
#include "engine/services/services.h"

#include "engine/services/addresses.h"
#include "engine/services/analytics.h"
#include "engine/services/remote_config.h"
#include "engine/storage/calendar.h"
#include "engine/storage/files.h"
#include "engine/storage/settings.h"
#include "support/local_server.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace tandril {
namespace {

using RemoteConfig::FetchOutcome;

class ServicesTest : public testing::Test {
protected:
    // The destructor body runs before the members go, so the services stop while the folder, the
    // server and the settings still exist.
    ~ServicesTest() override { Services::Stop(); }

    void Launch() {
        // Stopping first turns a second call into a relaunch on the same folder.
        Services::Stop();
        Services::Start(settings, folder.Path());
        RemoteConfig::SetDefaults({{"kills", 30}, {"speed", 0.5}, {"prizes", "none"}});
    }

    FetchOutcome Fetch(LocalServer::Reply answer) {
        // The answer must be queued before the fetch asks for it. The callback arrives during
        // later frames, hence the loop below.
        server.Send("/config", std::move(answer));
        std::optional<FetchOutcome> outcome;
        RemoteConfig::Fetch([&](FetchOutcome result) { outcome = result; });
        EXPECT_TRUE(RunFramesUntil([&] { return outcome.has_value(); }));
        return outcome.value();
    }

    TempFolder folder;
    LocalServer server;
    // Initialised from the server's address, so it has to stay declared after the server.
    Settings settings = Settings::Parse("{\"remote_config_url\":\"" + server.Url() + "/config\"}");
};

TEST_F(ServicesTest, RemoteValuesCountFromActivationAndOutliveTheLaunchAndAFailedFetch) {
    Launch();
    ASSERT_EQ(Fetch({R"({"kills":"12","speed":2})"}), FetchOutcome::Completed);
    // Fetched but not yet activated, so the default still counts. Afterwards the text "12" reads
    // as the number 12.
    EXPECT_EQ(RemoteConfig::GetInt("kills"), 30);
    RemoteConfig::Activate();
    EXPECT_EQ(RemoteConfig::GetInt("kills"), 12);
    EXPECT_EQ(RemoteConfig::GetString("prizes"), "none");

    Launch();
    Calendar::Set({2024, 1, 1});
    for (const char* body : {"", "[1]", "{\"kills\":"}) EXPECT_EQ(Fetch({body}), FetchOutcome::Faulted);
    EXPECT_EQ(Fetch({.body = "{}", .status = 429, .headers = {{"Retry-After", "90"}}}), FetchOutcome::Faulted);
    EXPECT_EQ(RemoteConfig::Info().reason, RemoteConfig::FailureReason::Throttled);
    // The end of the throttling is the current time plus the 90 seconds of Retry-After; a second
    // of slack allows for the clock running on.
    EXPECT_NEAR((RemoteConfig::Info().throttledEndTime - Calendar::Now()).TotalSeconds(), 90, 1);
    RemoteConfig::Activate();
    // Comes from the first launch: none of the failed fetches replaced the stored values.
    EXPECT_EQ(RemoteConfig::GetDouble("speed"), 2);

    // Without an address the stored values no longer count, and the default of 30 returns.
    settings.remoteConfigUrl.clear();
    Launch();
    EXPECT_EQ(RemoteConfig::GetInt("kills"), 30);
}

TEST_F(ServicesTest, ARemoteValueOfTheWrongTypeGivesWayToTheDefaultWithAWarning) {
    Launch();
    LogCapture log;
    // None of these is an int: 2.5 is not whole and 1e12 exceeds 32 bits. The doubled braces below
    // are how fmt writes single ones.
    for (const char* kills : {"\"many\"", "2.5", "true", "null", "[3]", "1e12"}) {
        RemoteConfig::Activate(JsonNode::Parse(fmt::format(R"({{"kills":{},"speed":1e300,"prizes":4}})", kills)));
        EXPECT_EQ(RemoteConfig::GetInt("kills"), 30) << kills;
        EXPECT_EQ(RemoteConfig::GetDouble("speed"), 0.5);
        EXPECT_EQ(RemoteConfig::GetString("prizes"), "none");
        EXPECT_THAT(log.Take(), testing::Contains(testing::HasSubstr("\"kills\"")));
    }
}

TEST_F(ServicesTest, AnalyticsWritesALineAnEventAndStartsANewFileWhenFull) {
    Launch();
    const auto file = folder.Path() / "analytics.jsonl";
    // One event of a mebibyte fills the file, so the next one starts afresh and the full file
    // moves to the numbered name.
    Analytics::LogEvent("Big", "text", std::string(1 << 20, 'x'));
    Analytics::LogEvent("Plain");
    Analytics::LogEvent("Score", "value", 12);
    EXPECT_EQ(Files::Read(file),
              "{\"event\":\"Plain\",\"params\":{}}\n{\"event\":\"Score\",\"params\":{\"value\":12}}\n");
    EXPECT_TRUE(exists(folder.Path() / "analytics.1.jsonl"));
}

TEST_F(ServicesTest, OnlyWebAndStoreAddressesReachTheSystem) {
    Launch();
    std::vector<std::string> opened;
    Addresses::SetOpener([&](const std::string& address) { opened.push_back(address); });
    for (const char* address : {"file:///etc/passwd", "--help", "javascript:x"}) Addresses::Open(address);
    Addresses::Open(Addresses::PublisherPage("/tos/"));
    // The ampersand and the space are escaped to keep the identifier in one piece. Once a store
    // host is set, the same call yields a web address instead.
    Addresses::Open(Addresses::MarketPage("a&b c"));
    Settings::Current().storeHost = "https://store.test";
    Addresses::Open(Addresses::MarketPage("a.b"));
    EXPECT_THAT(opened,
                testing::ElementsAre("market://details?id=a%26b%20c", "https://store.test/store/apps/details?id=a.b"));
}

}  // namespace
}  // namespace tandril
