/*
 * Binds Norway's rules to the game through a table of named entry points. One function builds the
 * settings with the calendar, the leagues and the number of discipline sets; the others add the
 * competitions, make the transfer rules, or fill an object the caller passes in. Nothing is
 * remembered between calls. Objects are allocated without throwing, so the functions that return
 * one give null on failure, and those that fill one do nothing when handed null.
 */
#include "rules/nor_rule_group.h"

#include "competitions/discipline_rules.h"
#include "competitions/reserve_league_info.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_settings.h"
#include "database/clubs/division_min_counts.h"
#include "rules/group_binding.h"
#include "rules/nor_cups.h"
#include "rules/nor_leagues.h"

#include <new>

namespace {

constexpr uint8_t any_level = 255;
// Weekdays count from Sunday as 1, so Monday is 2 and Saturday 7.
constexpr int8_t monday = 2;
constexpr int8_t friday = 6;
constexpr int8_t saturday = 7;

// Months count from zero: 17 with may, which is 4, means 17 May.
constexpr int8_t january = 0;
constexpr int8_t april = 3;
constexpr int8_t may = 4;
constexpr int8_t october = 9;
constexpr int8_t november = 10;

// The leagues' bookings and the cup's.
constexpr uint8_t league_scheme = 0;
constexpr uint8_t cup_scheme = 1;

using group_binding::add_comp;
using group_binding::entry;
using group_binding::set_saturday_reserve_dates;

const DYNLIB::ENTRY_POINT nor_entry_points[] = {
    {"nor_get_settings", entry(nor_get_settings)},
    {"nor_setup_comps", entry(nor_setup_comps)},
    {"nor_setup_transfer_rules", entry(nor_setup_transfer_rules)},
    {"nor_setup_discipline_rules", entry(nor_setup_discipline_rules)},
    {"nor_get_minimum_division_teams", entry(nor_get_minimum_division_teams)},
};

} // namespace

// The entry count comes from the array's size, so a row added above needs no change here.
const DYNLIB::TABLE nor_rule_table = {
    "NOR", nor_entry_points, static_cast<int16_t>(sizeof nor_entry_points / sizeof nor_entry_points[0])};

void NOR_TRANSFER_RULES::setup_rules(uint16_t)
{
    // The window crosses New Year, so its end carries 2001, the year after the template year; the
    // close season lies inside 2000.
    set_transfer_template_year(2000);
    add_window(monday, 6, november, 2000, friday, 1, october, 2001, window_kinds::general, any_level, any_level);
    add_close_season(saturday, 1, january, 2000, saturday, 1, april, 2000);
}

RULE_GROUP_SETTINGS *nor_get_settings()
{
    auto *settings = new (std::nothrow) RULE_GROUP_SETTINGS;
    if (!settings)
        return nullptr;
    settings->set_season_start(20, january);
    settings->lead_in_days = 53;
    settings->add_league_id(nor_ids::top_division);
    settings->add_league_id(nor_ids::first_division);
    settings->add_league_id(nor_ids::second_level);
    // The regional divisions are played only in a deeper game.
    settings->default_depth = 1;
    settings->depth = 1;
    settings->weekday_kick_off = 1800;
    settings->saturday_kick_off = 1800;
    settings->sunday_kick_off = -1;
    // The national day.
    settings->add_invalid_fixture_day(17, may, 0);
    // Has to agree with nor_setup_discipline_rules, which tells index 0 from the rest.
    settings->set_discipline_rules_count(2);
    settings->get_reserve_leagues().flags = 32;
    // The reserves of every level, from 9 April to 22 October.
    set_saturday_reserve_dates(settings->add_reserve_league_range(3, 24, 13, 0, -1, -1), 9, april, 22, october);
    return settings;
}

void nor_setup_comps(RULE_GROUP *group, uint8_t)
{
    if (!group)
        return;
    add_comp(group, new (std::nothrow) NOR_PRM);
    add_comp(group, new (std::nothrow) NOR_FIRST);
    add_comp(group, new (std::nothrow) NOR_SECOND);
    add_comp(group, new (std::nothrow) NOR_CUP);
}

TRANSFER_RULES *nor_setup_transfer_rules()
{
    return new (std::nothrow) NOR_TRANSFER_RULES;
}

// Index 0 takes the league bookings and any other index the cup's; the dismissal options and ban
// periods are the same for both.
void nor_setup_discipline_rules(uint8_t index, DISCIPLINE_RULES *rules)
{
    if (!rules)
        return;
    // One match for every ban.
    rules->set_booking_rule(0, index == 0 ? league_scheme : cup_scheme, {1, -1});
    rules->set_dismissal_options(1, 0);
    rules->set_booking_ban_period(0, 3);
    rules->set_second_ban_period(0, 3);
}

void nor_get_minimum_division_teams(uint8_t, DIVISION_MIN_COUNTS *counts)
{
    if (!counts)
        return;
    // Nation 0: the counts hold for the divisions whatever nation asks.
    counts->set_division_limits(nor_ids::top_division, nullptr, 14, DIVISION_MIN_COUNTS::maximum_is_minimum);
    counts->set_division_limits(nor_ids::first_division, nullptr, 16, DIVISION_MIN_COUNTS::maximum_is_minimum);
    for (const int32_t id : nor_ids::second_divisions)
        counts->set_division_limits(id, nullptr, 14, DIVISION_MIN_COUNTS::maximum_is_minimum);
    // The pool takes -1 where the divisions take maximum_is_minimum: 80 is a floor, not an exact
    // size.
    counts->set_division_limits(nor_ids::lower_pool, nullptr, 80, -1);
}
