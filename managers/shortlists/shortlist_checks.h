// The tests of a candidate that the searches, the buyers' search and the offered-player
// check share.
#pragma once

#include <cstdint>

class ACTUAL_PLAYER;
class CLUB;
class COMP;
class PERSON;
class TEAM_BASE;
class TRANSFER_RULES;

namespace shortlist_checks {

// The valuation criteria a slot of the squad status rates its candidates by.
uint32_t criteria_for_status(uint8_t squad_status, int32_t club_reputation);
// Days from today to the earliest date the person may join the team under the rules; 0
// without rules. The rules keep one calendar for transfers and loans alike.
int32_t days_to_move(const TRANSFER_RULES *rules, const TEAM_BASE *team, const PERSON *person);
// The days his first injury still has to run; 0 when he is fit.
int32_t injury_days_left(const ACTUAL_PLAYER *player);
bool is_active(const COMP *comp);
// The club's judge sees a star in him: his ability or his potential well above what
// the club's reputation stands for.
bool is_judged_star(const CLUB &club, const PERSON *player);

} // namespace shortlist_checks
