/*
 * Turns a player's value to a side into a squad status by trying the thresholds from status 1
 * upward, so the best status he reaches wins.
 */
#include "managers/shortlist_entry.h"

#include "database/clubs/team.h"
#include "database/persons/person_parts.h"
#include "database/persons/player.h"

uint8_t judge_squad_status(NON_PLAYER *manager, PERSON *player, TEAM_BASE *team)
{
    const PLAYER *judged = PERSON::as_player(player);
    const TEAM *side = dynamic_cast<const TEAM *>(team);
    if (!judged || !side)
        return PERSON::no_squad_status;
    // A value of 3000 at a side of reputation 5000 is judged as 5500.
    const int64_t value = int64_t(judged->get_value_to_club(0, 0, team, manager, nullptr, -1, uint16_t(0))) +
                          side->get_reputation() / 2;
    for (int32_t status = 1; status <= 5; ++status)
        if (value >= side->get_squad_status_threshold(status, manager))
            return static_cast<uint8_t>(status);
    return PERSON::no_squad_status;
}
