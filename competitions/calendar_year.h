// The first day of a year's fixture calendar: every round-date template and every transfer
// window is counted from it, so that a date keeps its weekday from one year to the next.
#pragma once

#include "foundation/qv_date.h"

#include <cstdint>

// The Saturday nearest 1 January of the year; a week earlier in the two years in which that
// Saturday would leave the calendar of the year before one week too long.
QV_SHORT_DATE get_calendar_year_start(uint16_t year);
