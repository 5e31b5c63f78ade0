/*
 * Builds the three Danish divisions, each a single league table. A constructor sets the window and
 * the stage count, create_first_stages adds the table, and create_stage_settings takes a fresh
 * base_recipe, changes the fields in which its division differs and has it turned into settings.
 * Since the recipe is returned by value, one division's changes do not reach another. Places up
 * and down are set in separate methods but have to agree: two between the top and first divisions,
 * three between the first and second.
 */
#include "rules/dan_leagues.h"

#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "rules/association_recipes.h"

#include <iterator>

using association_recipes::add_league_table;
using association_recipes::KICK_OFF_SLOT;
using association_recipes::LEAGUE_RECIPE;

namespace {

constexpr int8_t sunday = 1;
constexpr int8_t monday = 2;
constexpr int8_t tuesday = 3;
constexpr int8_t wednesday = 4;
constexpr int8_t saturday = 7;

constexpr int8_t june = 5;
constexpr int8_t july = 6;
constexpr int8_t august = 7;
constexpr int8_t november = 10;
constexpr int8_t december = 11;
constexpr int8_t march = 2;

constexpr uint8_t five_substitutes = 5;

// A recipe holds only a pointer to one of these lists and a count. The first two lists have the
// same three slots in a different order, and the third has no Saturday.
const KICK_OFF_SLOT top_kick_offs[] = {{sunday, -1}, {saturday, -1}, {wednesday, -1}};
const KICK_OFF_SLOT first_kick_offs[] = {{sunday, -1}, {wednesday, -1}, {saturday, -1}};
const KICK_OFF_SLOT second_kick_offs[] = {{sunday, -1}, {wednesday, -1}};

// Clubs meeting twice from early August to late June, level clubs told apart by goal
// difference and then goals scored, every round open to television picks.
LEAGUE_RECIPE base_recipe(int16_t teams, uint8_t flags)
{
    // Values go by position in LEAGUE_RECIPE. Both link targets start as -1 with no places, so a
    // division has to set its places and its target together. The number of meetings is not
    // listed, so it keeps the struct's own starting value unless the caller sets it, as the top
    // division does.
    LEAGUE_RECIPE recipe = {teams,
                            {tie_rules::goal_difference, tie_rules::goals_scored, 255},
                            flags,
                            0,
                            0,
                            0,
                            -1,
                            -1,
                            false,
                            false,
                            {saturday, 5, august},
                            {sunday, 24, june},
                            second_kick_offs,
                            static_cast<int32_t>(std::size(second_kick_offs)),
                            nullptr,
                            0,
                            nullptr,
                            0};
    recipe.final_dates_left_out = 0;
    recipe.substitution_rule = five_substitutes;
    return recipe;
}

} // namespace

DAN_PREM::DAN_PREM() : ACTUAL_COMP(dan_ids::top_division, comp_types::top_league, 0)
{
    // From July, as the divisions below: a window from June would begin on 28 June, after
    // the season's start on the 20th, and a season year chosen after that day would be the
    // next one's.
    association_recipes::set_window_to_june(july, window_start_month, window_start_year_offset, window_end_month,
                                            window_end_year_offset);
    set_stage_count(1);
}

void DAN_PREM::create_first_stages(bool)
{
    add_league_table(*this);
}

STAGE_SETTINGS *DAN_PREM::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    // Twelve clubs meeting three times: 33 rounds.
    LEAGUE_RECIPE recipe = base_recipe(12, league_flags::title);
    recipe.meetings = 3;
    recipe.relegation_places = 2;
    recipe.relegated_to = dan_ids::first_division;
    recipe.first_round = {saturday, 29, july};
    // List and count have to change together: with the base count of 2 left in place, Wednesday,
    // the third slot here, would be cut off.
    recipe.kick_offs = top_kick_offs;
    recipe.kick_off_count = static_cast<int32_t>(std::size(top_kick_offs));
    // From 29 July to 24 June there are 48 Sundays and the break covers 14, which leaves 34 for
    // the 33 rounds. A longer break would soon push rounds into midweek.
    recipe.break_first = {monday, 4, december};
    recipe.break_last = {saturday, 17, march};
    return association_recipes::build_league_settings(*this, recipe, team_count);
}

DAN_FIRST::DAN_FIRST() : ACTUAL_COMP(dan_ids::first_division, comp_types::lower_league, 1)
{
    association_recipes::set_window_to_june(july, window_start_month, window_start_year_offset, window_end_month,
                                            window_end_year_offset);
    set_stage_count(1);
}

void DAN_FIRST::create_first_stages(bool)
{
    add_league_table(*this);
}

STAGE_SETTINGS *DAN_FIRST::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    // Two go up for the two the top division sends down, and three go down for the three the
    // second division sends up, so this division stays at sixteen.
    LEAGUE_RECIPE recipe = base_recipe(16, league_flags::title | league_flags::top_zone_promotion);
    recipe.promotion_places = 2;
    recipe.promoted_to = dan_ids::top_division;
    recipe.relegation_places = 3;
    recipe.relegated_to = dan_ids::second_division;
    recipe.kick_offs = first_kick_offs;
    recipe.kick_off_count = static_cast<int32_t>(std::size(first_kick_offs));
    // From 5 August to 24 June there are 47 Sundays and the break covers 17, leaving 30, exactly
    // the number of rounds sixteen clubs need to meet twice.
    recipe.break_first = {tuesday, 14, november};
    recipe.break_last = {saturday, 17, march};
    return association_recipes::build_league_settings(*this, recipe, team_count);
}

DAN_SECOND::DAN_SECOND() : ACTUAL_COMP(dan_ids::second_division, comp_types::lower_league, 2)
{
    association_recipes::set_window_to_june(july, window_start_month, window_start_year_offset, window_end_month,
                                            window_end_year_offset);
    set_stage_count(1);
}

void DAN_SECOND::create_first_stages(bool)
{
    add_league_table(*this);
}

STAGE_SETTINGS *DAN_SECOND::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    LEAGUE_RECIPE recipe = base_recipe(16, league_flags::title | league_flags::top_zone_promotion);
    recipe.promotion_places = 3;
    recipe.promoted_to = dan_ids::first_division;
    // Down among the nation's clubs outside the leagues.
    recipe.relegation_places = 3;
    // The cup makes up a shortfall from this same pool, asking for clubs that were in the second
    // division last season, so a club relegated here can still be picked for it.
    recipe.relegated_to = association_recipes::non_league_pool_id;
    // The break covers 18 of the 47 Sundays and leaves 29 for 30 rounds, so at least one round
    // needs the Wednesday slot of the base recipe.
    recipe.break_first = {monday, 13, november};
    recipe.break_last = {saturday, 24, march};
    return association_recipes::build_league_settings(*this, recipe, team_count);
}
