#include "rules/pol_cups.h"

#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "rules/association_recipes.h"
#include "rules/pol_leagues.h"

#include <new>
#include <vector>

using association_recipes::ROUND_DATE;
using association_recipes::template_year;
using association_recipes::template_year_of;

namespace {

constexpr int8_t tuesday = 3;
constexpr int8_t wednesday = 4;

constexpr int8_t april = 3;
constexpr int8_t may = 4;
constexpr int8_t june = 5;
constexpr int8_t july = 6;
constexpr int8_t august = 7;
constexpr int8_t september = 8;
constexpr int8_t october = 9;

constexpr int32_t semi_finals = 18;
constexpr int32_t final_round = 20;
constexpr int16_t cup_teams = 48;
// The season whose first round has two fewer sides from below the divisions.
constexpr uint16_t larger_top_division_season = 2002;
// Extra time, then penalties; penalties or away goals after 90 minutes and after extra time.
constexpr uint16_t extra_time_and_penalties = 3;
constexpr int16_t second_leg_penalties_or_away_goals = 14;

struct CUP_ROW
{
    int32_t stage_name_id;
    int16_t teams;
    int16_t ties;
    int16_t new_entrants;
    int8_t draw_day;
    int8_t draw_month;
    uint8_t legs;
};

// Every season's dates; the semi-finals' second legs and the final follow the cycles below.
const ROUND_DATE cup_dates[] = {
    {1930, wednesday, 28, august, 6, -1, 1, 255, -1},   {1930, wednesday, 25, september, 7, -1, 1, 255, -1},
    {1930, wednesday, 23, october, 8, -1, 1, 255, -1},  {1930, wednesday, 16, april, 17, 3, 1, 255, -1},
    {1930, wednesday, 23, april, 17, 4, 1, 255, -1},    {1930, wednesday, 7, may, semi_finals, 3, 1, 255, -1},
};

// Seasons of an even year play the end of the cup into June; odd ones finish in May.
const struct
{
    int16_t base_year;
    int8_t day;
    int8_t month;
    int32_t round_id;
    int8_t part;
} cycled_dates[] = {
    {2000, 21, may, semi_finals, 4}, {2000, 11, june, final_round, 3}, {2000, 18, june, final_round, 4},
    {2001, 14, may, semi_finals, 4}, {2001, 21, may, final_round, 3},  {2001, 28, may, final_round, 4},
};

} // namespace

POL_FA_CUP::POL_FA_CUP() : ACTUAL_COMP(pol_ids::cup, comp_types::other_cup, -1)
{
    window_start_month = july;
    window_start_year_offset = 0;
    window_end_month = may;
    window_end_year_offset = 1;
    fixture_rules_index = 2;
}

void POL_FA_CUP::create_first_stages(bool)
{
    set_stage_count(1);
    const int32_t from_below = get_season_year() == larger_top_division_season ? 14 : 16;
    ARRAY<TEAM *, int16_t> teams;
    select_comp_teams(pol_ids::regional_pool, teams, from_below, -1, false, -1, false);
    // A short level below is made up from the clubs outside the leagues, so that the
    // divisions keep their rounds.
    association_recipes::complete_entrants(*this, teams, from_below);
    pick_random_comp_teams(pol_ids::second_division, &teams, -1, false);
    pick_random_comp_teams(pol_ids::top_division, &teams, -1, false);
    std::vector<uint8_t> seeds;
    association_recipes::set_cup_seeds_by_level(teams, seeds);
    auto *stage = new (std::nothrow) CUP_STAGE(0, teams, seeds.empty() ? nullptr : seeds.data(), false);
    if (stage && !add_stage(stage, true))
        delete stage;
}

STAGE_SETTINGS *POL_FA_CUP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(-1, cup_teams, team_count);
    if (!settings)
        return nullptr;
    const bool larger_top = get_season_year() == larger_top_division_season;
    // In the seasons of a top division of 14, two sides of the first round are left over
    // and head the second round's list.
    const CUP_ROW rows[] = {
        {6, static_cast<int16_t>(larger_top ? 32 : 34), 16, static_cast<int16_t>(larger_top ? 32 : 34), 16, august, 1},
        {7, 32, 16, static_cast<int16_t>(larger_top ? 16 : 14), 30, august, 1},
        {8, 16, 8, 0, 27, september, 1},
        {17, 8, 4, 0, 25, october, 2},
        {semi_finals, 4, 2, 0, 25, april, 2},
        {final_round, 2, 1, 0, 0, 0, 2},
    };
    CUP_ROUND round(template_year, *this, *settings);
    round.substitution_rule = 0;
    round.fixture_kind = 3;
    round.first_match_rules = extra_time_and_penalties;
    round.second_match_rules = second_leg_penalties_or_away_goals;
    round.third_match_rules = 0;
    round.replays = 0;
    round.draw_flags = 0;
    round.legs = 1;
    round.set_prize_money(0, 0, 0);
    for (const CUP_ROW &row : rows) {
        round.set_stage_name(row.stage_name_id);
        if (row.stage_name_id == final_round)
            round.set_draw_date_after_round(1200, semi_finals, 1);
        else
            round.set_draw_date(1200, row.draw_day, row.draw_month, template_year_of(row.draw_month), tuesday);
        round.team_count = row.teams;
        round.tie_count = row.ties;
        round.new_entrants = row.new_entrants;
        round.legs = row.legs;
        if (row.legs == 2) {
            // From the quarter-finals on the second leg settles a level tie.
            round.first_match_rules = 0;
            round.second_match_rules = extra_time_and_penalties;
            round.set_replay_dates_from_template(row.stage_name_id);
        } else {
            round.set_match_dates_from_template(row.stage_name_id, -1, -1, -1);
        }
        if (row.stage_name_id == final_round) {
            round.venue_code = 2;
            round.set_prize_money(500, 0, 0);
        }
        round.add_to_settings();
    }
    return settings;
}

void POL_FA_CUP::add_round_dates()
{
    association_recipes::add_round_date_template(*this, cup_dates, sizeof cup_dates / sizeof cup_dates[0]);
    for (const auto &date : cycled_dates)
        add_round_date_with_cycle(date.base_year, 2, 1930, wednesday, date.day, date.month, template_year + 1,
                                  date.round_id, date.part, 1);
}
