/*
 * Offers Israel's rules as a table of named functions under the code "ISR". They make the
 * settings, the three competitions and the transfer rules, and fill in the division sizes; the
 * settings and the transfer rules come back as null when memory runs out. The settings also fix
 * how many fixture and discipline sets there are, which limits the indices the competition
 * constructors may choose.
 */
#include "rules/isr_rule_group.h"

#include "competitions/rule_group.h"
#include "competitions/rule_group_settings.h"
#include "database/clubs/division_min_counts.h"
#include "rules/group_binding.h"
#include "rules/isr_comps.h"
#include "rules/sin_rule_group.h"

#include <new>

namespace {

constexpr int8_t sunday = 1;
constexpr int8_t friday = 6;

constexpr int8_t july = 6;
constexpr int8_t august = 7;
constexpr int8_t september = 8;
constexpr int8_t december = 11;

constexpr uint8_t any_level = 255;

using group_binding::add_comp;
using group_binding::entry;

// Israel registers and disciplines as Singapore does: the same functions.
const DYNLIB::ENTRY_POINT isr_entry_points[] = {
    {"isr_get_settings", entry(isr_get_settings)},
    {"isr_setup_comps", entry(isr_setup_comps)},
    {"isr_setup_transfer_rules", entry(isr_setup_transfer_rules)},
    {"isr_setup_fixture_rules", entry(sin_setup_fixture_rules)},
    {"isr_setup_discipline_rules", entry(sin_setup_discipline_rules)},
    {"isr_get_minimum_division_teams", entry(isr_get_minimum_division_teams)},
};

} // namespace

// The number of entries is worked out from the array, so a function added there is counted without
// a change here.
const DYNLIB::TABLE isr_rule_table = {
    "ISR", isr_entry_points, static_cast<int16_t>(sizeof isr_entry_points / sizeof isr_entry_points[0])};

void ISR_TRANSFER_RULES::setup_rules(uint16_t season_year)
{
    set_transfer_template_year(2000);
    add_close_season(sunday, 1, july, 2000, friday, 27, july, 2000);
    // The season's year decides, so that a game loaded in the second half of the 2002-03
    // season keeps the window the unbroken game set up for it.
    const bool late_window = season_year == 2002;
    // Opens on the day league_recipe asks for its first round, 14 September in 2002 and 24 August
    // otherwise, and closes on 7 December in either case.
    add_window(0, late_window ? 14 : 24, late_window ? september : august, 2000, 0, 7, december, 2000,
               window_kinds::general, any_level, any_level);
    add_transfer_limit(transfer_limit_types::foreign_players, 5, isr_ids::league);
}

RULE_GROUP_SETTINGS *isr_get_settings()
{
    auto *settings = new (std::nothrow) RULE_GROUP_SETTINGS;
    if (!settings)
        return nullptr;
    settings->set_season_start(1, july);
    settings->add_league_id(isr_ids::league);
    settings->default_depth = 0;
    settings->depth = 0;
    settings->weekday_kick_off = 1930;
    settings->saturday_kick_off = 1500;
    settings->sunday_kick_off = -1;
    // Gives fixture sets 0 to 2, of which the cups use 0 and the league 1. Of the two discipline
    // sets below, the three competitions all use 0.
    settings->add_fixture_rule_sets(3);
    settings->set_discipline_rules_count(2);
    return settings;
}

void isr_setup_comps(RULE_GROUP *group, uint8_t)
{
    // Tested before anything is allocated, so a call without a group leaves no competition behind
    // without an owner.
    if (!group)
        return;
    add_comp(group, new (std::nothrow) ISR_PREM);
    add_comp(group, new (std::nothrow) ISR_CUP);
    add_comp(group, new (std::nothrow) ISR_LEAGUE_CUP);
}

TRANSFER_RULES *isr_setup_transfer_rules()
{
    return new (std::nothrow) ISR_TRANSFER_RULES;
}

void isr_get_minimum_division_teams(uint8_t, DIVISION_MIN_COUNTS *counts)
{
    if (!counts)
        return;
    counts->set_division_limits(isr_ids::league, nullptr, 12, DIVISION_MIN_COUNTS::maximum_is_minimum);
    counts->set_division_limits(isr_ids::second_division, nullptr, 5, -1);
}
