/*
 * Builds the Greek cup as a single knockout stage of six rounds. The entrants are gathered first,
 * then the row table becomes round settings, and the dates come from a separate template table
 * matched by stage-name id. The final alone is marked for the competition to choose its venue,
 * which is decided from the cities of the two clubs' grounds. A round's id must therefore agree in
 * the row table and the date table.
 */
#include "rules/gre_cups.h"

#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/fixture.h"
#include "competitions/stadium_manager.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "rules/association_recipes.h"
#include "rules/gre_leagues.h"

#include <new>

using association_recipes::ROUND_DATE;
using association_recipes::template_year;

namespace {

constexpr int8_t wednesday = 4;
constexpr int8_t thursday = 5;
constexpr int8_t friday = 6;
constexpr int8_t saturday = 7;
constexpr int8_t sunday = 1;

// Months count from zero, while the weekdays above count from Sunday as 1.
constexpr int8_t january = 0;
constexpr int8_t february = 1;
constexpr int8_t march = 2;
constexpr int8_t april = 3;
constexpr int8_t may = 4;
constexpr int8_t july = 6;
constexpr int8_t august = 7;
constexpr int8_t december = 11;

// A stage-name id, not a round number or a team count. It links the last row, its date and the
// special case for the final.
constexpr int32_t final_round = 20;
// Must equal the teams and new entrants of the first row, since the whole field enters there.
constexpr int16_t cup_teams = 52;
// Extra time, penalties and away goals after 90 minutes and after extra time.
constexpr uint16_t away_goals_and_penalties = 15;
// Leaves out the two away-goals bits of 15 (4 and 8), because the final is a single match.
constexpr uint16_t extra_time_and_penalties = 3;

// The cup starts on this day of the season's first year: 24 July in a leap year, else 25.
int16_t cup_start_day()
{
    // The result is a day number, so it shifts by a date in other years: counting 1 January as 1,
    // 24 July is day 206 of a leap year, and day 206 of a common year is 25 July.
    QV_SHORT_DATE date;
    date.set_date(24, july, template_year, 0);
    return date.get_day_of_year();
}

// One round of the cup. Teams are twice the ties, and only the first round has new entrants. Round
// 8 shows how clubs carry over: 10 winners of round 7 and the 6 that waited make its 16.
struct CUP_ROW
{
    int32_t stage_name_id;
    int16_t teams;
    int16_t ties;
    int16_t new_entrants;
    uint8_t fixture_kind;
};

// Round 6's 26 winners: 20 play round 7 and the other six wait for round 8.
const CUP_ROW cup_rows[] = {{6, 52, 26, 52, 3}, {7, 20, 10, 0, 3},  {8, 16, 8, 0, 3},
                            {17, 8, 4, 0, 5},   {18, 4, 2, 0, 5},   {final_round, 2, 1, 0, 5}};

// The first round and the final keep every league level free; the rounds between them none.
const ROUND_DATE cup_dates[] = {
    {1930, friday, 11, august, 6, 3, 1, 255, -1},     {1930, sunday, 20, august, 6, 4, 1, 255, -1},
    {1930, wednesday, 6, december, 7, 3, 1, 100, 100}, {1930, wednesday, 20, december, 7, 4, 1, 100, 100},
    {1930, wednesday, 10, january, 8, 3, 1, 100, 100}, {1930, wednesday, 17, january, 8, 4, 1, 100, 100},
    {1930, wednesday, 7, february, 17, 3, 1, 100, 100}, {1930, wednesday, 7, march, 17, 4, 1, 100, 100},
    {1930, wednesday, 28, march, 18, 3, 1, 100, 100},  {1930, wednesday, 18, april, 18, 4, 1, 100, 100},
    {1930, saturday, 19, may, final_round, -1, 1, 255, -1},
};

// Gives null when the side is null, is not a TEAM, or has no ground or city, so the caller needs
// only one test for each club.
const CITY *ground_city(const TEAM_BASE *side)
{
    const auto *team = dynamic_cast<const TEAM *>(side);
    const STADIUM *ground = team ? team->get_stadium() : nullptr;
    return ground ? ground->get_city() : nullptr;
}

} // namespace

GRE_CUP::GRE_CUP() : ACTUAL_COMP(gre_ids::cup, comp_types::national_cup, 0)
{
    // The year offsets count from the season's first year: August of that year to May of the next.
    window_start_month = august;
    window_start_year_offset = 0;
    window_end_month = may;
    window_end_year_offset = 1;
    fixture_rules_index = 0;
    set_stage_count(1);
    set_start_day(cup_start_day());
    set_start_year_offset(0);
}

void GRE_CUP::create_first_stages(bool)
{
    set_stage_count(1);
    ARRAY<TEAM *, int16_t> teams;
    pick_random_comp_teams(gre_ids::top_division, &teams, -1, false);
    pick_random_comp_teams(gre_ids::second_division, &teams, -1, false);
    const NATION *nation = get_nation();
    // The pool only fills the gap. With 16 clubs from each division the list holds 32, so 20 are
    // asked for; a list already at 52 skips this, as the number wanted would not be positive.
    if (teams.get_count() < cup_teams)
        select_comp_teams(gre_ids::regional_pool, teams, cup_teams - teams.get_count(),
                          nation ? nation->get_unique_id() : gre_ids::nation, false, -1, true);
    association_recipes::complete_entrants(*this, teams, cup_teams);
    auto *stage = new (std::nothrow) CUP_STAGE(0, teams, nullptr, false);
    // Once added, the stage belongs to the competition. If it is refused it is still owned here
    // and must be deleted.
    if (stage && !add_stage(stage, true))
        delete stage;
}

STAGE_SETTINGS *GRE_CUP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(-1, cup_teams, team_count);
    if (!settings)
        return nullptr;
    // One round object is reused for all the rows, so what is set before the loop carries over
    // until changed. The changes for the final would also stick to any row placed after it, so the
    // final must stay last.
    CUP_ROUND round(template_year, *this, *settings);
    round.substitution_rule = 0;
    round.draw_flags = 0;
    round.first_match_rules = away_goals_and_penalties;
    round.fixture_kind = 3;
    round.second_match_rules = away_goals_and_penalties;
    round.third_match_rules = 0;
    round.replays = 0;
    round.legs = 2;
    round.set_prize_money(0, 0, 0);
    // Marks the first row, which has no earlier round to be drawn after and so needs a fixed draw
    // date. Later rows pass the id of the row before: round 7 is drawn after round 6.
    int32_t previous = -1;
    for (const CUP_ROW &row : cup_rows) {
        round.set_stage_name(row.stage_name_id);
        if (previous == -1)
            round.set_draw_date(1200, 13, july, template_year, thursday);
        else
            round.set_draw_date_after_round(1500, previous, 1);
        round.team_count = row.teams;
        round.tie_count = row.ties;
        round.new_entrants = row.new_entrants;
        round.fixture_kind = row.fixture_kind;
        if (row.stage_name_id == final_round) {
            round.legs = 1;
            round.first_match_rules = extra_time_and_penalties;
            round.set_match_dates_from_template(final_round, -1, -1, -1);
            // This code hands the choice of ground to choose_venue.
            round.venue_code = venue_codes::competition_choice;
        } else {
            // Two-legged rounds have two template rows for their id, marked 3 and 4, while the
            // final has one marked -1 and is dated by the other call.
            round.set_replay_dates_from_template(row.stage_name_id);
        }
        round.add_to_settings();
        previous = row.stage_name_id;
    }
    settings->set_round_fate_codes(0, 0);
    return settings;
}

void GRE_CUP::add_round_dates()
{
    association_recipes::add_round_date_template(*this, cup_dates, sizeof cup_dates / sizeof cup_dates[0]);
}

bool GRE_CUP::choose_venue(FIXTURE *fixture, uint8_t &venue_code)
{
    // Set before any check, so every early return leaves the final at the national ground.
    venue_code = venue_codes::national_ground;
    const DATABASE *database = get_database();
    if (!fixture || !database)
        return false;
    const CITY *divide = find_city_by_id(*database, gre_ids::final_reference_city);
    const CITY *home = ground_city(fixture->home_team);
    const CITY *away = ground_city(fixture->away_team);
    if (!divide || !home || !away)
        return false;
    // A city level with the divide counts as above it. With the divide at 100, clubs at 100 and
    // 120 share a side, but clubs at 90 and 120 do not and the function returns false.
    const bool home_above = home->location_x >= divide->location_x;
    if (home_above != (away->location_x >= divide->location_x))
        return false;
    const DATABASE_TABLE *stadiums = database->get_table(table_ids::stadiums);
    const int32_t ground_id = home_above ? gre_ids::final_ground_at_or_above : gre_ids::final_ground_below;
    auto *ground = stadiums ? dynamic_cast<STADIUM *>(stadiums->find_by_id(ground_id)) : nullptr;
    if (!ground)
        return false;
    // The fixture is changed only here, after all the checks have passed, so a false return leaves
    // its venue as it was.
    fixture->venue = ground;
    return true;
}
