/*
 * Defines India's league as one table stage, mostly by filling in a recipe that shared code turns
 * into settings. create_first_stages adds the table, and create_stage_settings builds its rules
 * for stage 0 and then adjusts them. The recipe's dates, the competition's window and the February
 * break have to agree with one another and with the Durand Cup's days.
 */
#include "rules/ind_leagues.h"

#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "rules/association_recipes.h"

using association_recipes::add_league_table;
using association_recipes::KICK_OFF_SLOT;
using association_recipes::LEAGUE_RECIPE;

namespace {

constexpr int8_t sunday = 1;
constexpr int8_t tuesday = 3;
constexpr int8_t wednesday = 4;
constexpr int8_t thursday = 5;

constexpr int8_t february = 1;
constexpr int8_t april = 3;
constexpr int8_t december = 11;

constexpr uint8_t league_fixture_kind = 4;

const KICK_OFF_SLOT kick_offs[] = {{sunday, -1}, {wednesday, -1}};

// Twelve clubs meet twice from December to April, none of them in the three weeks of
// February the Durand Cup takes; the last two go down to the second level.
LEAGUE_RECIPE league_recipe()
{
    // The fields are filled by position, so their order matters. The 2 after kick_offs is the
    // length of that array, which has static storage and so outlives the returned recipe.
    LEAGUE_RECIPE recipe = {12,
                            {tie_rules::goal_difference, 255, 255},
                            league_flags::title,
                            0,
                            0,
                            2,
                            -1,
                            ind_ids::second_level,
                            false,
                            false,
                            {wednesday, 13, december},
                            {sunday, 15, april},
                            kick_offs,
                            2,
                            nullptr,
                            0,
                            nullptr,
                            0};
    // The break covers the Durand Cup's listed days, 3 to 17 February, with a margin on both
    // sides; moving the cup's dates means checking these two as well.
    recipe.break_first = {thursday, 1, february};
    recipe.break_last = {tuesday, 20, february};
    recipe.final_dates_left_out = 1;
    return recipe;
}

} // namespace

IND_FIRST::IND_FIRST() : ACTUAL_COMP(ind_ids::league, comp_types::top_league, 0)
{
    window_start_month = december;
    window_start_year_offset = 0;
    window_end_month = april;
    window_end_year_offset = 1;
    set_stage_count(1);
}

void IND_FIRST::create_first_stages(bool)
{
    set_stage_count(1);
    add_league_table(*this);
}

STAGE_SETTINGS *IND_FIRST::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    LEAGUE_SETTINGS *settings =
        association_recipes::build_league_settings(*this, league_recipe(), team_count);
    // Set after the build so that the league's own value is the one that stands; a failed build is
    // passed on as null.
    if (settings)
        settings->fixture_kind = league_fixture_kind;
    return settings;
}
