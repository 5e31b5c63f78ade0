// The save a goalkeeper makes of a ball reaching him. Until the saves are worked out he
// makes none, and the rule that asked goes on as if the ball had not reached him.
#include "match/match_player.h"

int32_t MATCH_PLAYER::resolve_save_attempt(int32_t &detail)
{
    detail = 0;
    return ME_NO_ACTION;
}
