/*
 * Builds five league competitions from constant recipes, which one shared class turns into stages
 * and settings. Its create_first_stages makes the table as stage 0, create_stage_settings gives
 * the rules for a stage by index, and on_stage_finished hands the finished stage to the play-off
 * helper if the recipe has a play-off. The classes derived from it supply their recipe, merit sum
 * and TV money, and two of them add exceptions that depend on the season.
 */
#include "rules/eng_leagues.h"

#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/fixture.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "competitions/stadium_manager.h"
#include "competitions/stage_fate_action.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "rules/association_recipes.h"

#include <new>

using association_recipes::FIXED_ROUND;
using association_recipes::KICK_OFF_SLOT;
using association_recipes::LEAGUE_RECIPE;
using association_recipes::TV_SLOT;

namespace {

constexpr uint8_t none = 255;
constexpr uint8_t goal_difference = tie_rules::goal_difference;
constexpr uint8_t goals_scored = tie_rules::goals_scored;

// Weekdays count from Sunday as 1, while the months below count from 0, so {saturday, 19, august}
// is a Saturday around day 19 of month 7.
constexpr int8_t sunday = 1;
constexpr int8_t monday = 2;
constexpr int8_t tuesday = 3;
constexpr int8_t wednesday = 4;
constexpr int8_t friday = 6;
constexpr int8_t saturday = 7;

constexpr int8_t may = 4;
constexpr int8_t august = 7;

// Times are hours times 100 plus minutes: 1930 is half past seven in the evening.
const KICK_OFF_SLOT premier_kick_offs[] = {{saturday, 1500}, {wednesday, 1930}};
const KICK_OFF_SLOT league_kick_offs[] = {{saturday, -1}, {wednesday, -1}};
const KICK_OFF_SLOT conference_kick_offs[] = {{saturday, -1}, {tuesday, -1}};
// Boxing Day, New Year's Day and Easter Monday.
const FIXED_ROUND holiday_rounds[] = {{26, 11, 1500}, {1, 0, 1500}, {16, 3, 1500}};
const TV_SLOT premier_tv[] = {{saturday, 1, 1600, sunday, 1, 0}, {saturday, 1, 1945, monday, 1, 0}};
const TV_SLOT first_division_tv[] = {{saturday, 1, 2000, friday, 1, 0}, {saturday, 1, 1300, sunday, 1, 0}};

// The two league ids in a recipe name the league above and the league below; -1 means there is
// none above. This recipe compares goal difference before goals scored, the reverse of the three
// divisions that follow.
const LEAGUE_RECIPE premier_league = {
    20, {goal_difference, goals_scored, none}, 1, 0, 0, 3, -1, eng_ids::first_division, false, false,
    {saturday, 19, august}, {saturday, 12, may}, premier_kick_offs, 2, nullptr, 0, premier_tv, 2};
const LEAGUE_RECIPE first_division = {
    24, {goals_scored, goal_difference, none}, 3, 2, 4, 3, eng_ids::premier_league, eng_ids::second_division, true,
    false, {saturday, 12, august}, {sunday, 6, may}, league_kick_offs, 2, holiday_rounds, 3, first_division_tv, 2};
// The counts of neighbouring leagues have to balance. The 4 before the ids here equals the third
// division's 3 plus its one play-off place, and the first division's 3 equals the 2 here plus one.
// Change such a pair together.
const LEAGUE_RECIPE second_division = {
    24, {goals_scored, goal_difference, none}, 3, 2, 4, 4, eng_ids::first_division, eng_ids::third_division, true,
    false, {saturday, 12, august}, {saturday, 5, may}, league_kick_offs, 2, holiday_rounds, 3, nullptr, 0};
const LEAGUE_RECIPE third_division = {
    24, {goals_scored, goal_difference, none}, 3, 3, 4, 2, eng_ids::second_division, eng_ids::conference, true,
    false, {saturday, 12, august}, {saturday, 5, may}, league_kick_offs, 2, holiday_rounds, 3, nullptr, 0};
// The id below is a pool of non-league clubs and not a league with a recipe of its own.
const LEAGUE_RECIPE conference = {
    22, {goal_difference, goals_scored, none}, 3, 1, 4, 3, eng_ids::third_division,
    association_recipes::non_league_pool_id, true, true, {saturday, 19, august}, {saturday, 5, may},
    conference_kick_offs, 2, holiday_rounds, 3, nullptr, 0};

// Reads the division the team has at the moment of the call. A null team or one without a division
// gives false, so ENG_FIRST::get_tv_money then pays the smaller sum.
bool next_league_is(const TEAM *team, int32_t comp_id)
{
    const COMP *division = team ? team->get_division() : nullptr;
    return division && division->get_unique_id() == comp_id;
}

} // namespace

// The recipe is kept by reference and must outlive the competition, which the constants above do.
ENG_LEAGUE::ENG_LEAGUE(int32_t unique_id, uint8_t type_code, int8_t level, const LEAGUE_RECIPE &recipe,
                       int32_t merit_per_place)
    : ACTUAL_COMP(unique_id, type_code, level), recipe(recipe), merit_per_place(merit_per_place)
{
    // 28 August to 28 May of the next year.
    window_start_month = 7;
    window_start_year_offset = 0;
    window_end_month = 4;
    window_end_year_offset = 1;
    fixture_rules_index = 0;
}

void ENG_LEAGUE::create_first_stages(bool start)
{
    // The count includes the play-off from the start, although only stage 0 is created here.
    set_stage_count(static_cast<int8_t>(recipe.with_playoff ? 2 : 1));
    ARRAY<TEAM *, int16_t> teams;
    pick_random_comp_teams(get_unique_id(), &teams, 0, true);
    auto *table = new (std::nothrow) LEAGUE_STAGE(0, teams, nullptr);
    // Once add_stage returns true the table belongs to the competition. On false it is still owned
    // here and has to be deleted.
    if (table && !add_stage(table, true))
        delete table;
}

STAGE_SETTINGS *ENG_LEAGUE::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index == 0)
        return association_recipes::build_league_settings(*this, recipe, team_count);
    if (stage_index == 1 && recipe.with_playoff)
        return create_playoff_settings(team_count);
    return nullptr;
}

void ENG_LEAGUE::on_stage_finished(STAGE *stage)
{
    // Without this test a league that has only a table would be given a second stage.
    if (recipe.with_playoff)
        association_recipes::add_playoff_stage(*this, stage);
}

int32_t ENG_LEAGUE::get_merit_money(uint8_t final_place, uint8_t places)
{
    // The last place earns nothing and each place above it adds one share. With 20 places and
    // 250000 a place, place 5 gets 15 * 250000 = 3750000. The casts keep their values only up to
    // 127, well above the league sizes used here.
    return (static_cast<int8_t>(places) - static_cast<int8_t>(final_place)) * merit_per_place;
}

bool ENG_LEAGUE::get_top_three(TEAM *&first, TEAM *&second, TEAM *&third)
{
    return recipe.with_playoff && association_recipes::table_top_three(*this, first, second, third);
}

STAGE_SETTINGS *ENG_LEAGUE::create_playoff_settings(int16_t &team_count)
{
    // The play-off starts with four teams. The caller receives the settings, or null if they could
    // not be created.
    CUP_SETTINGS *settings =
        association_recipes::start_cup_settings(association_recipes::playoff_stage_name_id, 4, team_count);
    if (!settings)
        return nullptr;
    constexpr int32_t semi_finals = 18;
    constexpr int32_t final_round = 20;
    // The dates are written for a template season that begins in template_year, so May falls in
    // the year after it.
    const uint16_t year = association_recipes::template_year + 1;
    // One round object describes both rounds. Fields that differ in the final are therefore set
    // again before the second add_to_settings.
    CUP_ROUND round(association_recipes::template_year, *this, *settings);
    round.draw_flags = 4;
    round.fixture_kind = 5;
    round.substitution_rule = 1;
    round.replays = 0;

    round.set_stage_name(semi_finals);
    round.set_draw_date(1200, 7, may, year, monday);
    round.set_match_date(1500, 12, may, year, saturday, false);
    // Four teams make two ties and all four enter here; the final has two teams and no new
    // entrants, as both come from the semi-finals.
    round.team_count = 4;
    round.tie_count = 2;
    round.new_entrants = 4;
    round.legs = 2;
    // A first leg on Saturday 12 May puts the second on Wednesday 16 May.
    round.days_between_legs = 4;
    round.second_leg_kick_off = 2000;
    // A first leg may end level because the tie is settled in the second, so it carries no
    // deciding rules.
    round.first_match_rules = 0;
    // Extra time, penalties, away goals after 90 minutes and after extra time.
    round.second_match_rules = 15;
    // The semi-finals are played at the home club's ground.
    round.venue_code = venue_codes::home_ground;
    round.set_fate_codes(0, 1, 3, 1);
    round.set_fate_codes(1, 3, -1, -1);
    round.add_to_settings();

    round.set_stage_name(final_round);
    round.set_draw_date(1200, 14, may, year, get_final_draw_weekday());
    round.set_match_date(1500, 27, may, year, sunday, false);
    round.team_count = 2;
    round.tie_count = 1;
    round.new_entrants = 0;
    round.legs = 1;
    // Extra time and penalties.
    round.first_match_rules = 3;
    // Virtual, so that the Conference can move its final according to the season.
    round.venue_code = get_final_venue_code();
    round.set_fate_codes(0, 1, -1, -1);
    round.set_fate_codes(1, 3, -1, -1);
    round.add_to_settings();

    // The final's winner goes up through the league's own promotion; everyone else stays.
    const int32_t own = get_unique_id();
    // The second argument is 0 for the winner of a tie and 1 for the loser. The semi-finals need
    // an entry for losers only, as their winners get their fate from the final.
    settings->add_round_set_league_fate(final_round, 0, own, 0, 0, 1);
    settings->add_round_set_league_fate(final_round, 1, own, 0, 0, 6);
    settings->add_round_set_league_fate(semi_finals, 1, own, 0, 0, 6);
    return settings;
}

ENG_PRM::ENG_PRM() : ENG_LEAGUE(eng_ids::premier_league, comp_types::top_league, 0, premier_league, 250000) {}

int32_t ENG_PRM::get_tv_money(TEAM *)
{
    return 12000000;
}

ENG_FIRST::ENG_FIRST() : ENG_LEAGUE(eng_ids::first_division, comp_types::lower_league, 1, first_division, 70000) {}

int32_t ENG_FIRST::get_tv_money(TEAM *team)
{
    return next_league_is(team, eng_ids::premier_league) ? 5877777 : 628500;
}

ENG_SECOND::ENG_SECOND() : ENG_LEAGUE(eng_ids::second_division, comp_types::lower_league, 2, second_division, 20000) {}

int32_t ENG_SECOND::get_tv_money(TEAM *)
{
    return 303000;
}

ENG_THIRD::ENG_THIRD() : ENG_LEAGUE(eng_ids::third_division, comp_types::lower_league, 3, third_division, 10000) {}

void ENG_THIRD::create_first_stages(bool start)
{
    // The base class has to build the table first, since there are no rows to deduct points from
    // before that.
    ENG_LEAGUE::create_first_stages(start);
    if (get_season_year() != 2002)
        return;
    // Null if the base class could not add its table; the loop condition then ends the search at
    // once.
    auto *table = dynamic_cast<LEAGUE_STAGE *>(get_stage(0));
    for (int32_t i = 0; table && i < table->get_team_count(); ++i) {
        const LEAGUE_TEAM *row = table->get_row(i);
        const TEAM *team = row ? row->team : nullptr;
        const CLUB *club = team ? team->get_club() : nullptr;
        // The search goes by the club's id, but the deduction is booked under the id of the club's
        // team, which is a different record.
        if (club && club->get_unique_id() == eng_ids::club_with_deduction) {
            table->deduct_points(team->get_unique_id(), 4);
            return;
        }
    }
}

int32_t ENG_THIRD::get_tv_money(TEAM *)
{
    return 234000;
}

ENG_CONF::ENG_CONF() : ENG_LEAGUE(eng_ids::conference, comp_types::lower_league, 4, conference, 5000) {}

int32_t ENG_CONF::get_tv_money(TEAM *)
{
    return 100000;
}

bool ENG_CONF::choose_venue(FIXTURE *fixture, uint8_t &venue_code)
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *stadiums = database ? database->get_table(table_ids::stadiums) : nullptr;
    auto *ground =
        stadiums ? dynamic_cast<STADIUM *>(stadiums->find_by_id(eng_ids::conference_final_ground)) : nullptr;
    // Without a fixture or a ground nothing is changed. A missing database, table or stadium
    // record ends up here too, as each leaves ground null.
    if (!fixture || !ground)
        return false;
    fixture->venue = ground;
    return true;
}

uint8_t ENG_CONF::get_final_venue_code() const
{
    // Seasons up to 2003 leave the ground to the competition, which is what choose_venue answers;
    // from 2004 the final goes to the national ground.
    return get_season_year() < 2004 ? venue_codes::competition_choice : venue_codes::national_ground;
}
