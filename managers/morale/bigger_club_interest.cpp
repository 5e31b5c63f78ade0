#include "managers/morale/morale_manager.h"

void MORALE_MANAGER::react_to_bigger_club_interest(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *team,
                                                   double factor)
{
    // The interest is the bigger-club reason's own cause, weighed by the factor.
    check_bigger_club(player, contract, team, factor, false);
}
