/*
 * Builds the Japanese rule group on request: a table pairs six names with the functions below, and
 * each function either allocates an object and returns it or fills in one the caller passes. The
 * settings say how many fixture and discipline rule sets there are, and the index given to the
 * set-up functions picks one of those sets. Allocations do not throw, so a failure shows as a null
 * pointer. The functions keep no state of their own between calls.
 */
#include "rules/jap_rule_group.h"

#include "competitions/discipline_rules.h"
#include "competitions/fixture_rules.h"
#include "competitions/reserve_league_info.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_settings.h"
#include "competitions/squad_selection_rules.h"
#include "database/clubs/division_min_counts.h"
#include "rules/group_binding.h"
#include "rules/jap_cups.h"
#include "rules/jap_leagues.h"

#include <new>

namespace {

constexpr uint8_t any_level = 255;

// Weekdays run from 1 for Sunday to 7 for Saturday. The transfer windows below pass 0 in the place
// where the close season passes a weekday.
constexpr int8_t tuesday = 3;
constexpr int8_t friday = 6;
constexpr int8_t sunday = 1;
constexpr int8_t saturday = 7;

// Months count from 0 while days of the month count from 1, so 15 December is stored as 15 and 11.
constexpr int8_t january = 0;
constexpr int8_t february = 1;
constexpr int8_t march = 2;
constexpr int8_t june = 5;
constexpr int8_t august = 7;
constexpr int8_t october = 9;
constexpr int8_t december = 11;

// The registration rule's kind for the foreign players of a match squad.
constexpr uint8_t foreign_in_registered_squad = 4;
constexpr uint8_t every_third_booking = 2;
constexpr uint8_t every_second_booking = 6;

using group_binding::add_comp;
using group_binding::entry;

// The strings are the names looked up and begin with jpn_, though the functions behind them begin
// with jap_. Renaming a function must leave its string as it is.
const DYNLIB::ENTRY_POINT jpn_entry_points[] = {
    {"jpn_get_settings", entry(jap_get_settings)},
    {"jpn_setup_comps", entry(jap_setup_comps)},
    {"jpn_setup_transfer_rules", entry(jap_setup_transfer_rules)},
    {"jpn_setup_fixture_rules", entry(jap_setup_fixture_rules)},
    {"jpn_setup_discipline_rules", entry(jap_setup_discipline_rules)},
    {"jpn_get_minimum_division_teams", entry(jap_get_minimum_division_teams)},
};

// A reserve league of 24 matches a side in leagues of 13 under fixture set 0, from its
// first day to 15 December.
void set_reserve_days(RESERVE_LEAGUE_INFO *info, uint8_t first_day, uint8_t first_month, uint8_t weekday,
                      int16_t kick_off)
{
    // The pointers from the settings' add calls are passed straight in, so a null one is dropped
    // here.
    if (!info)
        return;
    info->first_date[0] = first_day;
    info->first_date[1] = first_month;
    info->last_date[0] = 15;
    info->last_date[1] = december;
    info->weekday = weekday;
    info->kick_off = kick_off;
}

} // namespace

// The count is worked out from the array, 6 for the entries above, so a new entry needs no second
// edit.
const DYNLIB::TABLE jpn_rule_table = {
    "JPN", jpn_entry_points, static_cast<int16_t>(sizeof jpn_entry_points / sizeof jpn_entry_points[0])};

// The season year is ignored: the dates are written once against the template year 2000, with 2001
// for a date after the turn of the year.
void JAP_TRANSFER_RULES::setup_rules(uint16_t)
{
    set_transfer_template_year(2000);
    add_close_season(sunday, 21, december, 2000, friday, 10, february, 2001);
    // A limit naming no competition: every club whose division has none of its own.
    add_transfer_limit(transfer_limit_types::foreign_players, 5, -1);
    add_window(0, 22, march, 2000, 0, 26, june, 2000, window_kinds::general, any_level, any_level);
    add_window(0, 22, august, 2000, 0, 25, october, 2000, window_kinds::general, any_level, any_level);
}

RULE_GROUP_SETTINGS *jap_get_settings()
{
    auto *settings = new (std::nothrow) RULE_GROUP_SETTINGS;
    if (!settings)
        return nullptr;
    settings->set_season_start(5, january);
    settings->add_league_id(jap_ids::j1);
    settings->add_league_id(jap_ids::j2);
    settings->first_depth = 1;
    settings->default_depth = 1;
    settings->depth = 1;
    settings->weekday_kick_off = 2000;
    settings->saturday_kick_off = 1500;
    settings->sunday_kick_off = -1;
    settings->add_fixture_rule_sets(1);
    // Matches the indexes 0 and 1 that jap_setup_discipline_rules accepts; a larger count needs
    // the guard there widened too.
    settings->set_discipline_rules_count(2);
    settings->get_reserve_leagues().flags = 33;
    // In a league of 13 each side has 12 opponents, so 24 matches are two meetings with each.
    set_reserve_days(settings->add_reserve_league(0, 0, 24, 13, 0), 23, march, saturday, 1200);
    set_reserve_days(settings->add_reserve_league_range(0, 24, 13, 0, 0, 4), 23, march, tuesday, 1900);
    set_reserve_days(settings->add_reserve_league_range(3, 24, 13, 0, 0, 4), 8, march, tuesday, 1900);
    return settings;
}

void jap_setup_comps(RULE_GROUP *group, uint8_t)
{
    if (!group)
        return;
    add_comp(group, new (std::nothrow) JAP_J1);
    add_comp(group, new (std::nothrow) JAP_J2);
    add_comp(group, new (std::nothrow) JAP_CUP);
    add_comp(group, new (std::nothrow) JAP_LEAGUE_CUP);
    add_comp(group, new (std::nothrow) JAP_SUPER_CUP);
}

TRANSFER_RULES *jap_setup_transfer_rules()
{
    return new (std::nothrow) JAP_TRANSFER_RULES;
}

void jap_setup_fixture_rules(uint8_t, FIXTURE_RULES *rules)
{
    if (!rules)
        return;
    // The list is allocated before the rules are touched, so a failure leaves both their list and
    // their squad-number setting unchanged.
    auto *list = new (std::nothrow) SQUAD_SELECTION_RULES;
    if (!list)
        return;
    list->add_rule(foreign_in_registered_squad, 3, SQUAD_SELECTION_RULE::at_most);
    list->set_options(0);
    rules->set_rule_list(list);
    rules->set_uses_squad_numbers(true);
}

void jap_setup_discipline_rules(uint8_t index, DISCIPLINE_RULES *rules)
{
    if (!rules || index > 1)
        return;
    // Set 0 bans at bookings 3, 6 and 9, set 1 at 2, 4 and 6; the list {1} makes the ban one
    // match.
    rules->set_booking_rule(0, index == 0 ? every_third_booking : every_second_booking, {1});
    rules->set_dismissal_options(1, 0);
    rules->set_booking_ban_period(0, 3);
    rules->set_second_ban_period(0, 0);
}

void jap_get_minimum_division_teams(uint8_t, DIVISION_MIN_COUNTS *counts)
{
    if (!counts)
        return;
    counts->set_division_limits(jap_ids::j1, nullptr, 16, DIVISION_MIN_COUNTS::maximum_is_minimum);
    counts->set_division_limits(jap_ids::j2, nullptr, 12, DIVISION_MIN_COUNTS::maximum_is_minimum);
    counts->set_division_limits(jap_ids::regional_pool, nullptr, 47, -1);
}
