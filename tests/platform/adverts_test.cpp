#include "engine/host/screen.h"
#include "engine/services/device.h"
#include "engine/services/remote_config.h"
#include "platform/platform_fixture.h"
#include "platform/plugin_interface.h"

namespace tandril {
namespace {

class AdvertsTest : public PlatformTest {
protected:
    static MoskelAdManager& Adverts() { return PluginInterface::AdsInstance(); }
};

struct Audience {
    int age;
    bool personalised;
    MaxAdContentRating rating;
    bool child;
};

// PrintToStringParamName builds the test names from this text, so it must be unique for each age
// and hold only letters, digits and underscores, as in "Aged13".
void PrintTo(const Audience& audience, std::ostream* out) {
    *out << "Aged" << audience.age;
}

class EachAudience : public AdvertsTest, public testing::WithParamInterface<Audience> {};

TEST_P(EachAudience, EveryRequestCarriesTheirAgeAndConsent) {
    const Audience& audience = GetParam();
    Preferences::SetInt("PlayersAge", audience.age);
    Preferences::SetInt("personalisedAdsAllowed", audience.personalised);
    ReachMainMenuWithAdverts();
    Adverts().Create();
    EXPECT_FALSE(Adverts().RewardedInter.IsReady());
    Run("wait 4");

    // The first question to the rewarded interstitial loads twice; the second Create loads nothing.
    ASSERT_EQ(requests.size(), 5u);
    for (const AdvertKit::Received& received : requests) {
        EXPECT_EQ(received.configuration.maxContentRating, audience.rating);
        EXPECT_EQ(received.configuration.childDirected, audience.child);
        EXPECT_EQ(received.configuration.testDeviceIds.size(), 7u);
        // The extra states a refusal, so it is the reverse of the consent: "0" when personalised
        // adverts are allowed.
        EXPECT_EQ(received.request.extras.at("npa"), audience.personalised ? "0" : "1");
    }
    EXPECT_EQ(AdvertKit::CurrentMediationConsent().hasUserConsent, audience.personalised);
    EXPECT_EQ(AdvertKit::CurrentMediationConsent().consentString, audience.personalised ? "1" : "0");
}

using enum MaxAdContentRating;
// The ages sit on both sides of the limits: 6 and 7 part G from PG, while 12 and 13 share the
// rating T but differ in being treated as a child.
INSTANTIATE_TEST_SUITE_P(Platform, EachAudience,
                         testing::Values(Audience{6, false, G, true}, Audience{7, true, PG, true},
                                         Audience{12, false, T, true}, Audience{13, true, T, false},
                                         Audience{18, false, MA, false}),
                         testing::PrintToStringParamName());

TEST_F(AdvertsTest, TheBannerShowsOverMenusAndNotOverARun) {
    ReachMainMenuWithAdverts();
    EXPECT_EQ(LabelText("BannerHeadline"), "");
    // Arriving at the main menu does not bring up the banner; coming back to it from another
    // screen does.
    Run("press MoreGames\nwait 1\npress back\nwait 1");
    EXPECT_NE(LabelText("BannerHeadline"), "");
    EXPECT_NEAR(Adverts().Banner.GetBannerWidth(), Screen::Width(), 2);
    Run("press TapToPlay\nwait 1");
    EXPECT_EQ(LabelText("BannerHeadline"), "");
}

TEST_F(AdvertsTest, ARunWaitsForItsInterstitialButNotForOneThatCannotShow) {
    RemoteConfig::Activate(JsonNode().Set("Interstitial_On_Play_AB", 1));
    ReachMainMenuWithAdverts();
    Run("press TapToPlay\nwait 3\nexpect GameState == MainMenu\npress AdvertClose\nwait 0.2\nexpect GameState == "
        "Playing");
    EXPECT_EQ(Logged("Run_Started"), 1);

    Run("key escape\nwait 2.5");
    ASSERT_TRUE(Adverts().Interstitial.IsReady());
    // The advert is loaded and ready but fails when shown, which must still count as closed or
    // whoever waits for it would be stuck.
    AdvertKit::InjectedFaults().show = true;
    int continued = 0;
    Adverts().Interstitial.Show();
    // Subscribing after Show still catches the event, so a failure is reported later and not from
    // within the call. The run's own continuation must not fire a second time, hence the unchanged
    // count below.
    Adverts().Interstitial.OnInterstitialClosed.Subscribe([&] { ++continued; });
    Run("wait 2.5");
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(Logged("Run_Started"), 1);
    EXPECT_TRUE(Adverts().Interstitial.IsReady());
}

TEST_F(AdvertsTest, TheInterstitialAfterADeclinedReviveGivesWayToTheTally) {
    PlayerData::SetTimesDied(2);
    ReachMainMenuWithAdverts();
    Run("press TapToPlay\nuntil MenuResurrection 120");
    // Nobody answers the revive offer, and the advert comes up by itself.
    ASSERT_TRUE(driver->WaitUntil(AdvertKit::IsShowingFullScreen, 4));
    Run("wait 2\npress AdvertClose\nwait 1\nexpect screens has MenuEndOfLevel\nexpect screens lacks MenuPause");
}

TEST_F(AdvertsTest, FailingLoadsAreRetriedAtAPaceAndWaitForANetwork) {
    AdvertKit::InjectedFaults().load = true;
    ReachMainMenu();
    Run("wait 24");
    EXPECT_EQ(Requests(AdFormat::Banner), 5);
    EXPECT_EQ(Requests(AdFormat::Interstitial), 4);
    EXPECT_EQ(Requests(AdFormat::Rewarded), 6);

    Device::SetReachability(NetworkReachability::NotReachable);
    Run("wait 10");
    // Requests from the first ten seconds offline are dropped, so the check covers the settled
    // state. Loading would succeed again by now, so the silence comes from the missing network
    // alone.
    requests.clear();
    AdvertKit::InjectedFaults().load = false;
    Run("wait 30");
    EXPECT_TRUE(requests.empty());

    Device::SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    Run("wait 18");
    EXPECT_TRUE(Adverts().Banner.bannerLoaded);
    EXPECT_TRUE(Adverts().Interstitial.IsReady());
    EXPECT_TRUE(Adverts().Rewarded.IsReady());
}

TEST_F(AdvertsTest, TheRewardedInterstitialRunsExactlyOneContinuation) {
    ReachMainMenuWithAdverts();
    // Each callback appends its word, so a second call would show up as "failfail". The closing
    // wait catches late callbacks while calls still exists and gives the next advert time to load.
    const auto outcome = [this](const char* script) {
        std::string calls;
        Adverts().RewardedInter.Show(
            RewardType::none, [&] { calls += "complete"; }, [&] { calls += "fail"; });
        Run(script);
        Run("wait 3");
        return calls;
    };
    // Nothing has been loaded before the first Show, so it fails at once and the next one finds an
    // advert. Closing after 1 second earns nothing, after 6 it does.
    EXPECT_EQ(outcome("wait 0"), "fail");
    EXPECT_EQ(outcome("wait 1\npress AdvertClose"), "fail");
    EXPECT_EQ(outcome("wait 6\npress AdvertClose"), "complete");
    AdvertKit::InjectedFaults().show = true;
    EXPECT_EQ(outcome("wait 0"), "fail");
    EXPECT_TRUE(Adverts().RewardedInter.IsReady());
}

}  // namespace
}  // namespace tandril
