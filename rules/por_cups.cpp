/*
 * Builds Portugal's national cup and its one-match super cup. For the national cup the clubs are
 * listed in order of entry, lowest leagues first, and the settings take them in round by round:
 * one table gives the sizes and draw days, another the match days, joined by the stage name id.
 * The length of the list has to equal the sum of the new entrants. The super cup looks up its two
 * clubs and gets a stage if they pass a check.
 */
#include "rules/por_cups.h"

#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/stadium_manager.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "rules/association_recipes.h"
#include "rules/por_leagues.h"

#include <algorithm>
#include <iterator>
#include <new>
#include <vector>

using association_recipes::ROUND_DATE;
using association_recipes::template_year;

namespace {

constexpr int8_t sunday = 1;
constexpr int8_t monday = 2;
constexpr int8_t tuesday = 3;
constexpr int8_t wednesday = 4;
constexpr int8_t thursday = 5;
constexpr int8_t friday = 6;
constexpr int8_t saturday = 7;

constexpr int8_t january = 0;
constexpr int8_t february = 1;
constexpr int8_t march = 2;
constexpr int8_t april = 3;
constexpr int8_t may = 4;
constexpr int8_t june = 5;
constexpr int8_t august = 7;
constexpr int8_t september = 8;
constexpr int8_t october = 9;
constexpr int8_t november = 10;
constexpr int8_t december = 11;

// The sum of the new entrants in cup_rows: 138 + 59 + 18 + 18 = 233. The first two groups make the
// 197 clubs from below the second division.
constexpr int16_t cup_teams = 233;
// The clubs below the second division the cup takes.
constexpr int32_t lower_entrants = 197;
// More than a regional division's standard size of 19 or 20 clubs, so the request covers the whole
// division.
constexpr int32_t per_regional_division = 60;
constexpr int32_t from_fourth_level = 96;
constexpr uint8_t extra_time_and_penalties = 3;
constexpr uint8_t seven_substitutes = 0;

// One round of the cup. Its teams are the clubs left from the round before plus the new entrants:
// 138 clubs give 69 winners, and 69 + 59 = 128. An odd number leaves one club without a tie: 59
// clubs play 29 ties, and the 29 winners and the idle club make the next 30.
struct CUP_ROW
{
    int32_t stage_name_id;
    int16_t teams;
    int16_t ties;
    int16_t new_entrants;
    int8_t draw_weekday;
    int8_t draw_day;
    int8_t draw_month;
};

// The final is drawn the day before it: drawn on its own day, the calendar would put it
// back a day, which in some years is the season's first, after the roll.
const CUP_ROW cup_rows[] = {
    {6, 138, 69, 138, thursday, 29, august}, {7, 128, 64, 59, friday, 29, september},
    {8, 82, 41, 18, tuesday, 24, october},   {9, 59, 29, 18, monday, 12, november},
    {10, 30, 15, 0, tuesday, 12, december},  {11, 15, 7, 0, monday, 15, january},
    {17, 8, 4, 0, wednesday, 28, february},  {18, 4, 2, 0, tuesday, 10, april},
    {20, 2, 1, 0, saturday, 16, june},
};

// The fifth value is the stage name id that ties a date to its row in cup_rows, so both tables
// need the same ids.
const ROUND_DATE cup_dates[] = {
    {1600, saturday, 9, september, 6, -1, 1, 255, -1}, {1600, sunday, 8, october, 7, -1, 1, 255, -1},
    {1900, thursday, 2, november, 8, -1, 1, 255, -1},  {1600, sunday, 26, november, 9, -1, 1, 255, -1},
    {1900, wednesday, 20, december, 10, -1, 1, 255, -1}, {1600, sunday, 28, january, 11, -1, 1, 255, -1},
    {1600, sunday, 9, march, 17, -1, 1, 255, -1},      {1600, sunday, 15, april, 18, -1, 1, 255, -1},
    {1600, sunday, 17, june, 20, -1, 1, 255, -1},
};

constexpr int32_t final_round = 20;

// A season runs over two calendar years: August, month 7, stays in the template year, while
// January, month 0, belongs to the year after.
uint16_t year_of(int32_t month)
{
    return static_cast<uint16_t>(month >= 6 ? template_year : template_year + 1);
}

// A club without a division gets 0 and so sorts before the clubs of any league with a positive
// level.
int16_t league_ranking(const TEAM *team)
{
    const COMP *league = team ? team->get_division() : nullptr;
    return league ? league->get_reputation_level() : 0;
}

void add_cup_stage(ACTUAL_COMP &comp, const ARRAY<TEAM *, int16_t> &teams)
{
    auto *stage = new (std::nothrow) CUP_STAGE(0, teams, nullptr, false);
    if (stage && !comp.add_stage(stage, true))
        delete stage;
}

void add_random_teams(ACTUAL_COMP &comp, int32_t comp_id, ARRAY<TEAM *, int16_t> &list, int32_t n,
                      bool first_teams_only)
{
    ARRAY<TEAM *, int16_t> picked;
    comp.pick_random_comp_teams(comp_id, &picked, n, first_teams_only);
    // The callers pass 0 for a whole division, and that list gets its random order from this
    // shuffle. Clubs are appended group by group, so the order between groups is kept.
    if (n < 1)
        association_recipes::shuffle_range(picked, -1, -1);
    for (int32_t i = 0; i < picked.get_count(); ++i)
        list.add(picked.get(i));
}

} // namespace

POR_CUP::POR_CUP() : ACTUAL_COMP(por_ids::cup, comp_types::national_cup, 0)
{
    window_start_month = august;
    window_start_year_offset = 0;
    window_end_month = june;
    window_end_year_offset = 1;
}

void POR_CUP::create_first_stages(bool)
{
    set_stage_count(1);
    ARRAY<TEAM *, int16_t> teams;
    for (const int32_t id : {por_ids::north_division, por_ids::centre_division, por_ids::south_division})
        add_random_teams(*this, id, teams, per_regional_division, true);
    add_random_teams(*this, por_ids::fourth_level, teams, from_fourth_level, true);
    // If the regional divisions give 20, 19 and 20 clubs and the fourth level 96, that makes 155,
    // and 42 more are asked from the non-league pool.
    if (teams.get_count() < lower_entrants) {
        const NATION *nation = get_nation();
        select_comp_teams(association_recipes::non_league_pool_id, teams, lower_entrants - teams.get_count(),
                          nation ? nation->get_unique_id() : -1, true, -1, true);
    }
    std::vector<TEAM *> lower;
    for (int32_t i = 0; i < teams.get_count(); ++i)
        lower.push_back(teams.get(i));
    // A stable sort keeps the random order among clubs of equal level, so the level alone decides
    // which clubs come first and enter earliest.
    std::stable_sort(lower.begin(), lower.end(),
                     [](const TEAM *a, const TEAM *b) { return league_ranking(a) < league_ranking(b); });
    teams.clear(false, false);
    for (TEAM *team : lower)
        teams.add(team);
    // Added after the sort, to stay at the end of the list: with 18 clubs each, the second
    // division enters in the third round and the top division in the fourth.
    add_random_teams(*this, por_ids::second_division, teams, 0, false);
    add_random_teams(*this, por_ids::top_division, teams, 0, false);
    association_recipes::complete_entrants(*this, teams, cup_teams);
    add_cup_stage(*this, teams);
}

STAGE_SETTINGS *POR_CUP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(-1, cup_teams, team_count);
    if (!settings)
        return nullptr;
    // One round object serves the whole table: what is set before the loop holds for all nine
    // rounds, and the loop replaces the rest before adding a round.
    CUP_ROUND round(template_year, *this, *settings);
    round.substitution_rule = seven_substitutes;
    round.draw_flags = 0;
    round.first_match_rules = extra_time_and_penalties;
    round.fixture_kind = 3;
    round.legs = 1;
    round.next_round_winner = CUP_ROUND::following_round;
    round.next_round_loser = CUP_ROUND::no_round;
    round.set_prize_money(0, 0, 0);
    for (const CUP_ROW &row : cup_rows) {
        round.set_stage_name(row.stage_name_id);
        round.team_count = row.teams;
        round.tie_count = row.ties;
        round.new_entrants = row.new_entrants;
        round.set_draw_date(1200, row.draw_day, row.draw_month, year_of(row.draw_month), row.draw_weekday);
        association_recipes::add_round_on_template_dates(round, row.stage_name_id, final_round);
    }
    return settings;
}

void POR_CUP::add_round_dates()
{
    association_recipes::add_round_date_template(*this, cup_dates, static_cast<int32_t>(std::size(cup_dates)));
}

POR_SUPER_CUP::POR_SUPER_CUP() : ACTUAL_COMP(por_ids::super_cup, comp_types::super_cup, -1)
{
    window_start_month = august;
    window_start_year_offset = 0;
    window_end_month = january;
    window_end_year_offset = 1;
}

void POR_SUPER_CUP::create_first_stages(bool)
{
    set_stage_count(1);
    ARRAY<TEAM *, int16_t> teams;
    association_recipes::list_super_cup_pair(por_ids::cup, por_ids::top_division, teams);
    // When the check refuses the pair, no stage is added and there is no match.
    if (association_recipes::check_super_cup_entrants(*this, teams))
        add_cup_stage(*this, teams);
}

STAGE_SETTINGS *POR_SUPER_CUP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(-1, 2, team_count);
    if (!settings)
        return nullptr;
    CUP_ROUND round(template_year, *this, *settings);
    round.team_count = 2;
    round.tie_count = 1;
    round.new_entrants = 2;
    round.set_draw_date(1200, 15, may, template_year, friday);
    round.set_match_date(1600, 20, august, template_year, sunday, false);
    // With a single match and no replay, a draw has to be settled on the day.
    round.first_match_rules = extra_time_and_penalties;
    round.fixture_kind = 3;
    round.substitution_rule = seven_substitutes;
    round.draw_flags = 0;
    round.venue_code = venue_codes::neutral_ground;
    round.replays = 0;
    round.next_round_winner = CUP_ROUND::following_round;
    round.next_round_loser = CUP_ROUND::no_round;
    round.set_prize_money(0, 0, 0);
    round.add_to_settings();
    return settings;
}
