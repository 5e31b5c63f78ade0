// A player's daily happiness with his contract and his worry about the club's harmony.
// Until their rules are written both leave the contract as it is.
#include "managers/morale/morale_manager.h"

void MORALE_MANAGER::update_happiness(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *team) {}

bool MORALE_MANAGER::check_harmony(ACTUAL_PLAYER *player, CONTRACT *contract, CLUB *club, bool test_only)
{
    return false;
}
