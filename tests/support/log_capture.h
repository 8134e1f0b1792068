#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/log.h"

namespace tandril {

/// Collects what is logged while it lives, each entry as "I: text", "W: text" or "E: text".
class LogCapture {
public:
    LogCapture() {
        listener_ = Log::AddListener([this](LogLevel level, std::string_view text) {
            entries_.push_back(fmt::format("{}: {}", "IWE"[static_cast<int>(level)], text));
        });
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture() { Log::RemoveListener(listener_); }

    /// What was logged since the last call.
    std::vector<std::string> Take() { return std::exchange(entries_, {}); }

private:
    std::vector<std::string> entries_;
    int listener_;
};

}  // namespace tandril
