// The pair of a super cup that sets a cup's winner against a league's champion.
#pragma once

#include "foundation/array.h"

#include <cstdint>

class TEAM;

// The cup's winner, then the league's champion, or the league's runner-up when the
// champion won the cup too, as the current season records hold them; a place whose
// record names no club is left out.
void list_cup_winner_and_champion(int32_t cup_id, int32_t league_id, ARRAY<TEAM *, int16_t> &teams);
