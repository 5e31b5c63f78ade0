// Israel's premier league of twelve, meeting three times with nobody going up or down, its
// national cup of twenty-four in six knock-out rounds on fixed days, and its league cup of
// twenty-four in four groups of six, whose winners play the semi-finals and the final.
// Both cups draw five clubs of the pool outside the leagues, into which the first season of
// a new game enrols the nation's first teams that have no division.
#pragma once

#include "competitions/actual_comp.h"

namespace isr_ids {
constexpr int32_t league = 7860000;
// The second division, which no class plays: it feeds the cups.
constexpr int32_t second_division = 7860001;
constexpr int32_t cup = 7860002;
constexpr int32_t league_cup = 7860003;
constexpr int32_t first_round = 6;
constexpr int32_t second_round = 7;
constexpr int32_t third_round = 8;
constexpr int32_t quarter_finals = 17;
constexpr int32_t semi_finals = 18;
constexpr int32_t final_round = 20;
constexpr int32_t group_round = 73;
} // namespace isr_ids

namespace isr_cups {
// The first teams of the competition's nation that have no division join the pool outside
// the leagues; national sides, reserve sides, other nations' clubs and teams with a
// division stay as they are. Nothing without the pool. Answers how many joined.
int32_t enrol_unattached_first_teams(const ACTUAL_COMP &comp);
// That many of the pool's first teams of the competition's nation, at random.
void draw_pool_clubs(ACTUAL_COMP &comp, ARRAY<TEAM *, int16_t> &teams, int32_t count);
} // namespace isr_cups

class ISR_PREM : public ACTUAL_COMP
{
public:
    ISR_PREM();
    void create_first_stages(bool start) override;
    // Stage 0 only: twelve clubs, three meetings; the bottom two are marked and stay.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
};

class ISR_CUP : public ACTUAL_COMP
{
public:
    ISR_CUP();
    // Five of the pool and three of the second division in the first round, the other four
    // of the second division in the second, the premier league's twelve in the third.
    void create_first_stages(bool start) override;
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    void add_round_dates() override;
};

class ISR_LEAGUE_CUP : public ACTUAL_COMP
{
public:
    ISR_LEAGUE_CUP();
    // The premier league's twelve, seven of the second division and five of the pool, in
    // four groups of six.
    void create_first_stages(bool start) override;
    // The groups (0) and the semi-finals with the final (1).
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    // The four group winners, in group order, once the groups are over, made once.
    void on_stage_finished(STAGE *stage) override;
    void add_round_dates() override;
    bool get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                  int16_t *count) override;
    // The cup's own byte, after the competition's fields; a file short of it fails the load.
    bool save_extra(DATA_STREAM &stream) const override;
    bool load_extra(DATA_STREAM &stream) override;

    uint8_t get_extra_byte() const { return extra_byte; }
    void set_extra_byte(uint8_t value) { extra_byte = value; }

private:
    uint8_t extra_byte = 0;
};
