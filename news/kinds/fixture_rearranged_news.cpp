#include "news/kinds/fixture_rearranged_news.h"

#include "competitions/fixture.h"

void FIXTURE_REARRANGED_NEWS::set_fixtures(const FIXTURE &moved, const FIXTURE *other, const QV_SHORT_DATE &when)
{
    home_team = moved.home_team;
    away_team = moved.away_team;
    moved.get_fixture_name(fixture_name, false);
    date = moved.date;
    if (other) {
        other_home_team = other->home_team;
        other_away_team = other->away_team;
        other_comp = other->competition;
        other_date = other->date;
        no_clash = 0;
    } else {
        other_home_team = nullptr;
        other_away_team = nullptr;
        other_comp = nullptr;
        other_date = when;
        no_clash = 1;
    }
}
