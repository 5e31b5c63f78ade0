/*
 * Publishes the Dutch rules as a table of named entry points under "NED". Through them a caller
 * gets the season settings, the four competitions, the transfer and discipline rules and the
 * minimum division sizes. The functions keep no state of their own, and objects they create are
 * handed over to the caller or the group.
 */
#include "rules/hol_rule_group.h"

#include "competitions/discipline_rules.h"
#include "competitions/reserve_league_info.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_settings.h"
#include "database/clubs/division_min_counts.h"
#include "database/clubs/nation.h"
#include "database/database.h"
#include "database/database_table.h"
#include "rules/association_recipes.h"
#include "rules/group_binding.h"
#include "rules/hol_cups.h"
#include "rules/hol_leagues.h"

#include <new>

namespace {

constexpr uint8_t any_level = 255;
constexpr int8_t monday = 2;
constexpr int8_t friday = 6;
constexpr int8_t saturday = 7;

using group_binding::add_comp;
using group_binding::entry;

// The entry cast drops each function's real signature, so the compiler cannot check a call made
// through this table; a changed parameter list must be matched wherever the function is called by
// name.
const DYNLIB::ENTRY_POINT hol_entry_points[] = {
    {"ned_get_settings", entry(hol_get_settings)},
    {"ned_setup_comps", entry(hol_setup_comps)},
    {"ned_setup_transfer_rules", entry(hol_setup_transfer_rules)},
    {"ned_setup_discipline_rules", entry(hol_setup_discipline_rules)},
    {"ned_get_minimum_division_teams", entry(hol_get_minimum_division_teams)},
};

} // namespace

const DYNLIB::TABLE hol_rule_table = {"NED", hol_entry_points,
                                      static_cast<int16_t>(sizeof hol_entry_points / sizeof hol_entry_points[0])};

void HOL_TRANSFER_RULES::setup_rules(uint16_t)
{
    set_transfer_template_year(2000);
    // Months count from 0, so this runs from 25 June to 18 August, the day before the leagues
    // start. The windows below cover 25 June to 31 July and the whole of January.
    add_close_season(monday, 25, 5, 2000, friday, 18, 7, 2000);
    add_window(saturday, 25, 5, 2000, 0, 31, 7, 2000, 1, any_level, any_level);
    add_window(0, 1, 0, 2000, 0, 31, 0, 2000, 1, any_level, any_level);
}

RULE_GROUP_SETTINGS *hol_get_settings()
{
    auto *settings = new (std::nothrow) RULE_GROUP_SETTINGS;
    if (!settings)
        return nullptr;
    // 7 July.
    settings->set_season_start(7, 6);
    for (const int32_t id : {hol_ids::first_division, hol_ids::second_division})
        settings->add_league_id(id);
    settings->default_depth = 1;
    settings->depth = 1;
    settings->weekday_kick_off = 1930;
    settings->saturday_kick_off = 1500;
    // Neither discipline nor registration rule sets.
    settings->set_discipline_rules_count(0);
    settings->get_reserve_leagues().flags = 32;
    // Nothing is filled in when no range could be added. The dates are again day and month index:
    // 19 August to 24 June.
    if (RESERVE_LEAGUE_INFO *info = settings->add_reserve_league_range(3, 22, 12, 0, 0, 4)) {
        info->weekday = saturday;
        info->kick_off = 1200;
        info->first_date[0] = 19;
        info->first_date[1] = 7;
        info->last_date[0] = 24;
        info->last_date[1] = 5;
    }
    return settings;
}

void hol_setup_comps(RULE_GROUP *group, uint8_t)
{
    if (!group)
        return;
    // A competition that cannot be allocated is skipped and the others are still added. The
    // leagues find each other by id when needed, not by their place in this list.
    add_comp(group, new (std::nothrow) HOL_PREM);
    add_comp(group, new (std::nothrow) HOL_FIRST);
    add_comp(group, new (std::nothrow) HOL_CUP);
    add_comp(group, new (std::nothrow) HOL_SUPER_CUP);
}

TRANSFER_RULES *hol_setup_transfer_rules()
{
    return new (std::nothrow) HOL_TRANSFER_RULES;
}

void hol_setup_discipline_rules(uint8_t, DISCIPLINE_RULES *rules)
{
    if (!rules)
        return;
    rules->set_booking_rule(0, 0, {1});
    rules->set_dismissal_options(1, 0);
    rules->set_booking_ban_period(0, 3);
    rules->set_second_ban_period(0, 3);
}

void hol_get_minimum_division_teams(uint8_t, DIVISION_MIN_COUNTS *counts)
{
    if (!counts)
        return;
    const DATABASE *database = get_database();
    const DATABASE_TABLE *nations = database ? database->get_table(table_ids::nations) : nullptr;
    const auto *netherlands =
        nations ? dynamic_cast<const NATION *>(nations->find_by_id(hol_ids::nation)) : nullptr;
    // Minimum and maximum are both 18, the size both league recipes are built for.
    for (const int32_t id : {hol_ids::first_division, hol_ids::second_division})
        counts->set_division_limits(id, netherlands, 18, DIVISION_MIN_COUNTS::maximum_is_minimum);
    // The pool outside the leagues also feeds the cup: with 36 league clubs and seven of them held
    // back, 79 - 29 = 50 clubs are drawn from it.
    counts->set_division_limits(association_recipes::non_league_pool_id, netherlands, 140, -1);
}
