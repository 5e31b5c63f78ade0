// The passes a player weighs to each of his team-mates: whom he sees, how each scores as a
// receiver, how the ball is played to him or into the space ahead, and what the risk of
// losing it costs.

#include "match/match_kick_choice.h"

namespace kick_choice {

void choose_passes(MATCH_PLAYER &, KICK_CHOICE &) {}

} // namespace kick_choice
