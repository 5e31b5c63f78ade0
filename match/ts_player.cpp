#include "match/ts_player.h"

#include "competitions/player_stats_info.h"
#include "database/persons/person.h"
#include "database/persons/player.h"

namespace {
// The season's figures, averaged over few matches toward this rating.
constexpr double default_rating = 6.5;
} // namespace

void TS_PLAYER::set_up_figures(PERSON *person)
{
    const PLAYER *player = PERSON::as_player(person);
    const PLAYER_STATS_INFO *stats = player ? player->get_stats_info() : nullptr;
    if (!stats)
        return;
    average_rating =
        stats->get_stat(player_stat_ids::average_rating, stat_categories::overall, default_rating);
    stats->get_recent_ratings_text(recent_ratings);
    const double second = stats->get_stat(player_stat_ids::goals, stat_categories::overall, default_rating);
    statistic_2 = static_cast<uint8_t>(second < 0.0 ? 0.0 : second > 255.0 ? 255.0 : second);
}
