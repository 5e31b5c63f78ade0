/*
 * Defines the top league and the regional first division as competitions that run from August to
 * May. Each constructor sets the window and the stage count, create_first_stages adds the table,
 * and create_stage_settings hands a constant recipe to the shared league builder. The recipes are
 * tied together by ids: the top league sends clubs down to the first division, and a region names
 * the top league above it and the third level below. The parent has no stage of its own and
 * carries the regions as children.
 */
#include "rules/rsa_leagues.h"

#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "rules/association_recipes.h"

#include <new>

using association_recipes::add_league_table;
using association_recipes::KICK_OFF_SLOT;
using association_recipes::LEAGUE_RECIPE;
using association_recipes::set_window_to_june;

namespace {

// Weekdays count from Sunday as 1, which makes Saturday 7.
constexpr int8_t wednesday = 4;
constexpr int8_t saturday = 7;

// Months count from zero, so a calendar number written here would fall a month late.
constexpr int8_t may = 4;
constexpr int8_t august = 7;

// Both recipes pass this array with its length, 2, beside it, so another slot needs that number
// changed in each.
const KICK_OFF_SLOT kick_offs[] = {{saturday, -1}, {wednesday, -1}};

// Sixteen clubs meet twice from August to May; the last two go down into the first
// division, whose parent shares them out among its regions.
const LEAGUE_RECIPE top_league = {16,
                                  {tie_rules::goal_difference, tie_rules::goals_scored, 255},
                                  league_flags::title,
                                  0,
                                  0,
                                  2,
                                  -1,
                                  rsa_ids::first_division,
                                  false,
                                  false,
                                  {saturday, 12, august},
                                  {saturday, 12, may},
                                  kick_offs,
                                  2,
                                  nullptr,
                                  0,
                                  nullptr,
                                  0,
                                  1,
                                  {0, 0, -1},
                                  {0, 0, -1},
                                  0};

// A region's clubs meet twice on the same days; the champion goes up, the last down to
// the level below.
const LEAGUE_RECIPE region = {16,
                              {tie_rules::matches_won, 255, 255},
                              league_flags::title | league_flags::top_zone_promotion,
                              1,
                              0,
                              1,
                              rsa_ids::top_league,
                              rsa_ids::third_level,
                              false,
                              false,
                              {saturday, 12, august},
                              {saturday, 12, may},
                              kick_offs,
                              2,
                              nullptr,
                              0,
                              nullptr,
                              0};

} // namespace

RSA_PREM::RSA_PREM() : ACTUAL_COMP(rsa_ids::top_league, comp_types::top_league, 0)
{
    set_window_to_june(august, window_start_month, window_start_year_offset, window_end_month,
                       window_end_year_offset);
    // Has to follow the helper, which is handed this same field to fill; the league closes in May,
    // not June.
    window_end_month = may;
    set_stage_count(1);
}

void RSA_PREM::create_first_stages(bool)
{
    add_league_table(*this);
}

STAGE_SETTINGS *RSA_PREM::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    // Index 0 is the one stage the constructor counts; any other gets null and leaves team_count
    // as it was.
    if (stage_index != 0)
        return nullptr;
    return association_recipes::build_league_settings(*this, top_league, team_count);
}

// The regions differ here by their id alone; window and stage count are the same for both.
RSA_FIRST_REGION::RSA_FIRST_REGION(int32_t unique_id) : CHILD_COMP(unique_id, comp_types::lower_league)
{
    set_window_to_june(august, window_start_month, window_start_year_offset, window_end_month,
                       window_end_year_offset);
    window_end_month = may;
    set_stage_count(1);
}

void RSA_FIRST_REGION::create_first_stages(bool)
{
    add_league_table(*this);
}

STAGE_SETTINGS *RSA_FIRST_REGION::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    // Both regions read the one recipe, so a change to it reaches both.
    return association_recipes::build_league_settings(*this, region, team_count);
}

RSA_FIRST::RSA_FIRST() : PARENT_COMP(rsa_ids::first_division, comp_types::lower_league, 1)
{
    set_window_to_june(august, window_start_month, window_start_year_offset, window_end_month,
                       window_end_year_offset);
    window_end_month = may;
    // The matches belong to the children, so the parent counts no stages.
    set_stage_count(0);
    int32_t position = 0;
    // Children take their places in the order of the id list: 136513 at 0, 136514 at 1.
    for (const int32_t id : rsa_ids::regions)
        set_child(new (std::nothrow) RSA_FIRST_REGION(id), position++);
}
