/*
 * Supplies the rules the game asks for under India's code, through a table that pairs function
 * names with entry points. One function makes the general settings, and the others fill or create
 * objects for competitions, transfers, match squads, discipline and division sizes. Functions that
 * receive an object return at once if it is null, and those that create one return null when
 * memory runs out.
 */
#include "rules/ind_rule_group.h"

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
#include "rules/ind_cups.h"
#include "rules/ind_leagues.h"

#include <new>

namespace {

constexpr uint8_t any_level = 255;

constexpr int8_t tuesday = 3;

constexpr int8_t april = 3;
constexpr int8_t may = 4;
constexpr int8_t august = 7;
constexpr int8_t september = 8;
constexpr int8_t december = 11;

constexpr uint8_t foreign_in_match_squad = 4;
constexpr uint8_t every_second_booking = 6;

using group_binding::add_comp;
using group_binding::entry;
using group_binding::set_saturday_reserve_dates;

// The reserve leagues play the league's season, 13 December to 15 April.
void set_reserve_dates(RESERVE_LEAGUE_INFO *info, int8_t weekday, int16_t kick_off)
{
    set_saturday_reserve_dates(info, 13, december, 15, april);
    if (!info)
        return;
    // Written after the shared helper so that the caller's weekday and kick-off are the ones that
    // remain.
    info->weekday = weekday;
    info->kick_off = kick_off;
}

// The strings are the lookup keys, so renaming a function means changing its string too.
const DYNLIB::ENTRY_POINT ind_entry_points[] = {
    {"ind_get_settings", entry(ind_get_settings)},
    {"ind_setup_comps", entry(ind_setup_comps)},
    {"ind_setup_transfer_rules", entry(ind_setup_transfer_rules)},
    {"ind_setup_fixture_rules", entry(ind_setup_fixture_rules)},
    {"ind_setup_discipline_rules", entry(ind_setup_discipline_rules)},
    {"ind_get_minimum_division_teams", entry(ind_get_minimum_division_teams)},
};

} // namespace

const DYNLIB::TABLE ind_rule_table = {
    "IND", ind_entry_points, static_cast<int16_t>(sizeof ind_entry_points / sizeof ind_entry_points[0])};

// The season's year is ignored, as the dates are laid out once on template years.
void IND_TRANSFER_RULES::setup_rules(uint16_t)
{
    set_transfer_template_year(2000);
    add_window(0, 15, may, 2001, 0, 31, may, 2001, window_kinds::general, any_level, any_level);
    // A limit naming no competition: every club whose division has none of its own.
    add_transfer_limit(transfer_limit_types::foreign_players, 4, -1);
    // The two close seasons leave 23 August to 2 September open, and 2 September is the listed day
    // of the Federation Cup's final. The second one ends the day before the league's first date,
    // 13 December.
    add_close_season(tuesday, 1, may, 2000, 0, 22, august, 2000);
    add_close_season(0, 3, september, 2000, 0, 12, december, 2000);
}

RULE_GROUP_SETTINGS *ind_get_settings()
{
    auto *settings = new (std::nothrow) RULE_GROUP_SETTINGS;
    if (!settings)
        return nullptr;
    settings->set_season_start(20, may);
    settings->add_league_id(ind_ids::league);
    settings->default_depth = 0;
    settings->depth = 0;
    settings->weekday_kick_off = 1930;
    settings->saturday_kick_off = 1500;
    settings->sunday_kick_off = -1;
    // One set of fixture rules and one of discipline rules, which is why the functions that fill
    // them can ignore their index.
    settings->add_fixture_rule_sets(1);
    settings->set_discipline_rules_count(1);
    settings->get_reserve_leagues().flags = 33;
    set_reserve_dates(settings->add_reserve_league(0, 0, 22, 12, 0), tuesday, 1900);
    set_reserve_dates(settings->add_reserve_league_range(0, 22, 12, 0, 0, 4), tuesday, 1900);
    // Day 7 is Saturday, where the two calls above use Tuesday.
    set_reserve_dates(settings->add_reserve_league_range(3, 22, 12, 0, 0, 4), 7, 1200);
    return settings;
}

void ind_setup_comps(RULE_GROUP *group, uint8_t)
{
    if (!group)
        return;
    add_comp(group, new (std::nothrow) IND_FIRST);
    add_comp(group, new (std::nothrow) IND_DURAND_CUP);
    add_comp(group, new (std::nothrow) IND_FED_CUP);
    add_comp(group, new (std::nothrow) IND_SUPER_CUP);
}

TRANSFER_RULES *ind_setup_transfer_rules()
{
    return new (std::nothrow) IND_TRANSFER_RULES;
}

void ind_setup_fixture_rules(uint8_t, FIXTURE_RULES *rules)
{
    if (!rules)
        return;
    // The list is made before anything is changed, so if it cannot be allocated the fixture rules
    // stay as they were.
    auto *list = new (std::nothrow) SQUAD_SELECTION_RULES;
    if (!list)
        return;
    list->add_rule(foreign_in_match_squad, 3, SQUAD_SELECTION_RULE::at_most);
    list->set_options(1);
    rules->set_rule_list(list);
    rules->set_uses_squad_numbers(true);
    // The flag is added to those already set instead of replacing them.
    rules->set_flags(static_cast<uint8_t>(rules->get_flags() | FIXTURE_RULES::no_trial_players));
}

void ind_setup_discipline_rules(uint8_t, DISCIPLINE_RULES *rules)
{
    if (!rules)
        return;
    rules->set_booking_rule(0, every_second_booking, {1});
    rules->set_dismissal_options(1, 0);
    rules->set_booking_ban_period(0, 3);
    rules->set_second_ban_period(0, 3);
}

void ind_get_minimum_division_teams(uint8_t, DIVISION_MIN_COUNTS *counts)
{
    if (!counts)
        return;
    const DATABASE *database = get_database();
    const DATABASE_TABLE *nations = database ? database->get_table(table_ids::nations) : nullptr;
    // Stays null if the database, its nations table or the record is missing; the limits are set
    // all the same.
    const auto *india =
        nations ? dynamic_cast<const NATION *>(nations->find_by_id(ind_ids::nation)) : nullptr;
    counts->set_division_limits(ind_ids::league, nullptr, 12, DIVISION_MIN_COUNTS::maximum_is_minimum);
    counts->set_division_limits(ind_ids::second_level, nullptr, 5, -1);
    // The pool's id is not one of India's own, so the nation is passed to say whose clubs are
    // meant. The two limits above use Indian ids and need none.
    counts->set_division_limits(association_recipes::non_league_pool_id, india, 10, -1);
}
