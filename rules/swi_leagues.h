// Switzerland's leagues. In the season 2002 both divisions of twelve play a qualifying
// league to December; then the top eight play a championship round, the top division's
// bottom four and the second division's top four a promotion and relegation round, and
// the second division's bottom eight a relegation round. From 2003 each division is one
// league a season.
#pragma once

#include "competitions/actual_comp.h"

namespace swi_ids {
constexpr int32_t nation = 798;
constexpr int32_t top_division = 137889;
constexpr int32_t second_division = 137890;
// The level below the two divisions: no competition of its own is played, its clubs wait
// there for the second division and the cup.
constexpr int32_t regional_pool = 137891;
constexpr int32_t cup = 137892;
// The season of qualifying leagues and rounds.
constexpr uint16_t split_season = 2002;
// The next stages the qualifying leagues' places lead to.
constexpr int32_t championship_round = 108;
constexpr int32_t lower_round = 109;
// The stage name of the promotion and relegation round and of the relegation round.
constexpr int32_t round_name = 111;
} // namespace swi_ids

class SWI_FIRST : public ACTUAL_COMP
{
public:
    SWI_FIRST();
    // The qualifying league in 2002, else the season's league.
    void create_first_stages(bool start) override;
    // Stage 0 in an ordinary season; 0, 1 and 2 in 2002.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    // In 2002, once the qualifying league has ended: the championship round, and the
    // promotion and relegation round when the second division's has ended too.
    void on_stage_finished(STAGE *stage) override;
    // -2 while the current game year is 2003.
    int8_t get_team_count_change() const override;

    // The next-stage builder: the championship round (unless only the promotion and
    // relegation round is asked for), then that round, once the second division's
    // qualifying league has ended or when it is not played. A stage present already is
    // left as it is.
    void build_next_stages(bool with_championship);
};

class SWI_SECOND : public ACTUAL_COMP
{
public:
    SWI_SECOND();
    void create_first_stages(bool start) override;
    // Stage 0 in an ordinary season; 0 and 1 in 2002.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    // In 2002, once the qualifying league has ended: the top division's promotion and
    // relegation round when its league has ended too, then this division's relegation round.
    void on_stage_finished(STAGE *stage) override;
    // +2 while the current game year is 2003.
    int8_t get_team_count_change() const override;
};
