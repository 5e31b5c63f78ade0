/*
 * Ties Hong Kong's rules to the names the game looks them up by. A table pairs each name with a
 * function that makes the settings, competitions or transfer rules, or fills in discipline rules
 * or division sizes. The makers of settings and transfer rules return null when memory runs out,
 * and the functions here that fill an object passed to them do nothing when it is null.
 */
#include "rules/hon_rule_group.h"

#include "competitions/discipline_rules.h"
#include "competitions/reserve_league_info.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_settings.h"
#include "database/clubs/division_min_counts.h"
#include "rules/group_binding.h"
#include "rules/hon_comps.h"
#include "rules/kor_rule_group.h"

#include <new>

namespace {

constexpr int8_t sunday = 1;
constexpr int8_t monday = 2;
constexpr int8_t tuesday = 3;
constexpr int8_t wednesday = 4;

constexpr int8_t march = 2;
constexpr int8_t july = 6;
constexpr int8_t august = 7;
constexpr int8_t october = 9;

constexpr uint8_t every_month = 255;
constexpr uint8_t every_fifth_booking = 3;

using group_binding::add_comp;
using group_binding::entry;

// Hong Kong selects its match squads as South Korea does: the same function.
const DYNLIB::ENTRY_POINT hkg_entry_points[] = {
    {"hkg_get_settings", entry(hon_get_settings)},
    {"hkg_setup_comps", entry(hon_setup_comps)},
    {"hkg_setup_transfer_rules", entry(hon_setup_transfer_rules)},
    {"hkg_setup_fixture_rules", entry(kor_setup_fixture_rules)},
    {"hkg_setup_discipline_rules", entry(hon_setup_discipline_rules)},
    {"hkg_get_minimum_division_teams", entry(hon_get_minimum_division_teams)},
};

} // namespace

// The number of entries is worked out from the array, so a new entry point needs only its row.
const DYNLIB::TABLE hkg_rule_table = {
    "HKG", hkg_entry_points, static_cast<int16_t>(sizeof hkg_entry_points / sizeof hkg_entry_points[0])};

void HON_TRANSFER_RULES::setup_rules(uint16_t)
{
    // The season year passed in is not used; the close season is written in this template year
    // instead.
    set_transfer_template_year(2000);
    add_close_season(sunday, 1, july, 2000, sunday, 27, august, 2000);
    add_transfer_limit(transfer_limit_types::foreign_players, 6, hon_ids::league);
}

RULE_GROUP_SETTINGS *hon_get_settings()
{
    auto *settings = new (std::nothrow) RULE_GROUP_SETTINGS;
    if (!settings)
        return nullptr;
    settings->set_season_start(15, august);
    settings->add_league_id(hon_ids::league);
    settings->default_depth = 0;
    settings->depth = 0;
    // With the Monday below, this leaves the five weekdays the competitions lay their rounds in.
    // The Champions Cup also checks its closing days against these settings.
    settings->add_invalid_fixture_day(-1, every_month, wednesday);
    settings->add_invalid_fixture_day(-1, every_month, monday);
    settings->weekday_kick_off = 1930;
    settings->saturday_kick_off = 1500;
    settings->sunday_kick_off = -1;
    // The competitions pick from these sets by index, 0 or 1 for fixtures and 0 for discipline, so
    // the counts must stay above those.
    settings->add_fixture_rule_sets(3);
    settings->set_discipline_rules_count(2);
    settings->get_reserve_leagues().flags = 1;
    // The league's reserve sides, on Tuesday evenings from 30 October to 26 March.
    RESERVE_LEAGUE_INFO *info = settings->add_reserve_league(0, 0, 21, 8, 0);
    group_binding::set_saturday_reserve_dates(info, 30, october, 26, march);
    if (info) {
        // Set after the Saturday helper has run, so that Tuesday and 1930 are the values that
        // remain.
        info->weekday = tuesday;
        info->kick_off = 1930;
    }
    return settings;
}

void hon_setup_comps(RULE_GROUP *group, uint8_t)
{
    if (!group)
        return;
    // The league goes first: three cups pick their clubs by its id, and the Champions Cup asks for
    // its winner.
    add_comp(group, new (std::nothrow) HON_FIRST);
    add_comp(group, new (std::nothrow) HON_FA_CUP);
    add_comp(group, new (std::nothrow) HON_LEAGUE_CUP);
    add_comp(group, new (std::nothrow) HON_CHALLENGE_SHIELD);
    add_comp(group, new (std::nothrow) HON_CHAMPIONS_CUP);
}

TRANSFER_RULES *hon_setup_transfer_rules()
{
    return new (std::nothrow) HON_TRANSFER_RULES;
}

void hon_setup_discipline_rules(uint8_t, DISCIPLINE_RULES *rules)
{
    if (!rules)
        return;
    rules->set_booking_rule(0, every_fifth_booking, {1, -1});
    rules->set_dismissal_options(1, 0);
    rules->set_booking_ban_period(0, 3);
}

void hon_get_minimum_division_teams(uint8_t, DIVISION_MIN_COUNTS *counts)
{
    if (!counts)
        return;
    // The eight has to agree with the club count that the league's settings and the cups' draws
    // are built on.
    counts->set_division_limits(hon_ids::league, nullptr, 8, DIVISION_MIN_COUNTS::maximum_is_minimum);
    counts->set_division_limits(hon_ids::second_level, nullptr, 5, -1);
}
