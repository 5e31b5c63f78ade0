// Sweden's cup, from April to November of one year: 68 clubs of the second level's
// regional divisions drawn at random play the first round, the top two divisions' clubs
// join the 34 winners in the second, and the final is played at the national ground.
#pragma once

#include "competitions/actual_comp.h"

class SWE_CUP : public ACTUAL_COMP
{
public:
    SWE_CUP();
    // The second level's random 68, then every club of the top division and of the first
    // division, as one stage seeded by the level of each club's division.
    void create_first_stages(bool start) override;
    // The one stage, whatever the index.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    void add_round_dates() override;
    // The cup's team list of its own: a count and the teams.
    bool save_extra(DATA_STREAM &stream) const override;
    bool load_extra(DATA_STREAM &stream) override;

    const ARRAY<TEAM *, int16_t> &get_listed_teams() const { return listed_teams; }

private:
    // Kept and stored with the cup; the rules never fill it.
    ARRAY<TEAM *, int16_t> listed_teams;
};
