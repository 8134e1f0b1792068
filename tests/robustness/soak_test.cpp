#include <fmt/format.h>

#include "drive/game_state.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/ui/interface.h"
#include "menus/main_menu.h"
#include "menus/menu_manager.h"
#include "progression/economy/resource_manager.h"
#include "progression/economy/wallet.h"
#include "progression/record/player_data.h"
#include "robustness/long_form.h"
#include "robustness/memory_use.h"
#include "robustness/way_to_a_run.h"
#include "support/game_fixture.h"
#include "support/saves.h"
#include "track/world/game_data.h"

namespace tandril {
namespace {

constexpr int kThemes = 5;

bool IsPressable(std::string_view control) {
    const std::vector<std::string> controls = ui::Interface::PressableControls();
    return std::find(controls.begin(), controls.end(), control) != controls.end();
}

// Plays runs back to back for a long time: each in the next world, cut short by a death, then revived for emblems,
// revived again or declined, and followed by another run from the tally or from the main menu. Whatever piles up in
// that time, or goes wrong only now and then, shows as errors, as objects that outlive their runs or as a negative
// balance.
class SoakTest : public GameTest {
protected:
    void PlayOneRun(int run) {
        NMenuManager::Manager->m_MenuMain2->SetBiome(run % kThemes);
        std::string showing;
        ASSERT_TRUE(FindTheWayToARun(*driver, 30, showing)) << showing;
        Run("wait 2");
        atStart.push_back({Scenes::ObjectCount(), ResidentMegabytes()});
        // Long enough, at the lowest speeds, to reach the rival, a tunnel or a change of sub-theme.
        Run(fmt::format("autopilot on\nwait {}\nautopilot off", 20 + run % 4 * 25));
        for (int death = 0; death < 3 && !HasFailure(); ++death) {
            ASSERT_TRUE(WaitPastInterruptions([] { return IsScreenShowing("MenuResurrection"); })) << DescribeGame();
            Run("wait 0.5");
            const bool revive = death < 2 && (run + death) % 3 != 0;
            Run(revive ? "press ButtonSaveMe\nuntil MenuPlay 2\nautopilot on\nwait 8\nautopilot off"
                       : "press TapToSkip\nwait 7");
            if (!revive) break;
        }
        EXPECT_GE(PlayerData::Coins(), 0);
        EXPECT_GE(PlayerData::Gems(), 0);
        // Home from the tally now and then, so that the track is also ended and the main menu starts the next run.
        if (run % 3 == 2 && IsScreenShowing("MenuEndOfLevel")) {
            ASSERT_TRUE(WaitPastInterruptions([] { return IsPressable("homeButton"); })) << DescribeGame();
            Run("press homeButton\nuntil MenuMain2 5");
        }
    }

    // Closes the interstitials and rating prompts that may come first.
    bool WaitPastInterruptions(const std::function<bool()>& condition) {
        for (int wait = 0; wait < 120; ++wait) {
            if (condition()) return true;
            for (const char* close : {"AdvertClose", "NoBtn"}) {
                if (IsPressable(close)) driver->Press(close);
            }
            driver->Wait(0.5f);
        }
        return false;
    }

    // Two seconds into each run.
    struct Sample {
        int objects;
        double residentMegabytes;
    };
    std::vector<Sample> atStart;
};

TEST_F(SoakTest, LongPlayAcrossTheWorldsLogsNoErrorAndLeavesNothingBehind) {
    Launch();
    WriteReturningPlayer();
    Preferences::SetInt("CurrentLevel", 50);
    Run("until MenuMain2 20\nwait 1");
    while (ResourceManager::Manager->GetUnlockLevel() < kThemes) ResourceManager::Manager->UpgradeUnlockLevel();

    // Twenty minutes of play, or two hours in the long form.
    const double seconds = ShortOrLong(1200.0, 7200.0);
    const double start = Time::UnscaledNow();
    int runs = 0;
    for (; Time::UnscaledNow() - start < seconds && !HasFailure(); ++runs) {
        if (PlayerData::Gems() < 100) Wallet::AddGems(100);
        PlayOneRun(runs);
    }
    ASSERT_EQ(atStart.size(), static_cast<std::size_t>(runs));
    // The pools fill in the first half. After that the objects alive as a run begins vary with its first cells, by
    // some tens, but on average they do not grow; nor does memory, beyond the odd page.
    const auto half = atStart.begin() + runs / 2;
    const auto averageObjects = [](auto from, auto to) {
        double sum = 0;
        for (auto sample = from; sample != to; ++sample) sum += sample->objects;
        return sum / static_cast<double>(to - from);
    };
    const double firstHalf = averageObjects(atStart.begin(), half);
    EXPECT_LE(averageObjects(half, atStart.end()), firstHalf + 15) << "scene objects grew from " << firstHalf;
#ifndef __SANITIZE_ADDRESS__  // whose quarantine holds on to freed memory
    const double megabytes = (half - 1)->residentMegabytes;
    EXPECT_LE(atStart.back().residentMegabytes, megabytes + 4) << "memory grew from " << megabytes << " MB";
#endif
}

}  // namespace
}  // namespace tandril
