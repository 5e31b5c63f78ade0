#include "news/kinds/cup_qualification_news.h"

#include "competitions/cup_round.h"
#include "competitions/fixture.h"

void CUP_QUALIFICATION_NEWS::set(const RESULT &match, TEAM_BASE *for_team, uint8_t final_place_code,
                                 const CUP_ROUND &round)
{
    const int32_t side = match.home_team == for_team ? 0 : 1;
    const SIDE_RESULT &own = side == 0 ? match.home : match.away;
    const SIDE_RESULT &other = side == 0 ? match.away : match.home;
    team = for_team;
    opponent = side == 0 ? match.away_team : match.home_team;
    match.get_fixture_name(fixture_name, false);
    team_score = match.get_goals(side, true, true);
    opponent_score = match.get_goals(1 - side, true, true);
    team_outcome = own.outcome;
    opponent_outcome = other.outcome;
    venue = match.venue;
    // Only the second leg of a two-legged tie carries an aggregate.
    two_legged = match.home.aggregate_goals != -1 ? 1 : 0;
    won_cup = final_place_code == 0 && round.tie_count == 1 ? 1 : 0;
}

void CUP_QUALIFICATION_NEWS::set_next_stage(STAGE_NAME *first, STAGE_NAME *second)
{
    next_stage_names[0] = first;
    next_stage_names[1] = second;
    next_stage_given = 1;
}
