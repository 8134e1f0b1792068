/*
 * Pins the exact text that numbers, dates and time spans turn into, and which texts are read back
 * or refused with std::nullopt. The calendar keeps its time in static state, so the steps of its
 * test build on each other and must stay in order. Its Simulate step also reads an environment
 * variable, which the test clears or sets before each call.
 */
#include "engine/storage/calendar.h"
#include "engine/storage/culture.h"
#include "engine/storage/date_time.h"

namespace tandril {
namespace {

TEST(Culture, WritesNumbersTheBritishWay) {
    // Rounding comes before grouping, so 999.9996 gains its comma as 1,000.000. Halves go away
    // from zero (0.125 gives 0.13, -2.5 gives -3), and a value that rounds to zero loses its minus
    // sign.
    const std::pair<std::string, const char*> cases[] = {
        {Culture::Grouped(0), "0"},
        {Culture::Grouped(999), "999"},
        {Culture::Grouped(-123456), "-123,456"},
        {Culture::Grouped(1234567), "1,234,567"},
        {Culture::Grouped(999.9996, 3), "1,000.000"},
        {Culture::Fixed(0.125, 2), "0.13"},
        {Culture::Fixed(-2.5, 0), "-3"},
        {Culture::Fixed(-0.001, 2), "0.00"},
        {Culture::Text(0.4f), "0.4"},
        {Culture::Text(12.0f), "12"},
        {Culture::Text(1e-7f), "1E-07"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Culture, ReadsOnlyWhatIsWhollyANumber) {
    EXPECT_EQ(Culture::ParseFloat(" +1,234.5 "), 1234.5f);
    EXPECT_EQ(Culture::ParseFloat("-.5"), -0.5f);
    EXPECT_EQ(Culture::ParseFloat("1E+07"), 1e7f);
    EXPECT_EQ(Culture::ParseInt("\t-42\n"), -42);
    EXPECT_EQ(Culture::ParseBool(" tRUE"), true);
    for (const char* text : {"", "-", "+-1", "1x", "1.2,3", ",1", "nan", "inf", "1e99", "0x10"}) {
        EXPECT_EQ(Culture::ParseFloat(text), std::nullopt) << text;
    }
    for (const char* text : {"1.0", "1,000", "2147483648"}) EXPECT_EQ(Culture::ParseInt(text), std::nullopt) << text;
}

TEST(DateTime, WritesAndReadsDayBeforeMonth) {
    // Day 5 and month 3 would also be valid the other way round, so a swap shows only in the
    // comparison with this value.
    const DateTime moment(2024, 3, 5, 14, 7, 9);
    EXPECT_EQ(moment.ToString(), "05/03/2024 14:07:09");
    EXPECT_EQ(moment.ToString("yyyy-MMM-dd HH-mm-ss"), "2024-Mar-05 14-07-09");
    EXPECT_EQ(DateTime().ToString(), "01/01/0001 00:00:00");
    for (const char* text : {"05/03/2024 14:07:09", " 5/3/2024 14:7:9 ", "2024-03-05T14:07:09"}) {
        EXPECT_EQ(DateTime::Parse(text), moment) << text;
    }
    EXPECT_EQ(DateTime::Parse("05/03/2024"), moment.Date());
    for (const char* text :
         {"", "soon", "29/02/2023", "01/13/2024", "01/01/2024 24:00:00", "1/1", "1/1/1/1", "1/1/99999"}) {
        EXPECT_EQ(DateTime::Parse(text), std::nullopt) << text;
    }
}

TEST(DateTime, CountsAcrossLeapDaysAndStopsAtTheEndsOfTime) {
    const DateTime leapDay = DateTime(2024, 2, 28, 23, 0, 0).AddHours(2);
    EXPECT_EQ(leapDay, DateTime(2024, 2, 29, 1, 0, 0));
    EXPECT_EQ(leapDay.Weekday(), DayOfWeek::Thursday);
    EXPECT_EQ(leapDay.DayOfYear(), 60);
    EXPECT_EQ(DateTime().AddDays(-1), DateTime());
    EXPECT_EQ(leapDay.AddDays(1e30).Year(), 9999);
}

TEST(TimeSpan, ShowsItsComponents) {
    // The last 0.9 of a second is cut off, not rounded up.
    EXPECT_EQ(TimeSpan::FromSeconds(247.9).ToString("m:ss"), "4:07");
    EXPECT_EQ(TimeSpan(1, 2, 3).ToString(), "01:02:03");
    // 93784.5 is 86400 + 2 * 3600 + 3 * 60 + 4.5 seconds.
    EXPECT_EQ((-TimeSpan::FromSeconds(93784.5)).ToString(), "-1.02:03:04.5000000");
    EXPECT_EQ(TimeSpan::FromSeconds(-61).Seconds(), -1);
}

TEST(Calendar, AStoppedCalendarKeepsLocalAndUniversalTimeApart) {
    // Local 23:30 at -05:30 is 05:00 UTC on 2 January. An hour later it is 00:30 local and 06:00
    // UTC, 30 hours after the Unix epoch.
    Calendar::Set({1970, 1, 1, 23, 30, 0}, -TimeSpan(5, 30, 0));
    Calendar::Advance(TimeSpan::FromHours(1));
    EXPECT_EQ(Calendar::Today(), DateTime(1970, 1, 2));
    EXPECT_EQ(Calendar::UnixSeconds(), 30 * 3600);
    EXPECT_EQ(Calendar::Now().ToString("HH:mm zzz"), "00:30 -05:30");

    unsetenv("TANDRIL_CALENDAR");
    Calendar::Simulate();
    EXPECT_EQ(Calendar::UtcNow(), DateTime(2024, 3, 4, 12, 0, 0));
    setenv("TANDRIL_CALENDAR", "2030-06-01 08:00", 1);
    Calendar::Simulate();
    EXPECT_EQ(Calendar::Now(), DateTime(2030, 6, 1, 8, 0, 0));
    setenv("TANDRIL_CALENDAR", "tomorrow", 1);
    EXPECT_THROW(Calendar::Simulate(), std::runtime_error);
}

}  // namespace
}  // namespace tandril
