/*
 * Supplies Singapore's settings, competitions and rules through the functions named in
 * sin_rule_table. The settings say how many rule sets exist, and the setup functions fill in the
 * objects they are given, doing nothing when handed null. The competitions choose their sets by
 * index: the league plays under fixture set 1, the cup under set 0, and both under discipline set
 * 0. Dates follow a calendar-year season, unlike leagues that run from summer to spring.
 */
#include "rules/sin_rule_group.h"

#include "competitions/discipline_rules.h"
#include "competitions/fixture_rules.h"
#include "competitions/reserve_league_info.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_settings.h"
#include "competitions/squad_selection_rules.h"
#include "database/clubs/division_min_counts.h"
#include "rules/group_binding.h"
#include "rules/sin_comps.h"

#include <new>

namespace {

constexpr int8_t sunday = 1;
constexpr int8_t wednesday = 4;

// Months count from 0, weekdays from Sunday as 1.
constexpr int8_t january = 0;
constexpr int8_t march = 2;
constexpr int8_t september = 8;
constexpr int8_t october = 9;

constexpr uint8_t any_level = 255;
constexpr uint8_t every_second_booking = 6;
// The set the league plays under, the only one that registers squads.
constexpr uint8_t league_rules_set = 1;

using group_binding::add_comp;
using group_binding::entry;

const DYNLIB::ENTRY_POINT sin_entry_points[] = {
    {"sin_get_settings", entry(sin_get_settings)},
    {"sin_setup_comps", entry(sin_setup_comps)},
    {"sin_setup_transfer_rules", entry(sin_setup_transfer_rules)},
    {"sin_setup_fixture_rules", entry(sin_setup_fixture_rules)},
    {"sin_setup_discipline_rules", entry(sin_setup_discipline_rules)},
    {"sin_get_minimum_division_teams", entry(sin_get_minimum_division_teams)},
};

} // namespace

// The row count is taken from the array, so it stays right when rows are added.
const DYNLIB::TABLE sin_rule_table = {
    "SIN", sin_entry_points, static_cast<int16_t>(sizeof sin_entry_points / sizeof sin_entry_points[0])};

void SIN_TRANSFER_RULES::setup_rules(uint16_t)
{
    set_transfer_template_year(2000);
    // The close season runs over the new year, so its end carries 2001, the year after the
    // template year.
    add_close_season(sunday, 29, october, 2000, wednesday, 24, january, 2001);
    add_window(0, 4, october, 2000, 0, 4, september, 2001, window_kinds::general, any_level, any_level);
    // The limit is tied to a competition id, so the league and the cup each need their own call.
    add_transfer_limit(transfer_limit_types::foreign_players, 4, sin_ids::league);
    add_transfer_limit(transfer_limit_types::foreign_players, 4, sin_ids::cup);
}

RULE_GROUP_SETTINGS *sin_get_settings()
{
    auto *settings = new (std::nothrow) RULE_GROUP_SETTINGS;
    if (!settings)
        return nullptr;
    settings->set_season_start(3, january);
    settings->add_league_id(sin_ids::league);
    // A depth of 0 is enough, because sin_setup_comps adds the same two competitions at any depth.
    settings->default_depth = 0;
    settings->depth = 0;
    settings->weekday_kick_off = 2000;
    settings->saturday_kick_off = 1500;
    settings->sunday_kick_off = -1;
    // Indexes 0 to 2 for fixtures and 0 to 1 for discipline; the league's set 1 must stay within
    // the first range.
    settings->add_fixture_rule_sets(3);
    settings->set_discipline_rules_count(2);
    settings->get_reserve_leagues().flags = 1;
    // The league's reserve sides, on Sundays at noon from 18 March to 28 October.
    RESERVE_LEAGUE_INFO *info = settings->add_reserve_league(0, 0, 22, 12, 0);
    group_binding::set_saturday_reserve_dates(info, 18, march, 28, october);
    // Written after the shared date helper, so that Sunday stands whatever weekday the helper
    // leaves.
    if (info)
        info->weekday = sunday;
    return settings;
}

void sin_setup_comps(RULE_GROUP *group, uint8_t)
{
    if (!group)
        return;
    add_comp(group, new (std::nothrow) SIN_LEAGUE);
    add_comp(group, new (std::nothrow) SIN_CUP);
}

TRANSFER_RULES *sin_setup_transfer_rules()
{
    return new (std::nothrow) SIN_TRANSFER_RULES;
}

void sin_setup_fixture_rules(uint8_t index, FIXTURE_RULES *rules)
{
    if (!rules)
        return;
    auto *list = new (std::nothrow) SQUAD_SELECTION_RULES;
    // Without a list the squad number setting is left untouched as well, so a set is never half
    // changed.
    if (!list)
        return;
    rules->set_rule_list(list);
    rules->set_uses_squad_numbers(index == league_rules_set);
}

void sin_setup_discipline_rules(uint8_t, DISCIPLINE_RULES *rules)
{
    if (!rules)
        return;
    rules->set_booking_rule(0, every_second_booking, {2, -1});
    rules->set_booking_ban_period(0, 3);
}

void sin_get_minimum_division_teams(uint8_t, DIVISION_MIN_COUNTS *counts)
{
    if (!counts)
        return;
    // The limits are set with no nation, by competition id alone.
    counts->set_division_limits(sin_ids::league, nullptr, 12, DIVISION_MIN_COUNTS::maximum_is_minimum);
    counts->set_division_limits(sin_ids::second_level, nullptr, 5, -1);
}
