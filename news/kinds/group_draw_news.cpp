#include "news/kinds/group_draw_news.h"

#include "competitions/group_stage.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"

void GROUP_DRAW_NEWS::set(TEAM *for_team, const LEAGUE_STAGE &group, const GROUP_STAGE &stage)
{
    team = for_team;
    if (const STAGE_SETTINGS *settings = group.get_settings())
        settings->get_start_date(date);
    comp = stage.get_comp();
    stage_name = stage.get_stage_name();
    group_name = group.get_stage_name();
    other_teams.clear(false, true);
    for (int32_t i = 0; i < group.get_team_count(); ++i) {
        TEAM *other = group.get_row(i)->team;
        if (other != for_team)
            other_teams.add(other);
    }
}
