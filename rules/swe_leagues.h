// Sweden's leagues, each played within a calendar year from April to November: the top
// division of fourteen, the first division of sixteen, the second level of six regional
// divisions of twelve and the third level of twelve regional divisions of twelve. Between
// neighbouring levels two-legged play-offs decide part of the promotion and relegation;
// each is built once the leagues above and below it have ended, and a level that is not
// played gives its places to its best-known clubs.
#pragma once

#include "competitions/parent_comp.h"

namespace swe_ids {
constexpr int32_t nation = 797;
constexpr int32_t top_division = 50;
constexpr int32_t first_division = 52;
constexpr int32_t second_level = 126966;
constexpr int32_t third_level = 145431;
// The clubs below the third level: a division of the world no league of the group plays.
constexpr int32_t lower_pool = 114506;
constexpr int32_t cup = 1301424;
// The second level's regional divisions, in their parent's order.
constexpr int32_t second_divisions[] = {53, 54, 55, 56, 57, 58};
// The third level's regional divisions, in their parent's order.
constexpr int32_t third_divisions[] = {6400089, 6400090, 6400091, 6400092, 6400093, 6400094,
                                       6400095, 6400096, 6400097, 6400098, 6400099, 6400100};
// The next stages a league's play-off places lead to: the top-flight play-off (its
// relegation play-off place and the first division's promotion play-off place), the
// second level's own play-off between its regions and the third level's play-off.
constexpr int32_t top_playoff = 21;
constexpr int32_t top_playout = 24;
constexpr int32_t regional_playoff = 117;
constexpr int32_t third_playoff = 111;
} // namespace swe_ids

// The top division: the league, then the play-off of its twelfth against the first
// division's third.
class SWE_PREM : public ACTUAL_COMP
{
public:
    SWE_PREM();
    void create_first_stages(bool start) override;
    // The league (0) and the play-off (1); none for any other stage.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    // Once the league has ended, the play-off when the first division has ended too.
    void on_stage_finished(STAGE *stage) override;
    // The nation's first side's dates hold the league back.
    bool pauses_for_world_finals() const override { return true; }

    // Built once, by whichever of this league and the first division ends last; with the
    // first division not running its third best-known club takes its place and the two
    // best-known are listed to come up.
    void create_play_off();
};

class SWE_FIRST : public ACTUAL_COMP
{
public:
    SWE_FIRST();
    void create_first_stages(bool start) override;
    // Stage 0 only.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    // Once the league has ended it asks the top division for the play-off.
    void on_stage_finished(STAGE *stage) override;
    bool pauses_for_world_finals() const override { return true; }
};

// One regional division of the second level.
class SWE_SECOND_DIVISION : public CHILD_COMP
{
public:
    explicit SWE_SECOND_DIVISION(int32_t unique_id);
    void create_first_stages(bool start) override;
    // Stage 0 only.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    bool pauses_for_world_finals() const override { return true; }
};

// The second level: its six regional divisions and, once they (and the third level's,
// when those are played) have ended, its two play-offs: the regions' second places among
// themselves for the first division (0), and the third level's qualifiers against the
// regions' relegation play-off clubs (1).
class SWE_SECOND : public PARENT_COMP
{
public:
    SWE_SECOND();
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    void child_season_complete(CHILD_COMP *child) override;
    bool pauses_for_world_finals() const override { return true; }

    // Built once, when every region of this level and of the third level (when played) has
    // ended; with the third level not running its best-known clubs stand in.
    void create_play_offs();
};

// One regional division of the third level.
class SWE_THIRD_DIVISION : public CHILD_COMP
{
public:
    explicit SWE_THIRD_DIVISION(int32_t unique_id);
    void create_first_stages(bool start) override;
    // Stage 0 only.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    bool pauses_for_world_finals() const override { return true; }
};

// The third level: its twelve regional divisions and, once they have ended, the play-off
// of their relegation play-off clubs against the best-known clubs of the level below.
class SWE_THIRD : public PARENT_COMP
{
public:
    SWE_THIRD();
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    void child_season_complete(CHILD_COMP *child) override;
    bool pauses_for_world_finals() const override { return true; }

    // Built once, when every division of the level has ended.
    void create_play_off();
};
