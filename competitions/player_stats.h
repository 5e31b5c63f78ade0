// What the game counts about a player's matches in one competition category, and the
// vocabulary of the statistics: 57 statistics (28 stored counters and 29 figures derived
// from them), their names and short forms, the six categories and the texts shown.
#pragma once

#include "foundation/data_stream.h"

#include <cstdint>

class RAW_STRING;

namespace stat_categories {
constexpr int32_t non_competitive = 0;
constexpr int32_t league = 1;
constexpr int32_t cup = 2;
constexpr int32_t continental = 3;
constexpr int32_t international = 4;
constexpr int32_t overall = 5;
// A category with a record of its own is below this.
constexpr int32_t stored_count = 6;
// Queries also take 6 (league, cup and continental summed) and 7-9 (the award weightings).
constexpr int32_t query_count = 10;
} // namespace stat_categories

namespace player_stat_ids {
constexpr int32_t appearances = 0;
constexpr int32_t sub_appearances = 1;
constexpr int32_t goals = 2;
constexpr int32_t conceded = 3;
constexpr int32_t penalties = 4;
constexpr int32_t penalties_scored = 5;
constexpr int32_t assists = 6;
constexpr int32_t team_goals = 7;
constexpr int32_t team_conceded = 8;
constexpr int32_t games_won = 9;
constexpr int32_t games_lost = 10;
constexpr int32_t yellow_cards = 11;
constexpr int32_t red_cards = 12;
constexpr int32_t man_of_match = 13;
constexpr int32_t pass_attempts = 14;
constexpr int32_t passes_completed = 15;
constexpr int32_t tackle_attempts = 16;
constexpr int32_t tackles_completed = 17;
constexpr int32_t header_attempts = 18;
constexpr int32_t headers_won = 19;
constexpr int32_t dribbles = 20;
constexpr int32_t fouls_made = 21;
constexpr int32_t fouls_against = 22;
constexpr int32_t shots = 23;
constexpr int32_t shots_on_target = 24;
constexpr int32_t minutes = 25;
constexpr int32_t total_rating = 26;
constexpr int32_t clean_sheets = 27;
constexpr int32_t counter_count = 28;
constexpr int32_t games_drawn = 28;
constexpr int32_t total_appearances = 29;
constexpr int32_t team_league_points = 30;
constexpr int32_t average_rating = 31;
constexpr int32_t picking_rating = 32;
constexpr int32_t award_rating = 33;
constexpr int32_t team_points_per_90 = 39;
constexpr int32_t minutes_per_game = 49;
constexpr int32_t points_per_game = 50;
constexpr int32_t shots_on_target_ratio = 51;
constexpr int32_t game_win_ratio = 55;
constexpr int32_t count = 57;
} // namespace player_stat_ids

class PLAYER_STATS : public DATA_STREAM_CLIENT
{
public:
    static constexpr int32_t counter_count = player_stat_ids::counter_count;
    static constexpr int16_t counter_limit = 32767;
    // The version of the player statistics file being read; files below 3 lack the
    // clean sheets. Outside a load it is always the current version.
    static constexpr int16_t current_file_version = 3;
    static int16_t get_file_version();
    static void set_file_version(int16_t version);

    // -1 outside 0-27.
    int32_t get_value(int32_t index) const;
    // Sums stop at the counter's limit instead of turning round. False outside 0-27.
    bool add_value(int32_t index, int32_t amount);
    void clear();
    void copy_counters(const PLAYER_STATS &other);
    // The other record's counters added to this one's, each stopping at the limit.
    void add_counters(const PLAYER_STATS &other);

    // The figure of this one record; every division by zero gives 0.
    double get_derived_value(int32_t statistic) const;
    // The displayed text; false where the statistic has none.
    bool get_text(int32_t statistic, RAW_STRING &output) const;
    static bool format_value(int32_t statistic, double value, RAW_STRING &output);
    static bool get_stat_name(int32_t index, RAW_STRING &output);
    static bool get_stat_short_name(int32_t index, RAW_STRING &output);
    static bool get_category_name(int32_t category, RAW_STRING &output, bool short_form);

    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;

    int16_t counters[counter_count] = {};
};

// A 16-bit total plus an amount, held at the 16-bit limits.
int16_t saturated_sum(int16_t total, int32_t amount);
