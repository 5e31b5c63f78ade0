/*
 * Supplies the callbacks through which the game sets up Croatia: each is paired with its name in
 * one table, exported under the code "CRO". The settings callback fixes how many fixture and
 * discipline rule sets there are, and the fixture callback tells its sets apart by index. The
 * competitions pick their fixture set through their own fixture_rules_index. Apart from the
 * transfer rules and the settings, which are newly made and returned, the callbacks fill an object
 * handed to them and do nothing when it is null.
 */
#include "rules/cro_rule_group.h"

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
#include "rules/cro_cups.h"
#include "rules/cro_leagues.h"
#include "rules/group_binding.h"

#include <new>

namespace {

constexpr uint8_t any_level = 255;
constexpr uint8_t top_level = 0;
// Weekdays count from 1 on Sunday to 7 on Saturday, but months count from 0, so June is 5 and not
// 6.
constexpr int8_t sunday = 1;
constexpr int8_t saturday = 7;

constexpr int8_t january = 0;
constexpr int8_t march = 2;
constexpr int8_t june = 5;
constexpr int8_t july = 6;
constexpr int8_t august = 7;

// Foreign players counted in the match squad; players under 22 in it.
constexpr uint8_t foreign_in_match_squad = 4;
// This and the constant above are kinds of rule, not numbers of players; the number is add_rule's
// second argument.
constexpr uint8_t under_22_in_match_squad = 22;
// Bans at the 3rd, 6th, 9th ... booking.
constexpr uint8_t every_third_booking = 2;
// Loan signings in a season.
constexpr uint8_t loan_signings = 1;

using group_binding::add_comp;
using group_binding::entry;
using group_binding::set_saturday_reserve_dates;

const DYNLIB::ENTRY_POINT cro_entry_points[] = {
    {"cro_get_settings", entry(cro_get_settings)},
    {"cro_setup_comps", entry(cro_setup_comps)},
    {"cro_setup_transfer_rules", entry(cro_setup_transfer_rules)},
    {"cro_setup_fixture_rules", entry(cro_setup_fixture_rules)},
    {"cro_setup_discipline_rules", entry(cro_setup_discipline_rules)},
    {"cro_get_minimum_division_teams", entry(cro_get_minimum_division_teams)},
};

} // namespace

// The count is worked out from the array, six entries here, so a new row needs no second change.
const DYNLIB::TABLE cro_rule_table = {
    "CRO", cro_entry_points, static_cast<int16_t>(sizeof cro_entry_points / sizeof cro_entry_points[0])};

void CRO_TRANSFER_RULES::setup_rules(uint16_t)
{
    // The dates below are written for one model season, 2000 before the new year and 2001 after
    // it; the season asked for is ignored.
    set_transfer_template_year(2000);
    add_window(sunday, 17, june, 2000, 0, 31, august, 2000, window_kinds::general, any_level, any_level);
    // Only the first division's clubs buy in January.
    add_window(0, 1, january, 2001, 0, 31, january, 2001, window_kinds::general, top_level, top_level);
    add_close_season(sunday, 17, june, 2000, saturday, 22, july, 2000);
    // The limit names no competition: it holds for the clubs without a division.
    add_loan_limit(loan_signings, 6, -1);
}

RULE_GROUP_SETTINGS *cro_get_settings()
{
    auto *settings = new (std::nothrow) RULE_GROUP_SETTINGS;
    if (!settings)
        return nullptr;
    settings->set_season_start(5, july);
    settings->add_league_id(cro_ids::first_division);
    settings->add_league_id(cro_ids::second_level);
    // The third level's holding divisions are never played.
    settings->default_depth = 1;
    settings->depth = 1;
    // Times run hours and minutes together: 1930 is half past seven in the evening.
    settings->weekday_kick_off = 1930;
    settings->saturday_kick_off = 1500;
    settings->sunday_kick_off = -1;
    settings->set_discipline_rules_count(1);
    // Two sets, index 0 and 1, to match the fixture_rules_index values the leagues set and the
    // test in cro_setup_fixture_rules.
    settings->add_fixture_rule_sets(2);
    settings->get_reserve_leagues().flags = 33;
    // The youth sides of every level, from 29 July to 24 March on Saturday at noon.
    set_saturday_reserve_dates(settings->add_reserve_league_range(3, 24, 13, 0, -1, -1), 29, july, 24, march);
    return settings;
}

void cro_setup_comps(RULE_GROUP *group, uint8_t)
{
    if (!group)
        return;
    add_comp(group, new (std::nothrow) CRO_A1);
    add_comp(group, new (std::nothrow) CRO_A2);
    add_comp(group, new (std::nothrow) CRO_THIRD);
    add_comp(group, new (std::nothrow) CRO_CUP);
    add_comp(group, new (std::nothrow) CRO_SUPER_CUP);
}

TRANSFER_RULES *cro_setup_transfer_rules()
{
    return new (std::nothrow) CRO_TRANSFER_RULES;
}

void cro_setup_fixture_rules(uint8_t index, FIXTURE_RULES *rules)
{
    if (!rules)
        return;
    auto *list = new (std::nothrow) SQUAD_SELECTION_RULES;
    if (!list)
        return;
    // The first argument is the kind, which happens to be 4 as well; the second is the limit of
    // four players.
    list->add_rule(foreign_in_match_squad, 4, SQUAD_SELECTION_RULE::at_most);
    if (index == 1)
        list->add_rule(under_22_in_match_squad, 2, SQUAD_SELECTION_RULE::at_least);
    rules->set_rule_list(list);
}

void cro_setup_discipline_rules(uint8_t, DISCIPLINE_RULES *rules)
{
    if (!rules)
        return;
    // One match for every ban.
    rules->set_booking_rule(0, every_third_booking, {1});
    rules->set_dismissal_options(1, 0);
    rules->set_booking_ban_period(0, 3);
    rules->set_second_ban_period(0, 3);
}

void cro_get_minimum_division_teams(uint8_t, DIVISION_MIN_COUNTS *counts)
{
    if (!counts)
        return;
    const DATABASE *database = get_database();
    const DATABASE_TABLE *nations = database ? database->get_table(table_ids::nations) : nullptr;
    // With no database, table or nation this is null, and the limits below are still set with it.
    const auto *croatia = nations ? dynamic_cast<const NATION *>(nations->find_by_id(cro_ids::nation)) : nullptr;
    // The split sends places 0 to 5 to one group and 6 to 11 to the other, so the league needs
    // exactly twelve clubs.
    counts->set_division_limits(cro_ids::first_division, croatia, 12, DIVISION_MIN_COUNTS::maximum_is_minimum);
    for (const int32_t id : cro_ids::second_divisions)
        counts->set_division_limits(id, croatia, 12, DIVISION_MIN_COUNTS::maximum_is_minimum);
    // These divisions play no matches, so their size need not be exact: ten is only a lower bound.
    for (const int32_t id : cro_ids::third_divisions)
        counts->set_division_limits(id, croatia, 10, -1);
}
