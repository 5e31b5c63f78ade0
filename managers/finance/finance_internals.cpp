/*
 * Shields the finance code from missing objects: without a club, database or news process the
 * helpers give none, a default date or no delivery.
 */
#include "managers/finance/finance_internals.h"

#include "database/clubs/club_finance.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "foundation/random.h"
#include "news/news.h"

#include <algorithm>

namespace finance_internals {

CLUB_FINANCE *full_finances_of(const CLUB *club)
{
    return club ? dynamic_cast<CLUB_FINANCE *>(club->get_finance()) : nullptr;
}

QV_SHORT_DATE game_today()
{
    const DATABASE *database = get_database();
    return database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
}

int32_t draw_below(RANDOM &random, int64_t n)
{
    if (n < 1)
        return 0;
    // The cap precedes the narrowing to 32 bits; a range of 5000000000 would otherwise lose its
    // high bits.
    return random.get_number(static_cast<int32_t>(std::min<int64_t>(n, 0x3FFFFFFF)));
}

void send_to_club_manager(NEWS_ITEM &item, CLUB *club)
{
    if (NEWS *news = get_news())
        news->send_news_to_club(item, club);
}

} // namespace finance_internals
