/*
 * Times from construction to the first Stop and logs the result in milliseconds.
 */
#include "foundation/diagnostics/stopwatch.h"

#include "engine/scene/log.h"
#include "engine/storage/culture.h"

namespace tandril {

// `clock_` must stay declared before `started_`, which calls it: members are initialised in order
// of declaration.
BVStopWatchProfiler::BVStopWatchProfiler(std::string name, std::function<Instant()> clock)
    : m_Name(std::move(name)), clock_(std::move(clock)), started_(clock_()) {}

void BVStopWatchProfiler::Stop() {
    if (!stopped_) stopped_ = clock_();
    const std::chrono::duration<double, std::milli> elapsed = *stopped_ - started_;
    Log::Info("Profiler Stopping [{}]: {} ms", m_Name, Culture::Text(static_cast<float>(elapsed.count())));
}

}  // namespace tandril
