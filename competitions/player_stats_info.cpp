#include "competitions/player_stats_info.h"

namespace {

// Below this many rated matches the average is not trusted.
constexpr int32_t trusted_count = 100;
constexpr double default_average = 6.8;

double rating_total = 0.0;
int32_t rating_count = 0;

} // namespace

double PLAYER_STATS_INFO::get_goals_per_90() const
{
    return minutes > 0 ? 90.0 * goals / minutes : 0.0;
}

double PLAYER_STATS_INFO::get_recent_rating() const
{
    double total = 0.0;
    for (uint8_t rating : recent_ratings)
        total += rating ? double(rating) : missing_rating;
    return total / recent_count;
}

double PLAYER_STATS_INFO::get_average_match_rating()
{
    return rating_count < trusted_count ? default_average : rating_total / rating_count;
}

void PLAYER_STATS_INFO::set_average_match_rating(double total, int32_t count)
{
    rating_total = total;
    rating_count = count;
}
