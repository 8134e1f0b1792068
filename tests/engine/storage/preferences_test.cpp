/*
 * Checks that stored preferences survive damage, full disks, odd file types and sudden death. The
 * store keeps a main file and a last good copy beside it; a flush writes both, and opening falls
 * back to the copy when the main file is no save. Damaged files are set aside under separate
 * names, and a save that can be neither read nor set aside blocks further flushes. Problems
 * surface in two ways, as log lines and as a trouble that the game takes once to tell the player.
 * Tests play a new launch by opening the same folder again without flushing.
 */
#include "engine/storage/preferences.h"

#include <functional>
#include <optional>
#include <tuple>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/scene/event.h"
#include "engine/services/services.h"
#include "engine/storage/files.h"
#include "engine/storage/settings.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace tandril {
namespace {

class PreferencesTest : public testing::Test {
protected:
    // The body runs after the members are initialised, so the folder exists by now.
    PreferencesTest() { Reopen(); }
    void Reopen() { Preferences::Open(folder.Path()); }

    TempFolder folder;
    // Derived from the folder, which must stay declared before it.
    std::filesystem::path file = folder.Path() / "preferences.json";
};

TEST_F(PreferencesTest, ValuesKeepTheirTypeAndEveryByteAcrossALaunch) {
    // The explicit length of 13 carries the text past its zero byte. 0xFF and the 0xC3 before a
    // space are not valid UTF-8, and the last two characters take 2 and 4 bytes.
    const std::string awkward("\"\\\n\0\xFF\xC3 \u00e9\U0001F3C3", 13);
    // The smallest int, written as a subtraction because 2147483648 does not fit an int literal.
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
    // Types are not converted on reading: neither a float with a whole value nor a text of digits
    // answers as an int, so the fallback of 7 comes back.
    EXPECT_EQ(Preferences::GetInt("whole float", 7), 7);
    EXPECT_EQ(Preferences::GetInt("digits", 7), 7);
    EXPECT_FALSE(Preferences::HasKey("deleted"));
    EXPECT_FALSE(Preferences::HasKey("not flushed"));
}

TEST_F(PreferencesTest, WhatAListenerStoresIsPartOfThatFlushEvenIfItFlushesToo) {
    Preferences::BeforeFlush().Subscribe([] {
        Preferences::SetInt("calls", Preferences::GetInt("calls") + 1);
        // A flush inside the listener must not call the listeners again, or this would recurse;
        // the count of 1 proves it. The value is set before the outer flush writes, so the next
        // launch finds it.
        Preferences::Flush();
    });
    Preferences::Flush();
    Reopen();
    EXPECT_EQ(Preferences::GetInt("calls"), 1);
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndTheLastGoodCopyUsed) {
    // A text that stops halfway, a root that is no object and a value of a kind the store does not
    // hold all count as damage.
    for (const std::string damage : {"", "{\"Coins\": 1", "[1]", "{\"Coins\": {}}"}) {
        SCOPED_TRACE(damage);
        // Clears the plain name for this round; a set-aside finding it taken would move on to a
        // numbered one.
        std::filesystem::remove(folder.Path() / "preferences.json.damaged");
        Preferences::SetInt("Coins", 500);
        Preferences::Flush();
        // Spoils just the main file. The copy written by the flush above still holds 500.
        Files::WriteAtomically(file, damage);
        Reopen();
        EXPECT_EQ(Preferences::GetInt("Coins"), 500);
        EXPECT_EQ(Files::Read(folder.Path() / "preferences.json.damaged"), damage);

        // Also after a launch that ended before it could save.
        Reopen();
        EXPECT_EQ(Preferences::GetInt("Coins"), 500);
        // Nothing was set since opening, yet the flush has to write the recovered value back,
        // because opening leaves the damaged file in place.
        Preferences::Flush();
        EXPECT_THAT(*Files::Read(file), testing::HasSubstr("\"Coins\": 500"));
    }
}

TEST_F(PreferencesTest, AFileOfNoneOfTheGamesKeysIsNotItsSave) {
    const std::filesystem::path lastGood = folder.Path() / "preferences.json.bak";
    const std::filesystem::path damaged = folder.Path() / "preferences.json.damaged";
    // Tells the store which keys the game uses. Without it a well-formed file of foreign keys
    // could not be told from a save.
    Preferences::RecogniseKeys([](std::string_view key) { return key == "Coins" || key == "Gems"; });
    struct Case {
        std::string file;
        std::optional<std::string> lastGood;
        bool isSave;
    };
    const std::string progress = "{\"Coins\": 500}";
    const Case cases[] = {
        {"{}", progress, false},
        {"{\"a\": \"b\"}", progress, false},
        {"{\"\": 0, \"coins\": 1, \"Coins \": 2}", progress, false},
        {"{\"a\": \"b\", \"Gems\": 3}", progress, true},
        // What a new player's first launch leaves when it ends before anything is stored.
        {"{\n}\n", "{\n}\n", true},
        {"{\n}\n", std::nullopt, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.file);
        // Each case needs an empty start, since an earlier one may have left a copy or a set-aside
        // file.
        for (const auto& path : {file, lastGood, damaged}) std::filesystem::remove(path);
        Files::WriteAtomically(file, test.file);
        if (test.lastGood) Files::WriteAtomically(lastGood, *test.lastGood);
        LogCapture log;
        Reopen();
        // Progress regained from the copy is only logged; the player has lost nothing and is told
        // nothing.
        EXPECT_FALSE(Preferences::TakeTrouble());
        if (test.isSave) {
            EXPECT_FALSE(Preferences::HasKey("Coins"));
            EXPECT_EQ(Preferences::HasKey("Gems"), test.file.find("Gems") != std::string::npos);
            EXPECT_FALSE(std::filesystem::exists(damaged));
            EXPECT_THAT(log.Take(), testing::IsEmpty());
            continue;
        }
        EXPECT_EQ(Preferences::GetInt("Coins"), 500);
        EXPECT_EQ(Files::Read(damaged), test.file);
        EXPECT_THAT(log.Take(), testing::ElementsAre(testing::HasSubstr("using the last good copy")));
        Preferences::SetInt("Gems", 1);
        EXPECT_TRUE(Preferences::Flush());
        // The flush refreshes both files from the recovered state, so the copy keeps the coins as
        // well.
        for (const auto& path : {file, lastGood}) EXPECT_THAT(*Files::Read(path), testing::HasSubstr("\"Coins\": 500"));
    }
}

// Whether its copy is damaged too or missing, a damaged file leaves a new game, which the player is told of once.
TEST_F(PreferencesTest, AFileWithoutAGoodCopyIsSetAsideAndTheFreshStartToldOnce) {
    const std::filesystem::path lastGood = folder.Path() / "preferences.json.bak";
    const std::filesystem::path lastGoodDamaged = folder.Path() / "preferences.json.bak.damaged";
    Preferences::RecogniseKeys([](std::string_view key) { return key == "Coins"; });
    using Kind = Preferences::Trouble::Kind;
    // The kind depends on the copy alone: damaged, missing, or readable but without any progress.
    const std::tuple<std::string, std::optional<std::string>, Kind> cases[] = {
        {"{\"Coins\": 1", "{\"Coins\": 12", Kind::kBothDamaged},
        {"{}", "[1]", Kind::kBothDamaged},
        {"{\"a\": \"b\"}", "{\"a\": \"c\"}", Kind::kBothDamaged},
        {"{\"Coins\": 1", std::nullopt, Kind::kDamagedWithoutCopy},
        {"{\"a\": \"b\"}", std::nullopt, Kind::kDamagedWithoutCopy},
        // A copy that holds nothing, as a new player's first save leaves it, is good but no progress.
        {"{\"Coins\": 4", "{}", Kind::kDamagedWithEmptyCopy},
        {"{\"a\": \"b\"}", "{\n}\n", Kind::kDamagedWithEmptyCopy},
    };
    for (const auto& [damage, lastGoodDamage, kind] : cases) {
        SCOPED_TRACE(damage + " and " + lastGoodDamage.value_or("no copy"));
        const std::filesystem::path damaged = folder.Path() / "preferences.json.damaged";
        // Removing all four names keeps this case's set-aside files from being numbered.
        for (const auto& path : {file, lastGood, damaged, lastGoodDamaged}) std::filesystem::remove(path);
        Files::WriteAtomically(file, damage);
        if (lastGoodDamage) Files::WriteAtomically(lastGood, *lastGoodDamage);
        Reopen();
        EXPECT_FALSE(Preferences::HasKey("Coins"));
        EXPECT_EQ(Files::Read(damaged), damage);
        // Reading a missing file gives no value, which is what an intact or absent copy must leave
        // under this name.
        EXPECT_EQ(Files::Read(lastGoodDamaged), kind == Kind::kBothDamaged ? lastGoodDamage : std::nullopt);
        const std::optional<Preferences::Trouble> trouble = Preferences::TakeTrouble();
        ASSERT_TRUE(trouble);
        EXPECT_EQ(trouble->kind, kind);
        // Taking the trouble clears it, so a second call finds none.
        EXPECT_FALSE(Preferences::TakeTrouble());

        // The fresh start is the save from now on.
        EXPECT_TRUE(Preferences::Flush());
        Reopen();
        EXPECT_FALSE(Preferences::TakeTrouble());
        Preferences::SetInt("Coins", 3);
        EXPECT_TRUE(Preferences::Flush());
        Reopen();
        EXPECT_EQ(Preferences::GetInt("Coins"), 3);
    }
}

// After both copies were damaged, what was set aside is all that is left of the progress: no later set-aside may take
// its place, and the same damage found again at the next launch is not copied again.
TEST_F(PreferencesTest, ASetAsideNeverReplacesAnEarlierOneNorRepeatsIt) {
    namespace fs = std::filesystem;
    const fs::path lastGood = folder.Path() / "preferences.json.bak";
    const fs::path damaged = folder.Path() / "preferences.json.damaged";
    const fs::path lastGoodDamaged = folder.Path() / "preferences.json.bak.damaged";
    // Takes the path by value and appends to that, so 2 gives "preferences.json.damaged.2" and the
    // caller's path stays as it was.
    const auto numbered = [](fs::path path, int number) { return path += "." + std::to_string(number); };
    Preferences::RecogniseKeys([](std::string_view key) { return key == "Coins"; });
    // What earlier incidents left, and whatever else stands at those names: links too, whose targets read as the
    // damage now but are replaced by the first flush.
    Files::WriteAtomically(damaged, "earliest");
    // A link to nothing looks absent to a check that follows links, but its name is taken. With
    // the plain name and numbers 2 and 3 occupied for both files, 4 is the first free one.
    fs::create_symlink(folder.Path() / "nowhere", numbered(damaged, 2));
    fs::create_symlink("preferences.json", numbered(damaged, 3));
    Files::WriteAtomically(lastGoodDamaged, "earliest copy");
    fs::create_directories(numbered(lastGoodDamaged, 2) / "inside");
    fs::create_symlink("preferences.json.bak", numbered(lastGoodDamaged, 3));
    // Checks the links themselves, not their targets: a write through a link would change another
    // file and leave the link looking intact.
    const auto unchanged = [&] {
        EXPECT_EQ(Files::Read(damaged), "earliest");
        EXPECT_TRUE(fs::is_symlink(numbered(damaged, 2)));
        EXPECT_EQ(fs::read_symlink(numbered(damaged, 3)), "preferences.json");
        EXPECT_EQ(Files::Read(lastGoodDamaged), "earliest copy");
        EXPECT_TRUE(fs::is_directory(numbered(lastGoodDamaged, 2) / "inside"));
        EXPECT_EQ(fs::read_symlink(numbered(lastGoodDamaged, 3)), "preferences.json.bak");
    };

    Files::WriteAtomically(file, "{\"Coins\": 1");
    Files::WriteAtomically(lastGood, "{\"Coins\": 12");
    LogCapture log;
    // The second round reopens without a flush, finds the same damage and must recognise number 4
    // as its copy, so no number 5 appears.
    for (const bool earlier : {false, true}) {
        SCOPED_TRACE(earlier ? "the launch after one that ended before its first flush" : "the first launch");
        Reopen();
        ASSERT_TRUE(Preferences::TakeTrouble());
        unchanged();
        EXPECT_EQ(Files::Read(numbered(damaged, 4)), "{\"Coins\": 1");
        EXPECT_EQ(Files::Read(numbered(lastGoodDamaged, 4)), "{\"Coins\": 12");
        // Looks at the name without following it, so even a dangling link would be noticed.
        EXPECT_FALSE(fs::exists(fs::symlink_status(numbered(damaged, 5))));
        EXPECT_FALSE(fs::exists(fs::symlink_status(numbered(lastGoodDamaged, 5))));
        const std::string where = numbered(damaged, 4).string() + (earlier ? " earlier" : "");
        const std::string lastGoodWhere = numbered(lastGoodDamaged, 4).string() + (earlier ? " earlier" : "");
        // The text after each path is part of the check: in the first round " and " must follow
        // directly, which rules out the word "earlier".
        EXPECT_THAT(log.Take(), testing::ElementsAre(testing::AllOf(testing::HasSubstr(where + " and "),
                                                                    testing::HasSubstr(lastGoodWhere + ";"))));
    }

    // A later damage takes the next free name.
    Preferences::SetInt("Coins", 5);
    // Makes both files whole again, so the damage that follows can be repaired from a copy holding
    // 5.
    ASSERT_TRUE(Preferences::Flush());
    Files::WriteAtomically(file, "[2]");
    Reopen();
    EXPECT_EQ(Preferences::GetInt("Coins"), 5);
    unchanged();
    EXPECT_EQ(Files::Read(numbered(damaged, 4)), "{\"Coins\": 1");
    EXPECT_EQ(Files::Read(numbered(lastGoodDamaged, 4)), "{\"Coins\": 12");
    EXPECT_EQ(Files::Read(numbered(damaged, 5)), "[2]");
    EXPECT_THAT(log.Take(), testing::ElementsAre(testing::HasSubstr(numbered(damaged, 5).string() + ";")));
}

TEST_F(PreferencesTest, AFullDiskHarmsNothingAndTheNextFlushCatchesUp) {
    Preferences::SetInt("Coins", 1);
    Preferences::Flush();
    const auto before = Files::Read(file);

    rlimit original{};
    getrlimit(RLIMIT_FSIZE, &original);
    // Lowers just the soft limit. The hard one is kept because an ordinary process could not raise
    // it again.
    const rlimit tight{4096, original.rlim_max};
    // Going over the limit raises a signal that kills the process by default; ignored, it turns
    // into a failed write that the store can report.
    signal(SIGXFSZ, SIG_IGN);
    // 10000 characters do not fit the limit of 4096 bytes, so this value makes the flush fail.
    Preferences::SetString("large", std::string(10000, 'x'));
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool flushed = Preferences::Flush();
    // The limit covers the whole process, so it is lifted before anything else writes.
    setrlimit(RLIMIT_FSIZE, &original);

    EXPECT_FALSE(flushed);
    EXPECT_EQ(Log::ErrorCount(), 1);
    EXPECT_EQ(Files::Read(file), before);
    // Succeeds without a new Set: values from a failed flush stay pending.
    EXPECT_TRUE(Preferences::Flush());
    Reopen();
    EXPECT_TRUE(Preferences::HasKey("large"));
}

// A file's bytes, or what stands in its place.
std::string Snapshot(const std::filesystem::path& path) {
    // Does not follow links, so a link shows as itself. The order of the checks matters too,
    // because reading a pipe could wait for ever.
    const std::filesystem::file_status status = symlink_status(path);
    if (is_symlink(status)) return "link to " + read_symlink(path).string();
    if (is_directory(status)) return "folder";
    if (!exists(status)) return "missing";
    if (!is_regular_file(status)) return "not a file";
    return Files::Read(path).value_or("unreadable");
}

TEST_F(PreferencesTest, ASaveThatCannotBeReadOrSetAsideIsNeverWritten) {
    namespace fs = std::filesystem;
    using Kind = Preferences::Trouble::Kind;
    const fs::path lastGood = folder.Path() / "preferences.json.bak";
    const fs::path damaged = folder.Path() / "preferences.json.damaged";
    const auto folderAt = [](const fs::path& path) {
        fs::remove(path);
        // The inner folder keeps a plain remove from clearing the place, as that deletes only
        // empty folders.
        fs::create_directories(path / "inside");
    };
    const auto linkAt = [](const fs::path& path, const fs::path& target) {
        fs::remove(path);
        fs::create_symlink(target, path);
    };
    // The "unplugged" folder is not created, so links to this path lead nowhere.
    const fs::path nowhere = folder.Path() / "unplugged" / "preferences.json";
    // Writing more than a few bytes then fails, as on a full disk, until the launch is over.
    rlimit original{};
    getrlimit(RLIMIT_FSIZE, &original);
    signal(SIGXFSZ, SIG_IGN);
    // The limit stays in force after this returns. The loop lifts it once the store has been
    // reopened.
    const auto fillDisk = [&] {
        const rlimit tight{4096, original.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    };
    // Pads a damaged file beyond the limit, so its set-aside fails. Spaces do not mend the missing
    // brace.
    const std::string large(10000, ' ');
    struct Case {
        const char* name;
        std::function<void()> spoil;
        Kind kind;
        std::errc cause;  // none: whatever the copy answers
        int coins;        // from the last good copy, when it can be read
        bool setAside;
    };
    const Case cases[] = {
        // Opens, but reading fails.
        {"a folder in the file's place", [&] { folderAt(file); }, Kind::kUnreadable, std::errc::is_a_directory, 500,
         false},
        // Cannot even be opened, as without permission.
        {"a file that cannot be opened", [&] { linkAt(file, file); }, Kind::kUnreadable,
         std::errc::too_many_symbolic_link_levels, 500, false},
        // Missing is only what nothing stands in place of, as when the link leads to a disk that is not there.
        {"a link to nothing in the file's place", [&] { linkAt(file, nowhere); }, Kind::kUnreadable,
         std::errc::no_such_file_or_directory, 500, false},
        // Opening or reading them would wait, or fill the memory, for ever.
        {"a pipe in the file's place",
         [&] {
             fs::remove(file);
             // Opening a pipe for reading waits until someone opens it for writing, and nobody
             // does here.
             ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
         },
         Kind::kUnreadable, std::errc::invalid_argument, 500, false},
        {"an endless device in the file's place", [&] { linkAt(file, "/dev/zero"); }, Kind::kUnreadable,
         std::errc::invalid_argument, 500, false},
        {"a damaged file whose last good copy cannot be read",
         [&] {
             Files::WriteAtomically(file, "{\"Coins\": 1");
             // The main file can be set aside, but the copy may still hold progress nobody could
             // read. The game starts at 0 coins, and saving stays blocked.
             folderAt(lastGood);
         },
         Kind::kLastGoodUnreadable, std::errc::is_a_directory, 0, true},
        {"a damaged file whose last good copy is a link to nothing",
         [&] {
             Files::WriteAtomically(file, "{\"Coins\": 1");
             linkAt(lastGood, nowhere);
         },
         Kind::kLastGoodUnreadable, std::errc::no_such_file_or_directory, 0, true},
        {"a damaged file that cannot be set aside",
         [&] {
             Files::WriteAtomically(file, "{\"Coins\": 1" + large);
             fillDisk();
         },
         Kind::kNotSetAside, std::errc::file_too_large, 500, false},
        {"a damaged file whose damaged last good copy cannot be set aside",
         [&] {
             // This file is small enough to be set aside under the limit and the padded copy is
             // not. Neither set-aside may remain, as the check for "missing" below shows.
             Files::WriteAtomically(file, "{\"Coins\": 1");
             Files::WriteAtomically(lastGood, "{\"Coins\": 12" + large);
             fillDisk();
         },
         Kind::kNotSetAside, std::errc::file_too_large, 0, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // An earlier case may have left a folder with content, which takes remove_all.
        for (const fs::path& path : {file, lastGood, damaged, fs::path(lastGood) += ".damaged"}) fs::remove_all(path);
        Reopen();
        Preferences::SetInt("Coins", 500);
        // Writes 500 to both files, so each case begins with a good save and a good copy.
        ASSERT_TRUE(Preferences::Flush());
        test.spoil();
        // Taken after spoiling: the later comparisons show that neither the opening nor the
        // flushes touched what stood there.
        const std::string before[] = {Snapshot(file), Snapshot(lastGood)};

        LogCapture log;
        Reopen();
        setrlimit(RLIMIT_FSIZE, &original);
        const std::vector<std::string> logged = log.Take();
        EXPECT_EQ(Preferences::GetInt("Coins"), test.coins);
        Preferences::SetInt("Coins", 7);
        // Refused although the disk has room again: what was found at opening blocks saving for
        // the whole launch.
        EXPECT_FALSE(Preferences::Flush());
        // Starts as true, so a listener that is never called fails the check as well.
        bool nestedFlushed = true;
        const Subscription nested = Preferences::BeforeFlush().Subscribe([&] { nestedFlushed = Preferences::Flush(); });
        EXPECT_FALSE(Preferences::Flush());
        // The listener holds a reference to a variable of this round and must be gone before the
        // round ends.
        Preferences::BeforeFlush().Unsubscribe(nested);
        EXPECT_FALSE(nestedFlushed) << "a flush within the flush";
        EXPECT_EQ(Snapshot(file), before[0]);
        EXPECT_EQ(Snapshot(lastGood), before[1]);
        EXPECT_EQ(Snapshot(damaged), test.setAside ? before[0] : "missing");
        EXPECT_EQ(Snapshot(fs::path(lastGood) += ".damaged"), "missing") << "what a failed set-aside left behind";
        EXPECT_THAT(logged, testing::Contains(testing::HasSubstr(test.setAside ? "was set aside" : "left as")));
        EXPECT_THAT(logged, testing::Not(testing::Contains(testing::HasSubstr("there is no good copy"))));

        const std::optional<Preferences::Trouble> trouble = Preferences::TakeTrouble();
        EXPECT_FALSE(Preferences::TakeTrouble());
        if (!trouble) {
            ADD_FAILURE() << "nothing to tell the player";
            // Goes on with the next case, where an ASSERT would leave the whole test.
            continue;
        }
        EXPECT_EQ(trouble->kind, test.kind);
        EXPECT_TRUE(trouble->cause);
        if (test.cause != std::errc{}) {
            EXPECT_EQ(trouble->cause, test.cause);
        }
    }
}

TEST_F(PreferencesTest, AFullDiskIsToldOnceAndTheNextFlushCatchesUp) {
    // Every write to /dev/full fails for want of space. The store writes beside its file first, so a link there
    // stands for a disk that is full for one write; the failed write takes the link away with its leftovers.
    const std::filesystem::path beside = folder.Path() / "preferences.json.tmp";
    // Creating the link throws if the name is taken, so the second round also proves that the
    // failed flush removed the first link.
    const auto fillDisk = [&] { std::filesystem::create_symlink("/dev/full", beside); };
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    Preferences::SetInt("Coins", 1);
    ASSERT_TRUE(Preferences::Flush());
    const auto before = Files::Read(file);
    EXPECT_FALSE(Preferences::TakeTrouble());

    // Two failures in one launch, of which just the first becomes a trouble. The file keeps its 1
    // coin through both.
    for (const int coins : {2, 3}) {
        Preferences::SetInt("Coins", coins);
        fillDisk();
        EXPECT_FALSE(Preferences::Flush());
        EXPECT_EQ(Files::Read(file), before);
    }
    const std::optional<Preferences::Trouble> trouble = Preferences::TakeTrouble();
    ASSERT_TRUE(trouble);
    EXPECT_EQ(trouble->kind, Preferences::Trouble::Kind::kUnwritable);
    EXPECT_EQ(trouble->cause, std::errc::no_space_on_device);
    EXPECT_FALSE(Preferences::TakeTrouble()) << "the second failure was told too";

    // The link is gone, so this write succeeds and saves the latest value, 3, without a new Set.
    EXPECT_TRUE(Preferences::Flush());
    Reopen();
    EXPECT_EQ(Preferences::GetInt("Coins"), 3);
    // A new launch tells again.
    Preferences::SetInt("Coins", 4);
    fillDisk();
    EXPECT_FALSE(Preferences::Flush());
    EXPECT_TRUE(Preferences::TakeTrouble());
}

TEST_F(PreferencesTest, ALastGoodCopyThatCannotBeWrittenCostsNoSave) {
    const std::filesystem::path lastGood = folder.Path() / "preferences.json.bak";
    // A folder with content stands where the copy belongs, so the copy cannot be written there.
    std::filesystem::create_directories(lastGood / "inside");
    LogCapture log;
    for (const int coins : {1, 2}) {
        Preferences::SetInt("Coins", coins);
        EXPECT_TRUE(Preferences::Flush());
    }
    EXPECT_TRUE(Preferences::Flush());
    // Three flushes, one log line: the failing copy is reported once. The main file was written,
    // so each flush counts as a success and the player hears nothing.
    EXPECT_THAT(log.Take(), testing::ElementsAre(testing::HasSubstr(lastGood.string())));
    EXPECT_FALSE(Preferences::TakeTrouble());
    Reopen();
    EXPECT_EQ(Preferences::GetInt("Coins"), 2);
}

TEST_F(PreferencesTest, AKillAtAnyMomentLeavesOneWholeSave) {
    for (int round = 0; round < 20; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t writer = fork();
        // Only the child has a writer of 0 and loops here until it is killed; the parent skips the
        // loop.
        for (int n = 1; writer == 0; ++n) {
            Preferences::SetInt("a", n);
            // The large value stretches the write between "a" and "z". A file mixed from two saves
            // would show different numbers at its ends.
            Preferences::SetString("middle", std::string(50000, 'x'));
            Preferences::SetInt("z", n);
            Preferences::Flush();
            // Closing the child's end after the first flush tells the parent that one whole save
            // exists.
            if (n == 1) close(ready[1]);
        }
        // The parent must close its own end too, or the read below would wait for ever: it returns
        // 0 only when no writer is left.
        close(ready[1]);
        char unused;
        ASSERT_EQ(read(ready[0], &unused, 1), 0);
        close(ready[0]);
        // Moves the kill by 311 microseconds a round, from 0 to 5909, so that it strikes at
        // different points of a save.
        usleep(round * 311);
        kill(writer, SIGKILL);
        // Waits until the child is really gone, so nothing writes to the folder while it is
        // reopened.
        waitpid(writer, nullptr, 0);

        Reopen();
        EXPECT_GT(Preferences::GetInt("a"), 0);
        EXPECT_EQ(Preferences::GetInt("a"), Preferences::GetInt("z"));
        EXPECT_FALSE(exists(folder.Path() / "preferences.json.damaged"));
    }
}

TEST_F(PreferencesTest, AFolderInUseIsRefusedUntilItIsLetGo) {
    {
        // Holds the folder until the end of this block; the same Start succeeds right after it.
        const Files::FolderLock otherCopy(folder.Path());
        EXPECT_THAT([&] { Services::Start({}, folder.Path()); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("Another copy")));
    }
    Services::Start({}, folder.Path());
    Preferences::SetInt("Coins", 9);
    // No flush is called here, so stopping has to save the 9 coins itself. It must also let go of
    // the folder, or the next Start would be refused.
    Services::Stop();
    Services::Start({}, folder.Path());
    EXPECT_EQ(Preferences::GetInt("Coins"), 9);
}

}  // namespace
}  // namespace tandril
