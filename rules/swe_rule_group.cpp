/*
 * Gives the game Sweden's rules through a table of named functions. Two of them make an object and
 * return it, or null when there is no memory for it; the others fill an object handed to them and
 * do nothing when it is null. The settings announce how many fixture and discipline sets there
 * are, and the setup functions for those sets have to fit these counts. No function keeps state or
 * relies on another having run: they share only the constants here and the ids in swe_ids.
 */
#include "rules/swe_rule_group.h"

#include "competitions/discipline_rules.h"
#include "competitions/fixture_rules.h"
#include "competitions/reserve_league_info.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_settings.h"
#include "competitions/squad_selection_rules.h"
#include "database/clubs/division_min_counts.h"
#include "rules/group_binding.h"
#include "rules/swe_cups.h"
#include "rules/swe_leagues.h"

#include <new>

namespace {

constexpr uint8_t any_level = 255;
// Weekdays count from Sunday as 1, while the months below count from January as 0, so november is
// 10.
constexpr int8_t monday = 2;
constexpr int8_t saturday = 7;

constexpr int8_t january = 0;
constexpr int8_t march = 2;
constexpr int8_t april = 3;
constexpr int8_t july = 6;
constexpr int8_t august = 7;
constexpr int8_t november = 10;

// Bans at the booking thresholds of each set's scheme.
constexpr uint8_t first_set_scheme = 11;
constexpr uint8_t second_set_scheme = 6;
// Every loan length from the fifth on.
constexpr uint16_t loan_lengths = 8160;

using group_binding::add_comp;
using group_binding::entry;
using group_binding::set_saturday_reserve_dates;

const DYNLIB::ENTRY_POINT swe_entry_points[] = {
    {"swe_get_settings", entry(swe_get_settings)},
    {"swe_setup_comps", entry(swe_setup_comps)},
    {"swe_setup_transfer_rules", entry(swe_setup_transfer_rules)},
    {"swe_setup_fixture_rules", entry(swe_setup_fixture_rules)},
    {"swe_setup_discipline_rules", entry(swe_setup_discipline_rules)},
    {"swe_get_minimum_division_teams", entry(swe_get_minimum_division_teams)},
};

} // namespace

// The entry count is worked out from the array, so a row added to it needs no change here.
const DYNLIB::TABLE swe_rule_table = {
    "SWE", swe_entry_points, static_cast<int16_t>(sizeof swe_entry_points / sizeof swe_entry_points[0])};

void SWE_TRANSFER_RULES::setup_rules(uint16_t)
{
    set_transfer_template_year(2000);
    // The winter window runs over the turn of the year, from November to March.
    add_window(0, 5, november, 2000, 0, 31, march, 2000, window_kinds::general, any_level, any_level);
    add_window(0, 1, july, 2000, 0, 31, august, 2000, window_kinds::general, any_level, any_level);
    // The mask 8160 is 8192 - 32, so bits 5 to 12 are set and the lower five are clear.
    add_loan_length_rule(loan_lengths, 1);
    // The end names 2001 because this April falls in the year after the November that opens the
    // close season.
    add_close_season(monday, 12, november, 2000, saturday, 1, april, 2001);
}

RULE_GROUP_SETTINGS *swe_get_settings()
{
    auto *settings = new (std::nothrow) RULE_GROUP_SETTINGS;
    if (!settings)
        return nullptr;
    settings->set_season_start(1, january);
    settings->add_league_id(swe_ids::top_division);
    settings->add_league_id(swe_ids::first_division);
    settings->add_league_id(swe_ids::second_level);
    // The regional levels are played only in a deeper game.
    settings->default_depth = 1;
    settings->depth = 1;
    // Times are hours and minutes in one number: 1930 is 19:30.
    settings->weekday_kick_off = 1930;
    settings->saturday_kick_off = 1500;
    settings->sunday_kick_off = -1;
    // These counts have to agree with the setup functions below: one fixture set, whose index is
    // ignored there, and two discipline sets, told apart by their index.
    settings->add_fixture_rule_sets(1);
    settings->set_discipline_rules_count(2);
    settings->get_reserve_leagues().flags = 33;
    // The reserves and the youth sides of every level, from 8 April to 5 November.
    set_saturday_reserve_dates(settings->add_reserve_league_range(3, 22, 12, 0, -1, -1), 8, april, 5, november);
    set_saturday_reserve_dates(settings->add_reserve_league_range(0, 18, 10, 0, -1, -1), 8, april, 5, november);
    return settings;
}

void swe_setup_comps(RULE_GROUP *group, uint8_t)
{
    // Leaving before the first competition is made matters: without a group nothing would take the
    // five objects and they would leak.
    if (!group)
        return;
    add_comp(group, new (std::nothrow) SWE_PREM);
    add_comp(group, new (std::nothrow) SWE_FIRST);
    add_comp(group, new (std::nothrow) SWE_SECOND);
    add_comp(group, new (std::nothrow) SWE_THIRD);
    add_comp(group, new (std::nothrow) SWE_CUP);
}

TRANSFER_RULES *swe_setup_transfer_rules()
{
    return new (std::nothrow) SWE_TRANSFER_RULES;
}

void swe_setup_fixture_rules(uint8_t, FIXTURE_RULES *rules)
{
    if (!rules)
        return;
    rules->set_uses_squad_numbers(true);
    auto *list = new (std::nothrow) SQUAD_SELECTION_RULES;
    // Without the list the squad numbers stay switched on, but the limit on non-EU players is not
    // set.
    if (!list)
        return;
    list->add_rule(squad_rule_kinds::non_eu_in_match_squad, 4, SQUAD_SELECTION_RULE::at_most);
    rules->set_rule_list(list);
}

void swe_setup_discipline_rules(uint8_t index, DISCIPLINE_RULES *rules)
{
    if (!rules)
        return;
    // One match for every ban.
    rules->set_booking_rule(0, index == 0 ? first_set_scheme : second_set_scheme, {1, -1});
    // Index 0 goes with scheme 11 and the value 2 in both period calls; every other index gets
    // scheme 6 and the value 1.
    rules->set_second_ban_period(4, index == 0 ? 2 : 1);
    rules->set_booking_ban_period(0, index == 0 ? 2 : 1);
    rules->set_dismissal_options(1, 0);
}

void swe_get_minimum_division_teams(uint8_t, DIVISION_MIN_COUNTS *counts)
{
    if (!counts)
        return;
    // Nation 0: the counts hold for the divisions whatever nation asks.
    counts->set_division_limits(swe_ids::top_division, nullptr, 14, DIVISION_MIN_COUNTS::maximum_is_minimum);
    counts->set_division_limits(swe_ids::first_division, nullptr, 16, DIVISION_MIN_COUNTS::maximum_is_minimum);
    // The limits go on the regional divisions and not on their parents' ids. Six divisions here
    // and twelve below, with twelve clubs each, make 72 and 144 clubs; with the 14 and 16 above
    // that is 246 in all.
    for (const int32_t id : swe_ids::second_divisions)
        counts->set_division_limits(id, nullptr, 12, DIVISION_MIN_COUNTS::maximum_is_minimum);
    for (const int32_t id : swe_ids::third_divisions)
        counts->set_division_limits(id, nullptr, 12, DIVISION_MIN_COUNTS::maximum_is_minimum);
}
