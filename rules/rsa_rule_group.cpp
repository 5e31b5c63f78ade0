/*
 * Implements South Africa's six entry points and lists them by name in the table for "RSA". Some
 * functions create an object and return it, giving null if memory runs out; the others fill an
 * object they are handed and return at once if it is null. The transfer rules are created empty
 * here and get their windows and limit when setup_rules runs. Club numbers and ids are shared with
 * the leagues' code, so the two must be changed together.
 */
#include "rules/rsa_rule_group.h"

#include "competitions/discipline_rules.h"
#include "competitions/fixture_rules.h"
#include "competitions/reserve_league_info.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_settings.h"
#include "competitions/squad_selection_rules.h"
#include "database/clubs/division_min_counts.h"
#include "rules/group_binding.h"
#include "rules/rsa_cups.h"
#include "rules/rsa_leagues.h"

#include <new>

namespace {

constexpr uint8_t any_level = 255;

constexpr int8_t sunday = 1;
constexpr int8_t tuesday = 3;
constexpr int8_t wednesday = 4;
constexpr int8_t friday = 6;

constexpr int8_t march = 2;
constexpr int8_t may = 4;
constexpr int8_t june = 5;
constexpr int8_t august = 7;

// Foreign players counted in the match squad.
constexpr uint8_t foreign_in_match_squad = 4;
// A ban at every third booking.
constexpr uint8_t every_third_booking = 2;

using group_binding::add_comp;
using group_binding::entry;
using group_binding::set_saturday_reserve_dates;

// Gives a reserve league the same span as the Saturday ones, 20 August to 10 May, but on Tuesdays
// at 19:00. The Saturday helper runs first so that the weekday and kick-off written below are the
// ones that last.
void set_tuesday_evening_dates(RESERVE_LEAGUE_INFO *info)
{
    set_saturday_reserve_dates(info, 20, august, 10, may);
    if (!info)
        return;
    info->weekday = tuesday;
    info->kick_off = 1900;
}

// Functions of different signatures share one pointer type here, so the compiler can't check a
// caller against them; a changed parameter list must be matched wherever the entry is called.
const DYNLIB::ENTRY_POINT rsa_entry_points[] = {
    {"rsa_get_settings", entry(rsa_get_settings)},
    {"rsa_setup_comps", entry(rsa_setup_comps)},
    {"rsa_setup_transfer_rules", entry(rsa_setup_transfer_rules)},
    {"rsa_setup_fixture_rules", entry(rsa_setup_fixture_rules)},
    {"rsa_setup_discipline_rules", entry(rsa_setup_discipline_rules)},
    {"rsa_get_minimum_division_teams", entry(rsa_get_minimum_division_teams)},
};

} // namespace

// The count comes from the array's size, six now, so a new row is counted without an edit here.
const DYNLIB::TABLE rsa_rule_table = {
    "RSA", rsa_entry_points, static_cast<int16_t>(sizeof rsa_entry_points / sizeof rsa_entry_points[0])};

// The season's year is not used: dates are written against the template year 2000, with 2001 for
// the part after New Year. The close season lies inside the window, which opens on the same date
// and runs on to March.
void RSA_TRANSFER_RULES::setup_rules(uint16_t)
{
    set_transfer_template_year(2000);
    add_close_season(sunday, 13, may, 2000, wednesday, 1, august, 2000);
    add_window(sunday, 13, may, 2000, friday, 9, march, 2001, window_kinds::general, any_level, any_level);
    // A limit naming no competition: every club whose division has none of its own.
    add_transfer_limit(transfer_limit_types::foreign_players, 5, -1);
}

RULE_GROUP_SETTINGS *rsa_get_settings()
{
    auto *settings = new (std::nothrow) RULE_GROUP_SETTINGS;
    if (!settings)
        return nullptr;
    // 10 June falls after the leagues' end in May and before their start in August, so the season
    // turns while neither is being played.
    settings->set_season_start(10, june);
    settings->add_league_id(rsa_ids::top_league);
    settings->add_league_id(rsa_ids::first_division);
    // The first division is played only at a depth chosen for it.
    settings->default_depth = 0;
    settings->depth = 0;
    // Times are hours and minutes in one number: 2000 is eight in the evening.
    settings->weekday_kick_off = 2000;
    settings->saturday_kick_off = 1500;
    settings->sunday_kick_off = -1;
    settings->set_discipline_rules_count(1);
    settings->add_fixture_rule_sets(1);
    settings->get_reserve_leagues().flags = 33;
    set_tuesday_evening_dates(settings->add_reserve_league(0, 0, 24, 13, 0));
    set_tuesday_evening_dates(settings->add_reserve_league_range(0, 24, 13, 0, 0, 4));
    // The one reserve set of the three that keeps the helper's Saturday dates.
    set_saturday_reserve_dates(settings->add_reserve_league_range(3, 24, 13, 0, 0, 4), 20, august, 10, may);
    return settings;
}

void rsa_setup_comps(RULE_GROUP *group, uint8_t)
{
    if (!group)
        return;
    add_comp(group, new (std::nothrow) RSA_PREM);
    // The regions are not added here, because this parent creates them itself.
    add_comp(group, new (std::nothrow) RSA_FIRST);
    add_comp(group, new (std::nothrow) RSA_CUP);
    add_comp(group, new (std::nothrow) RSA_CHARITY_CUP);
    add_comp(group, new (std::nothrow) RSA_TOP8_CUP);
    add_comp(group, new (std::nothrow) RSA_SAFA_CUP);
    add_comp(group, new (std::nothrow) RSA_SPONSORS_CHALLENGE);
}

TRANSFER_RULES *rsa_setup_transfer_rules()
{
    return new (std::nothrow) RSA_TRANSFER_RULES;
}

void rsa_setup_fixture_rules(uint8_t, FIXTURE_RULES *rules)
{
    if (!rules)
        return;
    auto *list = new (std::nothrow) SQUAD_SELECTION_RULES;
    if (!list)
        return;
    // A fifth foreign player is still allowed and a sixth is not. The transfer limit of five is a
    // separate figure, so changing one leaves the other.
    list->add_rule(foreign_in_match_squad, 5, SQUAD_SELECTION_RULE::at_most);
    rules->set_rule_list(list);
}

void rsa_setup_discipline_rules(uint8_t, DISCIPLINE_RULES *rules)
{
    if (!rules)
        return;
    // The constant names a kind of rule and is not the number of bookings; the 1 in braces is the
    // ban's length in matches.
    rules->set_booking_rule(0, every_third_booking, {1});
    rules->set_dismissal_options(1, 0);
    rules->set_booking_ban_period(0, 3);
    rules->set_second_ban_period(0, 3);
}

void rsa_get_minimum_division_teams(uint8_t, DIVISION_MIN_COUNTS *counts)
{
    if (!counts)
        return;
    // The nation plays no part in finding a division.
    const struct
    {
        int32_t id;
        int16_t clubs;
    } divisions[] = {{rsa_ids::top_league, 16}, {rsa_ids::regions[0], 16}, {rsa_ids::regions[1], 14}};
    // One number serves as both bounds, so the second region has 14 clubs, no more and no fewer.
    // The regions are listed instead of their parent, and the top league's 16 must agree with its
    // recipe.
    for (const auto &division : divisions)
        counts->set_division_limits(division.id, nullptr, division.clubs,
                                    DIVISION_MIN_COUNTS::maximum_is_minimum);
}
