#include "engine/storage/preferences.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/scene/event.h"
#include "engine/services/services.h"
#include "engine/storage/files.h"
#include "engine/storage/settings.h"
#include "support/temp_folder.h"

namespace tandril {
namespace {

class PreferencesTest : public testing::Test {
protected:
    PreferencesTest() { Reopen(); }
    void Reopen() { Preferences::Open(folder.Path()); }

    TempFolder folder;
    std::filesystem::path file = folder.Path() / "preferences.json";
};

TEST_F(PreferencesTest, ValuesKeepTheirTypeAndEveryByteAcrossALaunch) {
    const std::string awkward("\"\\\n\0\xFF\xC3 \u00e9\U0001F3C3", 13);
    Preferences::SetInt("int", -2147483647 - 1);
    Preferences::SetFloat("whole float", 3);
    Preferences::SetFloat("tiny float", 1.1e-30f);
    Preferences::SetString(awkward, awkward);
    Preferences::SetString("digits", "12");
    Preferences::SetInt("deleted", 1);
    Preferences::DeleteKey("deleted");
    ASSERT_TRUE(Preferences::Flush());
    Preferences::SetInt("not flushed", 1);
    Reopen();

    EXPECT_EQ(Preferences::GetInt("int"), -2147483647 - 1);
    EXPECT_EQ(Preferences::GetFloat("whole float"), 3);
    EXPECT_EQ(Preferences::GetFloat("tiny float"), 1.1e-30f);
    EXPECT_EQ(Preferences::GetString(awkward), awkward);
    EXPECT_EQ(Preferences::GetInt("whole float", 7), 7);
    EXPECT_EQ(Preferences::GetInt("digits", 7), 7);
    EXPECT_FALSE(Preferences::HasKey("deleted"));
    EXPECT_FALSE(Preferences::HasKey("not flushed"));
}

TEST_F(PreferencesTest, WhatAListenerStoresIsPartOfThatFlushEvenIfItFlushesToo) {
    Preferences::BeforeFlush().Subscribe([] {
        Preferences::SetInt("calls", Preferences::GetInt("calls") + 1);
        Preferences::Flush();
    });
    Preferences::Flush();
    Reopen();
    EXPECT_EQ(Preferences::GetInt("calls"), 1);
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndTheLastGoodCopyUsed) {
    for (const std::string damage : {"", "{\"Coins\": 1", "[1]", "{\"Coins\": {}}"}) {
        SCOPED_TRACE(damage);
        Preferences::SetInt("Coins", 500);
        Preferences::Flush();
        Files::WriteAtomically(file, damage);
        Reopen();
        EXPECT_EQ(Preferences::GetInt("Coins"), 500);
        EXPECT_EQ(Files::Read(folder.Path() / "preferences.json.damaged"), damage);

        // Also after a launch that ended before it could save.
        Reopen();
        EXPECT_EQ(Preferences::GetInt("Coins"), 500);
        Preferences::Flush();
        EXPECT_THAT(*Files::Read(file), testing::HasSubstr("\"Coins\": 500"));
    }
}

TEST_F(PreferencesTest, AFullDiskHarmsNothingAndTheNextFlushCatchesUp) {
    Preferences::SetInt("Coins", 1);
    Preferences::Flush();
    const auto before = Files::Read(file);

    rlimit original{};
    getrlimit(RLIMIT_FSIZE, &original);
    const rlimit tight{4096, original.rlim_max};
    signal(SIGXFSZ, SIG_IGN);
    Preferences::SetString("large", std::string(10000, 'x'));
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool flushed = Preferences::Flush();
    setrlimit(RLIMIT_FSIZE, &original);

    EXPECT_FALSE(flushed);
    EXPECT_EQ(Log::ErrorCount(), 1);
    EXPECT_EQ(Files::Read(file), before);
    EXPECT_TRUE(Preferences::Flush());
    Reopen();
    EXPECT_TRUE(Preferences::HasKey("large"));
}

TEST_F(PreferencesTest, AKillAtAnyMomentLeavesOneWholeSave) {
    for (int round = 0; round < 20; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t writer = fork();
        for (int n = 1; writer == 0; ++n) {
            Preferences::SetInt("a", n);
            Preferences::SetString("middle", std::string(50000, 'x'));
            Preferences::SetInt("z", n);
            Preferences::Flush();
            if (n == 1) close(ready[1]);
        }
        close(ready[1]);
        char unused;
        ASSERT_EQ(read(ready[0], &unused, 1), 0);
        close(ready[0]);
        usleep(round * 311);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        Reopen();
        EXPECT_GT(Preferences::GetInt("a"), 0);
        EXPECT_EQ(Preferences::GetInt("a"), Preferences::GetInt("z"));
        EXPECT_FALSE(exists(folder.Path() / "preferences.json.damaged"));
    }
}

TEST_F(PreferencesTest, AFolderInUseIsRefusedUntilItIsLetGo) {
    {
        const Files::FolderLock otherCopy(folder.Path());
        EXPECT_THAT([&] { Services::Start({}, folder.Path()); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("Another copy")));
    }
    Services::Start({}, folder.Path());
    Preferences::SetInt("Coins", 9);
    Services::Stop();
    Services::Start({}, folder.Path());
    EXPECT_EQ(Preferences::GetInt("Coins"), 9);
}

}  // namespace
}  // namespace tandril
