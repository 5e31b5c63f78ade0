/*
 * Sets up two league levels from one shared recipe. level_recipe fills in what they have in
 * common, each create_stage_settings then changes only what is its own, and build_league_settings
 * turns the result into the settings of stage 0, the only stage. The recipe is made anew on each
 * call, because the break for a finals year depends on the competition's rule group.
 */
#include "rules/chn_leagues.h"

#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/rule_group.h"
#include "rules/association_recipes.h"

#include <iterator>

using association_recipes::add_league_table;
using association_recipes::BREAK_SPELL;
using association_recipes::KICK_OFF_SLOT;
using association_recipes::LEAGUE_RECIPE;

namespace {

constexpr int8_t sunday = 1;
constexpr int8_t wednesday = 4;

constexpr int8_t march = 2;
constexpr int8_t april = 3;
constexpr int8_t july = 6;
constexpr int8_t december = 11;

constexpr uint8_t seven_substitutes = 0;

const KICK_OFF_SLOT kick_offs[] = {{sunday, 1500}, {wednesday, 1900}};
// The summer a world finals is played in.
const BREAK_SPELL finals_break[] = {{{sunday, 23, april}, {sunday, 2, july}}};

// Both levels meet twice from March to December, level clubs ordered by their matches
// against each other first.
LEAGUE_RECIPE level_recipe(const ACTUAL_COMP &comp)
{
    // These values go in by position, in the order LEAGUE_RECIPE declares its fields, so a field
    // added or moved there changes their meaning here. kick_offs is passed with its length; being
    // at namespace scope, the array outlives the returned recipe.
    LEAGUE_RECIPE recipe = {15,
                            {tie_rules::head_to_head, tie_rules::goal_difference, tie_rules::goals_scored},
                            league_flags::title,
                            0,
                            0,
                            2,
                            -1,
                            -1,
                            false,
                            false,
                            {sunday, 12, march},
                            {sunday, 2, december},
                            kick_offs,
                            static_cast<int32_t>(std::size(kick_offs)),
                            nullptr,
                            0,
                            nullptr,
                            0};
    recipe.calendar_year = true;
    recipe.final_dates_left_out = 1;
    recipe.substitution_rule = seven_substitutes;
    const RULE_GROUP *group = comp.get_rule_group();
    // Without a rule group the year can't be tested, and the season is planned with no finals
    // break. In a finals year the break runs from 23 April to 2 July.
    if (group && group->is_international_finals_year(false)) {
        recipe.further_breaks = finals_break;
        recipe.further_break_count = static_cast<int32_t>(std::size(finals_break));
    }
    return recipe;
}

// Writes straight into the four window members passed by reference. The months are those of the
// recipe's first and last dates, 12 March and 2 December, so they have to move together.
void set_calendar_window(uint8_t &start_month, int8_t &start_offset, uint8_t &end_month, int8_t &end_offset)
{
    start_month = march;
    start_offset = 0;
    end_month = december;
    end_offset = 0;
}

} // namespace

CHN_FIRST_A::CHN_FIRST_A() : ACTUAL_COMP(chn_ids::first_a, comp_types::top_league, 0)
{
    set_calendar_window(window_start_month, window_start_year_offset, window_end_month,
                        window_end_year_offset);
    fixture_rules_index = 0;
    discipline_rules_index = 0;
    set_stage_count(1);
}

void CHN_FIRST_A::create_first_stages(bool)
{
    set_stage_count(1);
    add_league_table(*this);
}

STAGE_SETTINGS *CHN_FIRST_A::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    LEAGUE_RECIPE recipe = level_recipe(*this);
    // The other half of the exchange is in CHN_FIRST_B, whose promoted_to names this league.
    recipe.relegated_to = chn_ids::first_b;
    return association_recipes::build_league_settings(*this, recipe, team_count);
}

CHN_FIRST_B::CHN_FIRST_B() : ACTUAL_COMP(chn_ids::first_b, comp_types::lower_league, 1)
{
    set_calendar_window(window_start_month, window_start_year_offset, window_end_month,
                        window_end_year_offset);
    fixture_rules_index = 0;
    discipline_rules_index = 0;
    set_stage_count(1);
}

void CHN_FIRST_B::create_first_stages(bool)
{
    set_stage_count(1);
    add_league_table(*this);
}

STAGE_SETTINGS *CHN_FIRST_B::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    LEAGUE_RECIPE recipe = level_recipe(*this);
    // Replaces the shared recipe's 15. This and the changes below have to come before
    // build_league_settings reads the recipe.
    recipe.default_teams = 14;
    recipe.settling_flags = league_flags::title | league_flags::top_zone_promotion;
    recipe.promotion_places = 2;
    recipe.promoted_to = chn_ids::first_a;
    recipe.relegated_to = chn_ids::third_level;
    return association_recipes::build_league_settings(*this, recipe, team_count);
}
