/*
 * Sets up the three league levels. A league that is played has a single stage 0, whose settings
 * are built from one of two recipes. The first division changes its copy of the recipe for the
 * season of 18 clubs and reports the loss of two through its team count change, while a regional
 * division works out its change from the table it played. The two parents play nothing themselves:
 * their constructors make the children and place them in the order of the id arrays, on which the
 * region bounds rely.
 */
#include "rules/yug_leagues.h"

#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "rules/association_recipes.h"

#include <new>

using association_recipes::KICK_OFF_SLOT;
using association_recipes::LEAGUE_RECIPE;
using association_recipes::TV_SLOT;
using association_recipes::add_league_table;
using association_recipes::set_window_to_june;

namespace {

// Days count from Sunday as 1 to Saturday as 7, unlike the months below, which count from 0.
constexpr int8_t sunday = 1;
constexpr int8_t wednesday = 4;
constexpr int8_t thursday = 5;
constexpr int8_t friday = 6;
constexpr int8_t saturday = 7;

constexpr int8_t february = 1;
constexpr int8_t june = 5;
constexpr int8_t august = 7;
constexpr int8_t december = 11;

// Seven substitutes.
constexpr uint8_t seven_substitutes = 0;
// Shared by the recipe and by get_team_count_change, so the size played and the size corrected to
// stay the same.
constexpr int16_t regional_teams = 12;

// Television picks: one Wednesday match moved to Thursday evening.
const TV_SLOT first_tv[] = {{wednesday, 1, 2000, thursday, 2, 1}};
const KICK_OFF_SLOT kick_offs[] = {{saturday, -1}, {wednesday, -1}};

// Sixteen clubs meet twice, the last four go down into the second level's parent, which
// shares them out among its regions.
const LEAGUE_RECIPE first_division = {
    16,
    {tie_rules::head_to_head, tie_rules::goal_difference, tie_rules::goals_scored},
    league_flags::title,
    0,
    0,
    4,
    -1,
    yug_ids::second_level,
    false,
    false,
    {saturday, 12, august},
    {saturday, 2, june},
    kick_offs,
    2,
    nullptr,
    0,
    first_tv,
    1,
    1,
    {sunday, 10, december},
    {friday, 23, february},
    3,
    seven_substitutes};

// Twelve clubs meet twice; the champion goes up, the last two into the third level.
const LEAGUE_RECIPE regional_division = {
    regional_teams,
    {tie_rules::head_to_head, tie_rules::goal_difference, tie_rules::goals_scored},
    league_flags::title | league_flags::top_zone_promotion,
    1,
    0,
    2,
    yug_ids::first_division,
    yug_ids::third_level,
    false,
    false,
    {saturday, 12, august},
    {saturday, 2, june},
    kick_offs,
    2,
    nullptr,
    0,
    nullptr,
    0,
    1,
    {sunday, 10, december},
    {friday, 23, february},
    3,
    seven_substitutes};

// The regions by their child's place: the west, the centre's south and north (split by
// the second coordinate), the east. Kinds: 0 the largest first coordinate, 1 the
// smallest, 2 the largest second coordinate, 3 the smallest.
const struct REGION_BOUND
{
    // An index into yug_ids::second_divisions, 0 to 3. Several rows may name one child, each
    // setting one more bound: child 1 has three.
    int32_t child;
    int32_t city;
    int32_t kind;
} region_bounds[] = {
    {0, yug_ids::western_city, 0},        {1, yug_ids::central_east_city, 0},
    {1, yug_ids::central_west_city, 1},   {1, yug_ids::central_divide_city, 2},
    {2, yug_ids::central_east_city, 0},   {2, yug_ids::central_west_city, 1},
    {2, yug_ids::central_divide_city, 3}, {3, yug_ids::eastern_city, 1},
};

// The stage settings and the team count change both ask here, so the 18 clubs and the loss of two
// fall in the same season.
bool is_larger_season(const ACTUAL_COMP &comp)
{
    return comp.get_season_year() == yug_ids::larger_first_division_season;
}

} // namespace

YUG_FIRST::YUG_FIRST() : ACTUAL_COMP(yug_ids::first_division, comp_types::top_league, 0)
{
    set_window_to_june(august, window_start_month, window_start_year_offset, window_end_month, window_end_year_offset);
    discipline_rules_index = 0;
    set_stage_count(1);
}

void YUG_FIRST::create_first_stages(bool)
{
    add_league_table(*this);
}

STAGE_SETTINGS *YUG_FIRST::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    // A copy, since the constant recipe serves the other seasons unchanged.
    LEAGUE_RECIPE recipe = first_division;
    if (is_larger_season(*this)) {
        // Six go down and the four regional champions come up: 18 - 6 + 4 = 16, the next season's
        // size. With 16 clubs four go down and the number holds.
        recipe.default_teams = 18;
        recipe.relegation_places = 6;
    }
    return association_recipes::build_league_settings(*this, recipe, team_count);
}

int8_t YUG_FIRST::get_team_count_change() const
{
    return is_larger_season(*this) ? -2 : 0;
}

YUG_SECOND_DIVISION::YUG_SECOND_DIVISION(int32_t unique_id) : CHILD_COMP(unique_id, comp_types::lower_league)
{
    set_window_to_june(august, window_start_month, window_start_year_offset, window_end_month, window_end_year_offset);
    set_stage_count(1);
}

void YUG_SECOND_DIVISION::create_first_stages(bool)
{
    add_league_table(*this);
}

STAGE_SETTINGS *YUG_SECOND_DIVISION::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    return association_recipes::build_league_settings(*this, regional_division, team_count);
}

int8_t YUG_SECOND_DIVISION::get_team_count_change() const
{
    // Without a stage, or with one that is not a league table, there is nothing to measure and the
    // change is 0.
    const auto *table =
        get_stage_list_count() > 0 ? dynamic_cast<const LEAGUE_STAGE *>(get_stage(0)) : nullptr;
    // A table of 10 clubs gives 2, one of 14 gives -2.
    return table ? static_cast<int8_t>(regional_teams - table->get_team_count()) : 0;
}

YUG_SECOND::YUG_SECOND() : PARENT_COMP(yug_ids::second_level, comp_types::lower_league, 1)
{
    set_window_to_june(august, window_start_month, window_start_year_offset, window_end_month, window_end_year_offset);
    // No stage of its own: the tables belong to the four children.
    set_stage_count(0);
    for (int32_t i = 0; i < 4; ++i) {
        // Null when memory runs out, hence the check before the bounds are set.
        auto *child = new (std::nothrow) YUG_SECOND_DIVISION(yug_ids::second_divisions[i]);
        for (const REGION_BOUND &bound : region_bounds)
            if (child && bound.child == i)
                child->set_region_bound(bound.city, bound.kind);
        set_child(child, i);
    }
}

YUG_THIRD_DIVISION::YUG_THIRD_DIVISION(int32_t unique_id) : CHILD_COMP(unique_id, comp_types::lower_league)
{
    set_window_to_june(august, window_start_month, window_start_year_offset, window_end_month, window_end_year_offset);
    set_stage_count(0);
}

YUG_THIRD::YUG_THIRD() : PARENT_COMP(yug_ids::third_level, comp_types::lower_league, 2)
{
    set_window_to_june(august, window_start_month, window_start_year_offset, window_end_month, window_end_year_offset);
    set_stage_count(0);
    // Places follow the order of yug_ids::third_divisions, from 0 for 5754884 to 6 for 5756180.
    int32_t position = 0;
    for (const int32_t id : yug_ids::third_divisions)
        set_child(new (std::nothrow) YUG_THIRD_DIVISION(id), position++);
}
