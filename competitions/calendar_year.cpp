#include "competitions/calendar_year.h"

namespace {

constexpr int32_t saturday = 7;

QV_SHORT_DATE nearest_saturday_to_new_year(uint16_t year)
{
    QV_SHORT_DATE date;
    date.set_date(1, 0, year, saturday);
    return date;
}

QV_SHORT_DATE work_out_calendar_year_start(uint16_t year)
{
    QV_SHORT_DATE start = nearest_saturday_to_new_year(year);
    const uint16_t previous_year = static_cast<uint16_t>(year - 1);
    const QV_SHORT_DATE previous = nearest_saturday_to_new_year(previous_year);
    // The year before began on 29 or (after a leap year) 30 December: left where it is,
    // its calendar would run to 53 weeks.
    if (previous.get_year() != previous_year && previous.get_month() == 11) {
        const int32_t day = previous.get_day_of_month();
        const bool leap_before = QV_SHORT_DATE::is_leap_year(previous_year);
        if (day == 29 || (day == 30 && leap_before))
            start = start.subtract_days(7);
    }
    return start;
}

} // namespace

QV_SHORT_DATE get_calendar_year_start(uint16_t year)
{
    // Asked for every candidate of every transfer search, nearly always of the same year.
    thread_local uint16_t known_year = 0;
    thread_local QV_SHORT_DATE known_start;
    thread_local bool known = false;
    if (!known || known_year != year) {
        known_start = work_out_calendar_year_start(year);
        known_year = year;
        known = true;
    }
    return known_start;
}
