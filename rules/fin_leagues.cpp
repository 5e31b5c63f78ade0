#include "rules/fin_leagues.h"

#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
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
using association_recipes::find_finished_table;
using association_recipes::KICK_OFF_SLOT;
using association_recipes::LEAGUE_RECIPE;
using association_recipes::TV_SLOT;
using association_recipes::template_year;

namespace {

constexpr int8_t sunday = 1;
constexpr int8_t monday = 2;
constexpr int8_t thursday = 5;
constexpr int8_t saturday = 7;

constexpr int8_t april = 3;
constexpr int8_t october = 9;
constexpr int8_t november = 10;

constexpr int16_t division_teams = 14;
constexpr uint8_t seven_substitutes = 0;

const KICK_OFF_SLOT kick_offs[] = {{sunday, 1830}, {thursday, 1830}};
// One Sunday match a round is played on the Monday for television.
const TV_SLOT top_tv[] = {{sunday, 1, 1830, monday, 2, 0}};

// Fourteen clubs meeting twice, level clubs told apart by goal difference and then goals
// scored; the dates keep clear of every other competition's. The fate actions follow.
LEAGUE_RECIPE base_recipe()
{
    LEAGUE_RECIPE recipe = {division_teams,
                            {tie_rules::goal_difference, tie_rules::goals_scored, 255},
                            league_flags::title,
                            0,
                            0,
                            0,
                            -1,
                            -1,
                            false,
                            false,
                            {sunday, 29, april},
                            {sunday, 29, october},
                            kick_offs,
                            static_cast<int32_t>(std::size(kick_offs)),
                            nullptr,
                            0,
                            nullptr,
                            0};
    recipe.reserved_date_mode = 2;
    recipe.calendar_year = true;
    return recipe;
}

bool has_own_stage(const ACTUAL_COMP &comp, int8_t index)
{
    for (int32_t i = 0; i < comp.get_stage_list_count(); ++i)
        if (const STAGE *stage = comp.get_stage(i); stage && !stage->is_virtual() && stage->get_index() == index)
            return true;
    return false;
}

void teams_for(const ACTUAL_COMP &comp, int32_t stage_name_id, ARRAY<TEAM *, int16_t> &teams)
{
    if (LEAGUE_STAGE *table = find_finished_table(comp))
        table->get_teams_for_next_stage(NEXT_STAGE_INFO(stage_name_id), teams, 255);
}

CUP_STAGE *add_play_off_stage(ACTUAL_COMP &comp, const ARRAY<TEAM *, int16_t> &teams)
{
    auto *stage = new (std::nothrow) CUP_STAGE(fin_ids::playoff_stage, teams, nullptr, false);
    if (stage && !comp.add_stage(stage, true)) {
        delete stage;
        return nullptr;
    }
    return stage;
}

// A play-off round: drawn at noon on the Monday nearest 31 October, the first leg at 15:00
// on the Sunday after two days from the day the stage is set up, the second four days on
// at 18:30.
void set_playoff_round(CUP_ROUND &round, int32_t stage_name_id, int16_t teams)
{
    round.set_stage_name(stage_name_id);
    round.set_draw_date(1200, 31, october, template_year, monday);
    round.set_match_date(1500, 5, november, template_year, sunday, true);
    round.team_count = teams;
    round.tie_count = static_cast<int16_t>(teams / 2);
    round.new_entrants = teams;
    round.legs = 2;
    round.days_between_legs = 4;
    round.second_leg_kick_off = 1830;
    round.substitution_rule = seven_substitutes;
    round.fixture_kind = 4;
    round.first_match_rules = 0;
    round.replays = 0;
}

// The top division's thirteenth against the first division's second: drawn at noon on the
// Monday nearest 31 October, the first leg at 15:00 on the Sunday after two days from the day
// the stage is set up, the second four days on at 18:30.
const top_flight_playoff::ROUND_TIMES top_playoff_times = {{monday, 31, october}, {sunday, 5, november}, 1500, true,
                                                           1830, 1};

// The first division's two relegation play-off clubs, each against a club of the second
// level: two ties of two legs, paired in list order. A first-division club that wins stays
// up, one that loses goes down.
CUP_SETTINGS *relegation_playoff_settings(ACTUAL_COMP &comp, int16_t &team_count)
{
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(-1, 4, team_count);
    if (!settings)
        return nullptr;
    CUP_ROUND round(template_year, comp, *settings);
    set_playoff_round(round, fin_ids::relegation_playoff, 4);
    round.second_match_rules = 14;
    round.draw_flags = cup_draw_flags::fixed;
    round.set_fate_codes(cup_sides::winner, 10, -1, -1);
    round.set_fate_codes(cup_sides::loser, 12, -1, -1);
    round.add_fate_override(cup_sides::winner, 1, -1, -1);
    round.add_fate_override(cup_sides::loser, 3, 3, 1);
    round.add_to_settings();
    settings->add_round_set_league_fate(fin_ids::relegation_playoff, cup_sides::winner, fin_ids::first_division, 0,
                                        0, row_fates::safe);
    settings->add_round_set_league_fate(fin_ids::relegation_playoff, cup_sides::winner, fin_ids::second_level, 1, 0,
                                        row_fates::promoted);
    settings->add_round_set_league_fate(fin_ids::relegation_playoff, cup_sides::loser, fin_ids::first_division, 1, 0,
                                        row_fates::relegated);
    settings->add_round_set_league_fate(fin_ids::relegation_playoff, cup_sides::loser, fin_ids::second_level, 1, 0,
                                        row_fates::safe);
    return settings;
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

FIN_PREM::FIN_PREM() : ACTUAL_COMP(fin_ids::top_division, comp_types::top_league, 0)
{
    set_window(window_start_month, window_start_year_offset, window_end_month, window_end_year_offset);
    set_stage_count(2);
}

void FIN_PREM::create_first_stages(bool)
{
    add_league_table(*this);
}

STAGE_SETTINGS *FIN_PREM::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index == fin_ids::playoff_stage)
        return top_flight_playoff::create_settings(*this, fin_ids::top_division, fin_ids::first_division,
                                                   top_playoff_times, team_count);
    if (stage_index != 0)
        return nullptr;
    LEAGUE_RECIPE recipe = base_recipe();
    recipe.substitution_rule = seven_substitutes;
    recipe.lower_playoff_places = 1;
    recipe.relegation_places = 1;
    recipe.tv_slots = top_tv;
    recipe.tv_slot_count = static_cast<int32_t>(std::size(top_tv));
    recipe.final_dates_left_out = 0;
    LEAGUE_SETTINGS *settings = association_recipes::build_league_settings(*this, recipe, team_count);
    if (!settings)
        return nullptr;
    settings->add_relegation(fin_ids::first_division);
    settings->add_qualification(row_fates::lower_playoff, NEXT_STAGE_INFO(fin_ids::top_playoff));
    // A play-off for first place between clubs level on points.
    if (auto *config = new (std::nothrow) PLAYOFF_CONFIG) {
        config->bytes[0] = 1;
        config->bytes[6] = 2;
        settings->set_playoff_config(config);
    }
    return settings;
}

void FIN_PREM::on_stage_finished(STAGE *stage)
{
    if (stage && stage == find_finished_table(*this) && get_stage_list_count() == 1)
        create_play_off();
}

void FIN_PREM::create_play_off()
{
    top_flight_playoff::create_play_off(
        *this, {fin_ids::first_division, fin_ids::top_playoff, fin_ids::promotion_playoff, true});
}

FIN_FIRST::FIN_FIRST() : ACTUAL_COMP(fin_ids::first_division, comp_types::lower_league, 1)
{
    set_window(window_start_month, window_start_year_offset, window_end_month, window_end_year_offset);
    set_stage_count(2);
}

void FIN_FIRST::create_first_stages(bool)
{
    add_league_table(*this);
}

STAGE_SETTINGS *FIN_FIRST::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index == fin_ids::playoff_stage)
        return relegation_playoff_settings(*this, team_count);
    if (stage_index != 0)
        return nullptr;
    // Always fourteen, whatever count is asked for.
    team_count = division_teams;
    LEAGUE_RECIPE recipe = base_recipe();
    recipe.settling_flags = league_flags::top_zone_promotion;
    recipe.promotion_places = 1;
    recipe.playoff_places = 1;
    recipe.lower_playoff_places = 2;
    recipe.relegation_places = 2;
    recipe.first_round = {saturday, 1, april};
    recipe.last_round = {saturday, 29, october};
    LEAGUE_SETTINGS *settings = association_recipes::build_league_settings(*this, recipe, team_count);
    if (!settings)
        return nullptr;
    settings->add_promotion(fin_ids::top_division);
    settings->add_relegation(fin_ids::second_level);
    settings->add_qualification(row_fates::upper_playoff, NEXT_STAGE_INFO(fin_ids::promotion_playoff));
    settings->add_qualification(row_fates::lower_playoff, NEXT_STAGE_INFO(fin_ids::relegation_playoff));
    return settings;
}

void FIN_FIRST::on_stage_finished(STAGE *stage)
{
    if (!stage || stage != find_finished_table(*this))
        return;
    // The division's own play-off first: the top-flight play-off's stage shown here must
    // not stand in its way.
    create_play_off();
    if (auto *top = dynamic_cast<FIN_PREM *>(find_comp_by_id(fin_ids::top_division)))
        top->create_play_off();
}

void FIN_FIRST::create_play_off()
{
    if (!find_finished_table(*this) || has_own_stage(*this, fin_ids::playoff_stage))
        return;
    ARRAY<TEAM *, int16_t> teams;
    teams_for(*this, fin_ids::relegation_playoff, teams);
    // The second level is never played: its two best-known clubs come up and the next two
    // play off.
    pick_strongest_teams(fin_ids::second_level, 2, 2, teams);
    // Paired in list order, each of this division's clubs against a second-level club.
    if (teams.get_count() >= 3)
        teams.swap(1, 2);
    add_play_off_stage(*this, teams);
}

FIN_SECOND_REGION::FIN_SECOND_REGION(int32_t unique_id) : CHILD_COMP(unique_id, comp_types::lower_league)
{
    set_window(window_start_month, window_start_year_offset, window_end_month, window_end_year_offset);
    set_stage_count(0);
}

FIN_SECOND::FIN_SECOND() : PARENT_COMP(fin_ids::second_level, comp_types::lower_league, 2)
{
    set_window(window_start_month, window_start_year_offset, window_end_month, window_end_year_offset);
    set_stage_count(0);
    for (size_t i = 0; i < std::size(fin_ids::regions); ++i)
        set_child(new (std::nothrow) FIN_SECOND_REGION(fin_ids::regions[i]), fin_ids::region_places[i]);
}
