// Wales's one league level: the League of Wales, whose bottom two go down to a league of
// the world that Wales does not play.
#pragma once

#include "competitions/actual_comp.h"

namespace wal_ids {
constexpr int32_t nation = 801;
constexpr int32_t premier_league = 130672;
// The league below, not played.
constexpr int32_t lower_league = 130673;
constexpr int32_t welsh_cup = 130674;
constexpr int32_t premier_cup = 130671;
constexpr int32_t league_cup = 130675;
} // namespace wal_ids

class WAL_PRM : public ACTUAL_COMP
{
public:
    WAL_PRM();
    void create_first_stages(bool start) override;
    // Stage 0 only.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
};
