/*
 * Small questions about competitions that the season checks ask, answered from the database tables
 * and the competition's own state.
 */
#include "tools/headless/comp_lookups.h"

#include "competitions/actual_comp.h"
#include "competitions/rule_group_settings.h"
#include "database/database.h"
#include "database/database_table.h"

ACTUAL_COMP *running(int32_t id)
{
    const DATABASE_TABLE *comps = get_database()->get_table(table_ids::competitions);
    // A record of another kind gives null, just like an unknown id.
    return comps ? dynamic_cast<ACTUAL_COMP *>(comps->find_by_id(id)) : nullptr;
}

bool is_league(const ACTUAL_COMP *comp)
{
    return comp->get_type_code() == comp_types::top_league || comp->get_type_code() == comp_types::lower_league;
}

bool is_over(ACTUAL_COMP *comp)
{
    // The stored flag answers first; is_complete is asked only when it is not set.
    return comp->is_complete_flag() || comp->is_complete(true, false, -1, true);
}

int32_t id_of(const COMP *comp)
{
    return comp ? comp->get_unique_id() : -1;
}

bool roll_may_fall_on(const RULE_GROUP_SETTINGS *settings, int32_t day_of_year)
{
    // Without settings the answer is no.
    return settings && (settings->roll_pending || settings->season_start_day == day_of_year);
}
