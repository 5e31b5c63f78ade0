// Wales's cups: the Welsh Cup, which enters last season's semi-final losers again; the
// Premier Cup of groups and invited clubs; and the two-legged League Cup of the league's
// own clubs.
#pragma once

#include "competitions/actual_comp.h"

class LEAGUE_SETTINGS;

class WAL_CUP : public ACTUAL_COMP
{
public:
    // Set up on 24 July of each season.
    WAL_CUP();
    // 42 clubs of the league below, the league's clubs, then last season's semi-final
    // losers, each once, at the end; the list of those losers is then started afresh.
    void create_first_stages(bool start) override;
    // Stage 0 only.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    // A club out in the semi-finals is remembered for next season.
    uint8_t on_team_out(TEAM *team) override;
    // A 16-bit count, then each team's reference.
    bool save_extra(DATA_STREAM &stream) const override;
    // False once the count or a reference cannot be read; the teams read before stay.
    bool load_extra(DATA_STREAM &stream) override;

    const ARRAY<TEAM *, int16_t> &get_semi_final_losers() const { return semi_final_losers; }

private:
    // Not owned.
    ARRAY<TEAM *, int16_t> semi_final_losers;
};

class WAL_PRM_CUP : public ACTUAL_COMP
{
public:
    WAL_PRM_CUP();
    // Eight clubs in two groups: last season's second to eighth of the league, the Welsh
    // Cup's winner, then clubs of the league below.
    void create_first_stages(bool start) override;
    // Stage 0 the groups, stage 1 the knock-out; none otherwise.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    // Once the groups have finished: the knock-out of their qualifiers, the league's
    // champion and the invited clubs. Nothing otherwise, nor a second time.
    void on_stage_finished(STAGE *stage) override;

private:
    // One group's table: two meetings of four, the top two through.
    LEAGUE_SETTINGS *make_group_settings();
};

class WAL_LEAGUE_CUP : public ACTUAL_COMP
{
public:
    // Set up on 24 July of each season.
    WAL_LEAGUE_CUP();
    // The league's clubs, easternmost ground first, with last season's top nine behind
    // the others.
    void create_first_stages(bool start) override;
    // Stage 0 only: two-legged rounds and a one-match final.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
};
