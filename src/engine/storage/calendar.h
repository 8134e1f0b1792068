#pragma once

#include <cstdint>

#include "engine/storage/date_time.h"

// Tells the date and the time of day. It follows the machine's clock until a test or the driver takes it over.
namespace tandril::Calendar {

DateTime Now();
DateTime UtcNow();
// The local midnight that began today.
DateTime Today();
// Whole seconds since 1970 began in UTC.
std::int64_t UnixSeconds();
// Local time minus UTC.
TimeSpan UtcOffset();

// Stops the calendar at a local time; from then on only Advance moves it.
void Set(DateTime localNow, TimeSpan utcOffset = {});
// Stops it at the local time in TANDRIL_CALENDAR, or else at noon on 4 March 2024, so that a script plays the same on
// any day. That day is past, so a real saved game that it touches is not kept waiting for its rewards. Throws when the
// variable is not a date.
void Simulate();
// Does nothing while the calendar follows the machine's clock.
void Advance(TimeSpan span);
void FollowSystemClock();

}  // namespace tandril::Calendar
