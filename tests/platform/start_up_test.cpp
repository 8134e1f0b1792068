/*
 * Starts the game with its tuning server slow, wrong or refusing, and checks which values it then
 * plays with. The tests with a server set its address before they advance the game, then read the
 * outcome from GameConstants, GameData and RemoteConfig. The last test needs no running game: it
 * feeds JSON straight to RemoteConfig and reads back what the rules let through.
 */
#include <fmt/format.h>

#include "engine/host/application.h"
#include "engine/scene/scenes.h"
#include "engine/services/device.h"
#include "engine/services/remote_config.h"
#include "engine/storage/files.h"
#include "platform/platform_fixture.h"
#include "platform/startup/remote_defaults.h"
#include "track/world/game_constants.h"
#include "track/world/game_data.h"

namespace tandril {
namespace {

using StartUpTest = PlatformTest;

TEST_F(StartUpTest, ASlowServerDoesNotHoldTheGameUpAndItsValuesReachLaterReads) {
    LocalServer server;
    // The reply is held back until Release, so the menu has to be reached while the download is
    // still pending and the run speed is still the default 0.8.
    server.Send("/config", {.body = R"({"Max_Speed":0.9})", .held = true});
    Settings::Current().remoteConfigUrl = server.Url("/config");
    // 1000 and the 999 of the small device below are the two sides of the limit between 60 and 30
    // frames per second.
    Device::SetSystemMemoryMegabytes(1000);
    Run("wait 0.5");
    EXPECT_EQ(Application::TargetFrameRate(), 60);
    ReachMainMenu();
    EXPECT_FLOAT_EQ(GameConstants::MaxSpeed, 0.8f);
    EXPECT_EQ(Logged("LoadGame"), 1);

    server.Release();
    ASSERT_TRUE(RunUntil([] { return GameData::hasDownloadedRemoteConfig; }));
    EXPECT_EQ(RemoteConfig::GetDouble("Max_Speed"), 0.9);
}

TEST_F(StartUpTest, TuningThatCannotBePlayedIsNotTakenNorKeptForLaterLaunches) {
    LocalServer server;
    server.Send("/config", {.body = R"({"Max_Speed":1e30})"});
    Settings::Current().remoteConfigUrl = server.Url("/config");
    // The flag reports that a reply came, not that its values were taken: it turns true here while
    // Max_Speed stays at 0.8.
    ASSERT_TRUE(RunUntil([] { return GameData::hasDownloadedRemoteConfig; }));
    EXPECT_EQ(RemoteConfig::GetDouble("Max_Speed"), 0.8);

    // The second launch gets no reply, so 1e30 could come back only if the first launch had stored
    // it.
    Quit();
    options.settingsFile = folder.Path() / "settings.json";
    Files::WriteAtomically(options.settingsFile,
                           fmt::format(R"({{"remote_config_url": "{}"}})", LocalServer::kRefusingUrl));
    Launch();
    ReachMainMenu();
    EXPECT_FLOAT_EQ(GameConstants::MaxSpeed, 0.8f);
}

TEST_F(StartUpTest, ASmallDeviceWithoutAServerStartsOnTheDefaultsAtHalfTheRate) {
    Settings::Current().remoteConfigUrl = LocalServer::kRefusingUrl;
    Device::SetSystemMemoryMegabytes(999);
    Run("wait 0.5");
    EXPECT_EQ(Application::TargetFrameRate(), 30);
    ReachMainMenu();
    EXPECT_TRUE(GameData::DeviceQuality);
    EXPECT_FALSE(GameData::hasDownloadedRemoteConfig);
    EXPECT_EQ(RemoteConfig::GetInt("Chest_Earn_Amount"), 30);
}

TEST_F(StartUpTest, TheWebLoaderFillsItsBarAndLeadsToTheGame) {
    Scenes::Load("webloader");
    // The label must still be empty at 6.8 seconds and have text by 7.3.
    Run("wait 6.8");
    EXPECT_EQ(LabelText("loadingLabel"), "");
    EXPECT_TRUE(driver->WaitUntil([] { return !LabelText("loadingLabel").empty(); }, 0.5f));
    ReachMainMenu();
    EXPECT_FLOAT_EQ(GameConstants::MaxSpeed, 0.8f);
}

TEST(RemoteDefaults, ValuesThatCannotWorkGiveWayToTheDefault) {
    // The speeds are judged as a pair: a minimum of 0.9 fails against a maximum of 0.85 but passes
    // against 1. 0.40000000001 is above 0.4 as a double, yet both round to the same float.
    const struct {
        const char* remote;
        const char* key;
        double expected;
    } cases[] = {
        {R"({"Chest_Earn_Amount":0})", "Chest_Earn_Amount", 30},
        {R"({"Chest_Earn_Amount":1})", "Chest_Earn_Amount", 1},
        {R"({"Chest_Earn_Amount":0.5})", "Chest_Earn_Amount", 30},
        {R"({"Free_Wheel_Spin":"soon"})", "Free_Wheel_Spin", 1200},
        {R"({"Time_To_MaxSpeed":-5})", "Time_To_MaxSpeed", 200},
        {R"({"Death_Coin_Multiplier":0})", "Death_Coin_Multiplier", 3},
        {R"({"Max_Speed":0.4})", "Max_Speed", 0.8},
        {R"({"Max_Speed":0.40000000001})", "Max_Speed", 0.8},
        {R"({"Min_Speed":0})", "Min_Speed", 0.4},
        {R"({"Min_Speed":0.9})", "Min_Speed", 0.4},
        {R"({"Min_Speed":0.9,"Max_Speed":0.85})", "Min_Speed", 0.4},
        {R"({"Min_Speed":0.9,"Max_Speed":1})", "Min_Speed", 0.9},
        // So fast that the hero would run past obstacles, or so slow that it would hardly get anywhere.
        {R"({"Max_Speed":1e30})", "Max_Speed", 0.8},
        {R"({"Max_Speed":25})", "Max_Speed", 0.8},
        {R"({"Max_Speed":5})", "Max_Speed", 0.8},
        {R"({"Max_Speed":4.9})", "Max_Speed", 4.9},
        {R"({"Min_Speed":1e-30,"Max_Speed":2e-30})", "Min_Speed", 0.4},
        {R"({"Min_Speed":1e-30,"Max_Speed":2e-30})", "Max_Speed", 0.8},
        {R"({"Min_Speed":0.09})", "Min_Speed", 0.4},
        {R"({"Min_Speed":0.1})", "Min_Speed", 0.1},
        // What the game ships with, and the example of its README.
        {R"({"Min_Speed":0.375,"Max_Speed":0.6})", "Min_Speed", 0.375},
        {R"({"Min_Speed":0.375,"Max_Speed":0.6})", "Max_Speed", 0.6},
        {R"({"Min_Speed":0.4,"Max_Speed":0.8})", "Min_Speed", 0.4},
        {R"({"Min_Speed":0.4,"Max_Speed":0.8})", "Max_Speed", 0.8},
        {R"({"Max_Speed":0.7})", "Max_Speed", 0.7},
    };
    RegisterRemoteDefaults();
    for (const auto& [remote, key, expected] : cases) {
        // Each row must start from the defaults again: the maximum of 1 in one row may not leak
        // into the next, which expects 0.8.
        RemoteConfig::Activate(JsonNode::Parse(remote));
        EXPECT_EQ(RemoteConfig::GetDouble(key), expected) << remote;
    }
}

}  // namespace
}  // namespace tandril
