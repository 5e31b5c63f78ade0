// Every player's statistics: each played match is added to the players who took part,
// with their last five ratings and the game-wide average rating; a player's period is
// closed into his statistics history when his club's rule group starts a new season or
// when he changes clubs. A member of the competition manager, loaded and saved with it.
#pragma once

#include "foundation/del_array.h"

#include <cstdint>

class ACTUAL_PLAYER;
class FOLDER;
class HISTORY_FILE_DESC;
class MATCH_STATS;
class PERSON;
class PLAYER_STATS;
class PLAYER_STATS_HISTORY;
class PLAYER_STATS_HISTORY_LIST;
class PLAYER_STATS_INFO;
class RESULT;
class RULE_GROUP;
class TEAM_BASE;
class TEAM_CONTAINER;

class PLAYER_STATS_MANAGER
{
public:
    static constexpr int16_t file_version = 3;
    // The starting pool of full-match ratings: 500 ratings averaging 6.8.
    static constexpr int32_t starting_rating_sum = 3400;
    static constexpr int32_t starting_rating_count = 500;

    PLAYER_STATS_MANAGER();
    ~PLAYER_STATS_MANAGER();
    PLAYER_STATS_MANAGER(const PLAYER_STATS_MANAGER &) = delete;
    PLAYER_STATS_MANAGER &operator=(const PLAYER_STATS_MANAGER &) = delete;

    // A new game: every actual player of the world gets an empty record.
    void reset();
    bool load(const FOLDER &folder);
    bool save(const FOLDER &folder) const;

    PLAYER_STATS_INFO *add_player_stats(ACTUAL_PLAYER *player);
    // His record, made when he has none; none for no player.
    PLAYER_STATS_INFO *ensure_player_stats(ACTUAL_PLAYER *player);
    // Made when missing; none for a person who is not an actual player.
    PLAYER_STATS *get_player_category_stats(PERSON *person, int32_t category);

    // The stored statistics of the played fixture.
    void process_match_stats(RESULT &result);
    void process_match_stats(const MATCH_STATS *stats);
    void process_new_season(RULE_GROUP *group);
    // Closes the player's period; called before a transfer or loan with the club he
    // leaves for. False when the person is not an actual player.
    bool archive_player_stats(PERSON *person, TEAM_CONTAINER *club, int32_t fee, bool exchange, bool loan,
                              bool free_under_rule);
    // After a move: the figures of a team he played for earlier this season come back.
    void restore_season_stats(PERSON *person);
    // His career lines from the world, then his closed periods, then (asked for) this
    // season; none for a person who is not an actual player. The caller owns the list.
    PLAYER_STATS_HISTORY_LIST *get_stats_history_list(PERSON *person, bool current_season);
    // Records of the same year and team become one.
    static void merge_history_list(PLAYER_STATS_HISTORY_LIST *&list);
    void process_retirement(PERSON *person);
    double get_average_rating(bool quick_first) const;

    int32_t get_count() const { return records.get_count(); }
    PLAYER_STATS_INFO *get_record(int32_t i) const { return records.get(i); }
    const HISTORY_FILE_DESC &get_history_file() const { return *history; }
    // The rating pools: sum and count of the matches played in full and of the quick ones.
    int32_t full_rating_sum = starting_rating_sum;
    int32_t full_rating_count = starting_rating_count;
    int32_t quick_rating_sum = 0;
    int32_t quick_rating_count = 0;

private:
    void make_history_file();
    void clear_records();
    // The team a period is counted for: his own side when it is a youth or special side,
    // else his club's first team.
    static TEAM_BASE *get_period_team(const PERSON *person);
    // The year, team, league and this season's figures of a period.
    static void fill_period(PLAYER_STATS_HISTORY &period, const PLAYER_STATS_INFO &info, const PERSON *person,
                            int16_t year);

    DEL_STEP_ARRAY<PLAYER_STATS_INFO *, int32_t, 100> records;
    HISTORY_FILE_DESC *history = nullptr;
};

// The current game's player statistics manager, or none.
PLAYER_STATS_MANAGER *get_player_stats_manager();
