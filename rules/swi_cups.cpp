/*
 * Sets up a single-stage knockout cup whose entry list and round table have to agree. The clubs
 * are listed in order of entry, the earliest first; the rounds are then described row by row from
 * cup_rows, and the match days come from a second table tied to the rounds by stage name id. The
 * season year moves clubs between the early and the late entrants, in the list and in the rounds
 * alike, while the total stays at 52.
 */
#include "rules/swi_cups.h"

#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "rules/association_recipes.h"
#include "rules/swi_leagues.h"

#include <new>

using association_recipes::ROUND_DATE;
using association_recipes::template_year;

namespace {

constexpr int8_t sunday = 1;

constexpr int8_t february = 1;
constexpr int8_t march = 2;
constexpr int8_t april = 3;
constexpr int8_t may = 4;
constexpr int8_t june = 5;
constexpr int8_t september = 8;
constexpr int8_t october = 9;
constexpr int8_t november = 10;

constexpr int16_t cup_teams = 52;
constexpr int32_t first_round = 9;
constexpr int32_t second_round = 10;
constexpr int32_t final_round = 20;
// Extra time, then penalties.
constexpr uint16_t extra_time_and_penalties = 3;
constexpr uint16_t draw_flags = 256;

// The level below sends more clubs while the second division has twelve.
int32_t pool_entrants(uint16_t season_year)
{
    // Either way the field comes to 52: 26 with sixteen second-division and ten top-division
    // clubs, or 28 with twelve and twelve. A change here also needs one in the first two rounds'
    // team and entrant numbers.
    return season_year == swi_ids::split_season ? 28 : 26;
}

struct CUP_ROW
{
    int32_t stage_name_id;
    int16_t teams;
    int16_t ties;
    int16_t new_entrants;
    // Days after the round before; the first round's draw has its own day.
    int32_t draw_days;
    int16_t draw_hhmm;
};

// The first round's team count and the second round's new entrants follow the season.
const CUP_ROW cup_rows[] = {
    {first_round, 42, 20, 42, 0, 2000}, {second_round, 32, 16, 10, 3, 1200}, {11, 16, 8, 0, 3, 1200},
    {17, 8, 4, 0, 3, 1200},             {18, 4, 2, 0, 1, 1200},              {final_round, 2, 1, 0, 0, 2000},
};

// The stage name ids are the same six as in cup_rows; a round added to one table needs its row in
// the other.
const ROUND_DATE cup_dates[] = {
    {1500, sunday, 15, october, first_round, -1, 1, 255, -1}, {1500, sunday, 12, november, second_round, -1, 1, 255, -1},
    {1500, sunday, 25, february, 11, -1, 1, 255, -1},         {1500, sunday, 25, march, 17, -1, 1, 255, -1},
    {1500, sunday, 15, april, 18, -1, 2, 255, -1},            {1500, sunday, 13, may, final_round, -1, 2, 255, -1},
};

} // namespace

SWI_CUP::SWI_CUP() : ACTUAL_COMP(swi_ids::cup, comp_types::national_cup, -1)
{
    window_start_month = november;
    window_start_year_offset = 0;
    window_end_month = june;
    window_end_year_offset = 1;
    fixture_rules_index = 0;
}

void SWI_CUP::create_first_stages(bool)
{
    set_stage_count(1);
    ARRAY<TEAM *, int16_t> teams;
    select_comp_teams(swi_ids::regional_pool, teams, pool_entrants(get_season_year()), swi_ids::nation, false, -1,
                      false);
    pick_random_comp_teams(swi_ids::second_division, &teams, -1, false);
    // The top division gets a list of its own so that its size is known before the others are
    // filled up: with ten clubs the opening list is brought to 42, with twelve to 40.
    ARRAY<TEAM *, int16_t> top;
    pick_random_comp_teams(swi_ids::top_division, &top, -1, false);
    // A shortfall is made up before the top division's clubs, who enter in the second round.
    association_recipes::complete_entrants(*this, teams, cup_teams - top.get_count());
    for (int32_t i = 0; i < top.get_count(); ++i)
        teams.add(top.get(i));
    auto *stage = new (std::nothrow) CUP_STAGE(0, teams, nullptr, false);
    // A stage the competition did not accept still belongs to this method, so it is deleted here.
    if (stage && !add_stage(stage, true))
        delete stage;
}

STAGE_SETTINGS *SWI_CUP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(-1, cup_teams, team_count);
    if (!settings)
        return nullptr;
    const bool split_season = get_season_year() == swi_ids::split_season;
    // One round object serves every row: what is set before the loop holds for all rounds, and
    // whatever differs has to be set again on each pass, or the value of the round before stays.
    CUP_ROUND round(template_year, *this, *settings);
    round.first_match_rules = extra_time_and_penalties;
    round.second_match_rules = 0;
    round.third_match_rules = 0;
    round.fixture_kind = 4;
    round.legs = 1;
    round.replays = 0;
    round.set_prize_money(0, 0, 0);
    for (const CUP_ROW &row : cup_rows) {
        const bool final = row.stage_name_id == final_round;
        round.set_stage_name(row.stage_name_id);
        // The first round has to be the first row. Every other row takes its draw day from the
        // round in the row just before it, and the first row has none.
        if (row.stage_name_id == first_round)
            round.set_draw_date(row.draw_hhmm, 10, september, template_year, sunday);
        else
            round.set_draw_date_after_round(row.draw_hhmm, (&row - 1)->stage_name_id, row.draw_days);
        // In an ordinary season 42 clubs in 20 ties give 20 winners and two clubs without a tie,
        // and ten new entrants make the second round's 32. In the split season 40 clubs give 20
        // winners, and twelve entrants make 32 again.
        round.team_count = row.teams;
        round.tie_count = row.ties;
        round.new_entrants = row.new_entrants;
        // With twelve in the second division the first round has 40 and the second round
        // two entrants more; otherwise the first round's two left over head the second.
        if (split_season && row.stage_name_id == first_round) {
            round.team_count = 40;
            round.new_entrants = 40;
        } else if (split_season && row.stage_name_id == second_round) {
            round.new_entrants = 12;
        }
        round.substitution_rule = final ? 1 : 2;
        round.draw_flags = final ? 0 : draw_flags;
        association_recipes::add_round_on_template_dates(round, row.stage_name_id, final_round);
    }
    return settings;
}

void SWI_CUP::add_round_dates()
{
    association_recipes::add_round_date_template(*this, cup_dates, sizeof cup_dates / sizeof cup_dates[0]);
}
