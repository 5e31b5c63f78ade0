#include "managers/player_valuation.h"

int32_t evaluate_person_for_club(const PERSON *person, const CLUB *club, const TEAM_BASE *team,
                                 const NON_PLAYER *judge, int32_t mode, int32_t flag)
{
    return 0;
}
