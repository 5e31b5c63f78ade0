/*
 * Sets up a cup of 48 clubs as one stage of six rounds. create_first_stages puts the entrants in
 * order, the lower clubs first and the top division's last, and gives the stage a seed for each.
 * create_stage_settings turns the table of rounds into settings, and add_round_dates supplies the
 * match days that the first two rounds leave open. The order of the list and the new entrants of
 * each round must agree, for together they decide who enters when.
 */
#include "rules/tur_cups.h"

#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "database/clubs/team.h"
#include "foundation/random.h"
#include "rules/association_recipes.h"
#include "rules/tur_leagues.h"

#include <algorithm>
#include <new>
#include <vector>

using association_recipes::ROUND_DATE;
using association_recipes::template_year;

namespace {

constexpr int8_t wednesday = 4;
constexpr int8_t friday = 6;

// Months count from 0, so January alone cannot mark an empty date; the day has to be looked at as
// well.
constexpr int8_t january = 0;
constexpr int8_t february = 1;
constexpr int8_t march = 2;
constexpr int8_t april = 3;
constexpr int8_t october = 9;
constexpr int8_t november = 10;
constexpr int8_t december = 11;

constexpr int16_t cup_teams = 48;
// The clubs that open the cup; the last of them enters with the top division's fifteen.
constexpr int32_t opening_entrants = 33;
// With the 33 opening clubs this makes 48: the first round takes 32, and the second takes the 33rd
// club and these fifteen as its 16 new entrants.
constexpr int32_t top_division_entrants = 15;
constexpr int32_t final_round = 20;
constexpr uint16_t extra_time_and_penalties = 3;
constexpr uint8_t seven_substitutes = 0;
// The divisions below the third level whose first five fill a short list.
constexpr int32_t lower_divisions[] = {463485, 463486, 463487, 463488, 463489};

// One round of the cup, in playing order. A draw day and month both 0 mean a draw set by the round
// in the row before, so the first row needs a date of its own.
struct CUP_ROW
{
    int32_t stage_name_id;
    // The winners of the row before plus this row's new entrants: 16 winners and 16 entrants make
    // the 32 of the second round.
    int16_t teams;
    int16_t ties;
    int16_t new_entrants;
    int8_t draw_day;
    int8_t draw_month;
    // The match day for a round not on the round-date template (0: on it).
    int8_t match_day;
    int8_t match_month;
    int32_t prize;
};

const CUP_ROW cup_rows[] = {
    {6, 32, 16, 32, 27, october, 0, 0, 0},         {7, 32, 16, 16, 24, november, 0, 0, 0},
    {8, 16, 8, 0, 29, december, 8, january, 0},     {17, 8, 4, 0, 26, january, 5, february, 40000},
    {18, 4, 2, 0, 23, february, 5, march, 100000}, {final_round, 2, 1, 0, 0, 0, 2, april, 300000},
};

// Each opening round keeps free the levels whose clubs it takes.
const ROUND_DATE cup_dates[] = {{1930, wednesday, 6, november, 6, -1, 1, 1, 2},
                                {1930, wednesday, 4, december, 7, -1, 1, 0, 1}};

// Goes by the division the club is in now, not last season's; no club or no division answers
// false.
bool in_top_division(const TEAM *team)
{
    const COMP *division = team ? team->get_division() : nullptr;
    return division && division->get_unique_id() == tur_ids::top_division;
}

} // namespace

// The window opens in November and closes in April of the following year, hence the end offset of
// 1.
TUR_CUP::TUR_CUP() : ACTUAL_COMP(tur_ids::cup, comp_types::national_cup, -1)
{
    window_start_month = november;
    window_start_year_offset = 0;
    window_end_month = april;
    window_end_year_offset = 1;
    fixture_rules_index = 0;
    set_stage_count(1);
}

void TUR_CUP::create_first_stages(bool)
{
    set_stage_count(1);
    ARRAY<TEAM *, int16_t> teams;
    // Last season's top division clubs now in the second division, then last season's
    // second and third levels, by their final places there.
    select_comp_teams(tur_ids::second_division, teams, 3, tur_ids::nation, false, tur_ids::top_division, false);
    select_teams_by_last_place(tur_ids::second_division, -1, -1, teams, false);
    select_teams_by_last_place(tur_ids::third_level, 1, 10, teams, false);
    // The lower divisions are gathered in a list of their own, so that sorting them leaves the
    // clubs already chosen ahead of them.
    if (teams.get_count() < opening_entrants) {
        ARRAY<TEAM *, int16_t> lower;
        for (const int32_t id : lower_divisions)
            select_teams_by_last_place(id, 1, 5, lower, false);
        // Together by reputation, the best-known first; level ones by their ids.
        std::vector<TEAM *> ordered;
        for (int32_t i = 0; i < lower.get_count(); ++i)
            ordered.push_back(lower.get(i));
        std::stable_sort(ordered.begin(), ordered.end(), [](const TEAM *a, const TEAM *b) {
            if (a->get_reputation() != b->get_reputation())
                return a->get_reputation() > b->get_reputation();
            // The id settles equal reputations, so the order does not depend on which division was
            // read first.
            return a->get_unique_id() < b->get_unique_id();
        });
        for (TEAM *team : ordered)
            teams.add(team);
    }
    association_recipes::complete_entrants(*this, teams, opening_entrants);
    // Two entries of all but the last exchanged as often as there are clubs.
    const int32_t count = teams.get_count();
    RANDOM random;
    // With 33 clubs the exchanges touch places 0 to 31 and place 32 stays put, which keeps that
    // club for the second round. An empty list skips the loop and draws no number.
    for (int32_t k = 0; k < count; ++k) {
        const int32_t i = random.get_number(count - 1);
        const int32_t j = random.get_number(count - 1);
        if (i != j)
            teams.swap(i, j);
    }
    // Added after the mixing, so these clubs stay at the end of the list and enter in the second
    // round.
    select_comp_teams(tur_ids::top_division, teams, top_division_entrants, tur_ids::nation, true,
                      tur_ids::top_division, false);
    // The top division's clubs are seeded above every other.
    std::vector<uint8_t> seeds(static_cast<size_t>(teams.get_count()) * 2, 0);
    // Each club has two bytes and only the first is set here; the second stays 0. For 48 clubs the
    // array holds 96 bytes.
    for (int32_t i = 0; i < teams.get_count(); ++i)
        seeds[static_cast<size_t>(i) * 2] = in_top_division(teams.get(i)) ? 1 : 2;
    auto *stage = new (std::nothrow) CUP_STAGE(0, teams, seeds.empty() ? nullptr : seeds.data(), false);
    if (stage && !add_stage(stage, true))
        delete stage;
}

STAGE_SETTINGS *TUR_CUP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(-1, cup_teams, team_count);
    if (!settings)
        return nullptr;
    // One round object serves all six rounds. What is set before the loop holds for each of them,
    // so a value that differs between rounds must be set again in every pass.
    CUP_ROUND round(template_year, *this, *settings);
    round.first_match_rules = extra_time_and_penalties;
    round.legs = 1;
    round.replays = 0;
    round.substitution_rule = seven_substitutes;
    round.venue_code = 1;
    for (const CUP_ROW &row : cup_rows) {
        round.set_stage_name(row.stage_name_id);
        // Both parts are tested because round 17 is drawn on 26 January, whose month is 0. Only
        // the final has neither, and its draw follows round 18.
        if (row.draw_month == 0 && row.draw_day == 0)
            round.set_draw_date_after_round(1200, (&row - 1)->stage_name_id, 1);
        else
            round.set_draw_date(1200, row.draw_day, row.draw_month, association_recipes::template_year_of(row.draw_month),
                                friday);
        // Rounds 6 and 7 have no match day of their own and take it from the dates added by
        // add_round_dates under the same stage names.
        if (row.match_day == 0)
            round.set_match_dates_from_template(row.stage_name_id, -1, -1, -1);
        else
            round.set_match_date(1930, row.match_day, row.match_month,
                                 association_recipes::template_year_of(row.match_month), wednesday, false);
        round.team_count = row.teams;
        round.tie_count = row.ties;
        round.new_entrants = row.new_entrants;
        // Only the second round is drawn by seed, as it is there that the top division's clubs
        // come in.
        round.draw_flags = row.stage_name_id == 7 ? cup_draw_flags::seeded : 0;
        round.fixture_kind = row.stage_name_id == final_round ? 5 : 3;
        round.set_prize_money(row.prize, 0, 0);
        round.add_to_settings();
    }
    return settings;
}

// The stage names in these dates must match the rows of cup_rows without a match day.
void TUR_CUP::add_round_dates()
{
    association_recipes::add_round_date_template(*this, cup_dates, sizeof cup_dates / sizeof cup_dates[0]);
}
