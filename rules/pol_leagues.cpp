/*
 * Runs Poland's two divisions as league tables and joins them in one shared play-off. Each
 * division fills its own table at the start, and the end of either table leads to
 * POL_FIRST::build_playoff, which waits until the tables being played are finished, gathers the
 * clubs and adds one cup stage to the top division. When the second division is played, the same
 * stage is filed with it too, so one set of results decides places in both tables. The season year
 * decides how many places lead up and down, with 2003 as the turning point.
 */
#include "rules/pol_leagues.h"

#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "competitions/stage_fate_action.h"
#include "rules/association_recipes.h"

#include <new>

using association_recipes::KICK_OFF_SLOT;
using association_recipes::LEAGUE_RECIPE;
using association_recipes::template_year;
using association_recipes::add_league_table;
using association_recipes::current_year;
using association_recipes::find_finished_table;

namespace {

// The same id names the play-off round, asks both tables for their clubs, ties the results to
// league fates and files the stage with the second division, so these uses have to change
// together.
constexpr int32_t playoff = association_recipes::playoff_stage_name_id;

// Weekdays count from 1 with Sunday first, while the months below count from 0, so may is 4 and
// not 5.
constexpr int8_t sunday = 1;
constexpr int8_t monday = 2;
constexpr int8_t wednesday = 4;
constexpr int8_t friday = 6;
constexpr int8_t saturday = 7;

constexpr int8_t february = 1;
constexpr int8_t march = 2;
constexpr int8_t may = 4;
constexpr int8_t june = 5;
constexpr int8_t july = 6;
constexpr int8_t august = 7;
constexpr int8_t november = 10;
constexpr int8_t december = 11;

const KICK_OFF_SLOT kick_offs[] = {{saturday, -1}, {wednesday, -1}};

// Meeting twice; level on points, the matches between the clubs decide, then goal
// difference and goals scored.
const LEAGUE_RECIPE top_division = {16, {tie_rules::head_to_head, tie_rules::goal_difference, tie_rules::goals_scored},
                                    league_flags::title, 0, 0, 3, -1, pol_ids::second_division, true, false,
                                    {saturday, 5, august}, {saturday, 26, may}, kick_offs, 2, nullptr, 0, nullptr,
                                    0, 1, {sunday, 26, november}, {friday, 9, march}, -1, 0};

// The promotion and relegation places are starting values: create_stage_settings works on a copy
// and replaces them to suit the season.
const LEAGUE_RECIPE second_division = {18, {tie_rules::head_to_head, tie_rules::goal_difference,
                                            tie_rules::goals_scored},
                                       league_flags::title | league_flags::top_zone_promotion, 1, 2, 6,
                                       pol_ids::top_division, pol_ids::regional_pool, true, false,
                                       {saturday, 5, august}, {saturday, 26, may}, kick_offs, 2, nullptr, 0, nullptr,
                                       0, 1, {sunday, 10, december}, {friday, 23, february}, -1, 0};

bool is_smaller_season(uint16_t season_year)
{
    return season_year >= pol_ids::smaller_from;
}

// The one round of a play-off of four, two legs a week apart in June: the pairs are
// taken in list order.
void set_playoff_round(CUP_ROUND &round, int32_t stage_name_id)
{
    // June falls in the second calendar year of a season, hence one year past the template year.
    // The first leg on 14 June and the seven days between legs put the return on 21 June.
    const auto next_year = static_cast<uint16_t>(template_year + 1);
    round.set_stage_name(stage_name_id);
    round.set_draw_date(1200, 7, june, next_year, monday);
    round.set_match_date(1500, 14, june, next_year, saturday, false);
    round.team_count = 4;
    round.tie_count = 2;
    round.new_entrants = 4;
    round.legs = 2;
    round.days_between_legs = 7;
    round.second_leg_kick_off = 1500;
    // A fixed draw keeps the list order, so the order in which build_playoff lists the clubs
    // decides who meets whom.
    round.draw_flags = cup_draw_flags::fixed;
    round.first_match_rules = 0;
    // Extra time, penalties, away goals after 90 minutes.
    round.second_match_rules = 7;
    round.replays = 0;
    round.fixture_kind = 4;
    round.substitution_rule = 7;
}

} // namespace

int8_t pol_team_count_change()
{
    // Tests for the one year and not from it onwards: with >= the divisions would be asked to lose
    // two more clubs in every year after 2003.
    return current_year() == pol_ids::smaller_from ? -2 : 0;
}

POL_FIRST::POL_FIRST() : ACTUAL_COMP(pol_ids::top_division, comp_types::top_league, 0)
{
    window_start_month = july;
    window_start_year_offset = 0;
    window_end_month = may;
    window_end_year_offset = 1;
    fixture_rules_index = 0;
    // Room for the table and the play-off, though create_first_stages adds the table alone.
    set_stage_count(2);
}

void POL_FIRST::create_first_stages(bool)
{
    set_stage_count(2);
    add_league_table(*this);
}

STAGE_SETTINGS *POL_FIRST::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    const bool smaller = is_smaller_season(get_season_year());
    if (stage_index == 0) {
        // A copy, so the season's changes leave the shared constant as it was for the next call.
        // With 16 clubs the 14th to 16th go down and the 12th and 13th play off; with 14 clubs the
        // 13th and 14th go down and the 11th and 12th play off.
        LEAGUE_RECIPE recipe = top_division;
        recipe.default_teams = smaller ? 14 : 16;
        recipe.relegation_places = smaller ? 2 : 3;
        // The two above the relegated go to the play-off.
        recipe.lower_playoff_places = 2;
        recipe.playoff_fate_code = row_fates::lower_playoff;
        return association_recipes::build_league_settings(*this, recipe, team_count);
    }
    if (stage_index != 1)
        return nullptr;
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(playoff, 4, team_count);
    if (!settings)
        return nullptr;
    CUP_ROUND round(template_year, *this, *settings);
    set_playoff_round(round, playoff);
    // Each side's place in this division and, for the second division's clubs, in theirs.
    const int32_t winner = smaller ? 11 : 13;
    const int32_t loser = smaller ? 13 : 15;
    round.set_fate_codes(cup_sides::winner, winner, -1, -1);
    round.set_fate_codes(cup_sides::loser, loser, -1, -1);
    round.add_fate_override(cup_sides::winner, smaller ? 1 : 2, -1, -1);
    round.add_fate_override(cup_sides::loser, smaller ? 2 : 3, -1, -1);
    round.add_to_settings();
    // A fate reaches a club only in the table it stands in: a top-division winner stays, a
    // second-division winner goes up, and the losers the other way round.
    settings->add_round_set_league_fate(playoff, cup_sides::winner, pol_ids::top_division, 0, 0, row_fates::safe);
    settings->add_round_set_league_fate(playoff, cup_sides::winner, pol_ids::second_division, 0, 0,
                                        row_fates::promoted);
    settings->add_round_set_league_fate(playoff, cup_sides::loser, pol_ids::top_division, 0, 0, row_fates::relegated);
    settings->add_round_set_league_fate(playoff, cup_sides::loser, pol_ids::second_division, 0, 0, row_fates::safe);
    return settings;
}

void POL_FIRST::on_stage_finished(STAGE *stage)
{
    // Once the play-off is in the list the count is 2, so its own end, or a repeated call for the
    // table, starts nothing.
    if (stage && stage->get_index() == 0 && get_stage_list_count() == 1)
        build_playoff();
}

int8_t POL_FIRST::get_team_count_change() const
{
    return pol_team_count_change();
}

void POL_FIRST::build_playoff()
{
    // Both divisions lead here, so a call may come too early. If this table ends first, the
    // unfinished second table sends the call back with nothing changed, and the second division's
    // end calls again.
    LEAGUE_STAGE *table = find_finished_table(*this);
    if (!table || get_stage_list_count() != 1)
        return;
    auto *second = dynamic_cast<ACTUAL_COMP *>(LEAGUE_FATE_ACTION::find_comp(pol_ids::second_division));
    // A second division that is missing or inactive has no table to wait for, so it must not hold
    // up the play-off.
    const bool second_running = second && second->is_active(true);
    ARRAY<TEAM *, int16_t> teams;
    if (second_running) {
        LEAGUE_STAGE *second_table = find_finished_table(*second);
        if (!second_table)
            return;
        // Pairs in list order: the second division's two, then this division's two.
        second_table->get_teams_for_next_stage(NEXT_STAGE_INFO(playoff), teams, 255);
        table->get_teams_for_next_stage(NEXT_STAGE_INFO(playoff), teams, 255);
    } else {
        // The second division's best-known clubs stand in for its table: the first go up
        // at once, the next two meet this division's two.
        table->get_teams_for_next_stage(NEXT_STAGE_INFO(playoff), teams, 255);
        // Has to agree with the promotion places in POL_SECOND::create_stage_settings, since the
        // clubs passed over here are the ones that go up directly.
        const int32_t promoted = is_smaller_season(get_season_year()) ? 2 : 1;
        pick_strongest_teams(pol_ids::second_division, 2, promoted, teams);
        // (a, b, c, d) to (b, c, a, d): each of this division's two meets one of them.
        if (teams.get_count() >= 3) {
            // The first club is kept aside because its slot is overwritten at once. With T1 and T2
            // from this division and S1 and S2 picked, the neighbours become T2 with S1 and T1
            // with S2. A list of one or two clubs is left alone.
            TEAM *first = teams.get(0);
            teams.set(teams.get(1), 0, false);
            teams.set(teams.get(2), 1, false);
            teams.set(first, 2, false);
        }
    }
    auto *stage = new (std::nothrow) CUP_STAGE(1, teams, nullptr, false);
    if (!stage)
        return;
    // The competition takes the stage over when this succeeds; a refused stage is still ours to
    // delete. The return matters too, or the second division would be handed a deleted stage
    // below.
    if (!add_stage(stage, true)) {
        delete stage;
        return;
    }
    if (second_running)
        second->add_virtual_stage(stage, playoff);
}

POL_SECOND::POL_SECOND() : ACTUAL_COMP(pol_ids::second_division, comp_types::lower_league, 1)
{
    window_start_month = july;
    window_start_year_offset = 0;
    window_end_month = may;
    window_end_year_offset = 1;
    fixture_rules_index = 1;
    set_stage_count(2);
}

void POL_SECOND::create_first_stages(bool)
{
    set_stage_count(2);
    add_league_table(*this);
}

STAGE_SETTINGS *POL_SECOND::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    const bool smaller = is_smaller_season(get_season_year());
    if (stage_index == 0) {
        LEAGUE_RECIPE recipe = second_division;
        // Of 18 clubs, a season from 2003 on sends two straight up and relegates the 15th to 18th,
        // with the 11th to 14th in the unplayed play-off; an earlier season sends one up and
        // relegates the 13th to 18th.
        recipe.promotion_places = smaller ? 2 : 1;
        // These places lead to a play-off no season builds: their clubs stay.
        recipe.lower_playoff_places = smaller ? 4 : 0;
        recipe.relegation_places = smaller ? 4 : 6;
        recipe.playoff_fate_code = row_fates::upper_playoff;
        return association_recipes::build_league_settings(*this, recipe, team_count);
    }
    if (stage_index != 1)
        return nullptr;
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(pol_ids::second_playoff, 4, team_count);
    if (!settings)
        return nullptr;
    CUP_ROUND round(template_year, *this, *settings);
    set_playoff_round(round, pol_ids::second_playoff);
    round.set_fate_codes(cup_sides::winner, 10, 255, -1);
    round.set_fate_codes(cup_sides::loser, 12, 255, -1);
    round.add_to_settings();
    for (int32_t twice = 0; twice < 2; ++twice) {
        settings->add_round_set_league_fate(pol_ids::second_playoff, cup_sides::winner, pol_ids::second_division, 0,
                                            0, row_fates::safe);
        settings->add_round_set_league_fate(pol_ids::second_playoff, cup_sides::loser, pol_ids::second_division, 0,
                                            0, row_fates::relegated);
    }
    return settings;
}

void POL_SECOND::on_stage_finished(STAGE *stage)
{
    if (!stage || stage->get_index() != 0 || get_stage_list_count() != 1)
        return;
    // The cast gives null when the top division is not there, and then no play-off is built. If
    // the top table is still running, build_playoff returns and that table's own end tries again.
    if (auto *top = dynamic_cast<POL_FIRST *>(LEAGUE_FATE_ACTION::find_comp(pol_ids::top_division)))
        top->build_playoff();
}

int8_t POL_SECOND::get_team_count_change() const
{
    return pol_team_count_change();
}
