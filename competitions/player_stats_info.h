// One player's statistics: a record per competition category (made when the first value
// of that category comes), his last five match ratings and his list in the statistics
// history file. The player statistics manager owns these records and fills them.
#pragma once

#include "competitions/player_stats.h"

#include <cstdint>

class ACTUAL_PLAYER;
class RAW_STRING;

class PLAYER_STATS_INFO : public DATA_STREAM_CLIENT
{
public:
    static constexpr int32_t recent_count = 5;
    // What a match without a rating counts as in the recent form.
    static constexpr double missing_rating = 6.0;
    // A file before version 2 kept eight values after the ratings that nothing reads.
    static constexpr int32_t dropped_value_count = 8;

    explicit PLAYER_STATS_INFO(const ACTUAL_PLAYER *player = nullptr);
    ~PLAYER_STATS_INFO() override;
    PLAYER_STATS_INFO(const PLAYER_STATS_INFO &) = delete;
    PLAYER_STATS_INFO &operator=(const PLAYER_STATS_INFO &) = delete;

    // The record of a category 0-5, or none.
    PLAYER_STATS *get_category_stats(int32_t category) const;
    // The record of a category 0-5, made when missing; none outside 0-5.
    PLAYER_STATS *make_category_stats(int32_t category);
    // 0 when the category has no record; -1 for a counter outside 0-27 or a category
    // outside 0-5.
    int32_t get_value(int32_t counter, int32_t category) const;
    bool add_value(int32_t counter, int32_t category, int32_t amount);
    // The categories go and the ratings become 0; the person and the history list stay.
    void reset();

    // The figure a caller means by a statistic in a category 0-9, averages over few
    // matches pulled toward the default rating; -1 out of range.
    double get_stat(int32_t statistic, int32_t category, double default_rating) const;
    double get_recent_form() const;
    static int32_t get_form_value(const int8_t ratings[recent_count]);
    int32_t get_form_value() const { return get_form_value(ratings); }
    // The ratings there are, oldest first, joined by "-".
    void get_recent_ratings_text(RAW_STRING &output) const;
    // The newest rating goes at the end; the oldest drops out.
    void add_rating(int8_t rating);

    // The player's club and career totals: -1 when he cannot be found, 0 without totals.
    int32_t get_club_appearances() const;
    int32_t get_club_goals() const;
    int32_t get_club_league_goals() const;
    int32_t get_club_league_appearances() const;
    int32_t get_career_appearances() const;
    int32_t get_career_goals() const;
    int32_t get_career_league_goals() const;
    // His totals again from his history and this season's records.
    void recompute_totals() const;

    ACTUAL_PLAYER *get_player() const;

    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;

    int32_t person_index = -1;
    int32_t history_list_id = -1;
    // Oldest first; 0 where no rating was given.
    int8_t ratings[recent_count] = {};

private:
    int32_t get_total(int8_t index) const;
    double get_category_stat(int32_t statistic, int32_t category, double default_rating) const;
    double get_award_rating(int32_t category) const;

    PLAYER_STATS *categories[stat_categories::stored_count] = {};
};
