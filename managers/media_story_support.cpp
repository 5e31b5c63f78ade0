/*
 * Lookups that keep no state and can be called in any order: a marker's target becomes a team or
 * person, a team or person leads to a club, and a person to reputations or a contract. own_club
 * goes through club_of, so a missing person, team or club comes out as null. The reputation
 * lookups try the player record first, then the staff one, and answer 0 when there is neither.
 */
#include "managers/media_story_support.h"

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/contract.h"
#include "database/persons/person.h"
#include "database/persons/person_parts.h"
#include "database/persons/player.h"
#include "database/persons/relationship.h"
#include "managers/media_manager.h"

namespace media_stories {

TEAM_BASE *team_target(const STORY_MARKER &marker)
{
    // The cast also turns a null target into null, so only the type needs testing here.
    return marker.target_type == relationship_targets::team ? dynamic_cast<TEAM_BASE *>(marker.target) : nullptr;
}

PERSON *person_target(const STORY_MARKER &marker)
{
    return marker.target_type == relationship_targets::person && marker.target ? marker.target->get_person_record()
                                                                              : nullptr;
}

CLUB *club_of(const TEAM_BASE *team)
{
    return team ? team->get_club() : nullptr;
}

CLUB *own_club(const PERSON *person)
{
    return person ? club_of(person->get_club_team()) : nullptr;
}

TEAM *first_team_of(const TEAM_CONTAINER *club)
{
    return club ? dynamic_cast<TEAM *>(club->get_first_team()) : nullptr;
}

bool is_computer_club(const TEAM_CONTAINER *club)
{
    // A missing club counts as computer-run, so true doesn't prove there is a club to use.
    return !club || !club->is_human_managed(false);
}

int32_t national_reputation(PERSON *person)
{
    if (const PLAYER *player = PERSON::as_player(person))
        return player->get_current_reputation();
    if (const NON_PLAYER *staff = PERSON::as_non_player(person))
        return staff->get_current_reputation();
    return 0;
}

int32_t local_reputation(PERSON *person)
{
    if (const PLAYER *player = PERSON::as_player(person))
        return player->get_home_reputation();
    if (const NON_PLAYER *staff = PERSON::as_non_player(person))
        return staff->get_home_reputation();
    return 0;
}

CONTRACT *contract_at(PERSON *person, const TEAM_BASE *team)
{
    return person && team ? person->get_contract_with(team) : nullptr;
}

bool is_first_team_status(const CONTRACT *contract)
{
    const int8_t status = contract ? contract->get_squad_status() : 0;
    // Without a contract the status is 0, which falls outside 1 to 3 and answers false.
    return status >= 1 && status <= 3;
}

QV_SHORT_DATE today()
{
    const DATABASE *database = get_database();
    return database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
}

} // namespace media_stories
