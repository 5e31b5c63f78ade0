// A player's statistics of the current season as other code reads them: appearances, his
// scoring rate, his recent match ratings and the average rating of all players.
#pragma once

#include <cstdint>

class PLAYER_STATS_INFO
{
public:
    static constexpr int32_t recent_count = 5;
    // What a match without a rating counts as.
    static constexpr double missing_rating = 6.0;

    virtual ~PLAYER_STATS_INFO() = default;

    // Starts and substitute appearances.
    int32_t get_appearances() const { return starts + substitute_appearances; }
    // Goals per 90 minutes played; 0 without minutes.
    double get_goals_per_90() const;
    // The mean of his last five match ratings.
    double get_recent_rating() const;
    // The mean match rating of all players; 6.8 while too few matches are rated.
    static double get_average_match_rating();
    static void set_average_match_rating(double total, int32_t count);

    int32_t starts = 0;
    int32_t substitute_appearances = 0;
    int32_t goals = 0;
    int32_t minutes = 0;
    // The newest first; 0 where no rating was given.
    uint8_t recent_ratings[recent_count] = {};
};
