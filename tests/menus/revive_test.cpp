/*
 * Tests the revive offer that follows a crash: its doubling price, the video that pays for it, its
 * clock, and the ways to decline. The tests start a run, end it with Crash, act on the offer, and
 * then check which screen comes next. Since the clock runs in game time, the waits in the scripts
 * decide whether an offer is still open.
 */
#include "menus/menu_fixture.h"
#include "menus/message_box.h"
#include "menus/run/revive_menu.h"
#include "platform/adverts/video_reward_helper.h"

namespace tandril {
namespace {

using testing::ElementsAre;
using ReviveTest = MenuTest;

TEST_F(ReviveTest, ThePriceDoublesWithinARunAndIsPaidOnce) {
    // Two revives cost 5 + 10 = 15 and leave 19, one short of the third price of 20. Pressing
    // twice must not pay twice, or the 19 would not be reached.
    PlayerData::SetGems(34);
    StartRun();
    for (int price : {5, 10}) {
        Crash();
        Run(fmt::format("expect labels.GemsCostText == {}\npress ButtonSaveMe\npress ButtonSaveMe\nuntil MenuPlay 1",
                        price));
    }
    Crash();
    Run(R"(expect labels.GemsCostText == 20
           press ButtonSaveMe
           wait 3.1
           expect screens has MenuResurrection
           until MenuEndOfLevel 0.3
           expect Gems == 19)");
    WaitForTally();
    // A new run starts again at the lowest price.
    Play("playButton");
    Crash();
    Run("expect labels.GemsCostText == 5");
}

TEST_F(ReviveTest, AVideoRevivesAlthoughItOutlastsTheClock) {
    StartRun();
    Crash();
    // Two seconds here and six for the video go well past the clock, which runs out shortly after
    // three seconds.
    Run("wait 2");
    WatchVideo("ButtonVideo");
    EXPECT_THAT(Stack(), ElementsAre("MenuMain2", "MenuPlay"));
    EXPECT_EQ(Logged("Revive_Ad"), 1);
}

TEST_F(ReviveTest, SkipIsIgnoredWhileOpeningAndAMessageStopsTheClock) {
    StartRun();
    Crash();
    // Sent while the offer is still opening, so it must have no effect; the same key declines the
    // offer at the end of the test.
    Run("key escape\nwait 1");
    Menus().DisplayPauseMenu();
    MessageBox::Show("Wait", "", MsgBoxType::Okay);
    // Five seconds would outlast the clock if it ran on behind the message. The pause menu asked
    // for above does not join the stack either.
    Run("wait 5\nkey escape\npress okayBtn\nwait 1");
    EXPECT_THAT(Stack(), ElementsAre("MenuMain2", "MenuPlay", "MenuResurrection"));
    Run("key escape\nuntil MenuEndOfLevel 0.1");
    EXPECT_THAT(Stack(), ElementsAre("MenuMain2", "MenuEndOfLevel"));
}

TEST_F(ReviveTest, AnOfferWithoutAClockCanStillBeDeclined) {
    StartRun();
    // The message is up before the crash, so the offer opens without a running clock. It must not
    // end by itself, and TapToSkip still has to work five seconds later.
    MessageBox::Show("In the way", "", MsgBoxType::Okay);
    Crash();
    Run("press okayBtn\nwait 5\npress TapToSkip\nuntil MenuEndOfLevel 0.1");
}

TEST_F(ReviveTest, DecliningTheThirdRunShowsAnInterstitialWhateverThePacing) {
    // With two deaths already stored, the crash below is the third.
    PlayerData::SetTimesDied(2);
    StartRun();
    VideoRewardHelper::Instance()->TimeBeforeInterstitialShows = 0;
    CrashAndDecline();
    Run("wait 6\npress AdvertClose");
    EXPECT_EQ(VideoRewardHelper::Instance()->IntersitialShowThreshold, 60);
    EXPECT_THAT(Stack(), ElementsAre("MenuMain2", "MenuEndOfLevel"));
}

}  // namespace
}  // namespace tandril
