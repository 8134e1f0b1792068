#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace tandril {

/// A named stopwatch for a developer to put around slow code. It runs from when it is made until Stop.
class BVStopWatchProfiler {
public:
    using Instant = std::chrono::steady_clock::time_point;

    explicit BVStopWatchProfiler(std::string name, std::function<Instant()> clock = std::chrono::steady_clock::now);

    /// Logs the milliseconds that have passed; stopping again logs the same.
    void Stop();

private:
    std::string m_Name;
    std::function<Instant()> clock_;
    Instant started_;
    std::optional<Instant> stopped_;
};

}  // namespace tandril
