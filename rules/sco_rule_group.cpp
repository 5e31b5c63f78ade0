/*
 * Supplies Scotland's settings, competitions and rules through six functions that sco_rule_table
 * lists by name. sco_get_settings fixes how many fixture and discipline rule sets there are, and
 * two of the setup functions then take an index and fill in the matching set. A function handed an
 * object to fill returns at once when it is null, and one that makes an object returns null when
 * memory runs out. Nothing is remembered here between calls.
 */
#include "rules/sco_rule_group.h"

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
#include "rules/association_recipes.h"
#include "rules/group_binding.h"
#include "rules/sco_cups.h"
#include "rules/sco_leagues.h"

#include <new>

namespace {

constexpr uint8_t any_level = 255;
// Weekdays count from Sunday as 1, but the months in the dates below count from 0, so 7 is August
// and 0 is January.
constexpr int8_t sunday = 1;
constexpr int8_t friday = 6;

// From 20 August to 3 May, on the definition's own day and kick-off.
void set_reserve_dates(RESERVE_LEAGUE_INFO *info)
{
    // The result of adding a reserve league is passed straight in, so a null from there ends here.
    if (!info)
        return;
    info->first_date[0] = 20;
    info->first_date[1] = 7;
    info->last_date[0] = 3;
    info->last_date[1] = 4;
}

using group_binding::add_comp;
using group_binding::entry;

const DYNLIB::ENTRY_POINT sco_entry_points[] = {
    {"sco_get_settings", entry(sco_get_settings)},
    {"sco_setup_comps", entry(sco_setup_comps)},
    {"sco_setup_transfer_rules", entry(sco_setup_transfer_rules)},
    {"sco_setup_fixture_rules", entry(sco_setup_fixture_rules)},
    {"sco_setup_discipline_rules", entry(sco_setup_discipline_rules)},
    {"sco_get_minimum_division_teams", entry(sco_get_minimum_division_teams)},
};

} // namespace

// The count is worked out from the array, six rows at present, so a new row needs no second edit.
const DYNLIB::TABLE sco_rule_table = {
    "SCO", sco_entry_points, static_cast<int16_t>(sizeof sco_entry_points / sizeof sco_entry_points[0])};

void SCO_TRANSFER_RULES::setup_rules(uint16_t)
{
    // The season year passed in is ignored: the dates are written against 2000, and 2001 stands
    // for the year after it.
    set_transfer_template_year(2000);
    add_close_season(sunday, 3, 5, 2001, friday, 4, 7, 2001);
    // 3 June to 31 August; the second window runs from 1 to 29 January.
    add_window(sunday, 3, 5, 2000, 0, 31, 7, 2000, 1, any_level, any_level);
    add_window(0, 1, 0, 2001, 0, 29, 0, 2001, 1, any_level, any_level);
    add_work_permit_rule(3, 1, 0, 70, 0);
    add_work_permit_rule(1, 0, 2, 170, 0);
    add_work_permit_rule(2, 2, 3, 70, 0);
    add_work_permit_rule(0, 2, 3, 70, 1);
    // Loan signings a season, then players out on loan at once.
    add_loan_limit(1, 5, -1);
    add_loan_limit(2, 4, -1);
}

RULE_GROUP_SETTINGS *sco_get_settings()
{
    auto *settings = new (std::nothrow) RULE_GROUP_SETTINGS;
    if (!settings)
        return nullptr;
    // 20 June.
    settings->set_season_start(20, 5);
    for (const int32_t id : {sco_ids::premier_league, sco_ids::first_division, sco_ids::second_division,
                             sco_ids::third_division})
        settings->add_league_id(id);
    settings->default_depth = 3;
    settings->depth = 3;
    settings->weekday_kick_off = 1930;
    settings->saturday_kick_off = 1500;
    // Reserve squads and under-18 squads.
    settings->get_reserve_leagues().flags = 33;
    set_reserve_dates(settings->add_reserve_league(0, 0, 22, 12, 2));
    set_reserve_dates(settings->add_reserve_league(3, 0, 22, 12, 0));
    set_reserve_dates(settings->add_reserve_league_range(0, 22, 12, 0, 1, 3));
    set_reserve_dates(settings->add_reserve_league_range(3, 22, 12, 0, 1, 3));
    // Three sets give the indexes 0 to 2 that sco_setup_fixture_rules tells apart, and two
    // discipline sets give 0 and 1. Changing a count means looking at the matching setup function
    // too.
    settings->add_fixture_rule_sets(3);
    settings->set_discipline_rules_count(2);
    return settings;
}

void sco_setup_comps(RULE_GROUP *group, uint8_t depth)
{
    if (!group)
        return;
    add_comp(group, new (std::nothrow) SCO_PRM);
    add_comp(group, new (std::nothrow) SCO_FIRST);
    add_comp(group, new (std::nothrow) SCO_SECOND);
    add_comp(group, new (std::nothrow) SCO_THIRD);
    add_comp(group, new (std::nothrow) SCO_CUP);
    add_comp(group, new (std::nothrow) SCO_LEAGUE_CUP);
    if (depth >= 1)
        add_comp(group, new (std::nothrow) SCO_CHAL_CUP);
}

TRANSFER_RULES *sco_setup_transfer_rules()
{
    return new (std::nothrow) SCO_TRANSFER_RULES;
}

void sco_setup_fixture_rules(uint8_t index, FIXTURE_RULES *rules)
{
    if (!rules)
        return;
    auto *list = new (std::nothrow) SQUAD_SELECTION_RULES;
    if (!list)
        return;
    // Set 0 matches neither case, so its list goes in empty.
    if (index == 1)
        list->add_rule(squad_rule_kinds::under_21, 2, SQUAD_SELECTION_RULE::at_least);
    else if (index == 2)
        list->add_rule(squad_rule_kinds::over_21, 6, SQUAD_SELECTION_RULE::at_most);
    rules->set_rule_list(list);
    rules->set_uses_squad_numbers(index == 1);
}

void sco_setup_discipline_rules(uint8_t index, DISCIPLINE_RULES *rules)
{
    if (!rules)
        return;
    // Both branches write the same two settings with different figures; the calls after them are
    // common to all sets.
    if (index == 0) {
        rules->set_booking_rule(5, 12, {1});
        rules->set_second_ban_period(0, 2);
    } else {
        rules->set_booking_rule(0, 6, {1});
        rules->set_second_ban_period(0, 1);
    }
    rules->set_dismissal_options(1, 0);
    rules->set_booking_ban_period(0, 3);
}

void sco_get_minimum_division_teams(uint8_t, DIVISION_MIN_COUNTS *counts)
{
    if (!counts)
        return;
    const DATABASE *database = get_database();
    // Each lookup needs the one before it. Without a database, a nations table or a row that is a
    // NATION, the pointer is null and the limits below are still set with it.
    const DATABASE_TABLE *nations = database ? database->get_table(table_ids::nations) : nullptr;
    const auto *scotland =
        nations ? dynamic_cast<const NATION *>(nations->find_by_id(sco_ids::nation)) : nullptr;
    const struct
    {
        int32_t comp_id;
        int16_t teams;
    } leagues[] = {{sco_ids::premier_league, 12},
                   {sco_ids::first_division, 10},
                   {sco_ids::second_division, 10},
                   {sco_ids::third_division, 10}};
    // The maximum equals the minimum, so the top division has exactly 12 clubs and the other three
    // exactly 10.
    for (const auto &league : leagues)
        counts->set_division_limits(league.comp_id, scotland, league.teams,
                                    DIVISION_MIN_COUNTS::maximum_is_minimum);
    // The pool below the leagues has a minimum of 16 and, with -1, no maximum.
    counts->set_division_limits(association_recipes::non_league_pool_id, scotland, 16, -1);
}
