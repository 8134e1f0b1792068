/*
 * Checks the services around the game one at a time: notices, vibration, calls into Java, rating
 * and network. Hooks such as SetRumble and SetOpener collect what would reach the device, so the
 * tests compare lists of what was asked for. Only the notices need the whole game; the other tests
 * call the classes directly and, where time matters, run the frames themselves and shut the
 * application down at the end.
 */
#include "engine/host/application.h"
#include "engine/services/java_bridge.h"
#include "engine/services/notifications.h"
#include "engine/services/services.h"
#include "engine/storage/calendar.h"
#include "platform/android/installed_packages.h"
#include "platform/android/native_calls.h"
#include "platform/android/notifications_manager.h"
#include "platform/android/ratings_manager.h"
#include "platform/android/vibrator.h"
#include "platform/network/connection_handler.h"
#include "platform/network/form_post.h"
#include "platform/platform_fixture.h"

namespace tandril {
namespace {

using testing::ElementsAre;

using NoticesTest = PlatformTest;

TEST_F(NoticesTest, LeavingSchedulesFourMorningsOnlyWhenAllowedAndTheyOutliveTheGame) {
    Settings::Current().apiLevel = 22;
    // A notice left from earlier must be gone after the game has run, even though the player
    // allows none.
    Notifications::Schedule(
        {.id = 99, .channel = "Events", .title = "", .text = "", .colour = {}, .smallIcon = "", .fireTime = {}});
    ReachMainMenu();
    Run("background\nforeground");
    EXPECT_TRUE(Notifications::Scheduled().empty());

    PlayerData::SetBoolSecure("Notifications", true);
    Calendar::Set({2030, 12, 30, 23, 59, 0});
    // Coming back withdraws what leaving had scheduled, so leaving twice gives four notices and
    // not eight.
    Run("background\nforeground\nbackground");
    Quit();
    // Starting the services alone on the same folder shows that the notices were stored and do not
    // depend on the running game.
    Services::Start({}, options.dataFolder);
    EXPECT_EQ(Notifications::Channels().size(), 7u);
    ASSERT_EQ(Notifications::Scheduled().size(), 4u);
    for (int day = 0; const Notice& notice : Notifications::Scheduled()) {
        EXPECT_EQ(notice.id, 4 + day);
        // Leaving at 23:59 on 30 December gives 8:45 on the 31st, then 1, 2 and 3 January. The day
        // is raised here, after the id has used it, so ids run from 4 to 7.
        EXPECT_EQ(notice.fireTime, DateTime(2030, 12, 31, 8, 45, 0).AddDays(day++));
        EXPECT_EQ(notice.channel, "ComeBack");
        EXPECT_THAT(notice.text,
                    testing::AnyOf("Come back and run with your Tandril!", "Tandril needs your help! Play now!"));
    }
}

TEST(Android, VibrationObeysThePlayerAndRoundsAHalfToEven) {
    std::vector<std::int64_t> asked;
    JavaBridge::SetRumble([&](std::int64_t milliseconds) { asked.push_back(milliseconds); });
    PlayerData::SetVibrationsAllowed(false);
    MKVibrator::Vibrate(0.5f);
    PlayerData::SetVibrationsAllowed(true);
    MKVibrator::Vibrate(0.05f);
    MKVibrator::Vibrate(0.0625f);
    MKVibrator::Vibrate(Vibrator::Vibration::MEDIUM);
    Vibrator::Cancel();
    // The request for 0.5 seconds is absent because vibration was off. 0.0625 seconds are 62.5
    // milliseconds, which go to the even 62, and cancelling arrives as a 0.
    EXPECT_THAT(asked, ElementsAre(50, 62, 250, 0));
}

TEST(Android, TheBridgeAnswersFromTheSettingsAndPassesErrorsOn) {
    Settings::Current().installedPackages = {"there"};
    EXPECT_TRUE(MKCheckInstalledPackages::CheckInstalledPackage("there"));
    EXPECT_FALSE(MKCheckInstalledPackages::CheckInstalledPackage("absent"));

    auto object = std::make_shared<JavaObject>(JavaObject{"Maths"});
    object->methods["twice"] = [](const JavaArguments& arguments) { return 2 * JavaCast<int>(arguments.at(0)); };
    // The object can be reached only through the static "instance", so CallNativeCode has to fetch
    // it there before it calls "twice" on it. A missing method and a missing class both end in a
    // JavaError.
    JavaBridge::DefineClass({"Maths", {}, {{"instance", [=](const JavaArguments&) { return JavaObjectPtr(object); }}}});
    EXPECT_EQ(PluginInterface::Instance().CallNativeCode<int>("Maths", "twice", {21}), 42);
    EXPECT_THROW(PluginInterface::Instance().CallNativeCode("Maths", "thrice"), JavaError);
    EXPECT_THROW(PluginInterface::Instance().CallStaticNativeCode("Absent", "instance"), JavaError);

    EXPECT_EQ(PluginInterface::GetPackageName(), Application::kPackageId);
    EXPECT_EQ(PluginInterface::GetArray("BaseLibrary/Stores").Count(), 1);
    EXPECT_EQ(PluginInterface::GetKey("BaseLibrary/No/Such"), "");
}

TEST(Android, TheRatingsManagerCountsALaunchOnceAndRemembersAsking) {
    Preferences::SetInt("TimesOpened", 4);
    std::vector<std::string> opened;
    Addresses::SetOpener([&](const std::string& address) { opened.push_back(address); });
    EXPECT_FALSE(BVRatingsManager::Manager().HasRated());
    // Asking is remembered as having rated, whatever the player does in the store. Manager() is
    // used twice here, but the count of launches rises just from 4 to 5.
    BVRatingsManager::Manager().AskToRate();
    EXPECT_TRUE(BVRatingsManager::HasRated());
    EXPECT_EQ(Preferences::GetInt("TimesOpened"), 5);
    EXPECT_THAT(opened, ElementsAre("market://details?id=com.brevant.corbelle"));
}

void PassSeconds(int seconds) {
    // A sixteenth of a second is exact in binary, so whole seconds add up without rounding errors.
    for (int frame = 0; frame < 16 * seconds; ++frame) Application::Frame(1.0f / 16);
}

TEST(Network, TheWatcherSeesOnlyChangesThatLastUntilItsNextLook) {
    using enum NetworkReachability;
    std::vector<NetworkReachability> changes;
    InternetConnectionHandler::AddListener([&](NetworkReachability now) { changes.push_back(now); });
    Device::SetReachability(NotReachable);
    PassSeconds(3);
    Device::SetReachability(ReachableViaLocalAreaNetwork);
    PassSeconds(2);
    Device::SetReachability(ReachableViaCarrierDataNetwork);
    PassSeconds(2);
    // Seven seconds and three states have passed before the watcher looks. It then compares with
    // what it last knew, so the two states in between are not reported.
    EXPECT_TRUE(changes.empty());
    PassSeconds(10);
    EXPECT_THAT(changes, ElementsAre(ReachableViaCarrierDataNetwork));
    Application::Shutdown();
}

TEST(Network, AFailedPostSaysSoAndKeepsTheLastReply) {
    LocalServer server;
    MKNetwork network(server.Url(), "/score");
    network.AddKeyValue("name", "a b");
    network.AddKeyValue("best", "7");
    // A repeated key is refused and the first value stays, as the body of the request shows below.
    // Pairs are sent in the order they were added, with a space written as %20.
    EXPECT_THROW(network.AddKeyValue("name", "again"), std::invalid_argument);

    Component& host = SceneObject::Create("Host").Add<Component>();
    for (const int status : {200, 500}) {
        // The body repeats the status, so a reply of "200" after the second post proves that the
        // failed one did not replace it.
        server.Send("/score", {std::to_string(status), status});
        const RoutineHandle post = host.StartRoutine(network.PostRequest());
        ASSERT_TRUE(RunFramesUntil([&] { return !post.IsRunning(); }));
        EXPECT_EQ(network.HasError(), status == 500);
        EXPECT_EQ(network.GetResponse(), "200");
    }
    EXPECT_EQ(server.Requests()[0], "POST /score name=a%20b&best=7");
    Application::Shutdown();
}

}  // namespace
}  // namespace tandril
