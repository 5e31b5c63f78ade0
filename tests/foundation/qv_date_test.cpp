/*
 * Checks the calendar types QV_SHORT_DATE, a day of the year with a year, and QV_DATE, which adds
 * a time slot. Dates go in through set_date, a constructor, a packed value or a byte stream, and
 * come out as fields, day counts, weekdays or English text. Days of the month count from 1, months
 * and days of the year from 0, and weekdays run from 1 for Sunday to 7 for Saturday. Two helpers
 * build dates the tests share, and the fixture resets the language settings around each test.
 */
#include "byte_stream.h"
#include "report_capture.h"

#include "foundation/language_settings.h"
#include "foundation/qv_date.h"
#include "foundation/raw_string.h"
#include "text_helpers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The final 0 passed to set_date asks for no weekday, so the date stays where the calendar puts
// it. date_of(16, 7, 2003) is 16 August: 212 days lie before that month and 15 more make it day
// 227.
QV_SHORT_DATE date_of(int32_t day_of_month, int32_t month, uint16_t year)
{
    QV_SHORT_DATE date;
    date.set_date(day_of_month, month, year, 0);
    return date;
}

// 16 August 2003, a Saturday, at 15:00.
QV_DATE match_day()
{
    QV_DATE date;
    date.set_date_and_time(1500, 16, 7, 2003, 0);
    return date;
}

class Dates : public testing::Test
{
protected:
    // Resets before as well as after, so that a test neither starts with settings left by an
    // earlier one nor leaves its own behind.
    void SetUp() override { reset_language_settings(); }
    void TearDown() override { reset_language_settings(); }
};

TEST_F(Dates, StartsOnTheFirstOfJanuary1900)
{
    const QV_DATE date;
    EXPECT_EQ(date.get_day_of_year(), 0);
    EXPECT_EQ(date.get_year(), 1900);
    EXPECT_EQ(date.get_slot(), 0);
    EXPECT_EQ(date.get_day_of_week(), 2); // a Monday
}

TEST_F(Dates, KnowsTheCalendar)
{
    EXPECT_EQ(date_of(1, 0, 2003).get_day_of_week(), 4);
    EXPECT_EQ(date_of(29, 1, 2004).get_day_of_year(), 59);
    EXPECT_EQ(date_of(16, 7, 2003).get_day_of_week(), 7);
    EXPECT_EQ(date_of(1, 0, 1600).get_day_of_week(), 7);
    // Before 1600 the weekdays run on in the same calendar.
    EXPECT_EQ(date_of(1, 0, 1500).get_day_of_week(), 2);
    // The last day of 1599 is a Friday and the first of 1600 a Saturday, so the weekdays join
    // without a gap at 1600.
    EXPECT_EQ(date_of(31, 11, 1599).get_day_of_week(), 6);

    EXPECT_TRUE(QV_SHORT_DATE::is_leap_year(2004));
    EXPECT_TRUE(QV_SHORT_DATE::is_leap_year(2000));
    EXPECT_FALSE(QV_SHORT_DATE::is_leap_year(1900));
    EXPECT_FALSE(QV_SHORT_DATE::is_leap_year(2003));
    EXPECT_EQ(QV_SHORT_DATE::get_days_in_month(1, 2003), 28);
    EXPECT_EQ(QV_SHORT_DATE::get_days_in_month(1, 2004), 29);
    EXPECT_EQ(QV_SHORT_DATE::get_days_in_month(0, 2003), 31);
    EXPECT_EQ(QV_SHORT_DATE::get_days_in_month(11, 2003), 31);

    const QV_SHORT_DATE new_year_eve(365, 2004);
    EXPECT_EQ(new_year_eve.get_month(), 11);
    EXPECT_EQ(new_year_eve.get_day_of_month(), 31);
    const QV_SHORT_DATE first_of_march(60, 2004);
    EXPECT_EQ(first_of_march.get_month(), 2);
    EXPECT_EQ(first_of_march.get_day_of_month(), 1);
}

// Every day of a common, a leap and a century year falls in the month the calendar
// gives it, and a day outside the year in its first or last month.
TEST_F(Dates, PutsEveryDayInItsMonth)
{
    for (const uint16_t year : {2003, 2004, 1900, 2000}) {
        const bool leap = QV_SHORT_DATE::is_leap_year(year);
        int32_t day = 0;
        for (int32_t month = 0; month < 12; ++month) {
            for (int32_t d = 1; d <= QV_SHORT_DATE::get_days_in_month(month, year); ++d, ++day) {
                const QV_SHORT_DATE date(static_cast<int16_t>(day), year);
                EXPECT_EQ(date.get_month(), month) << year << " " << day;
                EXPECT_EQ(date.get_day_of_month(), d) << year << " " << day;
            }
        }
        EXPECT_EQ(day, leap ? 366 : 365) << year;
        // 365 is still 31 December in a leap year, so 366 is the first day outside all four years.
        // Days below 0 count as January and days past the end as December.
        for (const int16_t outside : {-400, -1, 366, 367, 1000})
            EXPECT_EQ(QV_SHORT_DATE(outside, year).get_month(), outside < 0 ? 0 : 11) << year << " " << outside;
    }
}

TEST_F(Dates, SetsDatesIntoRangeAndOntoWeekdays)
{
    // Weekday 0 leaves the date alone, and 1 to 7 move it to the nearest such day. A day past the
    // end of the month becomes its last day, day 0 becomes the first, and months 12 and -1 both
    // become January.
    const struct
    {
        int32_t day, month;
        uint16_t year;
        int32_t weekday;
        int16_t day_of_year;
    } cases[] = {
        {31, 1, 2003, 0, 58}, // 28 February
        {0, 0, 2003, 0, 0},   // 1 January
        {5, 12, 2003, 0, 4},  // month 12 is January
        {5, -1, 2003, 0, 4},
        {16, 7, 2003, 7, 227}, // already a Saturday
        {16, 7, 2003, 1, 228}, // the nearest Sunday: 17 August
        {16, 7, 2003, 3, 230}, // the nearest Tuesday: 19 August
        {16, 7, 2003, 4, 224}, // the nearest Wednesday: 13 August
        {1, 0, 2003, 1, 362},  // the nearest Sunday to 1 January 2003 is 29 December 2002
    };
    for (const auto &c : cases) {
        QV_SHORT_DATE date;
        date.set_date(c.day, c.month, c.year, c.weekday);
        EXPECT_EQ(date.get_day_of_year(), c.day_of_year) << c.day << "." << c.month << "." << c.year << " " << c.weekday;
    }
    // The year has to change with the day, which the table does not check. 1 January 2003 is a
    // Wednesday, three days after one Sunday and four before the next, so the move goes back into
    // 2002.
    QV_SHORT_DATE moved;
    moved.set_date(1, 0, 2003, 1);
    EXPECT_EQ(moved.get_year(), 2002);
}

TEST_F(Dates, MovesToWeekdays)
{
    // From Saturday, day 227, the Tuesday before is day 223 and the one after day 230, so 230 is
    // nearest. For a weekday other than the starting one the two distances add up to 7, so they
    // can't be equal.
    const struct
    {
        int32_t weekday;
        int16_t before, after, nearest;
    } cases[] = {
        {7, 227, 227, 227}, {6, 226, 233, 226}, {1, 221, 228, 228}, {3, 223, 230, 230}, {4, 224, 231, 224},
    };
    for (const auto &c : cases) {
        QV_SHORT_DATE before = date_of(16, 7, 2003), after = before, nearest = before;
        before.move_to_weekday_on_or_before(c.weekday);
        after.move_to_weekday_on_or_after(c.weekday);
        nearest.move_to_nearest_weekday(c.weekday);
        EXPECT_EQ(before.get_day_of_year(), c.before) << c.weekday;
        EXPECT_EQ(after.get_day_of_year(), c.after) << c.weekday;
        EXPECT_EQ(nearest.get_day_of_year(), c.nearest) << c.weekday;
        EXPECT_EQ(before.get_day_of_week(), c.weekday);
        EXPECT_EQ(after.get_day_of_week(), c.weekday);
        EXPECT_EQ(nearest.get_day_of_week(), c.weekday);
    }
}

TEST_F(Dates, CountsDaysAcrossYears)
{
    // From 1996 to 2001 the exact count is 5 * 365 + 2 = 1827, with the leap days of 1996 and
    // 2000, which the approximation leaves out. From 1 June 2004, day 152, to 1 June 2005, day
    // 151, it gives 365 + 151 - 152 = 364.
    const struct
    {
        QV_SHORT_DATE later, earlier;
        int32_t exact, approximate;
    } cases[] = {
        // Every year counts 365 days in the approximation, but 1 June is a day later
        // in a leap year.
        {date_of(1, 5, 2005), date_of(1, 5, 2004), 365, 364},
        {date_of(1, 0, 2005), date_of(1, 0, 2004), 366, 365},
        {date_of(1, 0, 2001), date_of(1, 0, 1996), 1827, 1825},
        {date_of(16, 7, 2003), date_of(16, 7, 2003), 0, 0},
        {date_of(1, 2, 2004), date_of(28, 1, 2004), 2, 2},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(c.later.get_days_since(c.earlier), c.exact);
        EXPECT_EQ(c.earlier.get_days_since(c.later), -c.exact);
        EXPECT_EQ(c.later.get_approx_days_since(c.earlier), c.approximate);
        EXPECT_EQ(c.earlier.get_approx_days_since(c.later), -c.approximate);
    }
}

TEST_F(Dates, ComparesByYearThenDayAndIsMadeFromTheCalendar)
{
    const QV_SHORT_DATE fixed(31, 11, 2003, 0);
    EXPECT_EQ(fixed.get_day_of_year(), 364);
    EXPECT_EQ(fixed.get_year(), 2003);
    // A day of the month past its end is brought into the month, as set_date does.
    EXPECT_EQ(QV_SHORT_DATE(31, 1, 2004, 0).get_day_of_year(), 59);
    const QV_SHORT_DATE next_year(0, 2004);
    EXPECT_TRUE(next_year.is_after(fixed));
    EXPECT_TRUE(fixed.is_before(next_year));
    EXPECT_FALSE(fixed.is_after(fixed));
    EXPECT_FALSE(fixed.is_before(fixed));
    EXPECT_TRUE(QV_SHORT_DATE(200, 2003).is_before(fixed));
    // The time of day plays no part.
    QV_DATE late;
    late.set_date_and_time(2345, 31, 11, 2003, 0);
    EXPECT_FALSE(late.is_after(fixed));
}

TEST_F(Dates, AddsAndSubtractsDays)
{
    const QV_SHORT_DATE last_of_2004(365, 2004);
    const QV_SHORT_DATE next = last_of_2004.add_days(1);
    EXPECT_EQ(next.get_day_of_year(), 0);
    EXPECT_EQ(next.get_year(), 2005);
    const QV_SHORT_DATE back = next.subtract_days(1);
    EXPECT_EQ(back.get_day_of_year(), 365);
    EXPECT_EQ(back.get_year(), 2004);
    // The date itself is unchanged; a negative count goes the other way.
    EXPECT_EQ(last_of_2004.get_year(), 2004);
    EXPECT_EQ(next.add_days(-1).get_day_of_year(), 365);
    EXPECT_EQ(last_of_2004.subtract_days(-1).get_year(), 2005);

    const QV_SHORT_DATE start = date_of(16, 7, 2003);
    // The counts reach both ends of the 16-bit range. Subtracting -32768 must land 32768 days
    // later, a number 16 bits cannot hold, so a negation done in that width would fail here.
    for (const int16_t n : {1, 59, 366, 1000, 32767, -32768, -400}) {
        EXPECT_EQ(start.add_days(n).get_days_since(start), n);
        EXPECT_EQ(start.subtract_days(n).get_days_since(start), -int32_t{n});
    }

    QV_DATE dated = match_day();
    const QV_DATE later = dated.add_days(20);
    EXPECT_EQ(later.get_slot(), 37);
    EXPECT_EQ(later.get_days_since(dated), 20);
    EXPECT_EQ(dated.subtract_days(20).get_slot(), 37);
}

TEST_F(Dates, CountsTimeInQuarterHourSlots)
{
    // Slot 0 covers the night up to 6:00 and reads back as 0; after that each quarter hour has its
    // own slot, up to 72 for 23:45. 15:00 is nine hours past 6:00, so its slot is 9 * 4 + 1 = 37.
    // Minutes inside a quarter are dropped, so 15:10 reads back as 1500.
    const struct
    {
        int32_t time;
        uint8_t slot;
        int32_t time_code;
    } cases[] = {
        {0, 0, 0}, {559, 0, 0}, {600, 1, 600}, {700, 5, 700}, {900, 13, 900},
        {1500, 37, 1500}, {1510, 37, 1500}, {2345, 72, 2345}, {2359, 72, 2345},
    };
    for (const auto &c : cases) {
        QV_DATE date;
        date.set_date_and_time(c.time, 16, 7, 2003, 0);
        EXPECT_EQ(date.get_slot(), c.slot) << c.time;
        EXPECT_EQ(date.get_time_code(), c.time_code) << c.time;
        EXPECT_EQ(date.get_day_of_year(), 227);
    }

    QV_DATE last;
    last.set_date_and_time(2345, 16, 7, 2003, 0);
    QV_DATE stepped = last;
    stepped.next_time_slot();
    EXPECT_EQ(stepped.get_slot(), 0);
    EXPECT_EQ(stepped.get_day_of_year(), 228);
    QV_DATE added = last;
    added.add_minutes(15);
    EXPECT_EQ(added.get_value(), stepped.get_value());

    QV_DATE two_days = match_day();
    // A day is 73 slots, which add_minutes counts as 73 * 15 = 1095 minutes and not 1440, because
    // the whole night is one slot.
    two_days.add_minutes(73 * 15 * 2);
    EXPECT_EQ(two_days.get_slot(), 37);
    EXPECT_EQ(two_days.get_days_since(match_day()), 2);

    QV_DATE small = match_day();
    // Whole quarter hours count: 44 / 15 is 2, so slot 37 becomes 39. The negative amount that
    // follows changes nothing.
    small.add_minutes(44);
    EXPECT_EQ(small.get_slot(), 39);
    small.add_minutes(-60);
    EXPECT_EQ(small.get_slot(), 39);

    QV_DATE assigned = match_day();
    assigned.assign_short_date(date_of(1, 0, 2004));
    EXPECT_EQ(assigned.get_slot(), 0);
    EXPECT_EQ(assigned.get_year(), 2004);
}

TEST_F(Dates, PacksByteExactly)
{
    const QV_DATE date = match_day();
    // The slot takes the low 8 bits, the day the next 9, enough for 365, and the year lies above
    // them. Values compared as plain numbers therefore put dates in time order, as the check
    // across New Year below shows.
    EXPECT_EQ(date.get_value(), ((227u + 2003u * 512u) * 256u) + 37u);
    EXPECT_EQ(static_cast<const QV_SHORT_DATE &>(date).QV_SHORT_DATE::get_value(), (227u + 2003u * 512u) * 256u);
    EXPECT_LT(date_of(31, 11, 2003).get_value(), date_of(1, 0, 2004).get_value());

    QV_DATE from_value;
    from_value.set_from_value(date.get_value());
    EXPECT_EQ(from_value.get_day_of_year(), 227);
    EXPECT_EQ(from_value.get_year(), 2003);
    EXPECT_EQ(from_value.get_slot(), 37);

    // Slot, day of the year, year, in the stream's byte order.
    BYTE_STREAM stream;
    ASSERT_TRUE(date.pack(stream));
    EXPECT_EQ(stream.bytes, (std::vector<uint8_t>{0x25, 0xE3, 0x00, 0xD3, 0x07}));
    QV_DATE read;
    ASSERT_TRUE(read.unpack(stream));
    EXPECT_EQ(read.get_value(), date.get_value());

    // In this byte order each 16-bit field goes high byte first, 0x07 0xD3 for 2003, while the
    // fields keep their order. A short date has no slot byte, so it takes four bytes, not five.
    BYTE_STREAM reversed(2);
    ASSERT_TRUE(date_of(16, 7, 2003).pack(reversed));
    EXPECT_EQ(reversed.bytes, (std::vector<uint8_t>{0x00, 0xE3, 0x07, 0xD3}));
    QV_SHORT_DATE short_read;
    ASSERT_TRUE(short_read.unpack(reversed));
    EXPECT_EQ(short_read.get_day_of_year(), 227);

    BYTE_STREAM cut(1, {0x25, 0xE3, 0x00, 0xD3});
    EXPECT_FALSE(read.unpack(cut));
}

TEST_F(Dates, RefusesDatesOutsideTheCalendarWhenReading)
{
    // Slot 0x49 is 73, one past the last. Day 0x016D is 365, but the days of 2003 end at 364, so
    // the check needs the year as well as the day.
    const struct
    {
        std::vector<uint8_t> bytes;
        const char *report;
    } cases[] = {
        {{0x49, 0xE3, 0x00, 0xD3, 0x07}, "QV_DATE::unpack() - Time slot out of range."},
        {{0x01, 0x6D, 0x01, 0xD3, 0x07}, "QV_SHORT_DATE::unpack() - Day of the year out of range."}, // day 365 of 2003
        {{0x01, 0xFF, 0xFF, 0xD3, 0x07}, "QV_SHORT_DATE::unpack() - Day of the year out of range."},
    };
    for (const auto &c : cases) {
        // Two rows expect the same report, so without clearing, the second of them would count the
        // first one's too.
        clear_captured_reports();
        BYTE_STREAM stream(1, c.bytes);
        QV_DATE date = match_day();
        EXPECT_FALSE(date.unpack(stream));
        EXPECT_EQ(date.get_value(), match_day().get_value());
        EXPECT_EQ(count_captured_reports(c.report), 1) << c.report;
    }
    BYTE_STREAM leap_day(1, {0x01, 0x6D, 0x01, 0xD4, 0x07}); // day 365 of 2004
    QV_DATE date;
    EXPECT_TRUE(date.unpack(leap_day));
}

TEST_F(Dates, WritesItsTexts)
{
    const QV_DATE date = match_day();
    // An empty format means the same as short. An unknown one leaves the text as it was, and case
    // matters, so Long is unknown. The result is 0 either way and does not tell the caller which
    // happened.
    const struct
    {
        const char *format;
        const char *text;
    } cases[] = {
        {"", "16.8.2003"},
        {"short", "16.8.2003"},
        {"short_day", "Sat, 16.8.2003"},
        {"day", "Saturday"},
        {"short_month_and_year", "Aug 2003"},
        {"month_and_year", "August 2003"},
        {"long_no_day", "16th August 2003"},
        {"long", "Saturday 16th August 2003"},
        {"medium_no_year", "Sat 16th Aug"},
        {"time", "15:00"},
        {"three_line", "Saturday\n16 Aug 2003\n15:00"},
        {"kickoff_time", "15:00"},
        {"weekly", "unchanged"},
        {"Long", "unchanged"},
    };
    for (const auto &c : cases) {
        RAW_STRING text("unchanged");
        EXPECT_EQ(date.get_text(text, c.format), 0);
        EXPECT_EQ(text_of(text), c.text) << c.format;
    }
    // A date without a time has no "time" format.
    RAW_STRING text("unchanged");
    date_of(16, 7, 2003).get_text(text, "time");
    EXPECT_EQ(text_of(text), "unchanged");
    EXPECT_STREQ(date.get_type_name(), "date");

    RAW_STRING filled("Kick-off: <%date#1-long> at <%date#1-time>.");
    filled.insert_client(1, &date);
    EXPECT_EQ(text_of(filled), "Kick-off: Saturday 16th August 2003 at 15:00.");
}

TEST_F(Dates, NamesDaysAndMonths)
{
    RAW_STRING name;
    EXPECT_TRUE(QV_SHORT_DATE::get_day_name(name, 1, false));
    EXPECT_EQ(text_of(name), "Sunday");
    EXPECT_TRUE(QV_SHORT_DATE::get_day_name(name, 4, true));
    EXPECT_EQ(text_of(name), "Wed");
    EXPECT_TRUE(QV_SHORT_DATE::get_month_name(name, 4, true));
    EXPECT_EQ(text_of(name), "May");
    EXPECT_TRUE(QV_SHORT_DATE::get_month_name(name, 8, true));
    EXPECT_EQ(text_of(name), "Sep");
    EXPECT_TRUE(QV_SHORT_DATE::get_month_name(name, 11, false));
    EXPECT_EQ(text_of(name), "December");
    name.assign_text("kept");
    EXPECT_FALSE(QV_SHORT_DATE::get_day_name(name, 0, false));
    EXPECT_FALSE(QV_SHORT_DATE::get_day_name(name, 8, true));
    EXPECT_FALSE(QV_SHORT_DATE::get_month_name(name, 12, false));
    EXPECT_FALSE(QV_SHORT_DATE::get_month_name(name, -1, true));
    EXPECT_EQ(text_of(name), "kept");
}

TEST_F(Dates, WritesRoughDurations)
{
    // The count is one more than the whole units: 10 days give 10 / 7 + 1 = 2 weeks, and exactly 7
    // give 2 as well. Weeks start at 7 days, months of 30 days at 30, and years of 365 at 720,
    // where 720 / 365 + 1 = 2. No days still reads as a day but returns 0, and -1 leaves the text
    // alone.
    const struct
    {
        int32_t days;
        int32_t count;
        const char *text;
    } cases[] = {
        {0, 0, "a day"},     {1, 1, "a day"},       {2, 2, "2 days"},      {6, 6, "6 days"},
        {7, 2, "2 weeks"},   {10, 2, "2 weeks"},    {29, 5, "5 weeks"},    {30, 2, "2 months"},
        {45, 2, "2 months"}, {719, 24, "24 months"}, {720, 2, "2 years"}, {3650, 11, "11 years"},
        {-1, -1, "kept"},
    };
    for (const auto &c : cases) {
        RAW_STRING text("kept");
        EXPECT_EQ(QV_SHORT_DATE::get_duration_text(c.days, text), c.count) << c.days;
        EXPECT_EQ(text_of(text), c.text) << c.days;
    }
}

TEST_F(Dates, WritesDatesRelativeToToday)
{
    const QV_SHORT_DATE today = date_of(16, 7, 2003);
    // The days next to today are named without a time. Another day of the same year shows its time
    // but no year, and a day of another year shows the year but no time, even 31 December 2002,
    // less than eight months back.
    const struct
    {
        int32_t time, day, month;
        uint16_t year;
        const char *text;
    } cases[] = {
        {1500, 16, 7, 2003, "Today"},
        {900, 17, 7, 2003, "Tomorrow"},
        {0, 15, 7, 2003, "Yesterday"},
        {1500, 20, 7, 2003, "Wed 20th Aug 15:00"},
        {0, 1, 0, 2003, "Wed 1st Jan 0:00"},
        {1500, 14, 7, 2004, "Sat, 14.8.2004"},
        {1500, 31, 11, 2002, "Tue, 31.12.2002"},
    };
    for (const auto &c : cases) {
        QV_DATE date;
        date.set_date_and_time(c.time, c.day, c.month, c.year, 0);
        RAW_STRING text;
        date.get_relative_text(today, text);
        EXPECT_EQ(text_of(text), c.text);
    }
}

} // namespace
