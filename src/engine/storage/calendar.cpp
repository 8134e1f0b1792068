/*
 * Gives the time either from the system clock or from a stopped clock that only Advance moves.
 * Every reading derives from UtcNow and UtcOffset, the two places that choose between the clocks.
 */
#include "engine/storage/calendar.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <stdexcept>

namespace tandril::Calendar {
namespace {

struct StoppedClock {
    DateTime utcNow;
    TimeSpan utcOffset;
};

std::optional<StoppedClock> stopped;

}  // namespace

DateTime UtcNow() {
    if (stopped) return stopped->utcNow;
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime::UnixEpoch() + TimeSpan(sinceEpoch.count());
}

TimeSpan UtcOffset() {
    if (stopped) return stopped->utcOffset;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The platform's offset already includes summer time.
    return TimeSpan(local.tm_gmtoff * TimeSpan::kTicksPerSecond);
}

DateTime Now() {
    return UtcNow() + UtcOffset();
}
DateTime Today() {
    return Now().Date();
}
std::int64_t UnixSeconds() {
    // The division cuts towards zero, so a moment 1.5 seconds before 1970 gives -1.
    return (UtcNow() - DateTime::UnixEpoch()).Ticks() / TimeSpan::kTicksPerSecond;
}

void Set(DateTime localNow, TimeSpan utcOffset) {
    // Kept in UTC: noon at an offset of one hour is stored as 11:00, and Now adds the hour back.
    stopped = StoppedClock{localNow - utcOffset, utcOffset};
}

void Simulate() {
    const char* text = std::getenv("TANDRIL_CALENDAR");
    if (!text || !*text) return Set({2024, 3, 4, 12, 0, 0});
    const std::optional<DateTime> start = DateTime::Parse(text);
    // Thrown before Set, so a bad text leaves the calendar as it was.
    if (!start) throw std::runtime_error("TANDRIL_CALENDAR must be a date and time such as \"2024-03-05 14:07:09\"");
    Set(*start);
}

void Advance(TimeSpan span) {
    if (stopped) stopped->utcNow = stopped->utcNow + span;
}

void FollowSystemClock() {
    stopped.reset();
}

}  // namespace tandril::Calendar
