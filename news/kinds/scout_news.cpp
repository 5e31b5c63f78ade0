#include "news/kinds/scout_news.h"

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/persons/person_search.h"

SCOUT_SEARCH_START_NEWS::SCOUT_SEARCH_START_NEWS(const PERSON_SEARCH &search)
    : scout(search.scout), club(search.club), nation(search.nation), region(search.region),
      competition(search.competition), youth_scouting(search.youth_scouting),
      opponent_scouting(search.opponent_scouting)
{
}

SCOUT_SEARCH_END_NEWS::SCOUT_SEARCH_END_NEWS(const PERSON_SEARCH &search)
    : SCOUT_SEARCH_START_NEWS(search), players_found(search.results.get_count())
{
}

SCOUT_PLAYER_REPORT_NEWS::SCOUT_PLAYER_REPORT_NEWS(const SCOUTED_PERSON_TAG &source)
{
    report.copy_values(source);
}

SCOUT_CLUB_REPORT_NEWS::SCOUT_CLUB_REPORT_NEWS(const SCOUTED_CLUB_TAG &source)
{
    report.copy_values(source);
}

void send_scout_news(NEWS_ITEM *item, HUMAN_NON_PLAYER *human)
{
    // No news process yet to queue it with.
    delete item;
}

bool SCOUT_SEARCH_START_NEWS::concerns_team(const TEAM_BASE *asked) const
{
    return names_team(asked, {}, {club});
}
