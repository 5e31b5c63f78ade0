// Scotland's cups: the Scottish Cup, the League Cup, which its continental clubs enter
// late, and, when the lower levels are played, the Challenge Cup.
#pragma once

#include "competitions/actual_comp.h"

class SCO_CUP_BASE : public ACTUAL_COMP
{
protected:
    // A window from the 28th of the first month to the 28th of the last, each in the
    // season year plus its offset.
    SCO_CUP_BASE(int32_t unique_id, uint8_t type_code, uint8_t first_month, int8_t first_offset,
                 uint8_t last_month, int8_t last_offset);
};

class SCO_CUP : public SCO_CUP_BASE
{
public:
    SCO_CUP();
    // Scottish first teams without a league join the pool; eight of the pool, the three
    // divisions mixed, then the Premier League.
    void create_first_stages(bool start) override;
    // Stage 0 only.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    void add_round_dates() override;
};

class SCO_LEAGUE_CUP : public SCO_CUP_BASE
{
public:
    // At most this many continental clubs enter late; further ones play from the start.
    static constexpr uint8_t most_late_entrants = 7;

    // Set up on 30 June of each season.
    SCO_LEAGUE_CUP();
    void create_first_stages(bool start) override;
    // Stage 0 only; the first three rounds' sizes follow the late entrants.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    void add_round_dates() override;
    // The one byte of late entrants.
    bool save_extra(DATA_STREAM &stream) const override;
    bool load_extra(DATA_STREAM &stream) override;
    uint8_t get_late_entrants() const { return late_entrants; }

private:
    uint8_t late_entrants = 0;
};

class SCO_CHAL_CUP : public SCO_CUP_BASE
{
public:
    SCO_CHAL_CUP();
    void create_first_stages(bool start) override;
    // Stage 0 only.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    void add_round_dates() override;
};
