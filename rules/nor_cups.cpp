/*
 * Runs the Norwegian cup as a single knockout stage of seven rounds, from 128 clubs down to one
 * winner. The entrants are gathered first and handed to a new stage, whose rounds are described by
 * the settings built from the table of rounds. Draw days and club numbers stand in one table and
 * match days in another, and the two are joined by the stage name id. The match days are
 * registered separately as a date template, which the settings then refer to when each round is
 * added.
 */
#include "rules/nor_cups.h"

#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/stadium_manager.h"
#include "database/clubs/nation.h"
#include "rules/association_recipes.h"
#include "rules/nor_leagues.h"

#include <iterator>
#include <new>

using association_recipes::ROUND_DATE;
using association_recipes::template_year;

namespace {

// Weekdays count from Sunday as 1, while the months below count from January as 0, so {sunday, 29,
// october} holds 1, 29 and 9.
constexpr int8_t sunday = 1;
constexpr int8_t wednesday = 4;
constexpr int8_t friday = 6;

constexpr int8_t may = 4;
constexpr int8_t june = 5;
constexpr int8_t july = 6;
constexpr int8_t september = 8;
constexpr int8_t october = 9;

constexpr int16_t cup_teams = 128;
constexpr int32_t league_entrants = 20;
constexpr int32_t quarter_finals = 17;
constexpr int32_t final_round = 20;
// Extra time, then penalties.
constexpr uint16_t extra_time_and_penalties = 3;
// The value is the code of a substitution rule, not a number of players.
constexpr uint8_t seven_substitutes = 0;

// One round: the day of its draw and its numbers of clubs, ties and newcomers. The day it is
// played is not here but in cup_dates, under the same stage name id.
struct CUP_ROW
{
    int32_t stage_name_id;
    int8_t draw_weekday;
    int8_t draw_day;
    int8_t draw_month;
    int16_t teams;
    int16_t ties;
    int16_t new_entrants;
};

// Each round has half as many ties as clubs, and the next round's clubs equal those ties: 128
// clubs play 64 ties, then 64 clubs play 32. All clubs enter in the first row, so the later rows
// have no newcomers. The final must stay last, since its settings are not undone afterwards.
const CUP_ROW cup_rows[] = {
    {6, wednesday, 10, may, 128, 64, 128},      {7, sunday, 28, may, 64, 32, 0},
    {8, friday, 9, june, 32, 16, 0},            {9, friday, 30, june, 16, 8, 0},
    {quarter_finals, wednesday, 19, july, 8, 4, 0}, {18, wednesday, 6, september, 4, 2, 0},
    {final_round, sunday, 24, september, 2, 1, 0},
};

// Every league level keeps the rounds' days free.
const ROUND_DATE cup_dates[] = {
    {1800, wednesday, 24, may, 6, -1, 1, 255, -1},         {1800, wednesday, 7, june, 7, -1, 1, 255, -1},
    {1800, wednesday, 28, june, 8, -1, 1, 255, -1},        {1800, wednesday, 19, july, 9, -1, 1, 255, -1},
    {1800, wednesday, 6, september, quarter_finals, -1, 1, 255, -1},
    {1800, sunday, 24, september, 18, -1, 1, 255, -1},     {1800, sunday, 29, october, final_round, -1, 1, 255, -1},
};

} // namespace

NOR_CUP::NOR_CUP() : ACTUAL_COMP(nor_ids::cup, comp_types::national_cup, -1)
{
    // Both year offsets are 0, which keeps the window within one calendar year.
    window_start_month = may;
    window_start_year_offset = 0;
    // The final lies after the window's end: it is laid and played on its day all the same.
    window_end_month = september;
    window_end_year_offset = 0;
    set_stage_count(1);
    // Its matches count under the second discipline set.
    discipline_rules_index = 1;
}

void NOR_CUP::create_first_stages(bool)
{
    set_stage_count(1);
    ARRAY<TEAM *, int16_t> teams;
    // The list is shared by every pick that follows, and its running count decides how many clubs
    // the later sources must add.
    pick_random_comp_teams(nor_ids::top_division, &teams, league_entrants, true);
    pick_random_comp_teams(nor_ids::first_division, &teams, league_entrants, true);
    // The regional divisions give their twenty whether or not the second level is played.
    for (const int32_t id : nor_ids::second_divisions)
        pick_random_comp_teams(id, &teams, league_entrants, true);
    // A count below one would take every club of the division.
    if (teams.get_count() < cup_teams)
        pick_random_comp_teams(nor_ids::lower_pool, &teams, cup_teams - teams.get_count(), true);
    // Last resort when the lower pool is short as well. If the leagues gave 86 clubs, the pool was
    // asked for 42; had it supplied only 40, the remaining 2 are asked for here. Without a nation,
    // -1 is passed in place of its id.
    const NATION *nation = get_nation();
    if (teams.get_count() < cup_teams)
        select_comp_teams(association_recipes::non_league_pool_id, teams, cup_teams - teams.get_count(),
                          nation ? nation->get_unique_id() : -1, true, -1, false);
    // The competition takes over the stage only when add_stage succeeds. On failure it still
    // belongs to this method and is deleted here.
    auto *stage = new (std::nothrow) CUP_STAGE(0, teams, nullptr, false);
    if (stage && !add_stage(stage, true))
        delete stage;
}

STAGE_SETTINGS *NOR_CUP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(-1, cup_teams, team_count);
    if (!settings)
        return nullptr;
    // One round object serves all seven rows, so a value set in the loop stays until it is
    // overwritten. What is set before the loop holds for every round that does not change it: a
    // single match, settled on the day by extra time and penalties.
    CUP_ROUND round(template_year, *this, *settings);
    round.substitution_rule = seven_substitutes;
    round.draw_flags = 0;
    round.first_match_rules = extra_time_and_penalties;
    round.fixture_kind = 3;
    round.second_match_rules = 0;
    round.third_match_rules = 0;
    round.replays = 0;
    round.legs = 1;
    round.set_prize_money(0, 0, 0);
    for (const CUP_ROW &row : cup_rows) {
        round.set_stage_name(row.stage_name_id);
        round.set_draw_date(1200, row.draw_day, row.draw_month, template_year, row.draw_weekday);
        round.team_count = row.teams;
        round.tie_count = row.ties;
        round.new_entrants = row.new_entrants;
        // Set once and never reset, so the semi-finals and the final also carry kind 5.
        if (row.stage_name_id == quarter_finals)
            round.fixture_kind = 5;
        if (row.stage_name_id == final_round) {
            // A draw is replayed six days on at 18:00.
            round.days_between_legs = 6;
            round.second_leg_kick_off = 1800;
            // The final's first match drops extra time and penalties, which move to the replay: a
            // final on 29 October would be replayed on 4 November and settled there.
            round.first_match_rules = 1;
            round.second_match_rules = extra_time_and_penalties;
            round.replays = 1;
        }
        // The id picks this round's match day from the template, so a row in cup_rows needs an
        // entry with the same id in cup_dates.
        association_recipes::add_round_on_template_dates(round, row.stage_name_id, final_round);
    }
    return settings;
}

void NOR_CUP::add_round_dates()
{
    // The length is taken from the array, so an added date is registered without another edit.
    association_recipes::add_round_date_template(*this, cup_dates, static_cast<int32_t>(std::size(cup_dates)), true);
}
