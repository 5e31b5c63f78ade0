// Who meets whom on each match day of a round robin: one row per team (teams numbered
// from 1), one signed byte per day slot, +t at home to team t, -t away at team t, 0 no
// match. League and group stages lay out their fixtures from one.
#pragma once

#include <cstdint>

class ROUND_ROBIN_TABLE
{
public:
    // An entry holds a team number in a signed byte.
    static constexpr int32_t max_teams = 126;

    ROUND_ROBIN_TABLE() = default;
    explicit ROUND_ROBIN_TABLE(int32_t teams);
    ~ROUND_ROBIN_TABLE();
    ROUND_ROBIN_TABLE(const ROUND_ROBIN_TABLE &) = delete;
    ROUND_ROBIN_TABLE &operator=(const ROUND_ROBIN_TABLE &) = delete;

    // Every team meets every other once over teams - 1 match days (an odd count is
    // rounded up; the last team then stands for the free slot). False, leaving the table
    // empty, when the count has no table or memory cannot be had.
    bool build(int32_t teams);
    // Kind 1 or 2: the fixed tables of two groups of five playing across the groups. Any
    // other kind leaves the table empty.
    void set_cross_groups(int32_t kind);
    // Outside the teams and match days, a scratch byte that belongs to no one.
    int8_t &entry(int32_t team, int32_t day);
    void clear();

    // Match days run from 1 to get_days() - 1.
    uint8_t get_days() const { return days; }
    // Teams + 1.
    uint8_t get_row_count() const { return row_count; }

private:
    bool allocate(int32_t teams, int32_t day_slots);
    void pair(int32_t home, int32_t away, int32_t day);

    int8_t **rows = nullptr;
    uint8_t days = 0;
    uint8_t row_count = 0;
    int8_t scratch = 0;
};
