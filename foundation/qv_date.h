// The game's calendar: QV_SHORT_DATE is a day of the Gregorian calendar, QV_DATE a
// day and one of its 73 quarter-hour time slots, the unit the game clock advances in.
// Both print themselves into templates as "date" values ("<%date#1-long>").
//
// Weekdays are numbered 1 (Sunday) to 7 (Saturday) and months 0 (January) to 11.
// Slot 0 is the start of a new day; slots 1 to 72 are 06:00 to 23:45. The packed
// 32-bit form holds the year in bits 17-31, the day of the year in bits 8-16 and the
// slot in bits 0-7, so packed values compare in date order.
#pragma once

#include <cstdint>

#include "foundation/text_template.h"

class DATA_STREAM;

class QV_SHORT_DATE : public STRING_CLIENT
{
public:
    // 1 January 1900.
    QV_SHORT_DATE() = default;
    QV_SHORT_DATE(int16_t day_of_year, uint16_t year) : day(day_of_year), year(year) {}
    // A fixed date by the day of the month, the month 0-11 and the year, as set_date
    // takes them (a weekday 1-7 moves it to the nearest such day, 0 leaves it).
    QV_SHORT_DATE(int32_t day_of_month, int32_t month, uint16_t year, int32_t weekday)
    {
        set_date(day_of_month, month, year, weekday);
    }
    QV_SHORT_DATE(const QV_SHORT_DATE &other) = default;
    QV_SHORT_DATE &operator=(const QV_SHORT_DATE &other) = default;
    virtual ~QV_SHORT_DATE() = default;

    // Formats "" and "short" (16.8.2003), "short_day" (Sat, 16.8.2003), "day"
    // (Saturday), "short_month_and_year" (Aug 2003), "month_and_year" (August 2003),
    // "long_no_day" (16th August 2003), "long" (Saturday 16th August 2003) and
    // "medium_no_year" (Sat 16th Aug); any other format writes nothing.
    uint8_t get_text(RAW_STRING &output, const char *format) const override;
    const char *get_type_name() const override;

    // Day of the year (16 bits), then the year (16 bits unsigned). Reading refuses a
    // day outside the year.
    virtual bool pack(DATA_STREAM &stream) const;
    virtual bool unpack(DATA_STREAM &stream);
    virtual uint32_t get_value() const;
    virtual void set_from_value(uint32_t value);

    int16_t get_day_of_year() const { return day; }
    uint16_t get_year() const { return year; }
    // By the year, then the day of the year; the time of day plays no part.
    bool is_after(const QV_SHORT_DATE &other) const
    {
        return year != other.year ? year > other.year : day > other.day;
    }
    bool is_before(const QV_SHORT_DATE &other) const
    {
        return year != other.year ? year < other.year : day < other.day;
    }

    // A month outside 0-11 is January and the day is brought into the month. A
    // weekday 1-7 other than the date's moves the date to the nearest such day.
    void set_date(int32_t day_of_month, int32_t month, uint16_t year, int32_t weekday);
    // Asked for every age the daily passes work out, so kept where the caller sees it.
    static bool is_leap_year(uint16_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }
    static int32_t get_days_in_month(int32_t month, uint16_t year);
    int32_t get_month() const;
    int32_t get_day_of_month() const;
    int32_t get_day_of_week() const;

    // New dates n days later or earlier; a negative n goes the other way.
    QV_SHORT_DATE add_days(int16_t n) const;
    QV_SHORT_DATE subtract_days(int16_t n) const;
    // Up to three days either way.
    void move_to_nearest_weekday(int32_t weekday);
    void move_to_weekday_on_or_before(int32_t weekday);
    void move_to_weekday_on_or_after(int32_t weekday);
    // Days from the other date to this one, negative when this one is earlier; the
    // approximate count takes every year as 365 days.
    int32_t get_days_since(const QV_SHORT_DATE &other) const;
    int32_t get_approx_days_since(const QV_SHORT_DATE &other) const;

    // The translated name; false, writing nothing, outside weekdays 1-7 or months 0-11.
    static bool get_day_name(RAW_STRING &output, int32_t weekday, bool short_name);
    static bool get_month_name(RAW_STRING &output, int32_t month, bool short_name);
    // A rough duration ("a day", "6 days", "2 weeks", "2 months", "2 years") and the
    // count it shows; -1, writing nothing, for a negative number of days.
    static int32_t get_duration_text(int32_t days, RAW_STRING &output);

protected:
    int16_t day = 0;
    uint16_t year = 1900;
};

class QV_DATE : public QV_SHORT_DATE
{
public:
    // 1 January 1900, slot 0.
    QV_DATE() = default;
    QV_DATE(const QV_DATE &other) = default;
    QV_DATE &operator=(const QV_DATE &other) = default;

    // Formats containing "three_line" (Saturday / 16 Aug 2003 / 15:00 on three lines)
    // or "time" (15:00); any other as QV_SHORT_DATE.
    uint8_t get_text(RAW_STRING &output, const char *format) const override;
    // The slot (8 bits) before the day and year. Reading refuses a slot above 72.
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;
    uint32_t get_value() const override;
    void set_from_value(uint32_t value) override;

    uint8_t get_slot() const { return slot; }
    // The slot's time of day as hhmm (slot 1 is 600, slot 72 is 2345); 0 for slot 0.
    int32_t get_time_code() const;

    // A time hhmm from 600 on gives its quarter-hour slot (at most 72), an earlier one
    // slot 0; the rest as set_date.
    void set_date_and_time(int32_t time, int32_t day_of_month, int32_t month, uint16_t year, int32_t weekday);
    // Negative minutes change nothing.
    void add_minutes(int32_t minutes);
    // After slot 72 comes slot 0 of the next day.
    void next_time_slot();
    void assign_short_date(const QV_SHORT_DATE &date);
    QV_DATE add_days(int16_t n) const;
    QV_DATE subtract_days(int16_t n) const;
    // "Today", "Tomorrow", "Yesterday", else the date and time (Sat 16th Aug 15:00) in
    // today's year or the short date with its day (Sat, 16.8.2003) in another.
    void get_relative_text(const QV_SHORT_DATE &today, RAW_STRING &output) const;

private:
    uint8_t slot = 0;
};
