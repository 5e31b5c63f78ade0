#include "news/kinds/national_team_squad_selection_news.h"

#include "competitions/comp_manager.h"
#include "competitions/national_teams.h"
#include "database/clubs/team.h"

bool NATIONAL_TEAM_SQUAD_SELECTION_NEWS::setup(NATIONAL_TEAM *team, const FIXTURE *match, ACTUAL_COMP *comp)
{
    if (!team)
        return false;
    side = team;
    tournament = comp;
    has_fixture = match ? 1 : 0;
    if (match)
        fixture = *match;
    return true;
}

void NATIONAL_TEAM_SQUAD_SELECTION_NEWS::confirm()
{
    if (!side)
        return;
    if (COMP_MANAGER *manager = get_comp_manager())
        manager->get_national_teams()->squad_confirmed(side, tournament, has_fixture ? &fixture : nullptr);
    side->spare_byte = 1;
}
