#include "rules/cro_leagues.h"

#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/find_comp.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "competitions/stage_fate_action.h"
#include "rules/association_recipes.h"

#include <new>

using association_recipes::KICK_OFF_SLOT;
using association_recipes::LEAGUE_RECIPE;
using association_recipes::add_league_table;
using association_recipes::find_finished_table;
using association_recipes::set_window_to_june;
using association_recipes::template_year;

namespace {

constexpr int8_t tuesday = 3;
constexpr int8_t saturday = 7;

constexpr int8_t february = 1;
constexpr int8_t march = 2;
constexpr int8_t april = 3;
constexpr int8_t june = 5;
constexpr int8_t july = 6;
constexpr int8_t august = 7;
constexpr int8_t december = 11;

constexpr int16_t division_teams = 12;
constexpr int16_t group_teams = 6;
// The first 22 rounds and the ten of a group after them.
constexpr uint8_t matches_per_club = 32;
// The table keeps the two groups' places apart once the league has split.
constexpr uint8_t split_after = 6;
// Seven substitutes.
constexpr uint8_t seven_substitutes = 0;
// The division a relegation play-off loser's fate is also handed to; no Croatian club
// plays in it, so the fate reaches nobody there.
constexpr int32_t foreign_division = 1300398;

const KICK_OFF_SLOT kick_offs[] = {{saturday, -1}, {tuesday, -1}};

// Twelve clubs meet twice to the end of March; the places are given apart. Level on
// points, goal difference, goals scored and the matches between the clubs decide.
const LEAGUE_RECIPE first_phase = {
    division_teams,
    {tie_rules::goal_difference, tie_rules::goals_scored, tie_rules::head_to_head},
    league_flags::title,
    0,
    0,
    1,
    -1,
    -1,
    false,
    false,
    {saturday, 29, july},
    {saturday, 24, march},
    kick_offs,
    2,
    nullptr,
    0,
    nullptr,
    0,
    1,
    {saturday, 9, december},
    {saturday, 17, february},
    -1,
    seven_substitutes,
    nullptr,
    0,
    2,
    1};

// Each group of six meets twice from April to June.
LEAGUE_RECIPE group_recipe(bool championship)
{
    LEAGUE_RECIPE recipe = first_phase;
    recipe.default_teams = group_teams;
    recipe.settling_flags = championship ? league_flags::title : 0;
    recipe.relegation_places = 0;
    recipe.lower_playoff_places = 0;
    recipe.first_round = {saturday, 7, april};
    recipe.last_round = {saturday, 2, june};
    recipe.break_first = {0, 0, -1};
    recipe.break_last = {0, 0, -1};
    return recipe;
}

LEAGUE_STAGE *table_stage(const ACTUAL_COMP &comp)
{
    return comp.get_stage_list_count() > 0 ? dynamic_cast<LEAGUE_STAGE *>(comp.get_stage(0)) : nullptr;
}

bool has_stage(const ACTUAL_COMP &comp, int8_t index)
{
    for (int32_t i = 0; i < comp.get_stage_list_count(); ++i)
        if (const STAGE *stage = comp.get_stage(i); stage && stage->get_index() == index)
            return true;
    return false;
}

// The league's settings up to its 22nd round: the top six on to the championship group,
// the others to the relegation group. The rest of a club's 32 matches are the group's.
LEAGUE_SETTINGS *build_first_phase(ACTUAL_COMP &comp, const LEAGUE_RECIPE &recipe, int16_t &team_count)
{
    LEAGUE_SETTINGS *settings = association_recipes::build_league_settings(comp, recipe, team_count);
    if (!settings)
        return nullptr;
    settings->matches_per_team = matches_per_club;
    settings->first_phase = 1;
    settings->add_position_qualification(0, split_after - 1, NEXT_STAGE_INFO(cro_ids::championship_group));
    settings->add_position_qualification(split_after, division_teams - 1, NEXT_STAGE_INFO(cro_ids::relegation_group));
    return settings;
}

// A group's results count in the league's own table.
STAGE_SETTINGS *build_group(ACTUAL_COMP &comp, bool championship, int16_t &team_count)
{
    LEAGUE_SETTINGS *settings = association_recipes::build_league_settings(comp, group_recipe(championship), team_count);
    if (!settings)
        return nullptr;
    settings->linked_stage_mode = 1;
    settings->linked_stage_index = 0;
    return settings;
}

// Once the first 22 rounds are over (the league's state was 1, its first phase now ended):
// the championship and relegation groups of the clubs its places send to them, and the
// league's table ordered as two parts from now on. Nothing when the groups are there.
void split_league(ACTUAL_COMP &comp, STAGE *stage)
{
    LEAGUE_STAGE *league = table_stage(comp);
    if (!stage || stage != league || comp.get_stage_list_count() != 1 || league->get_state(false) == 2)
        return;
    int8_t index = 1;
    for (const int32_t name : {cro_ids::championship_group, cro_ids::relegation_group}) {
        ARRAY<TEAM *, int16_t> teams;
        league->get_teams_for_next_stage(NEXT_STAGE_INFO(name), teams, 255);
        auto *group = new (std::nothrow) LEAGUE_STAGE(index++, teams, nullptr);
        if (group && !comp.add_stage(group, true))
            delete group;
    }
    if (auto *settings = league->get_league_settings())
        settings->split_position = split_after;
}

// A round of the play-off: two legs four days apart, the second after 90 minutes level on
// aggregate going to extra time, penalties and away goals.
void set_playoff_round(CUP_ROUND &round, int32_t stage_name_id, int32_t draw_day, int32_t match_day,
                       int16_t new_entrants)
{
    const auto next_year = static_cast<uint16_t>(template_year + 1);
    round.set_stage_name(stage_name_id);
    round.set_draw_date(1200, draw_day, june, next_year, saturday);
    round.set_match_date(1930, match_day, june, next_year, tuesday, false);
    round.team_count = 2;
    round.tie_count = 1;
    round.new_entrants = new_entrants;
    round.legs = 2;
    round.days_between_legs = 4;
    round.second_leg_kick_off = 1500;
    round.draw_flags = 0;
    round.first_match_rules = 0;
    round.second_match_rules = 7;
    round.replays = 0;
    round.fixture_kind = 4;
    round.substitution_rule = seven_substitutes;
    // The first round's winner is through; its loser plays the second round, whose loser
    // link then points past the last round: out.
    round.next_round_winner = CUP_ROUND::no_round;
    round.next_round_loser = CUP_ROUND::following_round;
}

CUP_SETTINGS *build_playoff_settings(ACTUAL_COMP &comp, int16_t &team_count)
{
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(cro_ids::playoff, 3, team_count);
    if (!settings)
        return nullptr;
    CUP_ROUND round(template_year, comp, *settings);
    // The two regional champions.
    set_playoff_round(round, 18, 2, 5, 2);
    round.set_fate_codes(cup_sides::winner, 9, -1, -1);
    round.set_fate_codes(cup_sides::loser, 12, -1, -1);
    round.add_fate_override(cup_sides::winner, 1, 1, 1);
    round.add_fate_override(cup_sides::loser, 3, 3, 1);
    round.add_to_settings();
    // The first round's loser against the first division's eleventh.
    set_playoff_round(round, 20, 9, 12, 1);
    round.set_fate_codes(cup_sides::winner, 10, -1, -1);
    round.set_fate_codes(cup_sides::loser, 11, -1, -1);
    round.add_fate_override(cup_sides::winner, 1, 1, 1);
    round.add_fate_override(cup_sides::loser, 3, 3, 3);
    round.add_to_settings();
    // A fate reaches a club only in the table it stands in: the eleventh stays up by
    // winning and goes down by losing; a regional champion goes up by winning either round.
    settings->add_round_set_league_fate(20, cup_sides::winner, cro_ids::first_division, 0, 0, row_fates::safe);
    settings->add_round_set_league_fate(20, cup_sides::loser, cro_ids::first_division, 0, 0, row_fates::relegated);
    settings->add_round_set_league_fate(18, cup_sides::winner, cro_ids::second_level, 1, 0, row_fates::promoted);
    settings->add_round_set_league_fate(20, cup_sides::winner, cro_ids::second_level, 1, 0, row_fates::promoted);
    settings->add_round_set_league_fate(20, cup_sides::loser, foreign_division, 0, 0, row_fates::safe);
    return settings;
}

} // namespace

CRO_A1::CRO_A1() : ACTUAL_COMP(cro_ids::first_division, comp_types::top_league, 0)
{
    set_window_to_june(july, window_start_month, window_start_year_offset, window_end_month, window_end_year_offset);
    fixture_rules_index = 0;
    set_stage_count(4);
}

void CRO_A1::create_first_stages(bool)
{
    set_stage_count(4);
    add_league_table(*this);
}

STAGE_SETTINGS *CRO_A1::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    switch (stage_index) {
    case 0: {
        LEAGUE_SETTINGS *settings = build_first_phase(*this, first_phase, team_count);
        if (!settings)
            return nullptr;
        // The last goes down into the second level, whose parent shares it out; the
        // eleventh plays the regional champions.
        settings->add_relegation(cro_ids::second_level);
        settings->add_qualification(row_fates::lower_playoff, NEXT_STAGE_INFO(cro_ids::playoff));
        return settings;
    }
    case 1:
    case 2:
        return build_group(*this, stage_index == 1, team_count);
    case cro_ids::playoff_stage:
        return build_playoff_settings(*this, team_count);
    default:
        return nullptr;
    }
}

void CRO_A1::on_stage_finished(STAGE *stage)
{
    LEAGUE_STAGE *league = table_stage(*this);
    if (!stage || stage != league)
        return;
    if (league->get_state(false) != 2)
        split_league(*this, stage);
    else
        build_playoff();
}

void CRO_A1::build_playoff()
{
    // The league's play-off places are certain only once it has ended.
    LEAGUE_STAGE *league = find_finished_table(*this);
    if (!league || has_stage(*this, cro_ids::playoff_stage))
        return;
    auto *second = dynamic_cast<PARENT_COMP *>(find_comp_by_id(cro_ids::second_level));
    const bool second_running = second && second->is_active(true);
    ARRAY<TEAM *, int16_t> teams;
    if (second_running) {
        const ARRAY<CHILD_COMP *, int8_t> &regions = second->get_children();
        for (int32_t i = 0; i < regions.get_count(); ++i)
            if (regions.get(i) && !find_finished_table(*regions.get(i)))
                return;
        for (int32_t i = 0; i < regions.get_count(); ++i)
            if (regions.get(i))
                find_finished_table(*regions.get(i))
                    ->get_teams_for_next_stage(NEXT_STAGE_INFO(cro_ids::playoff), teams, 255);
    } else {
        // The regions' best-known clubs stand in for their champions.
        for (const int32_t id : cro_ids::second_divisions)
            pick_strongest_teams(id, 1, 0, teams);
    }
    league->get_teams_for_next_stage(NEXT_STAGE_INFO(cro_ids::playoff), teams, 255);
    auto *stage = new (std::nothrow) CUP_STAGE(cro_ids::playoff_stage, teams, nullptr, false);
    if (!stage)
        return;
    if (!add_stage(stage, true)) {
        delete stage;
        return;
    }
    if (second_running)
        second->add_virtual_stage(stage, -1);
}

CRO_A2_REGION::CRO_A2_REGION(int32_t unique_id) : CHILD_COMP(unique_id, comp_types::lower_league)
{
    set_window_to_june(august, window_start_month, window_start_year_offset, window_end_month, window_end_year_offset);
    fixture_rules_index = 1;
    set_stage_count(3);
}

void CRO_A2_REGION::create_first_stages(bool)
{
    set_stage_count(3);
    add_league_table(*this);
}

STAGE_SETTINGS *CRO_A2_REGION::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index == 1 || stage_index == 2)
        return build_group(*this, stage_index == 1, team_count);
    if (stage_index != 0)
        return nullptr;
    LEAGUE_RECIPE recipe = first_phase;
    recipe.settling_flags = league_flags::title | league_flags::top_zone_qualification;
    recipe.promotion_places = 1;
    recipe.lower_playoff_places = 0;
    recipe.first_round = {saturday, 19, august};
    LEAGUE_SETTINGS *settings = build_first_phase(*this, recipe, team_count);
    if (!settings)
        return nullptr;
    // The champion qualifies for the play-off, which decides whether it goes up; the
    // last goes down into the third level.
    settings->add_promotion(cro_ids::first_division);
    settings->add_relegation(cro_ids::third_level);
    settings->add_qualification(row_fates::qualified, NEXT_STAGE_INFO(cro_ids::playoff));
    return settings;
}

void CRO_A2_REGION::on_stage_finished(STAGE *stage)
{
    split_league(*this, stage);
}

CRO_A2::CRO_A2() : PARENT_COMP(cro_ids::second_level, comp_types::lower_league, 1)
{
    set_window_to_june(august, window_start_month, window_start_year_offset, window_end_month, window_end_year_offset);
    fixture_rules_index = 1;
    set_stage_count(0);
    int32_t position = 0;
    for (const int32_t id : cro_ids::second_divisions)
        set_child(new (std::nothrow) CRO_A2_REGION(id), position++);
}

void CRO_A2::child_season_complete(CHILD_COMP *)
{
    if (!are_children_complete(false))
        return;
    if (auto *first = dynamic_cast<CRO_A1 *>(find_comp_by_id(cro_ids::first_division)))
        first->build_playoff();
}

CRO_THIRD_REGION::CRO_THIRD_REGION(int32_t unique_id) : CHILD_COMP(unique_id, comp_types::lower_league)
{
    set_window_to_june(july, window_start_month, window_start_year_offset, window_end_month, window_end_year_offset);
    set_stage_count(0);
}

CRO_THIRD::CRO_THIRD() : PARENT_COMP(cro_ids::third_level, comp_types::lower_league, 2)
{
    set_window_to_june(july, window_start_month, window_start_year_offset, window_end_month, window_end_year_offset);
    set_stage_count(0);
    int32_t position = 0;
    for (const int32_t id : cro_ids::third_divisions)
        set_child(new (std::nothrow) CRO_THIRD_REGION(id), position++);
}
