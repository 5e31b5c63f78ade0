/*
 * Supplies Argentina's rules through a table that pairs five names with five functions. Each
 * function builds or fills one thing and keeps no state between calls, so none here depends on
 * another having run first. Settings, competitions and transfer rules are allocated without
 * exceptions, so a failed allocation gives null. Discipline is passed straight on to Mexico's
 * function, so a change there changes Argentina too.
 */
#include "rules/arg_rule_group.h"

#include "competitions/reserve_league_info.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_settings.h"
#include "database/clubs/division_min_counts.h"
#include "rules/arg_leagues.h"
#include "rules/group_binding.h"
#include "rules/mex_rule_group.h"

#include <new>

namespace {

// Weekdays count from 1 on Sunday, but months count from 0 in January, so june is 5 and december
// is 11.
constexpr int8_t sunday = 1;
constexpr int8_t monday = 2;
constexpr int8_t friday = 6;
constexpr int8_t saturday = 7;
constexpr int8_t february = 1;
constexpr int8_t june = 5;
constexpr int8_t july = 6;
constexpr int8_t august = 7;
constexpr int8_t december = 11;

using group_binding::add_comp;
using group_binding::entry;

const DYNLIB::ENTRY_POINT arg_entry_points[] = {
    {"arg_get_settings", entry(arg_get_settings)},
    {"arg_setup_comps", entry(arg_setup_comps)},
    {"arg_setup_transfer_rules", entry(arg_setup_transfer_rules)},
    {"arg_setup_discipline_rules", entry(arg_setup_discipline_rules)},
    {"arg_get_minimum_division_teams", entry(arg_get_minimum_division_teams)},
};

// Each level's reserves play to 24 June at noon.
void set_reserve_season(RESERVE_LEAGUE_INFO *info, uint8_t first_day, uint8_t first_month, uint8_t weekday)
{
    // The result of add_reserve_league is passed in unchecked, so null has to be accepted here.
    if (!info)
        return;
    info->first_date[0] = first_day;
    info->first_date[1] = first_month;
    info->last_date[0] = 24;
    info->last_date[1] = june;
    info->kick_off = 1200;
    info->weekday = weekday;
}

} // namespace

// The count is worked out from the array, so a new entry point needs only its own row above.
const DYNLIB::TABLE arg_rule_table = {
    "ARG", arg_entry_points, static_cast<int16_t>(sizeof arg_entry_points / sizeof arg_entry_points[0])};

void ARG_TRANSFER_RULES::setup_rules(uint16_t)
{
    // The dates below are written against 2000, the template year. The summer windows open in
    // December 2000 and shut in February 2001, so their two ends need different years.
    set_transfer_template_year(2000);
    // The top division's clubs (level 0 only), then those of the levels below.
    add_window(monday, 8, july, 2000, saturday, 29, july, 2000, window_kinds::general, 0, 0);
    add_window(sunday, 3, december, 2000, saturday, 17, february, 2001, window_kinds::any_move, 0, 0);
    add_window(monday, 8, july, 2000, friday, 4, august, 2000, window_kinds::general, 1, -1);
    add_window(sunday, 3, december, 2000, saturday, 17, february, 2001, window_kinds::any_move, 1, -1);
    add_close_season(monday, 9, july, 2001, saturday, 29, july, 2000);
    add_transfer_limit(transfer_limit_types::foreign_players, 4, -1);
}

RULE_GROUP_SETTINGS *arg_get_settings()
{
    auto *settings = new (std::nothrow) RULE_GROUP_SETTINGS;
    if (!settings)
        return nullptr;
    settings->set_season_start(18, july);
    settings->add_league_id(arg_ids::first_division);
    settings->add_league_id(arg_ids::second_division);
    settings->default_depth = 1;
    settings->depth = 1;
    settings->saturday_kick_off = 1900;
    settings->get_reserve_leagues().flags = 1;
    set_reserve_season(settings->add_reserve_league(0, 0, 38, 20, 0), 30, july, sunday);
    set_reserve_season(settings->add_reserve_league(0, 1, 38, 20, 0), 5, august, saturday);
    return settings;
}

void arg_setup_comps(RULE_GROUP *group, uint8_t)
{
    if (!group)
        return;
    add_comp(group, new (std::nothrow) ARG_PREMIER);
    add_comp(group, new (std::nothrow) ARG_SECOND);
}

TRANSFER_RULES *arg_setup_transfer_rules()
{
    return new (std::nothrow) ARG_TRANSFER_RULES;
}

void arg_setup_discipline_rules(uint8_t index, DISCIPLINE_RULES *rules)
{
    mex_setup_discipline_rules(index, rules);
}

void arg_get_minimum_division_teams(uint8_t, DIVISION_MIN_COUNTS *counts)
{
    if (!counts)
        return;
    // Both divisions get the same limit of 20, with the maximum tied to the minimum, so a division
    // can be neither smaller nor larger.
    for (const int32_t id : {arg_ids::first_division, arg_ids::second_division})
        counts->set_division_limits(id, nullptr, 20, DIVISION_MIN_COUNTS::maximum_is_minimum);
}
