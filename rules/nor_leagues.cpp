/*
 * Sets up Norway's league pyramid: two national divisions and a second level split into regions,
 * all played within one calendar year. Each league creates its table stage at the start, and its
 * settings come from a common recipe that the league adjusts before it is built. When either
 * national table ends, its league asks the top division to create the play-off, so the order in
 * which the two finish does not matter. The numbers of clubs going up and down are set separately
 * in each league and have to match those of its neighbours.
 */
#include "rules/nor_leagues.h"

#include "competitions/cup_settings.h"
#include "competitions/find_comp.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "competitions/stage_fate_action.h"
#include "rules/association_recipes.h"
#include "rules/top_flight_playoff.h"

#include <iterator>
#include <new>

using association_recipes::add_league_table;
using association_recipes::FIXED_ROUND;
using association_recipes::KICK_OFF_SLOT;
using association_recipes::LEAGUE_RECIPE;
using association_recipes::TV_SLOT;

namespace {

constexpr int8_t sunday = 1;
constexpr int8_t wednesday = 4;
constexpr int8_t saturday = 7;

constexpr int8_t april = 3;
constexpr int8_t may = 4;
constexpr int8_t june = 5;
constexpr int8_t october = 9;
constexpr int8_t november = 10;

constexpr uint8_t seven_substitutes = 0;

// Sunday and Wednesday are the two match days shared by all the leagues here.
const KICK_OFF_SLOT sunday_wednesday[] = {{sunday, -1}, {wednesday, -1}};
// Rounds kept for the days around the national day, 17 May, which is never a fixture day.
const FIXED_ROUND top_fixed[] = {{13, may, 1800}, {16, may, 1800}};
// 16 May appears in the top division's list too, but the second fixed round here is on 1 June
// instead of 13 May.
const FIXED_ROUND lower_fixed[] = {{16, may, 1800}, {1, june, 1800}};
// One Sunday match a round is played on the Saturday for television.
const TV_SLOT top_tv[] = {{sunday, 1, 1800, saturday, 2, 0}};

// The first leg at 18:00 on the Sunday nearest 5 November, drawn at noon on the Wednesday
// nearest 1 November; the second leg four days on at 18:00.
const top_flight_playoff::ROUND_TIMES top_playoff_times = {{wednesday, 1, november}, {sunday, 5, november}, 1800,
                                                           false, 1800, 0};

// Clubs meeting twice from late April to the end of October, level clubs told apart by goal
// difference and then goals scored. The fate actions follow.
LEAGUE_RECIPE base_recipe(int16_t teams, uint8_t flags)
{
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
                            {sunday, 23, april},
                            {sunday, 29, october},
                            sunday_wednesday,
                            static_cast<int32_t>(std::size(sunday_wednesday)),
                            lower_fixed,
                            static_cast<int32_t>(std::size(lower_fixed)),
                            nullptr,
                            0};
    // The top division replaces this mode with 2; the other leagues keep 0.
    recipe.reserved_date_mode = 0;
    recipe.substitution_rule = seven_substitutes;
    recipe.calendar_year = true;
    return recipe;
}

// April to November of one year.
void set_window(uint8_t &start_month, int8_t &start_offset, uint8_t &end_month, int8_t &end_offset)
{
    start_month = april;
    start_offset = 0;
    end_month = november;
    end_offset = 0;
}

} // namespace

NOR_PRM::NOR_PRM() : ACTUAL_COMP(nor_ids::top_division, comp_types::top_league, 0)
{
    set_window(window_start_month, window_start_year_offset, window_end_month, window_end_year_offset);
    // Two stages: the league table at 0 and the play-off, which is added only after the tables are
    // done.
    set_stage_count(2);
}

void NOR_PRM::create_first_stages(bool)
{
    set_stage_count(2);
    add_league_table(*this);
}

STAGE_SETTINGS *NOR_PRM::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    // The play-off is tested first because the check below turns away every index but 0.
    if (stage_index == top_flight_playoff::stage_index)
        return top_flight_playoff::create_settings(*this, nor_ids::top_division, nor_ids::first_division,
                                                   top_playoff_times, team_count);
    if (stage_index != 0)
        return nullptr;
    // With 14 clubs meeting twice there are 26 rounds. The last two clubs go down and the one
    // above them, the twelfth, enters the play-off.
    LEAGUE_RECIPE recipe = base_recipe(14, league_flags::title);
    recipe.lower_playoff_places = 1;
    recipe.relegation_places = 2;
    recipe.reserved_date_mode = 2;
    // Starts two weeks before the other leagues and ends one week earlier, on 22 October instead
    // of 29 October, which leaves two weeks before the play-off's first leg.
    recipe.first_round = {sunday, 9, april};
    recipe.last_round = {sunday, 22, october};
    // The array and its length are separate fields, so both have to be replaced together; the same
    // goes for the television slots below.
    recipe.fixed_rounds = top_fixed;
    recipe.fixed_round_count = static_cast<int32_t>(std::size(top_fixed));
    recipe.tv_slots = top_tv;
    recipe.tv_slot_count = static_cast<int32_t>(std::size(top_tv));
    LEAGUE_SETTINGS *settings = association_recipes::build_league_settings(*this, recipe, team_count);
    if (!settings)
        return nullptr;
    settings->add_relegation(nor_ids::first_division);
    // The first division's play-off row leads to this same id, and create_play_off passes it for
    // both leagues, so a change has to be made in all of these places.
    settings->add_qualification(row_fates::lower_playoff, NEXT_STAGE_INFO(nor_ids::top_playoff));
    return settings;
}

void NOR_PRM::on_stage_finished(STAGE *stage)
{
    // Covers the case where this table ends last. If the first division ends last, its own handler
    // makes the same call.
    if (top_flight_playoff::is_table_just_finished(*this, stage))
        create_play_off();
}

// Called from both leagues' handlers, so it can run twice in a season and must not build a second
// play-off.
void NOR_PRM::create_play_off()
{
    top_flight_playoff::create_play_off(
        *this, {nor_ids::first_division, nor_ids::top_playoff, nor_ids::top_playoff, true});
}

NOR_FIRST::NOR_FIRST() : ACTUAL_COMP(nor_ids::first_division, comp_types::lower_league, 1)
{
    set_window(window_start_month, window_start_year_offset, window_end_month, window_end_year_offset);
    set_stage_count(1);
}

void NOR_FIRST::create_first_stages(bool)
{
    set_stage_count(1);
    add_league_table(*this);
}

STAGE_SETTINGS *NOR_FIRST::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    // Of 16 clubs, the first two go up, the third enters the play-off and the last four, 13th to
    // 16th, go down. The two promoted replace the two relegated from the top division.
    LEAGUE_RECIPE recipe = base_recipe(16, league_flags::title | league_flags::top_zone_promotion);
    recipe.promotion_places = 2;
    recipe.playoff_places = 1;
    // Has to equal the number of clubs coming up from the regions: four divisions with one
    // promoted club each.
    recipe.relegation_places = 4;
    LEAGUE_SETTINGS *settings = association_recipes::build_league_settings(*this, recipe, team_count);
    if (!settings)
        return nullptr;
    settings->add_promotion(nor_ids::top_division);
    // Down into the second level, which shares them out among its regions.
    settings->add_relegation(nor_ids::second_level);
    settings->add_qualification(row_fates::upper_playoff, NEXT_STAGE_INFO(nor_ids::top_playoff));
    return settings;
}

void NOR_FIRST::on_stage_finished(STAGE *stage)
{
    if (!top_flight_playoff::is_table_just_finished(*this, stage))
        return;
    // The play-off is a stage of the top division, so the request goes there. If that competition
    // is not found, or is of another type, the cast gives null and nothing happens.
    if (auto *top = dynamic_cast<NOR_PRM *>(find_comp_by_id(nor_ids::top_division)))
        top->create_play_off();
}

// Passes no level to its base; the level, 2, is given to the parent competition instead.
NOR_SECOND_DIVISION::NOR_SECOND_DIVISION(int32_t unique_id) : CHILD_COMP(unique_id, comp_types::lower_league)
{
    set_window(window_start_month, window_start_year_offset, window_end_month, window_end_year_offset);
    set_stage_count(1);
}

void NOR_SECOND_DIVISION::create_first_stages(bool)
{
    set_stage_count(1);
    add_league_table(*this);
}

STAGE_SETTINGS *NOR_SECOND_DIVISION::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    // The dates and fixed rounds of the base recipe are kept unchanged. Over the four regions, one
    // club up and three down in each make 4 promoted and 12 relegated.
    LEAGUE_RECIPE recipe = base_recipe(
        14, league_flags::title | league_flags::top_zone_promotion | league_flags::no_second_teams_on_top);
    recipe.promotion_places = 1;
    recipe.relegation_places = 3;
    LEAGUE_SETTINGS *settings = association_recipes::build_league_settings(*this, recipe, team_count);
    if (!settings)
        return nullptr;
    // Promotion leads straight to the first division, and relegation to a pool that none of these
    // leagues plays.
    settings->add_promotion(nor_ids::first_division);
    settings->add_relegation(nor_ids::lower_pool);
    return settings;
}

NOR_SECOND::NOR_SECOND() : PARENT_COMP(nor_ids::second_level, comp_types::lower_league, 2)
{
    set_window(window_start_month, window_start_year_offset, window_end_month, window_end_year_offset);
    // The parent has no stages of its own, as the matches belong to its children.
    set_stage_count(0);
    int32_t position = 0;
    // The position advances with every id, so each region's place is its index in
    // second_divisions, from 0 to 3. Reordering that array reorders the children.
    for (const int32_t id : nor_ids::second_divisions)
        set_child(new (std::nothrow) NOR_SECOND_DIVISION(id), position++);
}
