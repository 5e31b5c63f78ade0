/*
 * Defines three levels of league, the third split into regional groups. The two upper divisions
 * and each group work alike: the constructor sets the window and the rules index,
 * create_first_stages adds one league table, and create_stage_settings builds its settings from a
 * recipe. The groups use a changed copy of the second division's recipe, so most edits to that
 * recipe reach them too. The parent of the third level plays no stage itself; it makes the groups
 * and gives them their bounds.
 */
#include "rules/tur_leagues.h"

#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "rules/association_recipes.h"

#include <new>

using association_recipes::BREAK_SPELL;
using association_recipes::KICK_OFF_SLOT;
using association_recipes::LEAGUE_RECIPE;
using association_recipes::TV_SLOT;
using association_recipes::add_league_table;
using association_recipes::set_window_to_june;

namespace {

// Weekdays count from Sunday as 1; a 0 in the recipes' break dates stands for no weekday.
constexpr int8_t sunday = 1;
constexpr int8_t monday = 2;
constexpr int8_t wednesday = 4;
constexpr int8_t friday = 6;
constexpr int8_t saturday = 7;

// Months count from January as 0.
constexpr int8_t january = 0;
constexpr int8_t february = 1;
constexpr int8_t may = 4;
constexpr int8_t june = 5;
constexpr int8_t august = 7;
constexpr int8_t october = 9;
constexpr int8_t december = 11;

// Five substitutes.
constexpr uint8_t five_substitutes = 4;
constexpr uint8_t tv_broadcast = 2;

// Both recipes pass this array with a count of 2 written by hand. A slot added or removed here
// needs the count changed in each; the same goes for the television slots and further breaks of
// the top division.
const KICK_OFF_SLOT kick_offs[] = {{sunday, -1}, {wednesday, -1}};
// Of each Sunday round one match moves to the Friday evening and one to the Saturday.
const TV_SLOT top_tv[] = {{sunday, 1, 2000, friday, tv_broadcast, 0}, {sunday, 1, 1500, saturday, tv_broadcast, 0}};
// The second spell overlaps the recipe's own break of 23 December to 27 January and carries it on
// to 10 February. The second division has no further breaks.
const BREAK_SPELL top_further_breaks[] = {{{monday, 9, october}, {saturday, 21, october}},
                                          {{monday, 25, december}, {saturday, 10, february}}};

// Eighteen clubs meet twice from August to June; the last three go down. Level on points,
// the matches between the clubs, goals scored and goal difference decide.
const LEAGUE_RECIPE top_division = {18,
                                    {tie_rules::head_to_head, tie_rules::goals_scored, tie_rules::goal_difference},
                                    league_flags::title,
                                    0,
                                    0,
                                    3,
                                    -1,
                                    tur_ids::second_division,
                                    false,
                                    false,
                                    {sunday, 13, august},
                                    {sunday, 2, june},
                                    kick_offs,
                                    2,
                                    nullptr,
                                    0,
                                    top_tv,
                                    2,
                                    1,
                                    {0, 23, december},
                                    {0, 27, january},
                                    0,
                                    five_substitutes,
                                    top_further_breaks,
                                    2};

// Eighteen clubs meet twice from late August to May; the first three go up and the last
// three down. Level on points, the matches between the clubs, goal difference and goals
// scored decide.
const LEAGUE_RECIPE second_division = {18,
                                       {tie_rules::head_to_head, tie_rules::goal_difference, tie_rules::goals_scored},
                                       league_flags::title | league_flags::top_zone_promotion,
                                       3,
                                       0,
                                       3,
                                       tur_ids::top_division,
                                       tur_ids::third_level,
                                       false,
                                       false,
                                       {sunday, 27, august},
                                       {sunday, 27, may},
                                       kick_offs,
                                       2,
                                       nullptr,
                                       0,
                                       nullptr,
                                       0,
                                       1,
                                       {0, 17, december},
                                       {0, 27, january},
                                       1,
                                       five_substitutes};

// The groups by their place: kinds 2 the largest second coordinate, 3 the smallest.
const struct REGION_BOUND
{
    // The place of the group in tur_ids::groups, counted from 0. Group 1 has two rows, one for
    // each city, and so lies between them; groups 0 and 2 are bounded on one side only.
    int32_t child;
    int32_t city;
    int32_t kind;
} region_bounds[] = {
    {0, tur_ids::northern_city, 3},
    {1, tur_ids::northern_city, 2},
    {1, tur_ids::southern_city, 3},
    {2, tur_ids::southern_city, 2},
};

} // namespace

// The highest level, 0, and the only league here that uses fixture rules 0; the others use 1.
TUR_PRM::TUR_PRM() : ACTUAL_COMP(tur_ids::top_division, comp_types::top_league, 0)
{
    // The helper fills in the four window members, from August to June of the next year.
    set_window_to_june(august, window_start_month, window_start_year_offset, window_end_month, window_end_year_offset);
    fixture_rules_index = 0;
    set_stage_count(1);
}

// Adds the single table, whose index 0 is the one create_stage_settings answers for.
void TUR_PRM::create_first_stages(bool)
{
    add_league_table(*this);
}

// Any stage but 0 gets no settings, in line with the stage count of 1 set in the constructor.
STAGE_SETTINGS *TUR_PRM::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    return association_recipes::build_league_settings(*this, top_division, team_count);
}

// One level below the top division. Its three promotion places match the three clubs the top
// division sends down, so both keep eighteen.
TUR_CAT_A::TUR_CAT_A() : ACTUAL_COMP(tur_ids::second_division, comp_types::lower_league, 1)
{
    set_window_to_june(august, window_start_month, window_start_year_offset, window_end_month, window_end_year_offset);
    fixture_rules_index = 1;
    set_stage_count(1);
}

void TUR_CAT_A::create_first_stages(bool)
{
    add_league_table(*this);
}

// Uses the recipe as it stands, while the groups of the third level change a copy of it.
STAGE_SETTINGS *TUR_CAT_A::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    return association_recipes::build_league_settings(*this, second_division, team_count);
}

// One regional group of the third level. All groups share this class and differ by id, which also
// decides the number of clubs, and by the bounds the parent sets.
TUR_CAT_B_GROUP::TUR_CAT_B_GROUP(int32_t unique_id) : CHILD_COMP(unique_id, comp_types::lower_league)
{
    set_window_to_june(august, window_start_month, window_start_year_offset, window_end_month, window_end_year_offset);
    fixture_rules_index = 1;
    set_stage_count(1);
}

void TUR_CAT_B_GROUP::create_first_stages(bool)
{
    add_league_table(*this);
}

// The dates, tie rules, breaks and flags come from the second division's recipe, among them the
// flag that makes the top places promotion places. Sizes, places and destinations are replaced.
STAGE_SETTINGS *TUR_CAT_B_GROUP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    // The champion goes up into the second division, the last two into the division below.
    LEAGUE_RECIPE recipe = second_division;
    // Groups 1 and 2 have 17 clubs, the others 18. With 17 one club rests in every round, so a
    // double league still takes 34 rounds but each club plays 32 matches, not 34.
    recipe.default_teams = get_unique_id() == tur_ids::groups[1] || get_unique_id() == tur_ids::groups[2] ? 17 : 18;
    recipe.promotion_places = 1;
    recipe.relegation_places = 2;
    // Both destinations must be replaced. Left as copied, a champion would skip a level into the
    // top division and the relegated clubs would be sent to the third level they are leaving.
    recipe.promoted_to = tur_ids::second_division;
    recipe.relegated_to = tur_ids::lower_pool;
    return association_recipes::build_league_settings(*this, recipe, team_count);
}

// The parent of the groups, at level 2. Its stage count is 0 because the tables belong to the
// groups.
TUR_CAT_B::TUR_CAT_B() : PARENT_COMP(tur_ids::third_level, comp_types::lower_league, 2)
{
    set_window_to_june(august, window_start_month, window_start_year_offset, window_end_month, window_end_year_offset);
    fixture_rules_index = 1;
    set_stage_count(0);
    // Counts the place of the group in the list, which is what the rows of region_bounds refer to.
    int32_t position = 0;
    for (const int32_t id : tur_ids::groups) {
        auto *group = new (std::nothrow) TUR_CAT_B_GROUP(id);
        // Every row is looked at for every group, since a group may have several: group 1 takes
        // its smallest coordinate from the southern city and its largest from the northern one.
        for (const REGION_BOUND &bound : region_bounds)
            if (group && bound.child == position)
                group->set_region_bound(bound.city, bound.kind);
        // The place moves on even when a group could not be made, so the later groups keep their
        // own places and bounds.
        set_child(group, position++);
    }
}
