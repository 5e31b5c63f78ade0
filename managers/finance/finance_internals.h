// Small shared steps of the finance process's files: the club's full finances, the
// game's date, a draw that tolerates an empty range and the delivery of finance news to
// a club's human manager.
#pragma once

#include "foundation/qv_date.h"

#include <cstdint>

class CLUB;
class CLUB_FINANCE;
class NEWS_ITEM;
class RANDOM;

namespace finance_internals {

// None for a club without full finances.
CLUB_FINANCE *full_finances_of(const CLUB *club);
QV_SHORT_DATE game_today();
// A draw 0..n-1; 0 for an n below 1, which has no draw to make.
int32_t draw_below(RANDOM &random, int64_t n);
// Nothing is sent while the news process is missing.
void send_to_club_manager(NEWS_ITEM &item, CLUB *club);

} // namespace finance_internals
