/*
 * Does the calendar arithmetic and the text forms of dates and time spans. A date is a count of
 * ticks since the start of year 1, held between zero and kLastTick; the constructor and the
 * addition keep it there, and the chrono library turns its days into year, month and day. Both
 * pattern formatters share FillPattern and Padded, and Parse builds on ParseTriple and Exists
 * before it constructs a date.
 */
#include "engine/storage/date_time.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/storage/calendar.h"
#include "engine/storage/culture.h"

namespace tandril {
namespace {

namespace chrono = std::chrono;

constexpr int kLastYear = 9999;
constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
// The final tick of 31 December 9999: the ticks up to the start of the year 10000, less one.
constexpr std::int64_t kLastTick =
    (chrono::sys_days(chrono::year(kLastYear + 1) / 1 / 1) - kFirstDay).count() * TimeSpan::kTicksPerDay - 1;

constexpr std::array<std::string_view, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                          "May",       "June",     "July",     "August",
                                                          "September", "October",  "November", "December"};

// The division cuts off the time of day. It would round the wrong way for negative ticks, which a
// date never has.
chrono::sys_days DayAt(std::int64_t ticks) {
    return kFirstDay + chrono::days(ticks / TimeSpan::kTicksPerDay);
}

bool Exists(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    // The order matters: DaysInMonth is asked only once the year and month are known to be in
    // range.
    return within(year, 1, kLastYear) && within(month, 1, 12) && within(day, 1, DateTime::DaysInMonth(year, month)) &&
           within(hour, 0, 23) && within(minute, 0, 59) && within(second, 0, 59);
}

// Hands each run of equal characters to `field`, which gives its text or nothing when the run stands for itself.
template <typename Field>
std::string FillPattern(std::string_view pattern, Field field) {
    std::string text;
    while (!pattern.empty()) {
        // For "dd/MM" the runs are "dd", "/" and "MM". The last run has no end to find, so the
        // pattern's size stands in for npos.
        const std::size_t length = std::min(pattern.find_first_not_of(pattern.front()), pattern.size());
        text += field(pattern.front(), length).value_or(std::string(pattern.substr(0, length)));
        pattern.remove_prefix(length);
    }
    return text;
}

// Drops the sign, so a caller that may have a negative value must write it. The width is a
// minimum: 7 at width 2 gives "07", and longer numbers are not cut.
std::string Padded(int value, std::size_t width) {
    return fmt::format("{:0{}}", std::abs(value), width);
}

// Three numbers between separators, of which the last `optional` may be left out and then read as zero.
std::optional<std::array<int, 3>> ParseTriple(std::string_view text, char separator, int optional) {
    std::array<int, 3> numbers{};
    for (int i = 0; i < 3; ++i) {
        const std::size_t end = text.find(separator);
        const std::optional<int> number = Culture::ParseInt(text.substr(0, end));
        if (!number) return std::nullopt;
        numbers[i] = *number;
        // The text ended at number i. With one optional number, "14:07" ends at i = 1 and passes
        // with zero seconds, while "14" ends at i = 0 and fails.
        if (end == std::string_view::npos) return i + optional >= 2 ? std::optional(numbers) : std::nullopt;
        text.remove_prefix(end + 1);
    }
    // Reached when a separator follows the third number, as in "1:2:3:4".
    return std::nullopt;
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    // No two dates lie further apart, and sums of such spans cannot overflow.
    constexpr auto kLimit = static_cast<double>(kLastTick);
    // NaN would pass through the clamp, and llround has no defined result for it.
    if (std::isnan(seconds)) return {};
    return TimeSpan(std::llround(std::clamp(seconds * kTicksPerSecond, -kLimit, kLimit)));
}

std::string TimeSpan::ToString() const {
    // The sign is written once here, because the pattern form below prints every part without one.
    std::string text = ticks_ < 0 ? "-" : "";
    text += ToString(Days() != 0 ? "d.hh:mm:ss" : "hh:mm:ss");
    // Padding to seven digits keeps the place value: a remainder of 1 tick prints as ".0000001".
    if (const auto fraction = static_cast<int>(ticks_ % kTicksPerSecond)) text += '.' + Padded(fraction, 7);
    return text;
}

// Gives no sign, so a span of minus five hours prints as "05:00" under "hh:mm". Letters other than
// these four stand for themselves.
std::string TimeSpan::ToString(std::string_view pattern) const {
    return FillPattern(pattern, [this](char letter, std::size_t length) -> std::optional<std::string> {
        switch (letter) {
            case 'd': return Padded(Days(), length);
            case 'h': return Padded(Hours(), length);
            case 'm': return Padded(Minutes(), length);
            case 's': return Padded(Seconds(), length);
            default: return std::nullopt;
        }
    });
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    // Checked first because chrono would accept a day such as 31 April without complaint.
    if (!Exists(year, month, day, hour, minute, second)) {
        throw std::out_of_range(
            fmt::format("There is no date and time {}/{}/{} {}:{}:{}", day, month, year, hour, minute, second));
    }
    const auto days = chrono::sys_days(chrono::year(year) / month / day) - kFirstDay;
    ticks_ = days.count() * TimeSpan::kTicksPerDay + TimeSpan(hour, minute, second).Ticks();
}

int DateTime::DaysInMonth(int year, int month) {
    // Knows leap years: February 2024 gives 29. The month must lie between 1 and 12.
    return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    text = Culture::Trim(text);
    const std::size_t gap = text.find_first_of(" T");
    const std::string_view dateText = text.substr(0, gap);
    // A hyphen in the date means year first, as in "2024-03-05"; otherwise it is read day first,
    // so "05/03/2024" is 5 March as well.
    const bool yearFirst = dateText.find('-') != std::string_view::npos;
    const auto date = ParseTriple(dateText, yearFirst ? '-' : '/', 0);
    // A date alone gets midnight. One part of the time is optional, so seconds may be missing but
    // minutes may not.
    const auto time = ParseTriple(gap == std::string_view::npos ? "0:0" : text.substr(gap + 1), ':', 1);
    if (!date || !time) return std::nullopt;

    auto [day, month, year] = *date;
    // The names were bound day first, so for "2024-03-05" day holds 2024 and year holds 5 until
    // this swap.
    if (yearFirst) std::swap(day, year);
    const auto [hour, minute, second] = *time;
    // The constructor throws for such values, while a reader of text answers with nothing.
    if (!Exists(year, month, day, hour, minute, second)) return std::nullopt;
    return DateTime(year, month, day, hour, minute, second);
}

int DateTime::Year() const {
    return static_cast<int>(chrono::year_month_day(DayAt(ticks_)).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayAt(ticks_)).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayAt(ticks_)).day()));
}

int DateTime::DayOfYear() const {
    // Counts whole days since 1 January and adds one, so 3 February gives 33 + 1 = 34.
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

DayOfWeek DateTime::Weekday() const {
    // The encoding runs from Sunday as 0 to Saturday as 6, and the enumerators of DayOfWeek must
    // follow it.
    return static_cast<DayOfWeek>(chrono::weekday(DayAt(ticks_)).c_encoding());
}

std::string DateTime::ToString() const {
    // Day first and with slashes, a form that Parse reads back; fractions of a second are left
    // out.
    return ToString("dd/MM/yyyy HH:mm:ss");
}

std::string DateTime::ToString(std::string_view pattern) const {
    return FillPattern(pattern, [this](char letter, std::size_t length) -> std::optional<std::string> {
        switch (letter) {
            case 'y': return Padded(Year(), length);
            case 'M':
                if (length <= 2) return Padded(Month(), length);
                // Three letters give the short name, "Mar", and four or more the full one,
                // "March".
                return std::string(kMonthNames[Month() - 1].substr(0, length == 3 ? 3 : std::string_view::npos));
            case 'd': return Padded(Day(), length);
            case 'H': return Padded(Hour(), length);
            case 'm': return Padded(Minute(), length);
            case 's': return Padded(Second(), length);
            // The offset is the one the calendar gives now, not one worked out for this date. The
            // sign is added here because the span's pattern leaves it out.
            case 'z': return (Calendar::UtcOffset() < TimeSpan() ? "-" : "+") + Calendar::UtcOffset().ToString("hh:mm");
            default: return std::nullopt;
        }
    });
}

DateTime DateTime::operator+(TimeSpan span) const {
    DateTime sum;
    // The span is clamped before the addition, so the sum cannot overflow and stops at either end
    // of the range. Ten days added to 28 December 9999 give the last tick of that year.
    sum.ticks_ = ticks_ + std::clamp(span.Ticks(), -ticks_, kLastTick - ticks_);
    return sum;
}

}  // namespace tandril
