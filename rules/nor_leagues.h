// Norway's leagues, each played within a calendar year from April to October: the top
// division of fourteen and the first division of sixteen, linked by a two-legged play-off
// the later of them builds, and the second level, four regional divisions of fourteen
// played below them that build no play-off.
#pragma once

#include "competitions/parent_comp.h"

namespace nor_ids {
constexpr int32_t nation = 786;
constexpr int32_t top_division = 1300397;
constexpr int32_t first_division = 1300398;
constexpr int32_t second_level = 145428;
// The clubs below the regions: a division of the world no league of the group plays.
constexpr int32_t lower_pool = 1301420;
constexpr int32_t cup = 1301419;
// The second level's regional divisions, in their parent's order.
constexpr int32_t second_divisions[] = {1300603, 1300604, 1300605, 1300606};
// The next stage both leagues' play-off places lead to.
constexpr int32_t top_playoff = 21;
} // namespace nor_ids

// The top division: the league, then the play-off of its twelfth against the first
// division's third.
class NOR_PRM : public ACTUAL_COMP
{
public:
    NOR_PRM();
    void create_first_stages(bool start) override;
    // The league (0) and the play-off (1); none for any other stage.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    // Once the league has ended, the play-off when the first division has ended too.
    void on_stage_finished(STAGE *stage) override;

    // Built once, by whichever of this league and the first division ends last; with the
    // first division not running its third best-known club takes its place and the two
    // best-known are listed to come up.
    void create_play_off();
};

class NOR_FIRST : public ACTUAL_COMP
{
public:
    NOR_FIRST();
    void create_first_stages(bool start) override;
    // Stage 0 only.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    // Once the league has ended it asks the top division for the play-off.
    void on_stage_finished(STAGE *stage) override;
};

// One regional division of the second level: its champion goes up, three go down.
class NOR_SECOND_DIVISION : public CHILD_COMP
{
public:
    explicit NOR_SECOND_DIVISION(int32_t unique_id);
    void create_first_stages(bool start) override;
    // Stage 0 only.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
};

// The second level: its four regional divisions, which build nothing when they end.
class NOR_SECOND : public PARENT_COMP
{
public:
    NOR_SECOND();
};
