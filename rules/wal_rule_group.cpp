/*
 * Supplies the Welsh rules to the game through a table of named functions under the code "WAL".
 * Each function either creates an object and returns it, or fills one passed in by the caller and
 * does nothing when that is null. The settings ask for one set of fixture rules and one of
 * discipline rules, matching the index 0 that the Welsh competitions carry.
 */
#include "rules/wal_rule_group.h"

#include "competitions/discipline_rules.h"
#include "competitions/fixture_rules.h"
#include "competitions/reserve_league_info.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_settings.h"
#include "competitions/squad_selection_rules.h"
#include "database/clubs/division_min_counts.h"
#include "database/clubs/nation.h"
#include "database/database.h"
#include "database/database_table.h"
#include "rules/group_binding.h"
#include "rules/wal_cups.h"
#include "rules/wal_leagues.h"

#include <new>

namespace {

constexpr uint8_t any_level = 255;
constexpr int8_t tuesday = 3;
constexpr int8_t thursday = 5;
constexpr int8_t saturday = 7;

// From 20 August to 10 May.
void set_reserve_dates(RESERVE_LEAGUE_INFO *info, uint8_t weekday, int16_t kick_off)
{
    // The results of adding the reserve leagues are passed straight in, so null has to be let
    // through. Months count from 0: 7 is August and 4 is May.
    if (!info)
        return;
    info->weekday = weekday;
    info->kick_off = kick_off;
    info->first_date[0] = 20;
    info->first_date[1] = 7;
    info->last_date[0] = 10;
    info->last_date[1] = 4;
}

using group_binding::add_comp;
using group_binding::entry;

// The functions are found by these strings, so a new one needs an entry here. The count in
// wal_rule_table follows the length of the array.
const DYNLIB::ENTRY_POINT wal_entry_points[] = {
    {"wal_get_settings", entry(wal_get_settings)},
    {"wal_setup_comps", entry(wal_setup_comps)},
    {"wal_setup_transfer_rules", entry(wal_setup_transfer_rules)},
    {"wal_setup_fixture_rules", entry(wal_setup_fixture_rules)},
    {"wal_setup_discipline_rules", entry(wal_setup_discipline_rules)},
    {"wal_get_minimum_division_teams", entry(wal_get_minimum_division_teams)},
};

} // namespace

const DYNLIB::TABLE wal_rule_table = {
    "WAL", wal_entry_points, static_cast<int16_t>(sizeof wal_entry_points / sizeof wal_entry_points[0])};

// The dates are written for a season starting in 2000, which is set as the template first; the
// season passed in is not used. With months counted from 0, the windows run from 6 June to 31
// August 2000 and from 1 to 31 January 2001.
void WAL_TRANSFER_RULES::setup_rules(uint16_t)
{
    set_transfer_template_year(2000);
    add_window(tuesday, 6, 5, 2000, 0, 31, 7, 2000, 1, any_level, any_level);
    add_window(0, 1, 0, 2001, 0, 31, 0, 2001, 1, any_level, any_level);
    add_close_season(tuesday, 6, 5, 2001, thursday, 17, 7, 2001);
}

RULE_GROUP_SETTINGS *wal_get_settings()
{
    auto *settings = new (std::nothrow) RULE_GROUP_SETTINGS;
    if (!settings)
        return nullptr;
    // 20 June.
    settings->set_season_start(20, 5);
    settings->add_league_id(wal_ids::premier_league);
    settings->default_depth = 0;
    settings->depth = 0;
    settings->weekday_kick_off = 1930;
    settings->saturday_kick_off = 1430;
    // Reserve squads and under-19 squads.
    settings->get_reserve_leagues().flags = 9;
    set_reserve_dates(settings->add_reserve_league(0, 0, 24, 13, 0), tuesday, 1900);
    set_reserve_dates(settings->add_reserve_league_range(1, 24, 13, 0, 0, 4), saturday, 1200);
    settings->add_fixture_rule_sets(1);
    settings->set_discipline_rules_count(1);
    return settings;
}

void wal_setup_comps(RULE_GROUP *group, uint8_t)
{
    if (!group)
        return;
    add_comp(group, new (std::nothrow) WAL_PRM);
    add_comp(group, new (std::nothrow) WAL_CUP);
    add_comp(group, new (std::nothrow) WAL_PRM_CUP);
    add_comp(group, new (std::nothrow) WAL_LEAGUE_CUP);
}

TRANSFER_RULES *wal_setup_transfer_rules()
{
    return new (std::nothrow) WAL_TRANSFER_RULES;
}

void wal_setup_fixture_rules(uint8_t, FIXTURE_RULES *rules)
{
    if (!rules)
        return;
    // The list is made first, so if its allocation fails the method returns with the rules just as
    // they came.
    auto *list = new (std::nothrow) SQUAD_SELECTION_RULES;
    if (!list)
        return;
    list->add_rule(squad_rule_kinds::non_eu_in_match_squad, 3, SQUAD_SELECTION_RULE::at_most);
    rules->set_rule_list(list);
    rules->set_uses_squad_numbers(true);
    // The flag is added to those already set, which stay as they are.
    rules->set_flags(static_cast<uint8_t>(rules->get_flags() | FIXTURE_RULES::no_trial_players));
}

void wal_setup_discipline_rules(uint8_t index, DISCIPLINE_RULES *rules)
{
    if (!rules)
        return;
    // Index 0 gives both ban periods the value 0, and any other index gives 3.
    const uint8_t period = index == 0 ? 0 : 3;
    rules->set_booking_rule(0, 16, {1});
    rules->set_dismissal_options(1, 1);
    rules->set_booking_ban_period(0, period);
    rules->set_second_ban_period(0, period);
}

void wal_get_minimum_division_teams(uint8_t, DIVISION_MIN_COUNTS *counts)
{
    if (!counts)
        return;
    const DATABASE *database = get_database();
    const DATABASE_TABLE *nations = database ? database->get_table(table_ids::nations) : nullptr;
    const auto *wales =
        nations ? dynamic_cast<const NATION *>(nations->find_by_id(wal_ids::nation)) : nullptr;
    // maximum_is_minimum makes 18 the ceiling as well as the floor, the same 18 on which the
    // league's recipe and the League Cup are built. If the nation cannot be found, wales is null
    // and both limits are still set.
    counts->set_division_limits(wal_ids::premier_league, nullptr, 18,
                                DIVISION_MIN_COUNTS::maximum_is_minimum);
    counts->set_division_limits(wal_ids::lower_league, wales, 10, -1);
}
