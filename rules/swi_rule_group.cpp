#include "rules/swi_rule_group.h"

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
#include "rules/swi_cups.h"
#include "rules/swi_leagues.h"

#include <new>

using association_recipes::current_year;

namespace {

constexpr uint8_t any_level = 255;

constexpr int8_t march = 2;
constexpr int8_t may = 4;
constexpr int8_t june = 5;
constexpr int8_t july = 6;
constexpr int8_t august = 7;

// Foreign players counted in the match squad.
constexpr uint8_t foreign_in_match_squad = 4;
// Bans at the 4th, 8th, 12th and 17th booking, then at every one.
constexpr uint8_t fourth_eighth_twelfth_then_seventeenth = 14;
// Every player's loan may run for any of its lengths.
constexpr uint16_t every_loan_length = 8191;

using group_binding::add_comp;
using group_binding::entry;
using group_binding::set_saturday_reserve_dates;

// The registry asks under the association's code; the functions keep the older prefix.
const DYNLIB::ENTRY_POINT sui_entry_points[] = {
    {"sui_get_settings", entry(swi_get_settings)},
    {"sui_setup_comps", entry(swi_setup_comps)},
    {"sui_setup_transfer_rules", entry(swi_setup_transfer_rules)},
    {"sui_setup_fixture_rules", entry(swi_setup_fixture_rules)},
    {"sui_setup_discipline_rules", entry(swi_setup_discipline_rules)},
    {"sui_get_minimum_division_teams", entry(swi_get_minimum_division_teams)},
};

} // namespace

const DYNLIB::TABLE sui_rule_table = {"SUI", sui_entry_points,
                                      static_cast<int16_t>(sizeof sui_entry_points / sizeof sui_entry_points[0])};

void SWI_TRANSFER_RULES::setup_rules(uint16_t)
{
    set_transfer_template_year(2000);
    // Without weekdays: both days keep their calendar days.
    add_close_season(0, 1, june, 2000, 0, 6, july, 2001);
    add_window(0, 11, june, 2000, 0, 31, march, 2001, window_kinds::general, any_level, any_level);
    add_loan_length_rule(every_loan_length, 1);
}

RULE_GROUP_SETTINGS *swi_get_settings()
{
    auto *settings = new (std::nothrow) RULE_GROUP_SETTINGS;
    if (!settings)
        return nullptr;
    settings->set_season_start(20, june);
    settings->add_league_id(swi_ids::top_division);
    settings->add_league_id(swi_ids::second_division);
    settings->default_depth = 1;
    settings->depth = 1;
    settings->weekday_kick_off = 1930;
    settings->saturday_kick_off = 1930;
    settings->sunday_kick_off = 1615;
    settings->set_discipline_rules_count(1);
    settings->add_fixture_rule_sets(1);
    settings->get_reserve_leagues().flags = 32;
    // The youth sides of every level, from 5 August to 26 May on Saturday at noon.
    set_saturday_reserve_dates(settings->add_reserve_league_range(3, 22, 12, 0, -1, -1), 5, august, 26, may);
    return settings;
}

void swi_setup_comps(RULE_GROUP *group, uint8_t)
{
    if (!group)
        return;
    add_comp(group, new (std::nothrow) SWI_FIRST);
    add_comp(group, new (std::nothrow) SWI_SECOND);
    add_comp(group, new (std::nothrow) SWI_CUP);
}

TRANSFER_RULES *swi_setup_transfer_rules()
{
    return new (std::nothrow) SWI_TRANSFER_RULES;
}

void swi_setup_fixture_rules(uint8_t index, FIXTURE_RULES *rules)
{
    if (!rules)
        return;
    rules->set_uses_squad_numbers(true);
    rules->set_flags(static_cast<uint8_t>(rules->get_flags() | 1));
    if (index != 0)
        return;
    auto *list = new (std::nothrow) SQUAD_SELECTION_RULES;
    if (!list)
        return;
    list->add_rule(foreign_in_match_squad, 7, SQUAD_SELECTION_RULE::at_most);
    rules->set_rule_list(list);
}

void swi_setup_discipline_rules(uint8_t, DISCIPLINE_RULES *rules)
{
    if (!rules)
        return;
    // One match for every ban.
    rules->set_booking_rule(0, fourth_eighth_twelfth_then_seventeenth, {1});
    rules->set_dismissal_options(1, 0);
    rules->set_booking_ban_period(0, 3);
    rules->set_second_ban_period(0, 3);
}

void swi_get_minimum_division_teams(uint8_t, DIVISION_MIN_COUNTS *counts)
{
    if (!counts)
        return;
    const DATABASE *database = get_database();
    const DATABASE_TABLE *nations = database ? database->get_table(table_ids::nations) : nullptr;
    const auto *switzerland = nations ? dynamic_cast<const NATION *>(nations->find_by_id(swi_ids::nation)) : nullptr;
    // Twelve each for the season of qualifying leagues; the team-count changes of 2003 then
    // leave ten and sixteen, which a fixed twelve would undo every season.
    const bool split_season = current_year() <= swi_ids::split_season;
    counts->set_division_limits(swi_ids::top_division, switzerland, split_season ? 12 : 10,
                                DIVISION_MIN_COUNTS::maximum_is_minimum);
    counts->set_division_limits(swi_ids::second_division, switzerland, split_season ? 12 : 16,
                                DIVISION_MIN_COUNTS::maximum_is_minimum);
    counts->set_division_limits(swi_ids::regional_pool, switzerland, 20, -1);
}
