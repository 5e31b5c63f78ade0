// One match as the match engine plays it. For now it carries only what the stored
// match statistics need of it: whether it was quick-simulated, and the two sides by
// their team table indexes, which its match file keeps.
#pragma once

#include "foundation/data_stream.h"

#include <cstdint>

class MATCH : public DATA_STREAM_CLIENT
{
public:
    // The match file's version as written; older files than the lowest read are refused.
    static constexpr int16_t file_version = 105;
    static constexpr int16_t lowest_read_version = 100;

    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;

    bool is_quick_simulation() const { return quick_simulation != 0; }

    uint8_t quick_simulation = 0;
    int32_t home_team_index = -1;
    int32_t away_team_index = -1;
};
