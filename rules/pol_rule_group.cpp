/*
 * Supplies Poland's rules through six functions, listed by name in a table under the code POL.
 * They make the general settings, add the two divisions and the cup, and create or fill in the
 * transfer, fixture, discipline and division size rules. They share no state, but their numbers
 * depend on one another and on the league code: the count of fixture sets, the set indexes and the
 * division sizes have to agree.
 */
#include "rules/pol_rule_group.h"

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
#include "rules/pol_cups.h"
#include "rules/pol_leagues.h"

#include <new>

namespace {

constexpr uint8_t any_level = 255;
constexpr int8_t sunday = 1;
constexpr int8_t friday = 6;
constexpr int8_t saturday = 7;

constexpr int8_t february = 1;
constexpr int8_t may = 4;
constexpr int8_t june = 5;
constexpr int8_t july = 6;
constexpr int8_t august = 7;

// Counted in the match squad: foreign players, in two of the three ways of counting them.
constexpr uint8_t foreign_in_match_squad = squad_rule_kinds::foreign_in_match_squad;
constexpr uint8_t foreign_in_match_squad_alt = 4;

// A ban at the 4th, 8th and 11th booking and at every booking from the 14th on.
constexpr uint8_t fourth_eighth_eleventh_booking = 11;

using group_binding::add_comp;
using group_binding::entry;
using group_binding::set_saturday_reserve_dates;

// The compiler does not check a name against the function beside it, so a wrong pairing would go
// unnoticed when building.
const DYNLIB::ENTRY_POINT pol_entry_points[] = {
    {"pol_get_settings", entry(pol_get_settings)},
    {"pol_setup_comps", entry(pol_setup_comps)},
    {"pol_setup_transfer_rules", entry(pol_setup_transfer_rules)},
    {"pol_setup_fixture_rules", entry(pol_setup_fixture_rules)},
    {"pol_setup_discipline_rules", entry(pol_setup_discipline_rules)},
    {"pol_get_minimum_division_teams", entry(pol_get_minimum_division_teams)},
};

} // namespace

// The count is worked out from the array, so a new entry is included without a change here.
const DYNLIB::TABLE pol_rule_table = {"POL", pol_entry_points,
                                      static_cast<int16_t>(sizeof pol_entry_points / sizeof pol_entry_points[0])};

void POL_TRANSFER_RULES::setup_rules(uint16_t)
{
    // The dates below are written for the season 2000 to 2001: July and August carry 2000,
    // February and May 2001. The close season ends in July 2001 because it runs on into the
    // following season.
    set_transfer_template_year(2000);
    add_close_season(sunday, 28, may, 2001, friday, 21, july, 2001);
    add_window(saturday, 1, july, 2000, 0, 31, august, 2000, window_kinds::general, any_level, any_level);
    // The 29th is taken back to the 28th in a season whose February has no 29th: the
    // window ends on the last day of the season's own February, leap year or not.
    add_window(0, 1, february, 2001, 0, 29, february, 2001, window_kinds::general, any_level, any_level);
    add_transfer_limit(transfer_limit_types::foreign_players, 5, pol_ids::second_division);
}

RULE_GROUP_SETTINGS *pol_get_settings()
{
    auto *settings = new (std::nothrow) RULE_GROUP_SETTINGS;
    if (!settings)
        return nullptr;
    settings->set_season_start(30, june);
    settings->add_league_id(pol_ids::top_division);
    settings->add_league_id(pol_ids::second_division);
    settings->default_depth = 0;
    settings->depth = 0;
    settings->weekday_kick_off = 2000;
    settings->saturday_kick_off = 1500;
    settings->sunday_kick_off = -1;
    // Three sets, for the indexes 0 to 2 that pol_setup_fixture_rules gives a list; a fourth needs
    // both places changed.
    settings->add_fixture_rule_sets(3);
    settings->get_reserve_leagues().flags = 33;
    // The dates are those of the first and last league Saturdays in the division recipes, 5 August
    // and 26 May.
    set_saturday_reserve_dates(settings->add_reserve_league_range(0, 18, 10, 0, -1, -1), 5, august, 26, may);
    set_saturday_reserve_dates(settings->add_reserve_league_range(3, 22, 12, 0, -1, -1), 5, august, 26, may);
    return settings;
}

void pol_setup_comps(RULE_GROUP *group, uint8_t)
{
    if (!group)
        return;
    add_comp(group, new (std::nothrow) POL_FIRST);
    add_comp(group, new (std::nothrow) POL_SECOND);
    add_comp(group, new (std::nothrow) POL_FA_CUP);
}

TRANSFER_RULES *pol_setup_transfer_rules()
{
    return new (std::nothrow) POL_TRANSFER_RULES;
}

void pol_setup_fixture_rules(uint8_t index, FIXTURE_RULES *rules)
{
    // Checked before the list is made, so no list is allocated that nobody would take.
    if (!rules || index > 2)
        return;
    auto *list = new (std::nothrow) SQUAD_SELECTION_RULES;
    if (!list)
        return;
    // The index matches fixture_rules_index in the league constructors. Set 0 allows five foreign
    // players; sets 1 and 2 use the other way of counting, with three and five.
    if (index == 0)
        list->add_rule(foreign_in_match_squad, 5, SQUAD_SELECTION_RULE::at_most);
    else
        list->add_rule(foreign_in_match_squad_alt, index == 1 ? 3 : 5, SQUAD_SELECTION_RULE::at_most);
    rules->set_rule_list(list);
}

void pol_setup_discipline_rules(uint8_t, DISCIPLINE_RULES *rules)
{
    if (!rules)
        return;
    // One match for every ban.
    rules->set_booking_rule(0, fourth_eighth_eleventh_booking, {1});
    rules->set_second_ban_period(4, 3);
    rules->set_booking_ban_period(0, 3);
    rules->set_dismissal_options(1, 0);
}

void pol_get_minimum_division_teams(uint8_t, DIVISION_MIN_COUNTS *counts)
{
    if (!counts)
        return;
    // A missing database, table or nation ends in a null nation, and the sizes are still set.
    const DATABASE *database = get_database();
    const DATABASE_TABLE *nations = database ? database->get_table(table_ids::nations) : nullptr;
    const auto *poland = nations ? dynamic_cast<const NATION *>(nations->find_by_id(pol_ids::nation)) : nullptr;
    // No season is passed in, so the current year decides. The 14 and 16 have to match the table
    // sizes in POL_FIRST::create_stage_settings.
    const bool smaller = association_recipes::current_year() >= pol_ids::smaller_from;
    counts->set_division_limits(pol_ids::top_division, poland, smaller ? 14 : 16,
                                DIVISION_MIN_COUNTS::maximum_is_minimum);
    counts->set_division_limits(pol_ids::second_division, poland, 18, DIVISION_MIN_COUNTS::maximum_is_minimum);
}
