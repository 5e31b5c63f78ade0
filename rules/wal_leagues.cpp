/*
 * Describes the Welsh league as one fixed recipe of sizes, dates and tie rules and plays it as a
 * single league stage. create_first_stages enters the clubs, and create_stage_settings turns the
 * shared recipe into the settings of that stage.
 */
#include "rules/wal_leagues.h"

#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "rules/association_recipes.h"

#include <new>

using association_recipes::FIXED_ROUND;
using association_recipes::KICK_OFF_SLOT;
using association_recipes::LEAGUE_RECIPE;

namespace {

constexpr uint8_t none = 255;
constexpr int8_t sunday = 1;
constexpr int8_t thursday = 5;
constexpr int8_t friday = 6;
constexpr int8_t saturday = 7;

const KICK_OFF_SLOT kick_offs[] = {{saturday, 1430}, {friday, -1}};
// The last day, then the holiday and midweek rounds.
const FIXED_ROUND fixed_rounds[] = {{28, 3, 1430}, {28, 11, 2000}, {31, 9, 2000},
                                    {13, 2, 2000}, {1, 10, 2000},  {14, 2, 2000}};

LEAGUE_RECIPE make_recipe()
{
    // The values are positional and must follow the field order of LEAGUE_RECIPE. The 2 after
    // kick_offs and the 6 after fixed_rounds are the lengths of those arrays and must change with
    // them. Months count from 0, so {saturday, 28, 3} is 28 April, the date of the first fixed
    // round too.
    LEAGUE_RECIPE recipe = {18,
                            {tie_rules::goal_difference, tie_rules::goals_scored, none},
                            1,
                            0,
                            0,
                            2,
                            -1,
                            wal_ids::lower_league,
                            false,
                            false,
                            {friday, 18, 7},
                            {saturday, 28, 3},
                            kick_offs,
                            2,
                            fixed_rounds,
                            6,
                            nullptr,
                            0};
    recipe.break_first = {sunday, 4, 1};
    recipe.break_last = {thursday, 15, 1};
    return recipe;
}

// This is the recipe, not the id of the same name in wal_ids. It is built once at start-up.
const LEAGUE_RECIPE premier_league = make_recipe();

} // namespace

WAL_PRM::WAL_PRM() : ACTUAL_COMP(wal_ids::premier_league, comp_types::top_league, 0)
{
    // 28 August to 28 April of the next year.
    window_start_month = 7;
    window_start_year_offset = 0;
    window_end_month = 3;
    window_end_year_offset = 1;
    fixture_rules_index = 0;
    discipline_rules_index = 0;
}

void WAL_PRM::create_first_stages(bool)
{
    set_stage_count(1);
    ARRAY<TEAM *, int16_t> teams;
    pick_random_comp_teams(get_unique_id(), &teams, 0, true);
    auto *table = new (std::nothrow) LEAGUE_STAGE(0, teams, nullptr);
    if (table && !add_stage(table, true))
        delete table;
}

STAGE_SETTINGS *WAL_PRM::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    // The result can be null, so it is tested before the recipe's settings are adjusted.
    LEAGUE_SETTINGS *settings = association_recipes::build_league_settings(*this, premier_league, team_count);
    // Three substitutes named.
    if (settings)
        settings->substitution_rule = 2;
    return settings;
}
