/*
 * Supplies the functions the game looks up by name under the code BRA, and the table that lists
 * them. They describe the season, fill a rule group with the three divisions, the state
 * championship and the cup, and provide transfer, match-squad and discipline rules and division
 * sizes. They share no changing state: a function either fills an object passed in or returns a
 * new one. Allocations do not throw, so a null result or a skipped step marks failure.
 */
#include "rules/bra_rule_group.h"

#include "competitions/fixture_rules.h"
#include "competitions/reserve_league_info.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_settings.h"
#include "competitions/squad_selection_rules.h"
#include "database/clubs/division_min_counts.h"
#include "rules/bra_leagues.h"
#include "rules/bra_states.h"
#include "rules/col_rule_group.h"
#include "rules/group_binding.h"

#include <new>

namespace {

constexpr uint8_t any_level = 255;

// Weekdays count from Sunday as 1, while the months below count from 0, so December is 11.
constexpr int8_t tuesday = 3;
constexpr int8_t friday = 6;
constexpr int8_t monday = 2;
constexpr int8_t saturday = 7;

constexpr int8_t january = 0;
constexpr int8_t april = 3;
constexpr int8_t june = 5;
constexpr int8_t july = 6;
constexpr int8_t december = 11;

// Foreign players counted in the match squad.
constexpr uint8_t foreign_in_match_squad = 4;
// Any player may be loaned, for any of the lengths the mask holds.
constexpr uint16_t any_loan_length = 8188;
constexpr uint8_t any_player = 1;
// The depth at which every state plays its championship.
constexpr uint8_t all_states_depth = 2;

using group_binding::add_comp;
using group_binding::entry;
using group_binding::set_saturday_reserve_dates;

const DYNLIB::ENTRY_POINT bra_entry_points[] = {
    {"bra_get_settings", entry(bra_get_settings)},
    {"bra_setup_comps", entry(bra_setup_comps)},
    {"bra_setup_transfer_rules", entry(bra_setup_transfer_rules)},
    {"bra_setup_fixture_rules", entry(bra_setup_fixture_rules)},
    {"bra_setup_discipline_rules", entry(bra_setup_discipline_rules)},
    {"bra_get_minimum_division_teams", entry(bra_get_minimum_division_teams)},
};

} // namespace

// The count comes from the array itself, so a new entry point needs just a row above.
const DYNLIB::TABLE bra_rule_table = {
    "BRA", bra_entry_points, static_cast<int16_t>(sizeof bra_entry_points / sizeof bra_entry_points[0])};

// The season year is ignored: the dates are given for a template year of 2000, and the close
// season ends in 2001 because it runs over the New Year.
void BRA_TRANSFER_RULES::setup_rules(uint16_t)
{
    set_transfer_template_year(2000);
    add_close_season(monday, 25, december, 2000, saturday, 15, january, 2001);
    add_window(tuesday, 6, june, 2000, tuesday, 18, july, 2000, window_kinds::general, any_level, any_level);
    add_window(friday, 1, december, 2000, friday, 29, december, 2000, window_kinds::general, any_level,
               any_level);
    // A limit naming no competition: every club whose division has none of its own.
    add_transfer_limit(transfer_limit_types::foreign_players, 3, -1);
    add_loan_length_rule(any_loan_length, any_player);
}

RULE_GROUP_SETTINGS *bra_get_settings()
{
    auto *settings = new (std::nothrow) RULE_GROUP_SETTINGS;
    if (!settings)
        return nullptr;
    settings->set_season_start(5, january);
    settings->lead_in_days = 10;
    settings->add_league_id(bra_ids::first_division);
    settings->add_league_id(bra_ids::second_division);
    settings->add_league_id(bra_ids::third_division);
    settings->default_depth = 1;
    settings->depth = 1;
    settings->weekday_kick_off = 2000;
    settings->saturday_kick_off = 1600;
    settings->sunday_kick_off = -1;
    settings->set_discipline_rules_count(1);
    settings->get_reserve_leagues().flags = 33;
    set_saturday_reserve_dates(settings->add_reserve_league(0, 0, 18, 10, 0), 9, april, 24, december);
    set_saturday_reserve_dates(settings->add_reserve_league_range(3, 22, 12, 0, -1, -1), 9, april, 24,
                               december);
    return settings;
}

void bra_setup_comps(RULE_GROUP *group, uint8_t depth)
{
    if (!group)
        return;
    add_comp(group, new (std::nothrow) BRA_NAT_FIRST);
    add_comp(group, new (std::nothrow) BRA_NAT_SECOND);
    add_comp(group, new (std::nothrow) BRA_NAT_THIRD);
    // Just depth 2 asks for the full set of states; the default depth of 1 set above, or another
    // value, gives the smaller set.
    add_comp(group, new (std::nothrow) BRA_STATE(depth == all_states_depth));
    add_comp(group, new (std::nothrow) BRA_CUP);
}

TRANSFER_RULES *bra_setup_transfer_rules()
{
    return new (std::nothrow) BRA_TRANSFER_RULES;
}

// If the list cannot be allocated, the rules are left as they were. This limit stands beside the
// transfer rules' limit of three: a club may hold three foreign players yet name two for a match.
void bra_setup_fixture_rules(uint8_t, FIXTURE_RULES *rules)
{
    if (!rules)
        return;
    auto *list = new (std::nothrow) SQUAD_SELECTION_RULES;
    if (!list)
        return;
    list->add_rule(foreign_in_match_squad, 2, SQUAD_SELECTION_RULE::at_most);
    rules->set_rule_list(list);
}

void bra_setup_discipline_rules(uint8_t index, DISCIPLINE_RULES *rules)
{
    // Brazil shares these rules with the col group, so a change there also changes Brazil's
    // discipline.
    col_setup_discipline_rules(index, rules);
}

// The level passed in is ignored, so the limits cover the state leagues even at a depth that does
// not create them.
void bra_get_minimum_division_teams(uint8_t, DIVISION_MIN_COUNTS *counts)
{
    if (!counts)
        return;
    const struct
    {
        int32_t id;
        int16_t clubs;
    } divisions[] = {
        {bra_ids::first_division, 24}, {bra_ids::second_division, 24}, {bra_ids::third_division, 128}};
    for (const auto &division : divisions)
        counts->set_division_limits(division.id, nullptr, division.clubs,
                                    DIVISION_MIN_COUNTS::maximum_is_minimum);
    // A state league counts the clubs whose second competition it is.
    for (const int32_t id : bra_state_ids::all) {
        BRA_STATE_RECORD record;
        // The size comes from the same table a new state league takes its record from; an id
        // without a row sets no limit.
        if (record.fill(id))
            counts->set_division_limits(id, nullptr, record.teams, DIVISION_MIN_COUNTS::maximum_is_minimum);
    }
}
