// Small questions the contract manager's rules share.
#pragma once

#include "foundation/qv_date.h"

#include <cstdint>

class CONTRACT;
class HUMAN_NON_PLAYER;
class PERSON;
class RANDOM;
class TEAM_BASE;

namespace contract_support {

// Today's date of the game clock; the empty date without a database.
QV_SHORT_DATE today();
// The end date of a rolling contract.
inline bool has_no_end_date(const QV_SHORT_DATE &date)
{
    return date.get_year() == 1900;
}
// The first team of the contract's employer, or none.
TEAM_BASE *employer_first_team(const CONTRACT *contract);
// The active human who runs the first team of the club the person plays under, when that
// human follows him (always for staff; for a player, when he takes an interest in him).
HUMAN_NON_PLAYER *interested_human(PERSON *person);
// A draw 0..n-1 for the contract manager's rules, made from the game's seed, today, the
// person and the draw's number alone: it keeps no state, so a game loaded from a save
// draws what the unbroken game drew.
int32_t draw(int32_t n, const PERSON *person, uint32_t number);

} // namespace contract_support
