/*
 * Supplies South Korea's rule group through six named entry points. One returns new settings and
 * another new transfer rules; the others fill in an object they are given and do nothing when it
 * is null. The settings announce three fixture rule sets and two discipline sets, and an index
 * tells the set-up functions which one is meant. The division sizes tie in with the FA Cup, whose
 * entrant list draws on the same league and pools.
 */
#include "rules/kor_rule_group.h"

#include "competitions/discipline_rules.h"
#include "competitions/fixture_rules.h"
#include "competitions/reserve_league_info.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_settings.h"
#include "competitions/squad_selection_rules.h"
#include "database/clubs/division_min_counts.h"
#include "rules/group_binding.h"
#include "rules/kor_cups.h"
#include "rules/kor_leagues.h"

#include <new>

namespace {

constexpr uint8_t any_level = 255;
constexpr uint8_t every_fifth_booking = 3;

constexpr int8_t tuesday = 3;

// Months count from 0, so december is 11.
constexpr int8_t february = 1;
constexpr int8_t march = 2;
constexpr int8_t august = 7;
constexpr int8_t november = 10;
constexpr int8_t december = 11;

using group_binding::add_comp;
using group_binding::entry;

const DYNLIB::ENTRY_POINT kor_entry_points[] = {
    {"kor_get_settings", entry(kor_get_settings)},
    {"kor_setup_comps", entry(kor_setup_comps)},
    {"kor_setup_transfer_rules", entry(kor_setup_transfer_rules)},
    {"kor_setup_fixture_rules", entry(kor_setup_fixture_rules)},
    {"kor_setup_discipline_rules", entry(kor_setup_discipline_rules)},
    {"kor_get_minimum_division_teams", entry(kor_get_minimum_division_teams)},
};

// A reserve league of 22 matches a side in leagues of 12 under fixture set 0, on Tuesdays
// from 11 March to 4 November.
void set_reserve_days(RESERVE_LEAGUE_INFO *info, int16_t kick_off)
{
    if (!info)
        return;
    info->first_date[0] = 11;
    info->first_date[1] = march;
    info->last_date[0] = 4;
    info->last_date[1] = november;
    info->weekday = tuesday;
    info->kick_off = kick_off;
}

} // namespace

const DYNLIB::TABLE kor_rule_table = {
    "KOR", kor_entry_points, static_cast<int16_t>(sizeof kor_entry_points / sizeof kor_entry_points[0])};

// The season year is ignored. Close season and window both open on 1 December 2000, but the window
// runs on to 1 August 2001, more than five months after the close season ends on 25 February.
void KOR_TRANSFER_RULES::setup_rules(uint16_t)
{
    set_transfer_template_year(2000);
    add_close_season(0, 1, december, 2000, 0, 25, february, 2001);
    add_window(0, 1, december, 2000, 0, 1, august, 2001, window_kinds::general, any_level, any_level);
    // A limit naming no competition: every club whose division has none of its own.
    add_transfer_limit(transfer_limit_types::foreign_players, 5, -1);
}

RULE_GROUP_SETTINGS *kor_get_settings()
{
    auto *settings = new (std::nothrow) RULE_GROUP_SETTINGS;
    if (!settings)
        return nullptr;
    settings->set_season_start(15, december);
    settings->add_league_id(kor_ids::league);
    settings->first_depth = 1;
    settings->default_depth = 0;
    settings->depth = 0;
    settings->weekday_kick_off = 1900;
    settings->saturday_kick_off = 1500;
    settings->get_reserve_leagues().flags = 33;
    // In a league of 12 each side meets 11 opponents twice, which gives the 22 matches. The two
    // calls share their days and dates and differ in kick-off, 1900 against 1200.
    set_reserve_days(settings->add_reserve_league(0, 0, 22, 12, 0), 1900);
    set_reserve_days(settings->add_reserve_league_range(3, 22, 12, 0, -1, -1), 1200);
    // Indexes 0 to 2. The league and the three cups all choose set 1 through fixture_rules_index.
    settings->add_fixture_rule_sets(3);
    settings->set_discipline_rules_count(2);
    return settings;
}

void kor_setup_comps(RULE_GROUP *group, uint8_t)
{
    if (!group)
        return;
    add_comp(group, new (std::nothrow) KOR_LEAGUE);
    add_comp(group, new (std::nothrow) KOR_FA_CUP);
    add_comp(group, new (std::nothrow) KOR_SUPER_CUP);
    add_comp(group, new (std::nothrow) KOR_ALL_STARS);
}

TRANSFER_RULES *kor_setup_transfer_rules()
{
    return new (std::nothrow) KOR_TRANSFER_RULES;
}

// The limit on foreign players is the same for each index; only squad numbers depend on it, on for
// 1 and off otherwise. If the list cannot be allocated, the rules are left untouched, squad
// numbers included.
void kor_setup_fixture_rules(uint8_t index, FIXTURE_RULES *rules)
{
    if (!rules)
        return;
    auto *list = new (std::nothrow) SQUAD_SELECTION_RULES;
    if (!list)
        return;
    list->add_rule(squad_rule_kinds::foreign_in_match_squad, 3, SQUAD_SELECTION_RULE::at_most);
    list->set_options(0);
    rules->set_rule_list(list);
    rules->set_uses_squad_numbers(index == 1);
}

// Both sets ban at every fifth booking, every ban one match. The length is given rather than
// left to the set's empty list, which has no length for a ban to take.
void kor_setup_discipline_rules(uint8_t, DISCIPLINE_RULES *rules)
{
    if (rules)
        rules->set_booking_rule(0, every_fifth_booking, {1});
}

void kor_get_minimum_division_teams(uint8_t, DIVISION_MIN_COUNTS *counts)
{
    if (!counts)
        return;
    // Exactly 12, because KOR_LEAGUE builds its table for twelve whatever count it is asked for.
    counts->set_division_limits(kor_ids::league, nullptr, 12, DIVISION_MIN_COUNTS::maximum_is_minimum);
    // list_kor_fa_cup_entrants asks the pools for these same numbers, 58 and 10. Less the two held
    // back from each, they fill the first round's 64 places, so a lower minimum can leave the cup
    // short.
    counts->set_division_limits(kor_ids::first_pool, nullptr, 58, -1);
    counts->set_division_limits(kor_ids::second_pool, nullptr, 10, -1);
}
