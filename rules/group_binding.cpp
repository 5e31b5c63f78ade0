/*
 * Null-tolerant helpers for binding a rule group: a null competition or reserve-league definition
 * is skipped, while the group itself must exist.
 */
#include "rules/group_binding.h"

#include "competitions/actual_comp.h"
#include "competitions/reserve_league_info.h"
#include "competitions/rule_group.h"

namespace group_binding {

void add_comp(RULE_GROUP *group, ACTUAL_COMP *comp)
{
    if (comp)
        group->get_comps().add(comp);
}

void set_saturday_reserve_dates(RESERVE_LEAGUE_INFO *info, uint8_t first_day, uint8_t first_month, uint8_t last_day,
                                uint8_t last_month)
{
    if (!info)
        return;
    // Weekday 7 is Saturday; 1200 is the time written as hours and minutes.
    info->weekday = 7;
    info->kick_off = 1200;
    info->first_date[0] = first_day;
    info->first_date[1] = first_month;
    info->last_date[0] = last_day;
    info->last_date[1] = last_month;
}

} // namespace group_binding
