/*
 * Builds the three French league competitions from constant data. A recipe holds a division's
 * size, tie-breakers, promotion and relegation, season dates and television slots, and the
 * constructors at the end pair one recipe with an id, a level and a date window. FRE_LEAGUE then
 * treats them alike: create_first_stages makes a single table from the division's teams, and
 * create_stage_settings passes the recipe to the shared builder. The recipes refer to each other
 * by id and their promotion and relegation numbers must balance, so change them together.
 */
#include "rules/fre_leagues.h"

#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "database/clubs/team.h"
#include "rules/association_recipes.h"

#include <new>

using association_recipes::FIXED_ROUND;
using association_recipes::KICK_OFF_SLOT;
using association_recipes::LEAGUE_RECIPE;
using association_recipes::TV_SLOT;

namespace {

// Fills the unused places in a recipe's list of tie-breakers.
constexpr uint8_t none = 255;
constexpr uint8_t goal_difference = tie_rules::goal_difference;
constexpr uint8_t goals_scored = tie_rules::goals_scored;

constexpr int8_t sunday = 1;
constexpr int8_t wednesday = 4;
constexpr int8_t friday = 6;
constexpr int8_t saturday = 7;

// Months count from 0, so 4 is May, while days of the month count from 1.
constexpr int8_t january = 0;
constexpr int8_t february = 1;
constexpr int8_t march = 2;
constexpr int8_t april = 3;
constexpr int8_t may = 4;
constexpr int8_t july = 6;
constexpr int8_t august = 7;
constexpr int8_t september = 8;
constexpr int8_t october = 9;
constexpr int8_t november = 10;
constexpr int8_t december = 11;

const KICK_OFF_SLOT kick_offs[] = {{saturday, -1}, {wednesday, -1}};

// The recipes give the length of these lists as a literal (4, 10 and 12 for the fixed dates), so
// adding or removing a date means changing the count as well.
const FIXED_ROUND first_fixed[] = {
    {6, september, 2000}, {29, november, 2000}, {22, december, 2000}, {7, february, 2000}};
const FIXED_ROUND second_fixed[] = {{29, august, 2000},  {1, september, 2000}, {6, september, 2000},
                                    {11, october, 2000}, {29, november, 2000}, {22, december, 2000},
                                    {7, february, 2000}, {28, march, 2000},    {11, may, 2000},
                                    {18, may, 2000}};
const FIXED_ROUND national_fixed[] = {{1, september, 2000}, {6, september, 2000}, {11, october, 2000},
                                      {22, december, 2000}, {9, march, 2000},     {21, march, 2000},
                                      {30, march, 2000},    {20, april, 2000},    {24, april, 2000},
                                      {4, may, 2000},       {11, may, 2000},      {18, may, 2000}};

const TV_SLOT first_tv[] = {{saturday, 1, 2045, friday, 1, 0}, {saturday, 1, 2045, sunday, 1, 0}};
const TV_SLOT second_tv[] = {{saturday, 1, 1830, sunday, 1, 0}};

constexpr association_recipes::TEMPLATE_DAY break_first = {saturday, 23, december};
constexpr association_recipes::TEMPLATE_DAY break_last = {friday, 12, january};

// Three go down, matching the three that second_division sends up, which keeps both at 20 teams.
// With no division above, -1 stands where the other recipes name one.
const LEAGUE_RECIPE first_division = {20, {goal_difference, goals_scored, none}, 1, 0, 0, 3, -1,
                                      fre_ids::second_division, false, false, {saturday, 29, july},
                                      {saturday, 19, may}, kick_offs, 2, first_fixed, 4, first_tv, 2,
                                      1, break_first, break_last, 2, 1};
const LEAGUE_RECIPE second_division = {20, {goal_difference, none, none}, 3, 3, 0, 3, fre_ids::first_division,
                                       fre_ids::national, false, false, {saturday, 29, july}, {friday, 18, may},
                                       kick_offs, 2, second_fixed, 10, second_tv, 1,
                                       0, break_first, break_last, 2, 1};
const LEAGUE_RECIPE national = {20, {goal_difference, none, none}, 3, 3, 0, 4, fre_ids::second_division,
                                fre_ids::below_national, false, false, {saturday, 5, august}, {friday, 18, may},
                                kick_offs, 2, national_fixed, 12, nullptr, 0,
                                0, break_first, break_last, 0, 2};

} // namespace

// The recipe is kept by reference, so it must outlive the competition; the constants above do.
// With offsets 0 and 1, a season starting in 2000 has a window ending in May 2001.
FRE_LEAGUE::FRE_LEAGUE(int32_t unique_id, uint8_t type_code, int8_t level, uint8_t first_month,
                       const LEAGUE_RECIPE &recipe, int8_t fixture_rules)
    : ACTUAL_COMP(unique_id, type_code, level), recipe(recipe)
{
    window_start_month = first_month;
    window_start_year_offset = 0;
    window_end_month = may;
    window_end_year_offset = 1;
    fixture_rules_index = fixture_rules;
}

void FRE_LEAGUE::create_first_stages(bool start)
{
    set_stage_count(1);
    ARRAY<TEAM *, int16_t> teams;
    pick_random_comp_teams(get_unique_id(), &teams, 0, true);
    auto *table = new (std::nothrow) LEAGUE_STAGE(0, teams, nullptr);
    // A stage that add_stage refuses still belongs to this method and is deleted here; an accepted
    // one is left to the competition.
    if (table && !add_stage(table, true))
        delete table;
}

STAGE_SETTINGS *FRE_LEAGUE::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    return association_recipes::build_league_settings(*this, recipe, team_count);
}

FRE_FIRST::FRE_FIRST() : FRE_LEAGUE(fre_ids::first_division, comp_types::top_league, 0, july, first_division, 0) {}

// Rule set 1 is the one for which fre_setup_fixture_rules allows three non-EU players; the other
// two leagues use set 0 and get five.
FRE_SECOND::FRE_SECOND()
    : FRE_LEAGUE(fre_ids::second_division, comp_types::lower_league, 1, july, second_division, 1)
{
}

FRE_NATIONAL::FRE_NATIONAL() : FRE_LEAGUE(fre_ids::national, comp_types::lower_league, 2, august, national, 0) {}
