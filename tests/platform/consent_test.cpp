/*
 * Checks that no advert is requested before the question of consent is settled, and that the age
 * page lets the player on only with an age. A local server plays the lookup that tells whether the
 * player is in the area where consent must be asked. Its answer decides between showing the form
 * and taking consent as given, and the "npa" value of the first request shows which way it went.
 * The last two tests wipe the preferences to bring up the age page.
 */
#include "engine/host/screen.h"
#include "menus/menu_manager.h"
#include "platform/consent/consent_form.h"
#include "platform/platform_fixture.h"
#include "platform/plugin_interface.h"
#include "track/world/game_data.h"

namespace tandril {
namespace {

constexpr const char* kLookupPath = "/getconfig/pubvendors";

class ConsentTest : public PlatformTest {
protected:
    // The base constructor has already saved a returning player, so the stored answer has to be
    // removed here, after it and before the first frame.
    ConsentTest() {
        Preferences::DeleteKey("hasPickedConsent");
        Preferences::DeleteKey("personalisedAdsAllowed");
    }

    // A first play-through, which has not come to the consent step yet.
    void StartWithLookup(LocalServer::Reply answer) {
        server.Send(kLookupPath, std::move(answer));
        Settings::Current().consentHost = server.Url();
        Preferences::SetInt("TutorialSection", 0);
        ReachMainMenu();
    }

    void RunConsentStep() {
        GameData::tutorialSection = TutorialSection::kConsent;
        NMenuManager::Manager->DisplayConsentForm();
        // The tutorial moves on at once, whether or not the form is shown.
        EXPECT_EQ(GameData::tutorialSection, TutorialSection::kFirstLaser);
        Run("wait 4");
    }

    LocalServer server;
};

TEST_F(ConsentTest, InsideTheAreaNothingIsRequestedUntilThePlayerAnswers) {
    // A failed lookup is repeated and leaves the location unknown, so the second request must
    // arrive before the good answer is set.
    StartWithLookup({.status = 503});
    ASSERT_TRUE(RunUntil([&] { return server.Count(kLookupPath) >= 2; }));
    EXPECT_FALSE(BVConsentForm::downloadedEEALocation);
    server.Send(kLookupPath, {R"({"is_request_in_eea_or_unknown":true})"});
    ASSERT_TRUE(RunUntil([] { return BVConsentForm::downloadedEEALocation; }));

    RunConsentStep();
    // Asking whether this advert is ready would otherwise start a load, so the question itself
    // must stay without a request.
    EXPECT_FALSE(PluginInterface::AdsInstance().RewardedInter.IsReady());
    EXPECT_TRUE(requests.empty());
    EXPECT_THAT(ui::Interface::PressableControls(), testing::UnorderedElementsAre("YesButton", "NoButton"));

    Run("press NoButton\nwait 4");
    EXPECT_TRUE(BVConsentForm::hasPickedConsent() && BVConsentForm::hasPickedConsentManually());
    EXPECT_EQ(Logged("no"), 1);
    // A refusal still brings adverts, just not personalised ones.
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].request.extras.at("npa"), "1");
}

TEST_F(ConsentTest, OutsideTheAreaAdvertsArePersonalisedWithoutAsking) {
    // An answer without the flag counts as outside the area.
    StartWithLookup({"{}"});
    ASSERT_TRUE(RunUntil([] { return BVConsentForm::downloadedEEALocation; }));
    RunConsentStep();
    EXPECT_FALSE(BVConsentForm::showing);
    EXPECT_FALSE(Preferences::HasKey("hasPickedConsentManually"));
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].request.extras.at("npa"), "0");
}

TEST_F(ConsentTest, QuittingAtTheFormIsNotAYes) {
    // The lookup stays unanswered, yet a returning player with no stored choice gets the form, and
    // nothing loads while it is open.
    server.Send(kLookupPath, {.held = true});
    Settings::Current().consentHost = server.Url();
    Run("until BVConsentForm 20\nwait 4");
    EXPECT_TRUE(requests.empty());
    Run("press YesButton\nwait 1");
    EXPECT_TRUE(BVConsentForm::personalisedAdsAllowed());
    EXPECT_EQ(Requests(AdFormat::Banner), 1);
}

TEST_F(ConsentTest, WithoutAPublisherSiteTheAgePagesLinksSayTheyAreNotAvailable) {
    Preferences::DeleteAll();
    Settings::Current().publisherSite = "";
    Run("until SliderAgePage 20\nwait 1\npress TOSBtn\nwait 0.5\nexpect labels.title == TERMS OF SERVICE");
    Run("press okayBtn\nwait 0.5\npress PrivacyBtn\nwait 0.5\nexpect labels.title == PRIVACY POLICY");
    Run("press okayBtn\nwait 0.5\nexpect screens has SliderAgePage");
    EXPECT_THAT(opened, testing::IsEmpty());
}

TEST_F(ConsentTest, TheAgePageOpensTheWayOnlyOnceTheSliderHasMoved) {
    Preferences::DeleteAll();
    Settings::Current().publisherSite = "https://publisher.test";
    Run("until SliderAgePage 20\nwait 1\npress TOSBtn\npress PrivacyBtn");
    EXPECT_THAT(opened, testing::ElementsAre("https://publisher.test/tos/", "https://publisher.test/privacy/"));
    // Run throws when a control cannot be pressed, which is how the test sees that the button is
    // still locked.
    EXPECT_THROW(Run("press OkayButton"), std::runtime_error);

    // Drag takes fractions of the screen, so the height of the slider is divided by that of the
    // screen. Both drags start in the middle, wherever the handle stands.
    const float y = ui::Interface::FindPressPoint("AgeSlider").point.y / static_cast<float>(Screen::Height());
    driver->Drag({0.5f, y}, {0, y});
    EXPECT_EQ(LabelText("AgeText"), "1");
    driver->Drag({0.5f, y}, {1, y});
    EXPECT_EQ(LabelText("AgeText"), "65+");
    Run("press OkayButton\nuntil MenuWelcomePack 1");
    // The plus sign belongs to the label; the number 65 is stored.
    EXPECT_EQ(Preferences::GetInt("PlayersAge"), 65);
    EXPECT_EQ(Preferences::GetInt("HasSetAge"), 1);
    EXPECT_TRUE(PlayerData::AssignedAge());
}

}  // namespace
}  // namespace tandril
