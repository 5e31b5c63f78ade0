// Argentina's two divisions of twenty, each playing two single round robins a season with
// a champion each and relegating by points averaged over three seasons. The second
// division's season ends in a ladder of two-legged rounds built inside the first
// division: its halves' leaders and the best of its year's table climb it against the
// first division's 17th and 18th on average. The second division also relegates the
// lowest on average of each of its two home leagues and plays a relegation play-off
// against clubs of the level below, which runs no season.
#pragma once

#include "rules/mex_leagues.h"

#include <cstdint>

class CUP_STAGE;

namespace arg_ids {
constexpr int32_t nation = 1649;
constexpr int32_t first_division = 102421;
constexpr int32_t second_division = 102422;
// The level below, which the association does not run.
constexpr int32_t lower_division = 108573;
// The two home leagues the second division's clubs belong to.
constexpr int32_t metropolitan_league = 108508;
constexpr int32_t interior_league = 108509;
constexpr int32_t first_half = 97;
constexpr int32_t second_half = 98;
constexpr int32_t relegation_playoff = 111;
// The ladder's rounds, from the bottom rung.
constexpr int32_t opening_rung = 118;
constexpr int32_t second_rung = 119;
constexpr int32_t first_final_rung = 120;
constexpr int32_t second_final_rung = 121;
} // namespace arg_ids

class ARG_PREMIER : public HALF_LEAGUES_COMP
{
public:
    // The ladder's layouts: six entries with the opening rung, five without it.
    static constexpr uint8_t six_entries = 1;
    static constexpr uint8_t five_entries = 0;

    ARG_PREMIER();

    void create_first_stages(bool start) override;
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    void on_stage_finished(STAGE *stage) override;
    void record_final_positions() override;
    // The ladder's layout, one byte.
    bool save_extra(DATA_STREAM &stream) const override;
    bool load_extra(DATA_STREAM &stream) override;

    // The ladder as stage 2 from the second division's clubs, best first (four with six
    // entries, three with five), the first division's 17th and 18th taking the entries
    // left empty; none when it is there already, the climbers are too few or it cannot be
    // made.
    CUP_STAGE *add_promotion_ladder(const ARRAY<TEAM *, int16_t> &climbers, uint8_t layout);
    // The first division's clubs marked for the ladder's last rungs take their entries,
    // once they are known and while the entries are empty.
    void fill_ladder_entries();
    uint8_t get_ladder_layout() const { return ladder_layout; }

private:
    uint8_t ladder_layout = six_entries;
};

class ARG_SECOND : public HALF_LEAGUES_COMP
{
public:
    ARG_SECOND();

    void create_first_stages(bool start) override;
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    void on_stage_finished(STAGE *stage) override;

private:
    void add_promotion_ladder();
    void add_relegation_playoff();
};

// The ladder's climbers from the second division: the halves' leaders (the one with more
// points in its half first, the second half's on equal points) and the next two of the
// year's table, or, when one club led both halves, the next three. Answers the layout.
uint8_t list_arg_climbers(LEAGUE_STAGE &first_half, LEAGUE_STAGE &second_half, LEAGUE_STAGE &year,
                          ARRAY<TEAM *, int16_t> &climbers, TEAM *&double_leader);
