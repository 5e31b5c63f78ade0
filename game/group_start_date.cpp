#include "game/group_start_date.h"

#include "competitions/rule_group.h"
#include "competitions/rule_group_settings.h"

#include <cstdint>

namespace {

// A season starting after June is first played in the calendar year the world begins in;
// one starting by the end of June, in the year after.
constexpr uint16_t first_world_year = 2002;
constexpr int32_t last_month_of_next_year_start = 5;
constexpr int32_t default_lead_in_days = 28;

} // namespace

QV_SHORT_DATE group_start_date(const RULE_GROUP *group)
{
    if (!group)
        return QV_SHORT_DATE();
    const QV_SHORT_DATE &season_start = group->get_season_start();
    const int32_t month = season_start.get_month();
    const uint16_t year = month <= last_month_of_next_year_start ? first_world_year + 1 : first_world_year;
    QV_SHORT_DATE date;
    // The season begins on the same weekday as in the year its rules were laid out for.
    date.set_date(season_start.get_day_of_month(), month, year, season_start.get_day_of_week());
    const RULE_GROUP_SETTINGS *settings = group->get_settings();
    // The lead-in is a signed number of days: a negative one begins after the start.
    const int32_t lead_in = settings ? static_cast<int8_t>(settings->lead_in_days) : default_lead_in_days;
    return date.subtract_days(static_cast<int16_t>(lead_in));
}
