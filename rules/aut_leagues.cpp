/*
 * Sets up Austria's two ten-club leagues from constant recipes and decides, when the second
 * division's table ends, whether its play-off takes place. Each competition adds its table in
 * create_first_stages, and create_stage_settings supplies the settings for a stage index, with
 * null for an index it does not use. When the second division's table finishes, on_stage_finished
 * looks at the top division and either adds the play-off as stage 1 or lowers the stage count to
 * one. That count is put back to two when the next season's first stages are created.
 */
#include "rules/aut_leagues.h"

#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/stage_fate_action.h"
#include "rules/association_recipes.h"

#include <new>

using association_recipes::FIXED_ROUND;
using association_recipes::KICK_OFF_SLOT;
using association_recipes::LEAGUE_RECIPE;
using association_recipes::TV_SLOT;
using association_recipes::template_year;
using association_recipes::add_league_table;
using association_recipes::find_finished_table;

namespace {

constexpr uint8_t goal_difference = tie_rules::goal_difference;
constexpr uint8_t goals_scored = tie_rules::goals_scored;

// Weekdays count from Sunday as 1.
constexpr int8_t sunday = 1;
constexpr int8_t tuesday = 3;
constexpr int8_t wednesday = 4;
constexpr int8_t thursday = 5;
constexpr int8_t friday = 6;
constexpr int8_t saturday = 7;

// Months count from zero, so March is 2 and December 11.
constexpr int8_t march = 2;
constexpr int8_t may = 4;
constexpr int8_t june = 5;
constexpr int8_t july = 6;
constexpr int8_t august = 7;
constexpr int8_t november = 10;
constexpr int8_t december = 11;

// Television picks: the match is moved to another day at the kick-off given.
constexpr uint8_t tv_broadcast = 2;
constexpr uint8_t tv_pick = 0;

// The play-off's winners and losers take their fates in the second division's table.
constexpr uint8_t promoted_fate = 1;
constexpr uint8_t relegated_fate = 4;

// The recipe passes each of these arrays with its length written as a literal: 2 kick-offs, 2
// fixed rounds and 3 television slots. A row added or removed here needs the matching count
// changed there.
const KICK_OFF_SLOT top_kick_offs[] = {{saturday, -1}, {wednesday, -1}};
const FIXED_ROUND top_fixed[] = {{1, may, 2000}, {24, may, 2000}};
const TV_SLOT top_tv[] = {{saturday, 1, 2000, friday, tv_broadcast, tv_pick},
                          {saturday, 1, 1500, sunday, tv_broadcast, tv_pick},
                          {wednesday, 1, 2000, tuesday, tv_broadcast, tv_pick}};

// The lengths in the second division's recipe are literals too: 2, 2 and 1.
const KICK_OFF_SLOT second_kick_offs[] = {{friday, -1}, {tuesday, -1}};
const FIXED_ROUND second_fixed[] = {{1, may, 2000}, {5, august, 1500}};
const TV_SLOT second_tv[] = {{friday, 1, 2000, saturday, tv_broadcast, tv_pick}};

// Ten clubs meet twice; the last goes down.
const LEAGUE_RECIPE top_division = {10, {goal_difference, goals_scored, 255}, league_flags::title, 0, 0, 1, -1,
                                    aut_ids::second_division, false, false, {saturday, 29, july},
                                    {thursday, 24, may}, top_kick_offs, 2, top_fixed, 2, top_tv, 3,
                                    1, {sunday, 3, december}, {friday, 2, march}, -1, 4};

// Ten clubs meet twice; the champion goes up and the last two down, the eighth stays.
const LEAGUE_RECIPE second_division = {10, {goal_difference, goals_scored, 255},
                                       league_flags::title | league_flags::top_zone_promotion, 1, 0, 2,
                                       aut_ids::top_division, aut_ids::regional_pool, false, false,
                                       {saturday, 29, july}, {friday, 25, may}, second_kick_offs, 2,
                                       second_fixed, 2, second_tv, 1, 1, {saturday, 18, november},
                                       {thursday, 1, march}, -1, 3};

} // namespace

AUT_PREM::AUT_PREM() : ACTUAL_COMP(aut_ids::top_division, comp_types::top_league, 0)
{
    window_start_month = july;
    window_start_year_offset = 0;
    window_end_month = may;
    window_end_year_offset = 1;
    fixture_rules_index = 0;
    set_stage_count(1);
}

void AUT_PREM::create_first_stages(bool)
{
    add_league_table(*this);
}

STAGE_SETTINGS *AUT_PREM::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    return association_recipes::build_league_settings(*this, top_division, team_count);
}

AUT_FIRST::AUT_FIRST() : ACTUAL_COMP(aut_ids::second_division, comp_types::lower_league, 1)
{
    // The window runs into June, a month longer than the top division's, because the play-off's
    // legs are played on 9 and 16 June.
    window_start_month = july;
    window_start_year_offset = 0;
    window_end_month = june;
    window_end_year_offset = 1;
    fixture_rules_index = 1;
    set_stage_count(2);
}

void AUT_FIRST::create_first_stages(bool)
{
    // A season played without its play-off counted one stage; every season starts with two.
    set_stage_count(2);
    add_league_table(*this);
}

STAGE_SETTINGS *AUT_FIRST::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index == 0) {
        LEAGUE_SETTINGS *settings = association_recipes::build_league_settings(*this, second_division, team_count);
        // The recipe relegates two clubs; this marks one more place as a play-off place.
        if (settings)
            settings->lower_playoff_places = 1;
        return settings;
    }
    if (stage_index != 1)
        return nullptr;
    CUP_SETTINGS *settings =
        association_recipes::start_cup_settings(association_recipes::playoff_stage_name_id, 2, team_count);
    if (!settings)
        return nullptr;
    CUP_ROUND round(template_year, *this, *settings);
    round.set_stage_name(association_recipes::playoff_stage_name_id);
    // The play-off falls in June at the end of the season, so its dates belong to the calendar
    // year after the template year.
    const auto next_year = static_cast<uint16_t>(template_year + 1);
    round.set_draw_date(1200, 2, june, next_year, saturday);
    round.set_match_date(1500, 9, june, next_year, saturday, false);
    // One tie of two clubs, both entering in this round. With 7 days between the legs, the second
    // is played on 16 June.
    round.team_count = 2;
    round.tie_count = 1;
    round.new_entrants = 2;
    round.legs = 2;
    round.days_between_legs = 7;
    round.second_leg_kick_off = 1500;
    round.draw_flags = cup_draw_flags::fixed;
    // The first leg may end level, since the tie is settled in the second. The rule value there is
    // a sum of flags: 1 extra time, 2 penalties, 4 away goals after 90 minutes and 32 golden goal
    // make 39.
    round.first_match_rules = 0;
    // Extra time, penalties, away goals after 90 minutes and golden goal.
    round.second_match_rules = 39;
    round.third_match_rules = 0;
    round.replays = 0;
    round.venue_code = 1;
    round.fixture_kind = 5;
    round.substitution_rule = 3;
    round.set_fate_codes(cup_sides::winner, 0, 255, 0);
    round.set_fate_codes(cup_sides::loser, 1, 255, 1);
    // The round is handed over last, after all its fields are filled in.
    round.add_to_settings();
    const int32_t playoff = association_recipes::playoff_stage_name_id;
    // The fates are tied to the round by its stage name, so this id must be the one given to
    // set_stage_name above.
    settings->add_round_set_league_fate(playoff, cup_sides::winner, aut_ids::second_division, 0, 0, promoted_fate);
    settings->add_round_set_league_fate(playoff, cup_sides::loser, aut_ids::second_division, 0, 0, relegated_fate);
    return settings;
}

void AUT_FIRST::on_stage_finished(STAGE *stage)
{
    // Ignores the end of the play-off itself and stops a second play-off from being added once the
    // list holds two stages.
    if (!stage || stage->get_index() != 0 || get_stage_list_count() >= 2)
        return;
    auto *table = dynamic_cast<LEAGUE_STAGE *>(get_stage(0));
    // State 2 means finished. The pointer comparison makes sure that the stage reported is this
    // competition's own table.
    if (!table || table != stage || table->get_state(false) != 2)
        return;
    auto *top = dynamic_cast<ACTUAL_COMP *>(LEAGUE_FATE_ACTION::find_comp(aut_ids::top_division));
    const bool top_running = top && top->is_active(true);
    ARRAY<TEAM *, int16_t> teams;
    // The second test dereferences top and is reached only when top_running is true, which implies
    // that top is not null. With an inactive top division the list stays empty, so the code falls
    // through to a season of one stage.
    if (!top_running || find_finished_table(*top)) {
        // The table sends nobody on: the play-off is two clubs of the regional level.
        if (top_running) {
            table->get_teams_for_next_stage(NEXT_STAGE_INFO(association_recipes::playoff_stage_name_id), teams,
                                            255);
            select_comp_teams(aut_ids::regional_pool, teams, 2, -1, false, -1, true);
        }
        if (teams.get_count() >= 2) {
            // The stage takes index 1, which create_stage_settings answers with the cup settings.
            // Once add_stage accepts it, the competition keeps it and the early return leaves the
            // stage count at two.
            auto *playoff = new (std::nothrow) CUP_STAGE(1, teams, nullptr, false);
            if (playoff && add_stage(playoff, true))
                return;
            // Reached when the allocation failed or add_stage refused the stage. Deleting a null
            // pointer does nothing.
            delete playoff;
        }
    }
    // The table ended while the top division still plays (or the play-off has no two
    // clubs): no play-off this season, and the season completes with the table alone
    // instead of waiting for a stage that will never come.
    set_stage_count(1);
}

bool AUT_FIRST::get_top_three(TEAM *&first, TEAM *&second, TEAM *&third)
{
    return association_recipes::table_top_three(*this, first, second, third);
}
