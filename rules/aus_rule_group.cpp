/*
 * Supplies the entry points through which the game gets one country's settings, competition,
 * transfer windows, squad limits and discipline rules. The table pairs each name with its
 * function, and the functions either return a new object or fill in one the caller passes. The set
 * counts given in the settings must agree with the indexes AUS_NSL selects and the setup functions
 * handle.
 */
#include "rules/aus_rule_group.h"

#include "competitions/discipline_rules.h"
#include "competitions/fixture_rules.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_settings.h"
#include "competitions/squad_selection_rules.h"
#include "database/clubs/division_min_counts.h"
#include "rules/aus_leagues.h"
#include "rules/group_binding.h"

#include <new>

namespace {

constexpr int8_t monday = 2;
constexpr int8_t friday = 6;

constexpr int8_t april = 3;
constexpr int8_t june = 5;
constexpr int8_t september = 8;

constexpr uint8_t any_level = 255;
constexpr uint8_t foreign_in_match_squad = 4;
// A ban at the 5th, 7th, 9th ... booking in the regular season, at the 3rd, 6th, 9th ... in
// the finals.
constexpr uint8_t regular_season_scheme = 15;
constexpr uint8_t finals_scheme = 2;

using group_binding::add_comp;
using group_binding::entry;

const DYNLIB::ENTRY_POINT aus_entry_points[] = {
    {"aus_get_settings", entry(aus_get_settings)},
    {"aus_setup_comps", entry(aus_setup_comps)},
    {"aus_setup_transfer_rules", entry(aus_setup_transfer_rules)},
    {"aus_setup_fixture_rules", entry(aus_setup_fixture_rules)},
    {"aus_setup_discipline_rules", entry(aus_setup_discipline_rules)},
    {"aus_get_minimum_division_teams", entry(aus_get_minimum_division_teams)},
};

} // namespace

// The entry count is computed from the array, so a new entry point needs only a new row there.
const DYNLIB::TABLE aus_rule_table = {
    "AUS", aus_entry_points, static_cast<int16_t>(sizeof aus_entry_points / sizeof aus_entry_points[0])};

// The year argument is not used: the dates are written for a template season that starts in 2000.
void AUS_TRANSFER_RULES::setup_rules(uint16_t)
{
    set_transfer_template_year(2000);
    // Its start lies after its end in the year: the window runs from June over the turn of
    // the year to April.
    add_window(monday, 4, june, 2001, friday, 13, april, 2001, window_kinds::general, any_level, any_level);
    // Ends on 22 September, the first day of the regular season in the phases table, so the two
    // dates must be changed together.
    add_close_season(monday, 4, june, 2001, friday, 22, september, 2000);
}

RULE_GROUP_SETTINGS *aus_get_settings()
{
    auto *settings = new (std::nothrow) RULE_GROUP_SETTINGS;
    if (!settings)
        return nullptr;
    // Falls after the grand final on 3 June and before the first round in September, so no stage
    // is split between two seasons.
    settings->set_season_start(30, june);
    settings->add_league_id(aus_ids::league);
    settings->default_depth = 0;
    settings->depth = 0;
    settings->weekday_kick_off = 2000;
    settings->saturday_kick_off = 1500;
    settings->sunday_kick_off = -1;
    settings->add_fixture_rule_sets(1);
    // Sets 0 and 1, between which AUS_NSL switches when its regular season finishes.
    settings->set_discipline_rules_count(2);
    return settings;
}

void aus_setup_comps(RULE_GROUP *group, uint8_t)
{
    if (!group)
        return;
    add_comp(group, new (std::nothrow) AUS_NSL);
}

TRANSFER_RULES *aus_setup_transfer_rules()
{
    return new (std::nothrow) AUS_TRANSFER_RULES;
}

// Without memory for the list the rules are left as they came, squad numbers included.
void aus_setup_fixture_rules(uint8_t, FIXTURE_RULES *rules)
{
    if (!rules)
        return;
    auto *list = new (std::nothrow) SQUAD_SELECTION_RULES;
    if (!list)
        return;
    list->add_rule(foreign_in_match_squad, 3, SQUAD_SELECTION_RULE::at_most);
    list->set_options(0);
    rules->set_rule_list(list);
    rules->set_uses_squad_numbers(true);
}

void aus_setup_discipline_rules(uint8_t index, DISCIPLINE_RULES *rules)
{
    if (!rules)
        return;
    if (index == 0)
        rules->set_booking_rule(0, regular_season_scheme, {1});
    else if (index == 1)
        rules->set_booking_rule(0, finals_scheme, {1});
    // These options and ban periods apply to whatever index is passed; only the booking scheme
    // differs between the sets.
    rules->set_dismissal_options(1, 1);
    rules->set_booking_ban_period(0, 3);
    rules->set_second_ban_period(0, 3);
}

void aus_get_minimum_division_teams(uint8_t, DIVISION_MIN_COUNTS *counts)
{
    if (!counts)
        return;
    // One number serves as both minimum and maximum. It has to stay equal to the 13 teams of the
    // regular season's row in the phases table, which sizes the league's fixtures.
    counts->set_division_limits(aus_ids::league, nullptr, 13, DIVISION_MIN_COUNTS::maximum_is_minimum);
}
