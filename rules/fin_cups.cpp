/*
 * Builds the season of a national knockout cup for 128 clubs as a single cup stage. Two tables
 * drive it, joined by the stage name id: cup_rows gives each round's draw and size, cup_dates its
 * match days. The clubs are gathered when the stage is created; the settings then walk the rows in
 * order with one reused CUP_ROUND, whose values carry over from round to round until they are
 * changed, and add_round completes the dates and adds each round.
 */
#include "rules/fin_cups.h"

#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/stadium_manager.h"
#include "database/clubs/nation.h"
#include "rules/association_recipes.h"
#include "rules/fin_leagues.h"

#include <iterator>
#include <new>

using association_recipes::ROUND_DATE;
using association_recipes::template_year;

namespace {

constexpr int8_t sunday = 1;
constexpr int8_t monday = 2;
constexpr int8_t wednesday = 4;
constexpr int8_t friday = 6;
constexpr int8_t saturday = 7;

constexpr int8_t may = 4;
constexpr int8_t july = 6;
constexpr int8_t august = 7;
constexpr int8_t september = 8;
constexpr int8_t october = 9;
constexpr int8_t november = 10;

constexpr int16_t cup_teams = 128;
constexpr int32_t final_round = 20;
constexpr int32_t semi_finals = 18;
// Extra time, then penalties.
constexpr uint16_t extra_time_and_penalties = 3;
constexpr uint8_t seven_substitutes = 0;
// The semi-finals' two legs are the template's parts 3 and 4.
constexpr int32_t first_leg_part = 3;
constexpr int32_t second_leg_part = 4;

struct CUP_ROW
{
    // Also the key under which the round finds its match days in cup_dates, so both tables must
    // use the same ids.
    int32_t stage_name_id;
    // The draw's day; a month of -1: the day after the round before.
    int8_t draw_weekday;
    int8_t draw_day;
    int8_t draw_month;
    // Twice the ties, and equal to the ties of the row before plus the new entrants: 64 ties in
    // the first round send 64 clubs into the second, which adds none.
    int16_t teams;
    int16_t ties;
    int16_t new_entrants;
};

const CUP_ROW cup_rows[] = {
    {8, friday, 5, may, 128, 64, 128},        {9, friday, 26, may, 64, 32, 0},
    {10, wednesday, 13, september, 32, 16, 0}, {11, friday, 7, july, 16, 8, 0},
    {17, friday, 4, august, 8, 4, 0},          {semi_finals, friday, 22, november, 4, 2, 0},
    {final_round, 0, 0, -1, 2, 1, 0},
};

// Every level keeps the rounds' days free but for the semi-finals' legs, which only the
// top division keeps free.
const ROUND_DATE cup_dates[] = {
    {1930, wednesday, 3, may, 8, -1, 1, 255, -1},
    {1500, sunday, 28, may, 9, -1, 1, 255, -1},
    {1930, monday, 3, july, 10, -1, 1, 255, -1},
    {1500, sunday, 30, july, 11, -1, 1, 255, -1},
    {1930, wednesday, 6, september, 17, -1, 1, 255, -1},
    {1930, wednesday, 25, october, semi_finals, first_leg_part, venue_codes::neutral_ground, 0, 0},
    {1500, wednesday, 1, november, semi_finals, second_leg_part, venue_codes::neutral_ground, 0, 0},
    {1500, saturday, 11, november, final_round, -1, 1, 255, -1},
};

// A round on its template's days. A draw that would fall after the round's first match
// is made once its clubs are known instead: the day after the round before, or for the
// first round the day before its matches.
void add_round(CUP_ROUND &round, const CUP_ROW &row, int32_t previous)
{
    // The semi-finals have two rows in cup_dates, one for each leg, where the other rounds have
    // one.
    if (row.stage_name_id == semi_finals)
        round.set_replay_dates_from_template(row.stage_name_id);
    else
        round.set_match_dates_from_template(row.stage_name_id, -1, -1, -1);
    // A match date of 0 means no date was found; any draw would then seem too late, so the draw
    // day is left as the caller set it.
    const bool dated = round.match_date.get_value() != 0;
    // Round 10 has its draw around 13 September but plays around 3 July, so the draw moves to the
    // day after round 9. The first round's draw, around 5 May, follows its matches of 3 May; with
    // no round before it, it moves to the day before them.
    if (dated && round.draw_date.get_value() > round.match_date.get_value()) {
        if (previous == -1)
            round.copy_draw_date(round.match_date.add_days(-1));
        else
            round.set_draw_date_after_round(1200, previous, 1);
    }
    round.venue_code = row.stage_name_id == final_round ? venue_codes::national_ground : venue_codes::home_ground;
    // Comes last, once the dates and the venue are set; what the caller changes on the round
    // afterwards is meant for the next row.
    round.add_to_settings();
}

} // namespace

FIN_CUP::FIN_CUP() : ACTUAL_COMP(fin_ids::cup, comp_types::national_cup, -1)
{
    // The window, May to November of one year, has to enclose the days in cup_dates, which run
    // from 3 May to 11 November.
    window_start_month = may;
    window_start_year_offset = 0;
    window_end_month = november;
    window_end_year_offset = 0;
    set_stage_count(1);
}

void FIN_CUP::create_first_stages(bool)
{
    set_stage_count(1);
    ARRAY<TEAM *, int16_t> teams;
    pick_random_comp_teams(fin_ids::first_division, &teams, -1, false);
    pick_random_comp_teams(fin_ids::top_division, &teams, -1, false);
    const NATION *nation = get_nation();
    // Both divisions are already in the array, so this is what the lower pool has to supply: 30
    // clubs so far would leave 98 places. At 0 or below nothing is selected.
    const int32_t wanted = cup_teams - teams.get_count();
    if (wanted > 0)
        select_comp_teams(fin_ids::lower_pool, teams, static_cast<int16_t>(wanted),
                          nation ? nation->get_unique_id() : -1, true, -1, false);
    auto *stage = new (std::nothrow) CUP_STAGE(0, teams, nullptr, false);
    // A stage that add_stage refuses still belongs to this method and is deleted here.
    if (stage && !add_stage(stage, true))
        delete stage;
}

STAGE_SETTINGS *FIN_CUP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(-1, cup_teams, team_count);
    if (!settings)
        return nullptr;
    CUP_ROUND round(template_year, *this, *settings);
    round.substitution_rule = seven_substitutes;
    round.draw_flags = cup_draw_flags::lower_league_at_home | cup_draw_flags::seeded;
    round.fixture_kind = 3;
    round.first_match_rules = extra_time_and_penalties;
    round.replays = 0;
    round.legs = 1;
    round.set_prize_money(0, 0, 0);
    // Tells add_round that no round comes before the first.
    int32_t previous = -1;
    for (const CUP_ROW &row : cup_rows) {
        round.set_stage_name(row.stage_name_id);
        if (row.draw_month == -1)
            round.set_draw_date_after_round(1200, previous, 1);
        else
            round.set_draw_date(1200, row.draw_day, row.draw_month, template_year, row.draw_weekday);
        round.team_count = row.teams;
        round.tie_count = row.ties;
        round.new_entrants = row.new_entrants;
        // From the last eight clubs on, the draw is neither seeded nor gives the lower league home
        // advantage. Nothing sets these two values again, so they hold for the semi-finals and the
        // final too.
        if (row.stage_name_id == 17) {
            round.draw_flags = 0;
            round.fixture_kind = 5;
        }
        if (row.stage_name_id == semi_finals) {
            // Two legs a week apart: level on aggregate after the second, extra time and
            // penalties.
            round.legs = 2;
            // The first leg may end level, so the deciding rules move to the second match.
            round.first_match_rules = 0;
            round.second_match_rules = extra_time_and_penalties;
        }
        // Takes back the semi-finals' two legs, which would otherwise carry over into the final.
        if (row.stage_name_id == final_round) {
            round.legs = 1;
            round.first_match_rules = extra_time_and_penalties;
            round.second_match_rules = 0;
        }
        add_round(round, row, previous);
        // Updated only after add_round, which needs the id of the round before and not its own.
        previous = row.stage_name_id;
    }
    return settings;
}

void FIN_CUP::add_round_dates()
{
    // Eight rows for seven rounds, as the semi-finals take one for each leg.
    association_recipes::add_round_date_template(*this, cup_dates, static_cast<int32_t>(std::size(cup_dates)), true);
}
