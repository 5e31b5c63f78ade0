// Hong Kong's league of eight, meeting twice from September to April with nobody going
// down, and the four cups of the same eight clubs: the FA Cup and the Challenge Shield,
// straight knock-outs; the league cup, two groups of four before the semi-finals and the
// final; and the Champions Cup, played at the season's close between the cups' winners.
#pragma once

#include "competitions/actual_comp.h"

namespace hon_ids {
constexpr int32_t league = 5624449;
// The level below, which no class plays.
constexpr int32_t second_level = 5624450;
constexpr int32_t fa_cup = 5624451;
constexpr int32_t league_cup = 5624452;
constexpr int32_t champions_cup = 5624453;
constexpr int32_t challenge_shield = 5624454;
constexpr int32_t first_round = 6;
constexpr int32_t semi_finals = 18;
constexpr int32_t final_round = 20;
constexpr int32_t group_round = 73;
} // namespace hon_ids

class HON_FIRST : public ACTUAL_COMP
{
public:
    HON_FIRST();
    void create_first_stages(bool start) override;
    // Stage 0 only: eight clubs, two meetings; the bottom two are marked and stay.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
};

// The FA Cup and the Challenge Shield: the league's eight in a random order, quarter-finals,
// semi-finals and a final, each on its own days.
class HON_KNOCK_OUT_CUP : public ACTUAL_COMP
{
public:
    void create_first_stages(bool start) override;
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    void add_round_dates() override;

    struct ROUND_DAYS
    {
        int16_t hhmm;
        int8_t weekday;
        int8_t day;
        int8_t month;
        uint8_t venue_code;
    };

protected:
    // The quarter-finals', semi-finals' and final's days and the venue codes of their
    // templates.
    HON_KNOCK_OUT_CUP(int32_t unique_id, uint8_t type_code, uint8_t month, const ROUND_DAYS (&days)[3]);

private:
    const ROUND_DAYS (&days)[3];
};

class HON_FA_CUP : public HON_KNOCK_OUT_CUP
{
public:
    HON_FA_CUP();
};

class HON_CHALLENGE_SHIELD : public HON_KNOCK_OUT_CUP
{
public:
    HON_CHALLENGE_SHIELD();
};

class HON_LEAGUE_CUP : public ACTUAL_COMP
{
public:
    HON_LEAGUE_CUP();
    // The league's eight into two groups of four.
    void create_first_stages(bool start) override;
    // The groups (0) and the semi-finals with the final (1).
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    // Once the groups are over, their qualifiers L0..L3 meet L0 v L3 and L2 v L1; made
    // once.
    void on_stage_finished(STAGE *stage) override;
    void add_round_dates() override;
    bool get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                  int16_t *count) override;
    // The cup's own byte, after the competition's fields; a file short of it fails the load.
    bool save_extra(DATA_STREAM &stream) const override;
    bool load_extra(DATA_STREAM &stream) override;

    uint8_t get_extra_byte() const { return extra_byte; }
    void set_extra_byte(uint8_t value) { extra_byte = value; }

    // The knock-out's order of the groups' qualifiers: L0, L3, L2, L1; with fewer than
    // four those there are pair in list order.
    static void order_knock_out(const ARRAY<TEAM *, int16_t> &qualifiers, ARRAY<TEAM *, int16_t> &ordered);

private:
    uint8_t extra_byte = 0;
};

class HON_CHAMPIONS_CUP : public ACTUAL_COMP
{
public:
    HON_CHAMPIONS_CUP();
    // The season's cup winners who did not win the league and more: three play a
    // round-robin, two a final; with fewer, or one club taking too much, it is not held.
    void create_first_stages(bool start) override;
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;

    // The entrants of the winners of the league, the FA Cup, the league cup and the
    // Challenge Shield (none where a record names nobody); empty when the cup is not held.
    static void list_entrants(TEAM *league, TEAM *fa_cup, TEAM *league_cup, TEAM *shield,
                              ARRAY<TEAM *, int16_t> &entrants);
};
