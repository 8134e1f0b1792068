/*
 * Derives the log file's name and folder from the launch time, has old data in that folder
 * deleted, and passes errors and warnings on to EditorDebug. LogDirectory, LogPath and LogFileName
 * each build on the next, down to LogDate.
 */
#include "foundation/logging/file_logger.h"

#include "engine/scene/time.h"
#include "engine/storage/calendar.h"
#include "engine/storage/files.h"
#include "foundation/io/file_utilities.h"

namespace tandril::BVUtils::FileLogger {

DateTime ApplicationStartTime() {
    return Calendar::Now().AddSeconds(-Time::Realtime());
}

const std::string& LogDate() {
    // The static is initialised once, so the name stays the same when the system clock is changed
    // during the run.
    static const std::string logDate = ApplicationStartTime().ToString("yyyy-MMM-dd HH-mm-ss");
    return logDate;
}

std::string LogFileName() {
    return fmt::format("Log {0}.txt", LogDate());
}

std::filesystem::path LogPath() {
    return Files::DataFolder() / "Logs" / LogFileName();
}

std::filesystem::path LogDirectory() {
    return LogPath().parent_path();
}

void ClearOldLogs() {
    constexpr int kDaysKept = 24;
    IOUtilities::DeleteDirectoryDataOlderThanTimeSpan(LogDirectory(), TimeSpan::FromDays(kDaysKept), false);
}

bool LogErrorToFile(std::string_view text) {
    EditorDebug::LogError(text);
    return true;
}

bool LogWarningToFile(std::string_view text) {
    EditorDebug::LogWarning(text);
    return true;
}

}  // namespace tandril::BVUtils::FileLogger
