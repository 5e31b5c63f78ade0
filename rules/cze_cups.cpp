#include "rules/cze_cups.h"

#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "database/clubs/team.h"
#include "rules/association_recipes.h"
#include "rules/cze_leagues.h"

#include <algorithm>
#include <iterator>
#include <new>

using association_recipes::ROUND_DATE;
using association_recipes::template_year;
using association_recipes::template_year_of;

namespace {

constexpr int8_t monday = 2;
constexpr int8_t wednesday = 4;
constexpr int8_t friday = 6;
constexpr int8_t sunday = 1;

constexpr int8_t april = 3;
constexpr int8_t may = 4;
constexpr int8_t july = 6;
constexpr int8_t september = 8;
constexpr int8_t november = 10;

constexpr int16_t cup_teams = 112;
// The best first teams of the two levels below the leagues.
constexpr int32_t lower_level_entrants = 80;
constexpr int32_t quarter_finals = 17;
constexpr int32_t final_round = 20;
constexpr uint8_t unseeded_pot = 255;

// Penalties when level; from the quarter-finals extra time, penalties and golden goal.
constexpr uint16_t penalties = 2;
constexpr uint16_t golden_goal_and_penalties = 35;
constexpr uint8_t seven_substitutes = 0;

// Last season's places (1 the champion, 15 and 16 the second league's first two) in the
// order of the bracket's pots, pot 0 first.
constexpr uint8_t bracket_places[] = {1, 16, 5, 12, 8, 9, 13, 4, 3, 14, 7, 10, 6, 11, 15, 2};

struct CUP_ROW
{
    int32_t stage_name_id;
    int16_t teams;
    int16_t ties;
    int16_t new_entrants;
    uint16_t draw_flags;
    int8_t draw_weekday;
    int8_t draw_day;
    int8_t draw_month;
    int32_t winner_prize;
    int32_t loser_prize;
};

// 0x80, 0x10 and 0x01 in the first round; the second pairs its list in order (0x04).
const CUP_ROW cup_rows[] = {
    {6, 96, 48, 96, 145, monday, 10, july, 550, 0},
    {7, 64, 32, 16, 149, monday, 10, july, 750, 0},
    {8, 32, 16, 0, 133, monday, 10, july, 950, 0},
    {9, 16, 8, 0, 133, monday, 10, july, 1500, 0},
    {quarter_finals, 8, 4, 0, 0, friday, 3, november, 1900, 0},
    {18, 4, 2, 0, 0, friday, 13, april, 5750, 0},
    {final_round, 2, 1, 0, 0, friday, 4, may, 23500, 5750},
};

const ROUND_DATE cup_dates[] = {
    {1500, sunday, 23, july, 6, -1, 1, 255, -1},
    {1930, wednesday, 26, july, 7, -1, 1, 255, -1},
    {1930, wednesday, 6, september, 8, -1, 1, 255, -1},
    {1930, wednesday, 1, november, 9, -1, 1, 255, -1},
    {1930, wednesday, 11, april, quarter_finals, -1, 1, 255, -1},
    {1930, wednesday, 2, may, 18, -1, 1, 255, -1},
    {1930, wednesday, 23, may, final_round, -1, 1, 255, -1},
};

} // namespace

void set_cze_cup_seeds(const ARRAY<TEAM *, int16_t> &teams, std::vector<uint8_t> &seeds)
{
    // Every entrant has a pair, so that a list longer than the cup's reads no pair that
    // is not there.
    seeds.assign(static_cast<size_t>(teams.get_count()) * 2, 0);
    for (size_t i = 1; i < seeds.size(); i += 2)
        seeds[i] = unseeded_pot;
    const int32_t seeded = std::min<int32_t>(teams.get_count(), cup_teams);
    for (int32_t i = 0; i < seeded; ++i) {
        const TEAM *team = teams.get(i);
        const COMP *division = team ? team->get_division() : nullptr;
        const COMP *last = team ? team->get_last_division() : nullptr;
        if (!division || !last)
            continue;
        uint8_t *pair = &seeds[static_cast<size_t>(i) * 2];
        if (division->get_unique_id() != cze_ids::first_league) {
            pair[0] = 2;
            continue;
        }
        pair[0] = 1;
        // A club that came up counts below the sixteen who stayed: the second league's
        // champion takes place 15, its runner-up 16.
        int32_t place = team->get_last_position();
        if (last->get_unique_id() != cze_ids::first_league)
            place += 14;
        const auto *found = std::find(std::begin(bracket_places), std::end(bracket_places), place);
        if (found != std::end(bracket_places))
            pair[1] = static_cast<uint8_t>(found - std::begin(bracket_places));
    }
}

CZE_CUP::CZE_CUP() : ACTUAL_COMP(cze_ids::cup, comp_types::national_cup, -1)
{
    window_start_month = july;
    window_start_year_offset = 0;
    window_end_month = may;
    window_end_year_offset = 1;
    set_stage_count(1);
}

void CZE_CUP::create_first_stages(bool)
{
    set_stage_count(1);
    ARRAY<TEAM *, int16_t> teams;
    select_comp_teams(cze_ids::third_level, teams, lower_level_entrants, cze_ids::nation, true, -1, false);
    if (teams.get_count() < lower_level_entrants)
        select_comp_teams(cze_ids::fourth_level, teams, lower_level_entrants - teams.get_count(),
                          cze_ids::nation, true, -1, false);
    pick_random_comp_teams(cze_ids::second_league, &teams, -1, false);
    pick_random_comp_teams(cze_ids::first_league, &teams, -1, false);
    // The stage orders its entrants by pot: the unseeded 96 stand first and enter in the
    // first round, the first league's sixteen follow in bracket order for the second.
    std::vector<uint8_t> seeds;
    set_cze_cup_seeds(teams, seeds);
    auto *stage = new (std::nothrow) CUP_STAGE(0, teams, seeds.empty() ? nullptr : seeds.data(), false);
    if (stage && !add_stage(stage, true))
        delete stage;
}

STAGE_SETTINGS *CZE_CUP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(-1, cup_teams, team_count);
    if (!settings)
        return nullptr;
    CUP_ROUND round(template_year, *this, *settings);
    round.legs = 1;
    round.replays = 0;
    round.substitution_rule = seven_substitutes;
    round.second_match_rules = 0;
    round.third_match_rules = 0;
    for (const CUP_ROW &row : cup_rows) {
        const bool late = row.stage_name_id >= quarter_finals;
        round.set_stage_name(row.stage_name_id);
        round.team_count = row.teams;
        round.tie_count = row.ties;
        round.new_entrants = row.new_entrants;
        round.draw_flags = row.draw_flags;
        round.first_match_rules = late ? golden_goal_and_penalties : penalties;
        round.fixture_kind = late ? 5 : 3;
        round.set_prize_money(row.winner_prize, row.loser_prize, 0);
        round.set_draw_date(1200, row.draw_day, row.draw_month, template_year_of(row.draw_month),
                            row.draw_weekday);
        association_recipes::add_round_on_template_dates(round, row.stage_name_id, final_round);
    }
    return settings;
}

void CZE_CUP::add_round_dates()
{
    association_recipes::add_round_date_template(*this, cup_dates,
                                                 static_cast<int32_t>(std::size(cup_dates)));
}
