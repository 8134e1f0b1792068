/*
 * Reads, writes, appends to and deletes files on disk. The overloads for text encode it and hand
 * over to the one for bytes, which ends in Files::WriteAtomically or Files::Append. Reads and
 * plain deletions test for existence first, so that what is missing is logged and reported as
 * false, whereas a file that is there but cannot be read raises std::system_error. Appends take a
 * mutex for their path from a table shared by the whole process; the other functions take no lock.
 */
#include "foundation/io/file_utilities.h"

#include <algorithm>
#include <limits>
#include <map>
#include <mutex>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>

#include "engine/render/texture.h"
#include "engine/storage/calendar.h"
#include "engine/storage/files.h"
#include "foundation/utility/unicode.h"

namespace tandril::BVUtils::IOUtilities {
namespace {

namespace fs = std::filesystem;

// The view borrows the bytes, which must outlive it.
std::string_view AsChars(std::span<const std::byte> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

Bytes ToBytes(std::string_view chars) {
    const auto bytes = std::as_bytes(std::span(chars));
    return {bytes.begin(), bytes.end()};
}

Bytes Encode(std::string_view text, Encoding encoding) {
    if (encoding == Encoding::Utf8) return ToBytes(text);
    Bytes bytes;
    if (encoding == Encoding::Ascii) {
        // Works on decoded characters, not on the bytes of the text, so a character of several
        // bytes leaves a single '?'.
        for (char32_t character : Unicode::Decode(text))
            bytes.push_back(std::byte(character < 0x80 ? character : U'?'));
    } else {
        // The low byte goes first: 0x20AC is stored as AC 20. No byte order mark is added.
        for (char16_t unit : Unicode::ToUtf16(text)) bytes.insert(bytes.end(), {std::byte(unit), std::byte(unit >> 8)});
    }
    return bytes;
}

std::string ReadExisting(const Path& path) {
    std::optional<std::string> contents = Files::Read(path);
    if (!contents) throw std::system_error(std::make_error_code(std::errc::io_error), "Cannot read " + path.string());
    return std::move(*contents);
}

// The reference stays valid after `tableLock` is released, because a std::map never moves its
// elements and none is erased here. `tableLock` guards only the lookup and is not held while a
// file is written.
std::mutex& LockOf(const Path& path) {
    static std::mutex tableLock;
    static std::map<Path, std::mutex> writesOpen;
    const std::scoped_lock held(tableLock);
    return writesOpen[path];
}

/// Where the file system keeps no time of creation, the last change stands in for it.
bool IsOlderThan(const Path& path, TimeSpan span) {
    struct statx status {};
    // A path whose status cannot be read counts as not old, so it is kept.
    if (statx(AT_FDCWD, path.c_str(), 0, STATX_BTIME | STATX_MTIME, &status) != 0) return false;
    const statx_timestamp created = (status.stx_mask & STATX_BTIME) != 0 ? status.stx_btime : status.stx_mtime;
    // A tick is 100 nanoseconds, hence the division by 100.
    const TimeSpan sinceEpoch(created.tv_sec * TimeSpan::kTicksPerSecond + created.tv_nsec / 100);
    return DateTime::UnixEpoch() + sinceEpoch + span < Calendar::UtcNow();
}

// The caller tests for existence, which lets files and folders share this. False can also mean
// that the entry vanished between that test and the removal; other failures of fs::remove throw.
bool DeleteIf(bool exists, const Path& path) {
    if (exists) return fs::remove(path);
    FileLogger::LogErrorToFile("FAILED - DeleteDataAtPath: " + path.string());
    return false;
}

}  // namespace

bool DoesFileExist(const Path& path) {
    // Passing an error code makes a failed query count as "not there" instead of throwing.
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool DoesDirectoryExist(const Path& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

bool GetFirstFileWithExtensions(const Path& path, Path& correct, const std::vector<std::string>& extensions) {
    // The order of a directory iterator is unspecified, so with several matches any of them may be
    // the first. A folder that cannot be opened throws.
    for (const fs::directory_entry& entry : fs::directory_iterator(path)) {
        if (!entry.is_regular_file()) continue;
        const std::string extension = entry.path().extension().string();
        if (std::ranges::find(extensions, extension) != extensions.end()) {
            correct = entry.path();
            return true;
        }
        EditorDebug::Log("File extension: {0}", extension);
    }
    correct.clear();
    return false;
}

Path GoBackAFolder(const Path& path, int times) {
    Path result = path;
    // For "/a/b/c" and one step this gives "/a/b/c/../", which is normalised to "/a/b/". The
    // normalising works on the text alone and does not follow symbolic links. With zero or fewer
    // steps the path is only made absolute.
    for (int i = 0; i < times; ++i) result /= backString;
    return fs::absolute(result).lexically_normal();
}

bool GetDataAtPath(const Path& path, Bytes& bytes) {
    const bool exists = DoesFileExist(path);
    // The output is replaced in either case, so a missing file leaves it empty rather than with
    // old contents.
    bytes = exists ? ToBytes(ReadExisting(path)) : Bytes();
    if (!exists) FileLogger::LogWarningToFile("FAILED - GetDataFromPath: " + path.string());
    return exists;
}

bool GetDataAtPath(const Path& path, std::string& text) {
    const bool exists = DoesFileExist(path);
    text = exists ? ReadExisting(path) : "";
    if (!exists) FileLogger::LogErrorToFile("FAILED - GetDataFromPath: " + path.string());
    return exists;
}

TexturePtr GetTextureAtPath(const Path& path) {
    Bytes bytes;
    TexturePtr texture = GetDataAtPath(path, bytes) ? Texture::Decode(AsChars(bytes)) : nullptr;
    // A missing file is logged twice, by GetDataAtPath and here; contents that do not decode are
    // logged only here.
    if (!texture) FileLogger::LogWarningToFile("FAILED - GetTextureFromPath: " + path.string());
    return texture;
}

bool CreateDataAtPath(Path path, std::span<const std::byte> bytes, bool overwrite) {
    // `path` is the function's own copy, so the caller does not learn the name that was chosen.
    // With `overwrite` the search for a free name is skipped.
    if (!overwrite && !GenerateOverwritePath(path)) {
        FileLogger::LogErrorToFile("FAILED - CreateDataAtPath\nfailed to create an overwrite path");
        return false;
    }
    Files::WriteAtomically(path, AsChars(bytes));
    return true;
}

bool CreateDataAtPath(const Path& path, std::string_view text, Encoding encoding, bool overwrite) {
    return CreateDataAtPath(path, Encode(text, encoding), overwrite);
}

bool CreateDataAtPath(const Path& path, std::string_view text, bool overwrite) {
    // Text given without an encoding is stored as ASCII, so other characters are lost to '?'.
    return CreateDataAtPath(path, text, Encoding::Ascii, overwrite);
}

bool GenerateOverwritePath(Path& path) {
    // Both parts are taken before the loop changes `path`, so the second try is "a - Copy (1).txt"
    // and not a copy of a copy's name.
    const std::string name = path.stem().string();
    const std::string extension = path.extension().string();
    for (int copy = 0; DoesFileExist(path); ++copy) {
        // Stops before `++copy` could overflow.
        if (copy == std::numeric_limits<int>::max()) {
            FileLogger::LogErrorToFile("Overflow error on files copied");
            return false;
        }
        path.replace_filename(fmt::format("{} - Copy ({}){}", name, copy, extension));
    }
    return true;
}

bool AppendToFileAtPath(const Path& path, std::span<const std::byte> bytes, bool create) {
    if (!create && !DoesFileExist(path)) {
        FileLogger::LogErrorToFile("FAILED - AppendToFileAtPath: " + path.string());
        return false;
    }
    // Held until the append has returned, so that threads writing to an equal path take turns.
    const std::scoped_lock held(LockOf(path));
    Files::Append(path, AsChars(bytes));
    return true;
}

bool AppendToFileAtPath(const Path& path, std::string_view text, Encoding encoding, bool create) {
    return AppendToFileAtPath(path, Encode(text, encoding), create);
}

bool AppendToFileAtPath(const Path& path, std::string_view text, bool create) {
    return AppendToFileAtPath(path, text, Encoding::Ascii, create);
}

bool AppendToLog(FileLogger::FileLoggerClassification classification, const Path& path, std::string_view data,
                 bool create) {
    constexpr std::array kNames = {"LOG", "WARNING", "ERROR"};
    // The classification's value is the index into `kNames`; at() throws std::out_of_range for one
    // beyond the three names.
    const std::string line = fmt::format("({}) {} - {}\n", kNames.at(static_cast<std::size_t>(classification)),
                                         Calendar::Now().ToString("yyyy-MM-dd HH:mm:ss zzz"), data);
    return AppendToFileAtPath(path, line, create);
}

bool DeleteDataAtPath(const Path& path) {
    return DeleteIf(DoesFileExist(path), path);
}

bool DeleteDirectoryAtPath(const Path& dir) {
    return DeleteIf(DoesDirectoryExist(dir), dir);
}

bool DeleteDataOlderThanTimeSpan(const Path& path, TimeSpan span) {
    // The tests run from left to right, so a missing or too recent file gives false without a log
    // entry.
    return DoesFileExist(path) && IsOlderThan(path, span) && fs::remove(path);
}

void DeleteDirectoryDataOlderThanTimeSpan(const Path& dir, TimeSpan span, bool deleteDirectories) {
    if (!DoesDirectoryExist(dir)) return;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
        if (!entry.is_directory()) {
            DeleteDataOlderThanTimeSpan(entry.path(), span);
        } else if (deleteDirectories && fs::is_empty(entry.path()) && IsOlderThan(entry.path(), span)) {
            fs::remove(entry.path());
        }
    }
}

}  // namespace tandril::BVUtils::IOUtilities
