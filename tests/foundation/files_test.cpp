/*
 * Exercises the in-memory files, the helpers for real files and the file logger, with real files
 * kept in a temporary folder. Most helpers report a missing or unreadable file by a false or null
 * result plus a log line, and the tests compare both. The logger test also moves the calendar,
 * because file names and the age of old logs depend on it.
 */
#include "engine/storage/files.h"

#include <thread>

#include <gmock/gmock.h>

#include "engine/render/texture.h"
#include "engine/storage/calendar.h"
#include "foundation/io/file_utilities.h"
#include "foundation/io/memory_files.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace tandril::BVUtils::IOUtilities {
namespace {

using namespace testing;

// Keys differ by case, and a second write under the same key replaces the first.
TEST(MemoryFilesTest, APathIsAnExactKey) {
    using namespace Brevant::IO;
    BVFile::WriteAllText("a_tiles.json", "first");
    BVFile::WriteAllText("a_tiles.json", "second");
    EXPECT_EQ(BVFile::ReadAllText("a_tiles.json"), "second");
    EXPECT_THROW(BVFile::ReadAllText("a_Tiles.json"), std::out_of_range);
    EXPECT_FALSE(BVFile::Exists("a_Tiles.json"));
}

class FileUtilitiesTest : public Test {
protected:
    TempFolder folder;
    // Built from folder, which must therefore be declared first. The subfolder does not exist yet,
    // so the first write has to create it.
    const Path file = folder.Path() / "new" / "a.txt";
    LogCapture log;
};

TEST_F(FileUtilitiesTest, WritesCopiesBesideAFileUnlessOverwriting) {
    // Without overwriting, an existing file is left alone and the text goes to the next free copy:
    // "two" to number 0, "three" to number 1.
    for (const char* text : {"one", "two", "three"}) EXPECT_TRUE(CreateDataAtPath(file, text, false));
    EXPECT_EQ(Files::Read(file), "one");
    EXPECT_EQ(Files::Read(folder.Path() / "new/a - Copy (0).txt"), "two");
    EXPECT_EQ(Files::Read(folder.Path() / "new/a - Copy (1).txt"), "three");

    // The euro sign has no ASCII form and becomes a question mark. UTF-16 is written low byte
    // first and without a byte order mark; its length is given because the text contains a zero
    // byte.
    const std::pair<Encoding, std::string> encodings[] = {
        {Encoding::Ascii, "a?"}, {Encoding::Utf8, "a€"}, {Encoding::Utf16, {"a\0\xAC\x20", 4}}};
    for (const auto& [encoding, bytes] : encodings) {
        CreateDataAtPath(file, "a€", encoding, true);
        std::string read;
        EXPECT_TRUE(GetDataAtPath(file, read));
        EXPECT_EQ(read, bytes);
    }
    // A regular file stands where a folder is needed. That throws, unlike the missing files below,
    // which only return false.
    EXPECT_THROW(CreateDataAtPath(file / "below", "text", true), std::system_error);
    EXPECT_EQ(GoBackAFolder(file, 2), folder.Path() / "");
}

TEST_F(FileUtilitiesTest, WhatIsMissingIsLoggedAndFalse) {
    Bytes bytes;
    std::string text = "stale";
    // The overload for bytes logs a warning and the one for text an error. The text overload also
    // empties its output, so no stale content survives a failed read.
    EXPECT_FALSE(GetDataAtPath(file, bytes));
    EXPECT_FALSE(GetDataAtPath(file, text));
    EXPECT_EQ(text, "");
    EXPECT_FALSE(AppendToFileAtPath(file, "text", false));
    EXPECT_FALSE(DeleteDataAtPath(file));
    EXPECT_FALSE(DeleteDirectoryAtPath(file));
    const std::string path = file.string();
    EXPECT_THAT(log.Take(),
                ElementsAre("W: FAILED - GetDataFromPath: " + path, "E: FAILED - GetDataFromPath: " + path,
                            "E: FAILED - AppendToFileAtPath: " + path, "E: FAILED - DeleteDataAtPath: " + path,
                            "E: FAILED - DeleteDataAtPath: " + path));
}

TEST_F(FileUtilitiesTest, FindsAndDecodesPictures) {
    const Path picture = folder.Path() / "new/b.png";
    Files::WriteAtomically(file, "no picture");
    Files::WriteAtomically(picture, Texture(3, 2).EncodePng());

    Path found;
    EXPECT_TRUE(GetFirstFileWithExtensions(file.parent_path(), found, {".jpg", ".png"}));
    EXPECT_EQ(GetTextureAtPath(found)->Width(), 3);
    // Extensions are compared with their case, and a search without a match clears the path it was
    // given.
    EXPECT_FALSE(GetFirstFileWithExtensions(file.parent_path(), found, {".PNG"}));
    EXPECT_TRUE(found.empty());
    EXPECT_FALSE(GetTextureAtPath(file));
    EXPECT_THAT(log.Take(), ElementsAre("W: FAILED - GetTextureFromPath: " + file.string()));
}

TEST_F(FileUtilitiesTest, AppendsFromSeveralThreadsLoseNothing) {
    {
        // The inner scope ends before the files are read, and a jthread joins when destroyed, so
        // all writers are done by then.
        std::vector<std::jthread> writers;
        for (int i = 0; i < 4; ++i) {
            writers.emplace_back([&] {
                // Each thread writes 200 times over 50 names, four times per name, so four threads
                // leave 16 characters in each file.
                for (int line = 0; line < 200; ++line)
                    AppendToFileAtPath(folder.Path() / std::to_string(line % 50), "x", true);
            });
        }
    }
    for (int name = 0; name < 50; ++name)
        EXPECT_EQ(Files::Read(folder.Path() / std::to_string(name)), std::string(16, 'x'));
}

TEST_F(FileUtilitiesTest, TheLogIsNamedAfterTheLaunchAndClearedAfter24Days) {
    // Taken before the calendar is changed: the log file gets its age from the time it was really
    // written, so the 23 and 25 days must be counted from here.
    const DateTime now = Calendar::UtcNow();
    Files::SetDataFolder(folder.Path());
    Calendar::Set({2024, 3, 5, 14, 7, 9}, {1, 0, 0});
    const Path path = FileLogger::LogPath();
    EXPECT_EQ(path, folder.Path() / "Logs/Log 2024-Mar-05 14-07-09.txt");
    AppendToLog(FileLogger::FileLoggerClassification::WARNING, path, "low", true);
    EXPECT_EQ(Files::Read(path), "(WARNING) 2024-03-05 14:07:09 +01:00 - low\n");

    Calendar::Set(now.AddDays(23));
    FileLogger::ClearOldLogs();
    // The clock has moved on, yet LogPath still names the same file.
    EXPECT_TRUE(DoesFileExist(FileLogger::LogPath()));
    Calendar::Set(now.AddDays(25));
    FileLogger::ClearOldLogs();
    EXPECT_FALSE(DoesFileExist(path));

    Files::WriteAtomically(file, "kept");
    // The log folder was emptied by the clearing above and goes; the subfolder that still holds a
    // file stays.
    DeleteDirectoryDataOlderThanTimeSpan(folder.Path(), TimeSpan::FromDays(1), true);
    EXPECT_FALSE(DoesDirectoryExist(path.parent_path()));
    EXPECT_TRUE(DoesFileExist(file));
}

}  // namespace
}  // namespace tandril::BVUtils::IOUtilities
