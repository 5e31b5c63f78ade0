/*
 * Builds the four Czech league levels as competitions, of which two are played and two only hold
 * clubs. Each constructor fixes the id, kind, yearly window and stage count. A played league then
 * adds its table in create_first_stages and answers for that table in create_stage_settings, where
 * a recipe is turned into settings. The second league's recipe starts as a copy of the first's, so
 * a change to first_league reaches both unless second_league overwrites that field. The lower
 * levels build their divisions inside the parent's constructor and have no stages.
 */
#include "rules/cze_leagues.h"

#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "rules/association_recipes.h"

#include <iterator>
#include <new>

using association_recipes::add_league_table;
using association_recipes::KICK_OFF_SLOT;
using association_recipes::LEAGUE_RECIPE;
using association_recipes::TV_SLOT;

namespace {

// Weekdays run from Sunday as 1 to Saturday as 7, while months count from January as 0. The date
// triples mix the two scales: {sunday, 30, july} is 1, 30, 6.
constexpr int8_t sunday = 1;
constexpr int8_t monday = 2;
constexpr int8_t wednesday = 4;
constexpr int8_t saturday = 7;

constexpr int8_t february = 1;
constexpr int8_t may = 4;
constexpr int8_t june = 5;
constexpr int8_t july = 6;
constexpr int8_t november = 10;

constexpr uint8_t substitution_code = 4;

// Television picks of a Sunday round: one match on Saturday afternoon, one on Monday.
const TV_SLOT first_tv[] = {{sunday, 1, 1430, saturday, 2, 0}, {sunday, 1, 1600, monday, 2, 0}};
const KICK_OFF_SLOT kick_offs[] = {{sunday, -1}, {wednesday, -1}};

LEAGUE_RECIPE first_league()
{
    // The values go by position in LEAGUE_RECIPE, so reordering its fields changes what they mean
    // here. The slot arrays are held by pointer and live as long as the program, so the recipe can
    // be returned by value.
    LEAGUE_RECIPE recipe = {16,
                            {tie_rules::goal_difference, tie_rules::goals_scored, tie_rules::head_to_head},
                            league_flags::title,
                            0,
                            0,
                            2,
                            -1,
                            cze_ids::second_league,
                            false,
                            false,
                            {sunday, 30, july},
                            {sunday, 3, june},
                            kick_offs,
                            static_cast<int32_t>(std::size(kick_offs)),
                            nullptr,
                            0,
                            first_tv,
                            static_cast<int32_t>(std::size(first_tv))};
    // Sixteen clubs meeting twice need 30 rounds. From 30 July to 3 June there are 45 Sundays and
    // the break covers 12 of them, which leaves 33.
    recipe.break_first = {monday, 20, november};
    recipe.break_last = {saturday, 17, february};
    recipe.final_dates_left_out = 0;
    recipe.substitution_rule = substitution_code;
    return recipe;
}

// As the first league, but two go up, the two going down drop into the third level's
// parent, and its season ends a week later without television picks.
LEAGUE_RECIPE second_league()
{
    LEAGUE_RECIPE recipe = first_league();
    // The two promotion places match the two relegation places of the first league, so both
    // leagues stay at sixteen. This league's own two relegation places come over with the copied
    // recipe.
    recipe.settling_flags = league_flags::title | league_flags::top_zone_promotion;
    recipe.promotion_places = 2;
    recipe.promoted_to = cze_ids::first_league;
    recipe.relegated_to = cze_ids::third_level;
    recipe.last_round = {sunday, 10, june};
    recipe.break_first = {monday, 13, november};
    recipe.break_last = {saturday, 3, february};
    // Pointer and count are cleared together, because the copy still carries the first league's
    // two picks.
    recipe.tv_slots = nullptr;
    recipe.tv_slot_count = 0;
    return recipe;
}

// The leagues run from July to June of the next year, the unplayed levels to May.
void set_window(uint8_t &start_month, int8_t &start_offset, uint8_t &end_month, int8_t &end_offset,
                bool league)
{
    start_month = july;
    start_offset = 0;
    end_month = league ? june : may;
    end_offset = 1;
}

} // namespace

CZE_FIRST::CZE_FIRST() : ACTUAL_COMP(cze_ids::first_league, comp_types::top_league, 0)
{
    set_window(window_start_month, window_start_year_offset, window_end_month, window_end_year_offset, true);
    set_stage_count(1);
}

void CZE_FIRST::create_first_stages(bool)
{
    add_league_table(*this);
}

STAGE_SETTINGS *CZE_FIRST::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    return association_recipes::build_league_settings(*this, first_league(), team_count);
}

// Places count from 0: the champions take top_five[0], 300,000, and place 5, the sixth club, takes
// 85,000 less nothing. Place 16 and beyond earn 0.
int32_t CZE_FIRST::get_merit_money(uint8_t final_place, uint8_t)
{
    static const int32_t top_five[] = {300000, 260000, 240000, 180000, 120000};
    if (final_place < std::size(top_five))
        return top_five[final_place];
    // From 85,000 for sixth, 2,000 less a place, down to 65,000 for sixteenth.
    return final_place < 16 ? 85000 - 2000 * (final_place - 5) : 0;
}

CZE_SECOND::CZE_SECOND() : ACTUAL_COMP(cze_ids::second_league, comp_types::lower_league, 1)
{
    set_window(window_start_month, window_start_year_offset, window_end_month, window_end_year_offset, true);
    set_stage_count(1);
}

void CZE_SECOND::create_first_stages(bool)
{
    add_league_table(*this);
}

STAGE_SETTINGS *CZE_SECOND::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    return association_recipes::build_league_settings(*this, second_league(), team_count);
}

// A flat sum for places 0 to 15, whatever the finish.
int32_t CZE_SECOND::get_merit_money(uint8_t final_place, uint8_t)
{
    return final_place < 16 ? 20000 : 0;
}

CZE_THIRD_DIVISION::CZE_THIRD_DIVISION(int32_t unique_id) : CHILD_COMP(unique_id, comp_types::lower_league)
{
    set_window(window_start_month, window_start_year_offset, window_end_month, window_end_year_offset, false);
    set_stage_count(0);
}

CZE_THIRD::CZE_THIRD() : PARENT_COMP(cze_ids::third_level, comp_types::lower_league, 2)
{
    set_window(window_start_month, window_start_year_offset, window_end_month, window_end_year_offset, false);
    set_stage_count(0);
    // A division's position is its index in third_divisions, so reordering those ids renumbers the
    // children. The count moves on even when an allocation gives null, so the later divisions keep
    // their positions.
    int32_t position = 0;
    for (const int32_t id : cze_ids::third_divisions)
        set_child(new (std::nothrow) CZE_THIRD_DIVISION(id), position++);
}

CZE_FOURTH_DIVISION::CZE_FOURTH_DIVISION(int32_t unique_id) : CHILD_COMP(unique_id, comp_types::lower_league)
{
    set_window(window_start_month, window_start_year_offset, window_end_month, window_end_year_offset, false);
    set_stage_count(0);
}

CZE_FOURTH::CZE_FOURTH() : PARENT_COMP(cze_ids::fourth_level, comp_types::lower_league, 3)
{
    set_window(window_start_month, window_start_year_offset, window_end_month, window_end_year_offset, false);
    set_stage_count(0);
    // Numbered as in CZE_THIRD, here 0 to 4 in the order of fourth_divisions.
    int32_t position = 0;
    for (const int32_t id : cze_ids::fourth_divisions)
        set_child(new (std::nothrow) CZE_FOURTH_DIVISION(id), position++);
}
