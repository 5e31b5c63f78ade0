/*
 * Supplies Finland's rule set through a table of named entry points. One function returns the
 * settings, another adds the competitions, and the rest create or fill in the transfer, fixture,
 * discipline and division-size rules. They share no state, and those given an object to fill do
 * nothing when it is null. The dates and club counts here have to agree with the constants the
 * leagues and the cup are built from.
 */
#include "rules/fin_rule_group.h"

#include "competitions/discipline_rules.h"
#include "competitions/fixture_rules.h"
#include "competitions/reserve_league_info.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_settings.h"
#include "database/clubs/division_min_counts.h"
#include "rules/fin_cups.h"
#include "rules/fin_leagues.h"
#include "rules/group_binding.h"

#include <new>

namespace {

constexpr uint8_t any_level = 255;
constexpr int8_t monday = 2;
constexpr int8_t friday = 6;
constexpr int8_t saturday = 7;

// Months count from 0 but weekdays from 1 with Sunday first, so april is 3 while monday is 2.
constexpr int8_t april = 3;
constexpr int8_t august = 7;
constexpr int8_t october = 9;
constexpr int8_t november = 10;
constexpr int8_t december = 11;

constexpr uint8_t booking_scheme = 2;
// Every loan length.
constexpr uint16_t loan_lengths = 8191;

using group_binding::add_comp;
using group_binding::entry;
using group_binding::set_saturday_reserve_dates;

const DYNLIB::ENTRY_POINT fin_entry_points[] = {
    {"fin_get_settings", entry(fin_get_settings)},
    {"fin_setup_comps", entry(fin_setup_comps)},
    {"fin_setup_transfer_rules", entry(fin_setup_transfer_rules)},
    {"fin_setup_fixture_rules", entry(fin_setup_fixture_rules)},
    {"fin_setup_discipline_rules", entry(fin_setup_discipline_rules)},
    {"fin_get_minimum_division_teams", entry(fin_get_minimum_division_teams)},
};

} // namespace

const DYNLIB::TABLE fin_rule_table = {
    "FIN", fin_entry_points, static_cast<int16_t>(sizeof fin_entry_points / sizeof fin_entry_points[0])};

void FIN_TRANSFER_RULES::setup_rules(uint16_t)
{
    set_transfer_template_year(2000);
    // The close season begins about when the leagues play their last round and crosses the new
    // year, hence 2001 for its end. The window opens inside it, on 18 November, and runs on long
    // after it.
    add_close_season(monday, 30, october, 2000, friday, 23, april, 2001);
    add_window(saturday, 18, november, 2000, 0, 31, august, 2001, window_kinds::general, any_level, any_level);
    add_loan_length_rule(loan_lengths, 1);
}

RULE_GROUP_SETTINGS *fin_get_settings()
{
    auto *settings = new (std::nothrow) RULE_GROUP_SETTINGS;
    if (!settings)
        return nullptr;
    // Mid-December lies after the leagues' April to November window, so one season holds the whole
    // of a calendar-year league.
    settings->set_season_start(16, december);
    settings->add_league_id(fin_ids::top_division);
    settings->add_league_id(fin_ids::first_division);
    // The second level's regions are played only in a deeper game.
    settings->default_depth = 1;
    settings->depth = 1;
    settings->weekday_kick_off = 1830;
    settings->saturday_kick_off = 1830;
    settings->sunday_kick_off = -1;
    settings->set_discipline_rules_count(1);
    settings->get_reserve_leagues().flags = 8;
    // The reserves of every level below the top, from 23 April to 29 October.
    set_saturday_reserve_dates(settings->add_reserve_league_range(1, 24, 14, 0, 1, -1), 23, april, 29, october);
    return settings;
}

void fin_setup_comps(RULE_GROUP *group, uint8_t)
{
    if (!group)
        return;
    add_comp(group, new (std::nothrow) FIN_PREM);
    add_comp(group, new (std::nothrow) FIN_FIRST);
    // FIN_SECOND creates its four regions in its own constructor, so they are not added here.
    add_comp(group, new (std::nothrow) FIN_SECOND);
    add_comp(group, new (std::nothrow) FIN_CUP);
}

TRANSFER_RULES *fin_setup_transfer_rules()
{
    return new (std::nothrow) FIN_TRANSFER_RULES;
}

void fin_setup_fixture_rules(uint8_t, FIXTURE_RULES *rules)
{
    if (rules)
        rules->set_uses_squad_numbers(true);
}

void fin_setup_discipline_rules(uint8_t, DISCIPLINE_RULES *rules)
{
    if (!rules)
        return;
    // One match for every ban.
    rules->set_booking_rule(0, booking_scheme, {1, -1});
    rules->set_dismissal_options(2, 0);
    rules->set_booking_ban_period(0, 3);
    rules->set_second_ban_period(0, 3);
}

void fin_get_minimum_division_teams(uint8_t, DIVISION_MIN_COUNTS *counts)
{
    if (!counts)
        return;
    // Nation 0: the counts hold for the divisions whatever nation asks.
    counts->set_division_limits(fin_ids::top_division, nullptr, 14, DIVISION_MIN_COUNTS::maximum_is_minimum);
    counts->set_division_limits(fin_ids::first_division, nullptr, 14, DIVISION_MIN_COUNTS::maximum_is_minimum);
    // The cup needs 128 clubs: 14 and 14 from the two divisions leave 100 for this pool, so a
    // lower minimum could leave the cup short.
    counts->set_division_limits(fin_ids::lower_pool, nullptr, 100, -1);
}
