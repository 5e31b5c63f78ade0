// The players' reactions to their clubs' sales and to rumours of their replacement, on
// the day they happen and on the days after. Until their rules are written each leaves
// the contract as it is and answers false.
#include "managers/morale/morale_manager.h"

bool MORALE_MANAGER::react_to_sale_of_star_player(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side,
                                                  PERSON *other, int32_t type)
{
    return false;
}

bool MORALE_MANAGER::react_to_sale_of_youngster(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side,
                                                PERSON *other, int32_t type)
{
    return false;
}

bool MORALE_MANAGER::react_to_replacement_rumours(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side,
                                                  PERSON *other, int32_t type)
{
    return false;
}
