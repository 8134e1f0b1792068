#include <chrono>
#include <filesystem>
#include <thread>

#include <fmt/format.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/math/random.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "engine/storage/preferences.h"
#include "progression/record/player_data.h"
#include "robustness/long_form.h"
#include "support/game_fixture.h"

namespace tandril {
namespace {

// Kills the game, as a phone does an app it needs the memory of, at random moments of random play on one data folder.
// Each time the file on disk must be whole, and the next start must read it as it stands.
class KillTest : public GameTest {
protected:
    std::filesystem::path Drive() const {
        return std::filesystem::read_symlink("/proc/self/exe").replace_filename("drive");
    }

    pid_t StartPlaying(int seed) const {
        const auto script = folder.Path() / "play.drive";
        Files::WriteAtomically(script, "wait 1\nmonkey 1000000\n");
        const std::string drive = Drive().string(), data = options.dataFolder.string(), seedText = std::to_string(seed);
        const pid_t child = fork();
        if (child == 0) {
            freopen("/dev/null", "w", stderr);
            execl(drive.c_str(), drive.c_str(), "--data-dir", data.c_str(), "--seed", seedText.c_str(), script.c_str(),
                  nullptr);
            _exit(127);
        }
        return child;
    }

    // What the file holds now, as the game would read it.
    std::pair<int, int> FlushedBalances() const {
        Preferences::Open(options.dataFolder);
        const std::pair balances{PlayerData::Coins(), PlayerData::Gems()};
        Preferences::Close();
        return balances;
    }
};

TEST_F(KillTest, TheNextStartAlwaysLoadsAllThatWasFlushed) {
    RandomStream moments(7);
    const int kills = ShortOrLong(6, 200);
    for (int kill = 0; kill < kills && !HasFailure(); ++kill) {
        const pid_t game = StartPlaying(kill + 1);
        ASSERT_GT(game, 0);
        std::this_thread::sleep_for(std::chrono::duration<float>(moments.Range(0.3f, 4.0f)));
        ::kill(game, SIGKILL);
        int status = 0;
        waitpid(game, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the game ended before it was killed, with status " << WEXITSTATUS(status);

        const auto file = Files::Read(options.dataFolder / "preferences.json");
        if (!file) continue;  // Killed before its first flush.
        ASSERT_TRUE(JsonNode::TryParse(*file)) << "after kill " << kill << " the preferences are not whole";
        const auto [coins, gems] = FlushedBalances();
        EXPECT_TRUE(RestartAndRun(fmt::format("wait 0.5\nexpect Coins == {}\nexpect Gems == {}", coins, gems)))
            << "after kill " << kill;
        ASSERT_FALSE(std::filesystem::exists(options.dataFolder / "preferences.json.damaged"));
    }
}

}  // namespace
}  // namespace tandril
