/*
 * Supplies six entry points that the game reaches by name through col_rule_table. The settings
 * list the two divisions and ask for one set of fixture rules and one of discipline rules; the
 * set-up functions create the competitions and transfer rules and fill in the discipline rules and
 * division sizes. Objects made here go out as raw pointers, and nothing in this code keeps hold of
 * them.
 */
#include "rules/col_rule_group.h"

#include "competitions/discipline_rules.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_settings.h"
#include "database/clubs/division_min_counts.h"
#include "rules/col_leagues.h"
#include "rules/group_binding.h"

#include <new>

namespace {

constexpr int8_t january = 0;
constexpr int8_t december = 11;
// A ban after every second booking.
constexpr uint8_t every_second_booking = 2;

using group_binding::add_comp;
using group_binding::entry;

// The strings are what a lookup matches, so a renamed function must keep its string.
const DYNLIB::ENTRY_POINT col_entry_points[] = {
    {"col_get_settings", entry(col_get_settings)},
    {"col_setup_comps", entry(col_setup_comps)},
    {"col_setup_transfer_rules", entry(col_setup_transfer_rules)},
    {"col_setup_fixture_rules", entry(col_setup_fixture_rules)},
    {"col_setup_discipline_rules", entry(col_setup_discipline_rules)},
    {"col_get_minimum_division_teams", entry(col_get_minimum_division_teams)},
};

} // namespace

// The count is taken from the array, so a row added above needs no change here; it is six now.
const DYNLIB::TABLE col_rule_table = {
    "COL", col_entry_points, static_cast<int16_t>(sizeof col_entry_points / sizeof col_entry_points[0])};

// The season's year goes unused: the dates are written for the template year 2000, and the end
// carries 2001 because the period runs over New Year.
void COL_TRANSFER_RULES::setup_rules(uint16_t)
{
    set_transfer_template_year(2000);
    // Both ends are calendar days, on whatever weekday they fall.
    add_close_season(0, 30, december, 2000, 0, 31, january, 2001);
}

RULE_GROUP_SETTINGS *col_get_settings()
{
    auto *settings = new (std::nothrow) RULE_GROUP_SETTINGS;
    if (!settings)
        return nullptr;
    settings->set_season_start(10, january);
    settings->add_league_id(col_ids::first_division);
    settings->add_league_id(col_ids::second_division);
    settings->default_depth = 1;
    settings->depth = 1;
    settings->weekday_kick_off = 2000;
    settings->saturday_kick_off = 1600;
    settings->sunday_kick_off = -1;
    settings->add_fixture_rule_sets(1);
    settings->set_discipline_rules_count(1);
    return settings;
}

void col_setup_comps(RULE_GROUP *group, uint8_t)
{
    if (!group)
        return;
    add_comp(group, new (std::nothrow) COL_FIRST);
    add_comp(group, new (std::nothrow) COL_SECOND);
}

TRANSFER_RULES *col_setup_transfer_rules()
{
    return new (std::nothrow) COL_TRANSFER_RULES;
}

void col_setup_fixture_rules(uint8_t, FIXTURE_RULES *) {}

void col_setup_discipline_rules(uint8_t, DISCIPLINE_RULES *rules)
{
    if (!rules)
        return;
    // Bans come at the second, fourth and sixth booking and so on, one match each time.
    rules->set_booking_rule(0, every_second_booking, {1});
    rules->set_dismissal_options(1, 0);
    rules->set_booking_ban_period(0, 3);
    rules->set_second_ban_period(0, 3);
}

void col_get_minimum_division_teams(uint8_t, DIVISION_MIN_COUNTS *counts)
{
    if (!counts)
        return;
    // Nation 0: the counts hold for the divisions whatever nation asks.
    counts->set_division_limits(col_ids::first_division, nullptr, 18,
                                DIVISION_MIN_COUNTS::maximum_is_minimum);
    counts->set_division_limits(col_ids::second_division, nullptr, 27,
                                DIVISION_MIN_COUNTS::maximum_is_minimum);
}
