/*
 * Supplies Denmark's rules through a table of named functions, with the discipline entry pointing
 * at a function shared with Poland. The makers return a new object, or null when memory runs out,
 * and the functions that fill an object do nothing if handed null. The settings, the competitions
 * and the division sizes name the same three league ids from dan_leagues.h, so a change of
 * structure has to be made in each of them.
 */
#include "rules/dan_rule_group.h"

#include "competitions/reserve_league_info.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_settings.h"
#include "database/clubs/division_min_counts.h"
#include "rules/dan_cups.h"
#include "rules/dan_leagues.h"
#include "rules/group_binding.h"
#include "rules/pol_rule_group.h"

#include <new>

namespace {

constexpr uint8_t any_level = 255;
constexpr int8_t monday = 2;
constexpr int8_t saturday = 7;

constexpr int8_t march = 2;
constexpr int8_t may = 4;
constexpr int8_t june = 5;
constexpr int8_t july = 6;
constexpr int8_t august = 7;
constexpr int8_t november = 10;

using group_binding::add_comp;
using group_binding::entry;
using group_binding::set_saturday_reserve_dates;

// The registry asks under "den"; the functions keep the older code. The discipline rules
// are the very function Poland's rules give.
const DYNLIB::ENTRY_POINT den_entry_points[] = {
    {"den_get_settings", entry(dan_get_settings)},
    {"den_setup_comps", entry(dan_setup_comps)},
    {"den_setup_transfer_rules", entry(dan_setup_transfer_rules)},
    {"den_setup_discipline_rules", entry(pol_setup_discipline_rules)},
    {"den_get_minimum_division_teams", entry(dan_get_minimum_division_teams)},
};

} // namespace

const DYNLIB::TABLE den_rule_table = {
    "DEN", den_entry_points, static_cast<int16_t>(sizeof den_entry_points / sizeof den_entry_points[0])};

void DAN_TRANSFER_RULES::setup_rules(uint16_t)
{
    // The year passed in is not read: the dates are set against the template year 2000, so the
    // method gives the same calendar for any season.
    set_transfer_template_year(2000);
    add_close_season(monday, 28, may, 2001, saturday, 22, july, 2001);
    // The winter window runs over the turn of the year, from November to March.
    add_window(0, 5, november, 2000, 0, 31, march, 2000, window_kinds::general, any_level, any_level);
    add_window(0, 1, july, 2000, 0, 31, august, 2000, window_kinds::general, any_level, any_level);
}

RULE_GROUP_SETTINGS *dan_get_settings()
{
    auto *settings = new (std::nothrow) RULE_GROUP_SETTINGS;
    if (!settings)
        return nullptr;
    settings->set_season_start(20, june);
    settings->add_league_id(dan_ids::top_division);
    settings->add_league_id(dan_ids::first_division);
    settings->add_league_id(dan_ids::second_division);
    // Levels count from 0, so 2 reaches the second division and all three leagues are within the
    // depth.
    settings->default_depth = 2;
    settings->depth = 2;
    // Hours and minutes in one number: 1930 is half past seven in the evening.
    settings->weekday_kick_off = 1930;
    settings->saturday_kick_off = 1500;
    settings->sunday_kick_off = -1;
    settings->set_discipline_rules_count(1);
    settings->get_reserve_leagues().flags = 32;
    // The reserves of every level, from 29 July to 24 June.
    set_saturday_reserve_dates(settings->add_reserve_league_range(3, 22, 12, 0, -1, -1), 29, july, 24, june);
    return settings;
}

void dan_setup_comps(RULE_GROUP *group, uint8_t)
{
    if (!group)
        return;
    // The depth asked for is not read. The cup fills its list from all three divisions, so leaving
    // one out would send it to non-league clubs for the difference.
    add_comp(group, new (std::nothrow) DAN_PREM);
    add_comp(group, new (std::nothrow) DAN_FIRST);
    add_comp(group, new (std::nothrow) DAN_SECOND);
    add_comp(group, new (std::nothrow) DAN_CUP);
}

TRANSFER_RULES *dan_setup_transfer_rules()
{
    return new (std::nothrow) DAN_TRANSFER_RULES;
}

void dan_get_minimum_division_teams(uint8_t, DIVISION_MIN_COUNTS *counts)
{
    if (!counts)
        return;
    // Nation 0: the counts hold for the divisions whatever nation asks.
    counts->set_division_limits(dan_ids::top_division, nullptr, 12, DIVISION_MIN_COUNTS::maximum_is_minimum);
    // The sizes add up to 12 + 16 + 16 = 44, the number of clubs the cup's rounds are laid out
    // for. A change to one of them has to be matched in the division's recipe and in the cup.
    counts->set_division_limits(dan_ids::first_division, nullptr, 16, DIVISION_MIN_COUNTS::maximum_is_minimum);
    counts->set_division_limits(dan_ids::second_division, nullptr, 16, DIVISION_MIN_COUNTS::maximum_is_minimum);
}
