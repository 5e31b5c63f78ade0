// One closed period of a player at one team: the season year, the team and its league,
// how the period ended (fee and kind) and his six categories of statistics. A record of
// the player statistics history file.
#pragma once

#include "competitions/player_stats.h"
#include "foundation/del_array.h"

#include <cstdint>

class COMP;
class PLAYING_HISTORY;
class RAW_STRING;
class TEAM_BASE;

namespace period_endings {
constexpr uint8_t ordinary = 0;
constexpr uint8_t loan = 1;
constexpr uint8_t exchange = 2;
// A free move under the rule on players out of contract.
constexpr uint8_t free_under_rule = 3;
} // namespace period_endings

class PLAYER_STATS_HISTORY : public DATA_STREAM_CLIENT
{
public:
    static constexpr int32_t record_size = 352;

    PLAYER_STATS_HISTORY() = default;
    PLAYER_STATS_HISTORY(const PLAYER_STATS_HISTORY &other) = default;
    PLAYER_STATS_HISTORY &operator=(const PLAYER_STATS_HISTORY &other) = default;

    // A season line of the player's career from the world: its appearances and goals go
    // into the league and overall categories.
    void from_playing_history(const PLAYING_HISTORY &line);
    void add_counters(const PLAYER_STATS_HISTORY &other);
    void get_fee_text(RAW_STRING &output) const;
    static int32_t get_record_size() { return record_size; }

    // Every record carries the version value the last read found.
    static uint16_t get_record_version();
    static void set_record_version(uint16_t version);

    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;

    int16_t year = -1;
    TEAM_BASE *team = nullptr;
    COMP *competition = nullptr;
    // -1 when the period did not end with a transfer.
    int32_t fee = -1;
    uint8_t kind = period_endings::ordinary;
    PLAYER_STATS stats[stat_categories::stored_count];
};

// A player's periods, oldest first; the list owns its records.
class PLAYER_STATS_HISTORY_LIST : public DEL_STEP_ARRAY<PLAYER_STATS_HISTORY *, int32_t, 10>
{
};
