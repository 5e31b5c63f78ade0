/*
 * Turns one real match, given by team ids, date and goals, into a fixture or a result held by the
 * list. The stage supplies the team rows and the template, the database's current date helps
 * decide which object is made, and the stadium manager picks the venue before the list takes it.
 */
#include "competitions/league_fixture_list.h"

#include "competitions/comp_manager.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "competitions/stadium_manager.h"
#include "database/clubs/team.h"
#include "database/database.h"

namespace {

LEAGUE_TEAM *find_row_by_id(const LEAGUE_STAGE &stage, int32_t team_id)
{
    for (int32_t i = 0; i < stage.get_team_count(); ++i) {
        LEAGUE_TEAM *row = stage.get_row(i);
        if (row && row->team && row->team->get_unique_id() == team_id)
            return row;
    }
    return nullptr;
}

} // namespace

void LEAGUE_FIXTURE_LIST::add_real_result(int32_t kick_off, int32_t day, int32_t month, uint16_t year,
                                          int32_t home_id, int32_t away_id, int8_t home_goals,
                                          int8_t away_goals)
{
    if (!stage)
        return;
    const LEAGUE_TEAM *home = find_row_by_id(*stage, home_id);
    const LEAGUE_TEAM *away = find_row_by_id(*stage, away_id);
    if (!home || !away)
        return;
    FIXTURE fixture_template;
    stage->fill_fixture_template(fixture_template);
    fixture_template.date.set_date_and_time(kick_off, day, month, year, 0);
    fixture_template.home_team = home->team;
    fixture_template.away_team = away->team;

    // Without a database there is no today to compare with, so the match becomes a fixture even
    // when both goal counts are given. A match dated today has a day difference of 0 and stays a
    // fixture too.
    const DATABASE *database = get_database();
    const bool before_today =
        database && fixture_template.date.get_days_since(database->get_current_date()) < 0;
    FIXTURE *fixture = nullptr;
    if (before_today && home_goals >= 0 && away_goals >= 0) {
        auto *result = new RESULT;
        result->init_from_fixture(fixture_template);
        result->home.goals = home_goals;
        result->away.goals = away_goals;
        result->decide_outcome();
        fixture = result;
    } else {
        fixture = new FIXTURE(fixture_template);
    }
    COMP_MANAGER *manager = get_comp_manager();
    if (STADIUM_MANAGER *stadiums = manager ? manager->get_stadium_manager() : nullptr)
        stadiums->choose_fixture_venue(fixture, venue_codes::home_ground);
    // A negative index means the list did not take the pointer, so it is still ours to free.
    if (add(fixture) < 0)
        delete fixture;
}
