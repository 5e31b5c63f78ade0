// Singapore's league of twelve, meeting three times from February to October, and its cup
// of the same twelve: four groups of three, then a knock-out of the eight group qualifiers
// paired in a fixed order, with a match for third place beside the final.
#pragma once

#include "competitions/actual_comp.h"

namespace sin_ids {
constexpr int32_t league = 5395850;
constexpr int32_t cup = 5395851;
// The level below, which no class plays.
constexpr int32_t second_level = 5395852;
constexpr int32_t group_round = 73;
constexpr int32_t quarter_finals = 17;
constexpr int32_t semi_finals = 18;
constexpr int32_t third_place = 19;
constexpr int32_t final_round = 20;
} // namespace sin_ids

class SIN_LEAGUE : public ACTUAL_COMP
{
public:
    SIN_LEAGUE();
    void create_first_stages(bool start) override;
    // Stage 0 only: twelve clubs, three meetings, nobody up or down.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
};

class SIN_CUP : public ACTUAL_COMP
{
public:
    SIN_CUP();
    // The twelve league clubs in a random order, into the group stage.
    void create_first_stages(bool start) override;
    // The groups (0) and the knock-out (1), whose rounds fit the qualifiers there are.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    // The knock-out once the groups are over, made once.
    void on_stage_finished(STAGE *stage) override;
    void add_round_dates() override;
    bool get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                  int16_t *count) override;
    // The cup's own byte, after the competition's fields; a file short of it fails the load.
    bool save_extra(DATA_STREAM &stream) const override;
    bool load_extra(DATA_STREAM &stream) override;

    uint8_t get_extra_byte() const { return extra_byte; }
    void set_extra_byte(uint8_t value) { extra_byte = value; }

    // The knock-out's entrants in the fixed order of the groups' qualifiers: group A's first
    // against group D's, A's second against D's, B's first against C's and B's second
    // against C's; a qualifier the list does not hold is passed over.
    static void order_knock_out(const ARRAY<TEAM *, int16_t> &qualifiers, ARRAY<TEAM *, int16_t> &ordered);

private:
    uint8_t extra_byte = 0;
};
