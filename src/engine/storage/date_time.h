#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tandril {

// A length of time, possibly negative, counted in ticks of 100 ns. A plain value.
class TimeSpan {
public:
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
    constexpr TimeSpan(int hours, int minutes, int seconds)
        : ticks_(hours * kTicksPerHour + minutes * kTicksPerMinute + seconds * kTicksPerSecond) {}
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

    constexpr std::int64_t Ticks() const { return ticks_; }
    // The components carry the sign of the whole.
    int Days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
    int Hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
    double TotalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }
    double TotalMinutes() const { return TotalSeconds() / 60; }
    double TotalHours() const { return TotalSeconds() / 3600; }
    double TotalDays() const { return TotalSeconds() / 86400; }

    // The standard form, [-][d.]hh:mm:ss[.fffffff].
    std::string ToString() const;
    // Runs of d, h, m and s stand for the unsigned components, padded to the run's length: "hh:mm:ss".
    std::string ToString(std::string_view pattern) const;

    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks_ + other.ticks_); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks_ - other.ticks_); }
    constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
    constexpr auto operator<=>(const TimeSpan&) const =
        default;  // NOLINT(modernize-use-nullptr): a false report on "= default"

private:
    std::int64_t ticks_ = 0;
};

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A reading of a calendar and a clock, which does not know its time zone. A plain value, by default the earliest one:
// midnight of 1 January of the year 1. `Calendar` tells the current one.
class DateTime {
public:
    constexpr DateTime() = default;
    // Throws std::out_of_range when there is no such date or time.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static constexpr DateTime MinValue() { return {}; }
    static DateTime UnixEpoch() { return {1970, 1, 1}; }
    static int DaysInMonth(int year, int month);

    // Reads day/month/year or year-month-day, with or without a time of day, and gives nothing for any other text.
    static std::optional<DateTime> Parse(std::string_view text);

    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    DayOfWeek Weekday() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::kTicksPerDay); }
    // The midnight that began this day.
    DateTime Date() const { return *this - TimeOfDay(); }
    std::int64_t Ticks() const { return ticks_; }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    // The default text, "05/03/2024 14:07:09".
    std::string ToString() const;
    // Knows yyyy, MMMM, MMM, MM, dd, HH, mm, ss and zzz (the local offset from UTC); other characters stand as they
    // are.
    std::string ToString(std::string_view pattern) const;

    // Stops at the years 1 and 9999.
    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
    constexpr auto operator<=>(const DateTime&) const =
        default;  // NOLINT(modernize-use-nullptr): a false report on "= default"

private:
    std::int64_t ticks_ = 0;
};

}  // namespace tandril
