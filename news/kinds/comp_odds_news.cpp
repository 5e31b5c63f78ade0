#include "news/kinds/comp_odds_news.h"

#include "competitions/actual_comp.h"
#include "foundation/raw_string.h"

void COMP_ODDS_NEWS::setup(ACTUAL_COMP *for_comp, const ODDS_LIST &list, TEAM *for_team, int32_t rank,
                           float team_odds)
{
    entries.clear(false, false);
    for (int32_t i = 0; i < list.get_count(); ++i)
        entries.add(list.get(i));
    if (for_comp)
        comp = for_comp;
    odds = team_odds;
    position = rank;
    team = for_team;
    const COMP_STATS *stats = comp ? comp->get_comp_stats() : nullptr;
    if (!stats || !team || list.get_count() == 0)
        return;
    prediction = stats->get_prediction_flags(team, rank, list.get_count());
    RAW_STRING price;
    price_code = get_season_odds_text(odds, price);
}
