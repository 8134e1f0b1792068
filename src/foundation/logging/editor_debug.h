#pragma once

#include <fmt/core.h>

#include "engine/scene/log.h"

/// The library's own log, in which only warnings and errors reach the console. Each call takes one printable value, or
/// a format and its arguments.
namespace tandril::BVUtils::EditorDebug {

void Log(const auto& /*value*/) {}
template <typename First, typename... Rest>
void Log(fmt::format_string<const First&, const Rest&...> /*format*/, const First&, const Rest&...) {}

void LogAssertion(const auto& /*value*/) {}
template <typename First, typename... Rest>
void LogAssertion(fmt::format_string<const First&, const Rest&...> /*format*/, const First&, const Rest&...) {}

void LogWarning(const auto& value) {
    Log::Warning("{}", value);
}
template <typename First, typename... Rest>
void LogWarning(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    Log::Warning(format, first, rest...);
}

void LogError(const auto& value) {
    Log::Error("{}", value);
}
template <typename First, typename... Rest>
void LogError(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    Log::Error(format, first, rest...);
}

}  // namespace tandril::BVUtils::EditorDebug
