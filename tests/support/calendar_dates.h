// Dates as a fixture list prints them: day of month, month (1 = January), year; and a
// kick-off time (HHMM) on such a day.
#pragma once

#include "foundation/qv_date.h"

#include <cstdint>

inline QV_SHORT_DATE day(int32_t day_of_month, int32_t month, uint16_t year)
{
    QV_SHORT_DATE date;
    date.set_date(day_of_month, month - 1, year, 0);
    return date;
}

inline QV_DATE at(const QV_SHORT_DATE &date, int32_t time)
{
    QV_DATE value;
    value.set_date_and_time(time, date.get_day_of_month(), date.get_month(), date.get_year(), 0);
    return value;
}
