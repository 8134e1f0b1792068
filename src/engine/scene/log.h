#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>

#include <fmt/core.h>

namespace tandril {

enum class LogLevel { Info, Warning, Error };

/// The console: standard error, and whoever listens. Main thread only.
namespace Log {

using Listener = std::function<void(LogLevel, std::string_view)>;

void Write(LogLevel level, std::string_view text);
int ErrorCount();
/// Counts errors from 0 again. For tests.
void ResetErrorCount();
/// Returns the number that RemoveListener takes.
int AddListener(Listener listener);
void RemoveListener(int id);

template <typename... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log

/// The name of a class without its namespaces.
std::string TypeName(const std::type_info& type);

/// Runs one callback so that an exception ends only that callback, and is logged.
template <typename Callback>
void Guarded(std::string_view what, Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        Log::Error("Exception in {}: {}", what, error.what());
    }
}

}  // namespace tandril
