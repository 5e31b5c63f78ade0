#include "news/kinds/cup_round_draw_news.h"

#include "competitions/cup_round.h"
#include "competitions/fixture.h"

void CUP_ROUND_DRAW_NEWS::set(const FIXTURE &first_match, TEAM_BASE *for_team, const CUP_ROUND &round)
{
    first_match.get_fixture_name(fixture_name, true);
    venue = first_match.venue;
    two_legs = round.legs == 2 ? 1 : 0;
    team = for_team;
    opponent = first_match.home_team == for_team ? first_match.away_team : first_match.home_team;
    date = first_match.date;
    more_than_one_tie = round.tie_count > 1 ? 1 : 0;
}
