/*
 * Supplies the country's rule group through a table of named entry points: general settings,
 * competitions, transfer, fixture and discipline rules, and division sizes. The functions keep no
 * state between them but depend on each other's numbering. ire_get_settings builds the 2002
 * settings and ire_update_settings moves their dates for later seasons, relying on the order in
 * which the reserve leagues were added. The fixture rule sets counted there are filled by index in
 * ire_setup_fixture_rules.
 */
#include "rules/ire_rule_group.h"

#include "competitions/discipline_rules.h"
#include "competitions/fixture_rules.h"
#include "competitions/reserve_league_info.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_settings.h"
#include "competitions/squad_selection_rules.h"
#include "database/clubs/division_min_counts.h"
#include "rules/group_binding.h"
#include "rules/ire_cups.h"
#include "rules/ire_leagues.h"

#include <new>

namespace {

constexpr uint8_t any_level = 255;
constexpr int8_t sunday = 1;
constexpr int8_t saturday = 7;

// Months count from 0, so a bare 5 further down is June and a bare 0 January.
constexpr int8_t february = 1;
constexpr int8_t march = 2;
constexpr int8_t july = 6;
constexpr int8_t august = 7;
constexpr int8_t october = 9;
constexpr int8_t november = 10;
constexpr int8_t december = 11;

// The under-21 and under-19 squads.
constexpr uint8_t under_21 = 2;
constexpr uint8_t under_19 = 1;

// Saturdays at 12:00 between the two days (day, month 0-11).
void set_reserve_dates(RESERVE_LEAGUE_INFO *info, uint8_t first_day, uint8_t first_month, uint8_t last_day,
                       uint8_t last_month)
{
    // Callers pass the result of adding or looking up a league straight in, so a null one is
    // dropped here.
    if (!info)
        return;
    info->weekday = saturday;
    info->kick_off = 1200;
    info->first_date[0] = first_day;
    info->first_date[1] = first_month;
    info->last_date[0] = last_day;
    info->last_date[1] = last_month;
}

using group_binding::add_comp;
using group_binding::entry;

const DYNLIB::ENTRY_POINT irl_entry_points[] = {
    {"irl_get_settings", entry(ire_get_settings)},
    {"irl_update_settings", entry(ire_update_settings)},
    {"irl_setup_comps", entry(ire_setup_comps)},
    {"irl_setup_transfer_rules", entry(ire_setup_transfer_rules)},
    {"irl_setup_fixture_rules", entry(ire_setup_fixture_rules)},
    {"irl_setup_discipline_rules", entry(ire_setup_discipline_rules)},
    {"irl_get_minimum_division_teams", entry(ire_get_minimum_division_teams)},
};

} // namespace

// The length is worked out from the array, so a new entry point needs no count changed.
const DYNLIB::TABLE irl_rule_table = {"IRL", irl_entry_points,
                                      static_cast<int16_t>(sizeof irl_entry_points / sizeof irl_entry_points[0])};

void IRE_TRANSFER_RULES::setup_rules(uint16_t season_year)
{
    // The years below are written against this one: 2000 is the season year and 2001 the year
    // after.
    set_transfer_template_year(2000);
    if (season_year == ire_ids::first_season) {
        add_close_season(sunday, 20, february, 2001, saturday, 8, july, 2000);
        add_window(0, 10, february, 2000, 0, 31, october, 2000, 1, any_level, any_level);
    } else {
        add_close_season(sunday, 11, february, 2001, saturday, 3, march, 2001);
        // Runs over the new year, from 11 November to 30 June, where the 2002 window stays within
        // one year.
        add_window(0, 11, november, 2000, 0, 30, 5, 2001, 1, any_level, any_level);
    }
    add_work_permit_rule(3, 1, 0, 70, 0);
    add_work_permit_rule(1, 0, 2, 170, 0);
    add_work_permit_rule(2, 2, 3, 70, 0);
    add_work_permit_rule(0, 2, 3, 70, 0);
    // Loan signings per season, in any competition.
    add_loan_limit(1, 5, -1);
}

// Holds the first season's values; the caller receives the object, or null when memory runs out.
RULE_GROUP_SETTINGS *ire_get_settings()
{
    auto *settings = new (std::nothrow) RULE_GROUP_SETTINGS;
    if (!settings)
        return nullptr;
    // 30 February: the last day of February.
    settings->set_season_start(30, february);
    settings->add_league_id(ire_ids::premier_division);
    settings->add_league_id(ire_ids::first_division);
    settings->default_depth = 1;
    settings->depth = 1;
    settings->weekday_kick_off = 1930;
    settings->saturday_kick_off = 1500;
    settings->get_reserve_leagues().flags = 24;
    // The under-21 league has to be added first, because ire_update_settings finds it as
    // definition 0. Both leagues start on the 2002 dates, and 6 July and 14 December are Saturdays
    // in that year.
    set_reserve_dates(settings->add_reserve_league_range(under_21, 22, 8, 2, 0, 1), 6, july, 14, december);
    set_reserve_dates(settings->add_reserve_league_range(under_19, 22, 8, 0, 0, 1), 6, july, 14, december);
    // The leagues' and League Cup's set, the other cups' and the under-21 league's.
    settings->add_fixture_rule_sets(3);
    // A single set serves every competition, so ire_setup_discipline_rules can ignore its index.
    settings->set_discipline_rules_count(1);
    return settings;
}

// Does nothing in 2002, whose dates ire_get_settings has already put in.
void ire_update_settings(RULE_GROUP_SETTINGS *settings, uint16_t season_year)
{
    if (!settings || season_year == ire_ids::first_season)
        return;
    // 2 January.
    settings->set_season_start(2, 0);
    RESERVE_LEAGUE_INFO *under_21_league = settings->get_reserve_leagues().definitions.get(0);
    // Only the under-21 league moves, to 1 March to 2 August; the under-19 league keeps July to
    // December.
    set_reserve_dates(under_21_league, 1, march, 2, august);
}

// Registers all eight whatever the season. A cup that sits a season out, such as the League Cup in
// 2002, decides that in its own create_first_stages.
void ire_setup_comps(RULE_GROUP *group, uint8_t)
{
    if (!group)
        return;
    add_comp(group, new (std::nothrow) IRE_PREM);
    add_comp(group, new (std::nothrow) IRE_FIRST);
    add_comp(group, new (std::nothrow) IRE_SENIOR_CHAL_CUP);
    add_comp(group, new (std::nothrow) IRE_LEAGUE_CUP);
    add_comp(group, new (std::nothrow) IRE_FIRST_CUP);
    add_comp(group, new (std::nothrow) IRE_PRESIDENT_CUP);
    add_comp(group, new (std::nothrow) IRE_MUNSTER_CUP);
    add_comp(group, new (std::nothrow) IRE_LEINSTER_CUP);
}

// Takes no season, so the dated rules wait for setup_rules, which is given the year.
TRANSFER_RULES *ire_setup_transfer_rules()
{
    return new (std::nothrow) IRE_TRANSFER_RULES;
}

// Set 0, used by the leagues, gets no list. The index is checked before anything is allocated, so
// an unused list is never left behind.
void ire_setup_fixture_rules(uint8_t index, FIXTURE_RULES *rules)
{
    if (!rules || (index != 1 && index != 2))
        return;
    auto *list = new (std::nothrow) SQUAD_SELECTION_RULES;
    if (!list)
        return;
    if (index == 1)
        list->set_options(1);
    else
        // At most three players over 21 in the match squad.
        list->add_rule(17, 3, -1);
    // The list passes to the rules here and is not freed in this function.
    rules->set_rule_list(list);
}

void ire_setup_discipline_rules(uint8_t, DISCIPLINE_RULES *rules)
{
    if (!rules)
        return;
    rules->set_booking_rule(0, 7, {1, 1, 2, 3});
    rules->set_dismissal_options(1, 0);
    rules->set_booking_ban_period(3, 3);
    rules->set_second_ban_period(0, 3);
}

void ire_get_minimum_division_teams(uint8_t, DIVISION_MIN_COUNTS *counts)
{
    if (!counts)
        return;
    // 10 and 12 are also the league sizes in the recipes of ire_leagues.cpp; change them together.
    // Here the maximum equals the minimum, so the size is fixed.
    counts->set_division_limits(ire_ids::premier_division, nullptr, 10, DIVISION_MIN_COUNTS::maximum_is_minimum);
    counts->set_division_limits(ire_ids::first_division, nullptr, 12, DIVISION_MIN_COUNTS::maximum_is_minimum);
    // These four only feed the cups. Their minimums add up to 10 + 10 + 6 + 10 = 36 clubs, enough
    // for the twenty the Senior Challenge Cup takes from them.
    counts->set_division_limits(ire_ids::regional_league_a, nullptr, 10, -1);
    counts->set_division_limits(ire_ids::regional_league_b, nullptr, 10, -1);
    counts->set_division_limits(ire_ids::regional_league_c, nullptr, 6, -1);
    counts->set_division_limits(ire_ids::regional_league_d, nullptr, 10, -1);
}
