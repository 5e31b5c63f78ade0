/*
 * Supplies what the game asks for when it runs Mexico's leagues, through a table that pairs each
 * entry point's name with its function. Two of the functions allocate an object and hand it back,
 * or null when memory runs out; the others fill an object the caller passes and do nothing if it
 * is null. They share no state, only the league ids and the calendar constants below.
 */
#include "rules/mex_rule_group.h"

#include "competitions/discipline_rules.h"
#include "competitions/reserve_league_info.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_settings.h"
#include "database/clubs/division_min_counts.h"
#include "rules/group_binding.h"
#include "rules/mex_leagues.h"

#include <new>

namespace {

// Weekdays count from Sunday as 1, while months count from January as 0, so 6 is both Friday and
// July; the argument's position decides which is meant.
constexpr int8_t friday = 6;
constexpr int8_t saturday = 7;
constexpr int8_t sunday = 1;
constexpr int8_t january = 0;
constexpr int8_t june = 5;
constexpr int8_t july = 6;
constexpr int8_t august = 7;
constexpr int8_t december = 11;
constexpr int32_t any_level = 255;
// A ban after every third booking.
constexpr uint8_t every_third_booking = 2;

using group_binding::add_comp;
using group_binding::entry;

const DYNLIB::ENTRY_POINT mex_entry_points[] = {
    {"mex_get_settings", entry(mex_get_settings)},
    {"mex_setup_comps", entry(mex_setup_comps)},
    {"mex_setup_transfer_rules", entry(mex_setup_transfer_rules)},
    {"mex_setup_discipline_rules", entry(mex_setup_discipline_rules)},
    {"mex_get_minimum_division_teams", entry(mex_get_minimum_division_teams)},
};

// The reserve leagues play from 30 July to 1 June at noon.
void set_reserve_season(RESERVE_LEAGUE_INFO *info, uint8_t weekday)
{
    // Null is accepted so that the result of adding a reserve league can be passed straight in.
    if (!info)
        return;
    info->first_date[0] = 30;
    info->first_date[1] = july;
    info->last_date[0] = 1;
    info->last_date[1] = june;
    info->kick_off = 1200;
    info->weekday = weekday;
}

} // namespace

// The count is worked out from the array, so a new entry point needs only its own row above.
const DYNLIB::TABLE mex_rule_table = {
    "MEX", mex_entry_points, static_cast<int16_t>(sizeof mex_entry_points / sizeof mex_entry_points[0])};

void MEX_TRANSFER_RULES::setup_rules(uint16_t)
{
    // Years in the dates below are relative to this template: 2000 is the year the season starts
    // and 2001 the one it ends in, which is why the winter window runs from December 2000 into
    // January 2001.
    set_transfer_template_year(2000);
    // Each window opens on its calendar day and closes on a Friday.
    add_window(0, 20, july, 2000, friday, 4, august, 2000, window_kinds::general, any_level, -1);
    add_window(0, 20, december, 2000, friday, 12, january, 2001, window_kinds::general, any_level, -1);
    // The dates fold into the year: the close season spans the summer.
    add_close_season(sunday, 17, june, 2001, friday, 4, august, 2000);
}

RULE_GROUP_SETTINGS *mex_get_settings()
{
    auto *settings = new (std::nothrow) RULE_GROUP_SETTINGS;
    if (!settings)
        return nullptr;
    // The season starts on the day the first transfer window opens, 20 July.
    settings->set_season_start(20, july);
    settings->add_league_id(mex_ids::first_division);
    settings->add_league_id(mex_ids::second_level);
    settings->default_depth = 1;
    settings->depth = 1;
    settings->saturday_kick_off = 1900;
    settings->get_reserve_leagues().flags = 9;
    // The first reserve competition plays on Fridays, the two added next on Saturdays; all share
    // the same dates and noon kick-off.
    set_reserve_season(settings->add_reserve_league_range(0, 30, 16, 0, -1, -1), friday);
    set_reserve_season(settings->add_reserve_league(1, 0, 30, 16, 0), saturday);
    set_reserve_season(settings->add_reserve_league(1, 1, 30, 16, 0), saturday);
    return settings;
}

void mex_setup_comps(RULE_GROUP *group, uint8_t)
{
    if (!group)
        return;
    add_comp(group, new (std::nothrow) MEX_FIRST);
    add_comp(group, new (std::nothrow) MEX_FIRST_A);
}

TRANSFER_RULES *mex_setup_transfer_rules()
{
    return new (std::nothrow) MEX_TRANSFER_RULES;
}

void mex_setup_discipline_rules(uint8_t, DISCIPLINE_RULES *rules)
{
    if (!rules)
        return;
    rules->set_booking_rule(0, every_third_booking, {1});
    rules->set_dismissal_options(1, 0);
    rules->set_booking_ban_period(0, 3);
    rules->set_second_ban_period(0, 3);
}

void mex_get_minimum_division_teams(uint8_t, DIVISION_MIN_COUNTS *counts)
{
    if (!counts)
        return;
    // Passing the maximum as equal to the minimum pins both divisions at 20 clubs, the size their
    // single round robins are built for.
    for (const int32_t id : {mex_ids::first_division, mex_ids::second_level})
        counts->set_division_limits(id, nullptr, 20, DIVISION_MIN_COUNTS::maximum_is_minimum);
}
