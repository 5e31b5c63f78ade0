#include "news/kinds/squad_selection_news.h"

#include "competitions/comp_manager.h"
#include "competitions/fixture_rules.h"
#include "competitions/squad_manager.h"
#include "competitions/squad_selection_rules.h"
#include "database/clubs/team.h"

namespace {

SQUAD_MANAGER *squad_manager()
{
    COMP_MANAGER *comps = get_comp_manager();
    return comps ? comps->get_squad_manager() : nullptr;
}

} // namespace

SQUAD_SELECTION_NEWS::SQUAD_SELECTION_NEWS() = default;
SQUAD_SELECTION_NEWS::~SQUAD_SELECTION_NEWS() = default;

bool SQUAD_SELECTION_NEWS::setup(const SQUAD_SELECTION_TEAM &entry, const SQUAD_SELECTION_DEADLINE_DATE &date,
                                 const FIXTURE_RULES &rules)
{
    if (!entry.team || rules.get_registration_index() == 255)
        return false;
    team = entry.team;
    places = date.places;
    changes = date.changes;
    flags = date.flags;
    registration_index = static_cast<int8_t>(rules.get_registration_index());
    rule_list.reset();
    if (date.rule_list) {
        rule_list = std::make_unique<SQUAD_SELECTION_RULES>();
        rule_list->copy(*date.rule_list);
    }
    return true;
}

void SQUAD_SELECTION_NEWS::mark_handled()
{
    CLUB *club = team ? team->get_club() : nullptr;
    SQUAD_MANAGER *squads = squad_manager();
    if (!club || !squads)
        return;
    squads->register_squad(club, places, changes, registration_index, 0, rule_list.get());
    squads->release_unregistered_players(club, flags, registration_index);
}

void SQUAD_NUMBERS_NEWS::mark_handled()
{
    if (SQUAD_MANAGER *squads = squad_manager(); squads && team)
        squads->assign_squad_numbers(team, 1, 0, -1);
}
