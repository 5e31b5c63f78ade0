// Finland's leagues, each played from April to October of one year: the top division and
// the first division of fourteen, each followed by a two-legged play-off, and the second
// level, whose four regions are never played and only hold clubs for the play-off's picks,
// for the relegated and for the cup.
#pragma once

#include "competitions/parent_comp.h"

namespace fin_ids {
constexpr int32_t nation = 768;
constexpr int32_t top_division = 129120;
constexpr int32_t first_division = 129131;
constexpr int32_t second_level = 145450;
// The division below the leagues, which the cup tops its list up from.
constexpr int32_t lower_pool = 129123;
constexpr int32_t cup = 129119;
// The second level's regions, in the order they are made, and their places among the
// parent's children.
constexpr int32_t regions[] = {515844, 515847, 515845, 515846};
constexpr int32_t region_places[] = {0, 3, 1, 2};
// The next stages the leagues' play-off places lead to: the top division's relegation
// play-off place and the first division's promotion play-off place meet (the top-flight
// play-off); the first division's relegation play-off places play clubs of the second
// level.
constexpr int32_t top_playoff = 21;
constexpr int32_t promotion_playoff = 117;
constexpr int32_t relegation_playoff = 111;
constexpr int8_t playoff_stage = 1;
} // namespace fin_ids

// The top division: the league, then the play-off of its thirteenth against the first
// division's second.
class FIN_PREM : public ACTUAL_COMP
{
public:
    FIN_PREM();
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

// The first division: the league, then its own play-off of its two relegation play-off
// clubs against two clubs of the second level.
class FIN_FIRST : public ACTUAL_COMP
{
public:
    FIN_FIRST();
    void create_first_stages(bool start) override;
    // The league (0) and its own play-off (1); none for any other stage.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    // Once the league has ended: its own play-off, then the top-flight play-off when the
    // top division has ended too.
    void on_stage_finished(STAGE *stage) override;

    // Built once, when the league has ended, whichever league ends first: the second level
    // is never played, so its best-known clubs are listed to come up and the next two play
    // off, paired with this division's clubs in list order.
    void create_play_off();
};

// A region of the second level: never played, it holds clubs by its id.
class FIN_SECOND_REGION : public CHILD_COMP
{
public:
    explicit FIN_SECOND_REGION(int32_t unique_id);
    void create_first_stages(bool start) override {}
};

// The second level: its four regions, below the league depth.
class FIN_SECOND : public PARENT_COMP
{
public:
    FIN_SECOND();
};
