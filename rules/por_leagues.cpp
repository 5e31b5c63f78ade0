/*
 * Sets up Portugal's top two divisions and the third level of three regional divisions, with the
 * small play-off that settles the last relegation places there. The divisions share one way of
 * filling a table and take their settings from fixed recipes, which the regional ones adjust to
 * their size. The third level is a parent with three children: the children play the tables, and
 * when they are all complete the parent collects their play-off clubs into a league of its own.
 */
#include "rules/por_leagues.h"

#include "competitions/comp_stats.h"
#include "competitions/league_date_builder.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/stage_fate_action.h"
#include "rules/association_recipes.h"

#include <new>

using association_recipes::FIXED_ROUND;
using association_recipes::KICK_OFF_SLOT;
using association_recipes::LEAGUE_RECIPE;
using association_recipes::TEMPLATE_DAY;
using association_recipes::TV_SLOT;

namespace {

constexpr uint8_t head_to_head = tie_rules::head_to_head;
constexpr uint8_t goal_difference = tie_rules::goal_difference;
constexpr uint8_t goals_scored = tie_rules::goals_scored;

constexpr int8_t sunday = 1;
constexpr int8_t monday = 2;
constexpr int8_t wednesday = 4;
constexpr int8_t friday = 6;
constexpr int8_t saturday = 7;

constexpr int8_t january = 0;
constexpr int8_t february = 1;
constexpr int8_t april = 3;
constexpr int8_t june = 5;
constexpr int8_t august = 7;
constexpr int8_t december = 11;

// Seven substitutes.
constexpr uint8_t seven_substitutes = 0;
constexpr uint8_t any_count = 255;
// The league dates of the relegation play-off.
constexpr uint8_t playoff_match_day_kind = 3;

const KICK_OFF_SLOT kick_offs[] = {{sunday, -1}, {wednesday, -1}};
const FIXED_ROUND top_fixed[] = {{14, april, 1600, saturday}};
const FIXED_ROUND regional_fixed[] = {{10, february, 1500, saturday}, {14, april, 1500, saturday}};
// The cast turns 255 into -1 in a signed byte.
const TV_SLOT top_tv[] = {{sunday, 1, 1900, friday, 1, 0},
                          {sunday, static_cast<int8_t>(any_count), 1900, sunday, 1, 0},
                          {sunday, static_cast<int8_t>(any_count), 1900, monday, 1, 0}};
const TV_SLOT second_tv[] = {{sunday, 1, 1100, sunday, 1, 0}};

constexpr TEMPLATE_DAY break_first = {wednesday, 20, december};
constexpr TEMPLATE_DAY break_last = {friday, 5, january};

const LEAGUE_RECIPE top_division = {18, {head_to_head, goal_difference, goals_scored}, 1, 0, 0, 3, -1,
                                    por_ids::second_division, false, false, {sunday, 27, august},
                                    {sunday, 3, june}, kick_offs, 2, top_fixed, 1, top_tv, 3,
                                    1, break_first, break_last, -1, seven_substitutes};
// The exchanges balance: three go up for the three the top division drops, and three go down for
// the one that comes up from each of the three regional divisions.
const LEAGUE_RECIPE second_division = {18, {head_to_head, goal_difference, goals_scored}, 19, 3, 0, 3,
                                       por_ids::top_division, por_ids::third_level, false, false,
                                       {sunday, 27, august}, {sunday, 3, june}, kick_offs, 2, top_fixed, 1,
                                       second_tv, 1, 1, break_first, break_last, -1, seven_substitutes};
// The size and the relegation places are replaced for the division at hand in
// POR_SECOND_B_DIVISION::create_stage_settings.
const LEAGUE_RECIPE regional_division = {20, {head_to_head, goal_difference, goals_scored}, 3, 1, 0, 0,
                                         por_ids::second_division, por_ids::fourth_level, false, false,
                                         {sunday, 27, august}, {sunday, 3, june}, kick_offs, 2, regional_fixed, 2,
                                         nullptr, 0, 1, break_first, break_last, -1, seven_substitutes};

// Shared by the top two and the regional divisions: the competition's own id decides which clubs
// are listed. A table the competition refuses has no owner and is deleted here.
void make_league_stage(ACTUAL_COMP &comp)
{
    comp.set_stage_count(1);
    ARRAY<TEAM *, int16_t> teams;
    comp.pick_random_comp_teams(comp.get_unique_id(), &teams, 0, false);
    association_recipes::shuffle_range(teams, -1, -1);
    auto *table = new (std::nothrow) LEAGUE_STAGE(0, teams, nullptr);
    if (table && !comp.add_stage(table, true))
        delete table;
}

} // namespace

POR_LEAGUE::POR_LEAGUE(int32_t unique_id, uint8_t type_code, int8_t level, int8_t discipline, int8_t fixture_rules)
    : ACTUAL_COMP(unique_id, type_code, level)
{
    window_start_month = august;
    window_start_year_offset = 0;
    window_end_month = june;
    window_end_year_offset = 1;
    discipline_rules_index = discipline;
    fixture_rules_index = fixture_rules;
}

void POR_LEAGUE::create_first_stages(bool)
{
    make_league_stage(*this);
}

STAGE_SETTINGS *POR_LEAGUE::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    // Any id other than the top division's gets the second division's recipe, so a further league
    // on this class needs a case here.
    const bool top = get_unique_id() == por_ids::top_division;
    return association_recipes::build_league_settings(*this, top ? top_division : second_division, team_count);
}

// The last two numbers pick the discipline set and the fixture set: 0 and 1 here, 1 and 2 for the
// second division, while the regional divisions use 0 and 3.
POR_PRM::POR_PRM() : POR_LEAGUE(por_ids::top_division, comp_types::top_league, 0, 0, 1) {}

POR_SECOND::POR_SECOND() : POR_LEAGUE(por_ids::second_division, comp_types::lower_league, 1, 1, 2) {}

POR_SECOND_B_DIVISION::POR_SECOND_B_DIVISION(int32_t unique_id) : CHILD_COMP(unique_id, comp_types::lower_league)
{
    window_start_month = august;
    window_start_year_offset = 0;
    window_end_month = june;
    window_end_year_offset = 1;
    discipline_rules_index = 0;
    fixture_rules_index = 3;
}

// Relegation and the yearly change in size both work from this figure, so a new size takes effect
// in both.
int16_t POR_SECOND_B_DIVISION::get_standard_size() const
{
    return get_unique_id() == por_ids::centre_division ? 19 : 20;
}

void POR_SECOND_B_DIVISION::create_first_stages(bool)
{
    make_league_stage(*this);
}

STAGE_SETTINGS *POR_SECOND_B_DIVISION::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    const int16_t standard = get_standard_size();
    LEAGUE_RECIPE recipe = regional_division;
    recipe.default_teams = standard;
    // A count of -1 asks for the standard size, which also goes back to the caller through the
    // reference.
    if (team_count == -1)
        team_count = standard;
    // At 20 clubs of 20, the 17th to 20th go down and the 16th plays off. At 19 of 20, the 17th to
    // 19th go down and the 16th still plays off. At any other size there are no relegation places.
    const bool at_size = team_count == standard;
    const bool one_fewer = team_count == standard - 1;
    recipe.relegation_places = static_cast<uint8_t>(at_size ? 4 : one_fewer ? 3 : 0);
    // The play-off place sits just above the relegation places; without them there is none.
    const uint8_t playoff_places = at_size || one_fewer ? 1 : 0;
    // The play-off place is set on the finished settings below, as it depends on the number of
    // clubs.
    recipe.with_playoff = false;
    LEAGUE_SETTINGS *settings = association_recipes::build_league_settings(*this, recipe, team_count);
    if (!settings)
        return nullptr;
    settings->lower_playoff_places = playoff_places;
    // POR_SECOND_B::child_season_complete asks the tables for clubs under this same stage name id,
    // so the two have to match for the play-off to get its clubs.
    settings->add_qualification(3, NEXT_STAGE_INFO(association_recipes::playoff_stage_name_id));
    return settings;
}

int8_t POR_SECOND_B_DIVISION::get_team_count_change() const
{
    const COMP_STATS *stats = get_comp_stats();
    if (!stats)
        return 0;
    // Positive when clubs are missing: 18 clubs against a standard of 20 give 2, and 21 give -1.
    return static_cast<int8_t>(get_standard_size() - stats->get_count());
}

POR_SECOND_B::POR_SECOND_B() : PARENT_COMP(por_ids::third_level, comp_types::lower_league, 2)
{
    window_start_month = august;
    window_start_year_offset = 0;
    window_end_month = june;
    window_end_year_offset = 1;
    discipline_rules_index = 0;
    fixture_rules_index = 0;
    set_stage_count(1);
    auto *north = new (std::nothrow) POR_SECOND_B_DIVISION(por_ids::north_division);
    auto *centre = new (std::nothrow) POR_SECOND_B_DIVISION(por_ids::centre_division);
    auto *south = new (std::nothrow) POR_SECOND_B_DIVISION(por_ids::south_division);
    // Two cities cut the country into three bands. The neighbours on a border name the same city
    // with opposite flags, 1 and 0, so a border has to be moved in both.
    if (north)
        north->set_region_bound(por_ids::north_city, 1);
    if (centre) {
        centre->set_region_bound(por_ids::north_city, 0);
        centre->set_region_bound(por_ids::south_city, 1);
    }
    if (south)
        south->set_region_bound(por_ids::south_city, 0);
    set_child(north, 0);
    set_child(centre, 1);
    set_child(south, 2);
}

STAGE_SETTINGS *POR_SECOND_B::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    // One club from each regional division.
    if (team_count == -1)
        team_count = 3;
    auto *settings = new (std::nothrow) LEAGUE_SETTINGS;
    if (!settings)
        return nullptr;
    settings->set_stage_name(-1);
    settings->match_rules = 0;
    settings->meetings = 1;
    settings->team_count = static_cast<int8_t>(team_count);
    settings->add_tie_rule(head_to_head);
    settings->add_tie_rule(goal_difference);
    settings->add_tie_rule(goals_scored);
    settings->flags = 8;
    settings->relegation_places = 2;
    settings->fixture_kind = 2;
    settings->substitution_rule = seven_substitutes;
    settings->win_points = 3;
    // The play-off's winner stays in its own division; the last two go down from theirs.
    settings->add_set_league_fate(6, por_ids::third_level, 1, 0, 6);
    settings->add_set_league_fate(4, por_ids::third_level, 1, 0, 4);

    const uint16_t year = association_recipes::template_year + 1;
    LEAGUE_DATE_BUILDER builder(association_recipes::template_year, *this, *settings);
    LEAGUE_DATE_PERIOD period(builder);
    // Three clubs meeting once need three rounds, with one club resting in each. From Sunday 10 to
    // Sunday 17 June the kick-off days give three dates: the 10th, Wednesday the 13th and the
    // 17th.
    period.set_start_date(sunday, 10, june, year);
    period.set_end_date(sunday, 17, june, year);
    period.set_meetings(settings->meetings);
    period.reserved_date_mode = 1;
    period.closing_venue_code = playoff_match_day_kind;
    for (const KICK_OFF_SLOT &slot : kick_offs)
        period.add_kick_off_time(slot.weekday, slot.hhmm);
    builder.create_match_dates(period);
    return settings;
}

void POR_SECOND_B::child_season_complete(CHILD_COMP *)
{
    // Returns until the last child is complete; once the play-off is in the list, the stage count
    // stops a second one.
    if (!are_children_complete(true) || get_stage_list_count() > 0)
        return;
    ARRAY<TEAM *, int16_t> teams;
    for (int32_t i = 0; i < get_children().get_count(); ++i) {
        CHILD_COMP *child = get_children().get(i);
        // A child that could not be made, or whose first stage is not a league table, is passed
        // over, and the play-off then has fewer clubs.
        auto *table = child ? dynamic_cast<LEAGUE_STAGE *>(child->get_stage(0)) : nullptr;
        if (table)
            table->get_teams_for_next_stage(NEXT_STAGE_INFO(association_recipes::playoff_stage_name_id), teams, 255);
    }
    auto *playoff = new (std::nothrow) LEAGUE_STAGE(0, teams, nullptr);
    if (playoff && !add_stage(playoff, true))
        delete playoff;
}
