/*
 * Builds one nation's rules as a set of entry points that the game reaches by name through a
 * table. The settings declare two discipline and two fixture rule sets, and the matching set-up
 * functions then fill the set whose index they are given. The remaining functions add the
 * competitions, hand out the transfer rules and fix the division sizes. Nothing is kept between
 * calls: a function fills the object passed to it or returns a new one, and leaves a null argument
 * alone.
 */
#include "rules/chn_rule_group.h"

#include "competitions/discipline_rules.h"
#include "competitions/fixture_rules.h"
#include "competitions/reserve_league_info.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_settings.h"
#include "competitions/squad_selection_rules.h"
#include "database/clubs/division_min_counts.h"
#include "rules/chn_cups.h"
#include "rules/chn_leagues.h"
#include "rules/group_binding.h"

#include <new>

namespace {

constexpr uint8_t any_level = 255;

constexpr int8_t sunday = 1;
constexpr int8_t monday = 2;
constexpr int8_t tuesday = 3;
constexpr int8_t wednesday = 4;
constexpr int8_t friday = 6;
constexpr int8_t saturday = 7;

// Months count from 0, so december is 11, while days of the month count from 1.
constexpr int8_t january = 0;
constexpr int8_t february = 1;
constexpr int8_t march = 2;
constexpr int8_t june = 5;
constexpr int8_t july = 6;
constexpr int8_t august = 7;
constexpr int8_t december = 11;

constexpr uint8_t foreign_in_match_squad = 2;
constexpr uint8_t under_21_in_match_squad = 16;
// Codes for the booking rule, not numbers of bookings: 2 picks the third booking and 6 the second.
constexpr uint8_t every_third_booking = 2;
constexpr uint8_t every_second_booking = 6;

using group_binding::add_comp;
using group_binding::entry;
using group_binding::set_saturday_reserve_dates;

const DYNLIB::ENTRY_POINT chn_entry_points[] = {
    {"chn_get_settings", entry(chn_get_settings)},
    {"chn_setup_comps", entry(chn_setup_comps)},
    {"chn_setup_transfer_rules", entry(chn_setup_transfer_rules)},
    {"chn_setup_fixture_rules", entry(chn_setup_fixture_rules)},
    {"chn_setup_discipline_rules", entry(chn_setup_discipline_rules)},
    {"chn_get_minimum_division_teams", entry(chn_get_minimum_division_teams)},
};

} // namespace

// The number of entries is worked out from the array, so an entry added above needs no change
// here.
const DYNLIB::TABLE chn_rule_table = {
    "CHN", chn_entry_points, static_cast<int16_t>(sizeof chn_entry_points / sizeof chn_entry_points[0])};

void CHN_TRANSFER_RULES::setup_rules(uint16_t)
{
    // The season's year is not read; the dates below are written for the template year instead.
    set_transfer_template_year(2000);
    add_window(tuesday, 10, january, 2000, wednesday, 8, february, 2000, window_kinds::general, any_level,
               any_level);
    // The end is given with weekday 0, which matches none of the weekdays, as those run from 1 to
    // 7.
    add_window(friday, 28, july, 2000, 0, 31, august, 2000, window_kinds::general, any_level, any_level);
    add_close_season(monday, 3, december, 2000, saturday, 11, march, 2000);
    // A limit naming no competition: every club whose division has none of its own.
    add_transfer_limit(transfer_limit_types::foreign_players, 4, -1);
    set_default_flag(0);
}

RULE_GROUP_SETTINGS *chn_get_settings()
{
    auto *settings = new (std::nothrow) RULE_GROUP_SETTINGS;
    if (!settings)
        return nullptr;
    settings->set_season_start(27, december);
    settings->add_league_id(chn_ids::first_a);
    settings->add_league_id(chn_ids::first_b);
    settings->default_depth = 1;
    settings->depth = 1;
    settings->weekday_kick_off = 1930;
    settings->saturday_kick_off = 1900;
    settings->sunday_kick_off = -1;
    // Sets 0 and 1 of each kind are filled by the two set-up functions below, which treat an index
    // above 0 as set 1; a third set would need its own branch there.
    settings->set_discipline_rules_count(2);
    settings->add_fixture_rule_sets(2);
    settings->get_reserve_leagues().flags = 1;
    RESERVE_LEAGUE_INFO *all = settings->add_reserve_league_range(0, 30, 30, 1, 0, 1);
    set_saturday_reserve_dates(all, 30, july, 24, june);
    // Set after the Saturday helper has run, so Sunday stands whatever weekday the helper left.
    if (all)
        all->weekday = sunday;
    set_saturday_reserve_dates(settings->add_reserve_league(0, 1, 38, 20, 0), 12, march, 2, december);
    return settings;
}

void chn_setup_comps(RULE_GROUP *group, uint8_t)
{
    if (!group)
        return;
    add_comp(group, new (std::nothrow) CHN_FIRST_A);
    add_comp(group, new (std::nothrow) CHN_FIRST_B);
    add_comp(group, new (std::nothrow) CHN_CUP);
    add_comp(group, new (std::nothrow) CHN_SUPER_CUP);
}

TRANSFER_RULES *chn_setup_transfer_rules()
{
    // The windows are not in the object yet; they are added when setup_rules runs.
    return new (std::nothrow) CHN_TRANSFER_RULES;
}

void chn_setup_fixture_rules(uint8_t index, FIXTURE_RULES *rules)
{
    if (!rules)
        return;
    // Without a list the rules stay as they came, squad numbers included, since both are set only
    // at the end.
    auto *list = new (std::nothrow) SQUAD_SELECTION_RULES;
    if (!list)
        return;
    if (index == 0) {
        list->add_rule(foreign_in_match_squad, 3, SQUAD_SELECTION_RULE::at_most);
        list->add_rule(under_21_in_match_squad, 2, SQUAD_SELECTION_RULE::at_least);
    } else {
        // At most 0 bars foreign players altogether, and this set asks for no players under 21.
        list->add_rule(foreign_in_match_squad, 0, SQUAD_SELECTION_RULE::at_most);
    }
    rules->set_rule_list(list);
    rules->set_uses_squad_numbers(true);
}

void chn_setup_discipline_rules(uint8_t index, DISCIPLINE_RULES *rules)
{
    if (!rules)
        return;
    const uint8_t period = index == 0 ? 2 : 1;
    rules->set_booking_rule(0, index == 0 ? every_third_booking : every_second_booking, {1});
    rules->set_booking_ban_period(0, period);
    rules->set_second_ban_period(0, period);
    rules->set_dismissal_options(1, 0);
}

void chn_get_minimum_division_teams(uint8_t, DIVISION_MIN_COUNTS *counts)
{
    if (!counts)
        return;
    // These sizes repeat the club counts of the two leagues' stages, so a change to one has to be
    // made in the other.
    counts->set_division_limits(chn_ids::first_a, nullptr, 15, DIVISION_MIN_COUNTS::maximum_is_minimum);
    counts->set_division_limits(chn_ids::first_b, nullptr, 14, DIVISION_MIN_COUNTS::maximum_is_minimum);
}
