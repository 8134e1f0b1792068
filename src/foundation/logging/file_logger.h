#pragma once

#include <filesystem>
#include <string>

#include "engine/storage/date_time.h"
#include "foundation/logging/editor_debug.h"

/// Names the log file of this launch and takes the library's file-log calls. It writes no file: errors and warnings go
/// to the console and plain lines are dropped.
namespace tandril::BVUtils::FileLogger {

enum class FileLoggerClassification { LOG, WARNING, ERROR };

DateTime ApplicationStartTime();
/// Fixed when first read.
const std::string& LogDate();
std::string LogFileName();
std::filesystem::path LogPath();
std::filesystem::path LogDirectory();
void ClearOldLogs();

// Each takes a text, or a format and its arguments, and returns true.
template <typename First, typename... Rest>
bool LogErrorToFile(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    EditorDebug::LogError<First, Rest...>(format, first, rest...);
    return true;
}
bool LogErrorToFile(std::string_view text);

template <typename First, typename... Rest>
bool LogWarningToFile(fmt::format_string<const First&, const Rest&...> format, const First& first,
                      const Rest&... rest) {
    EditorDebug::LogWarning<First, Rest...>(format, first, rest...);
    return true;
}
bool LogWarningToFile(std::string_view text);

bool LogToFile(std::string_view /*textOrFormat*/, const auto&... /*arguments*/) {
    return true;
}
bool LogToFile(FileLoggerClassification, const std::filesystem::path&, std::string_view /*textOrFormat*/,
               const auto&... /*arguments*/) {
    return true;
}

}  // namespace tandril::BVUtils::FileLogger
