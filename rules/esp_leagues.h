// Spain's leagues: the two national divisions and the third level of four regional
// groups, which end their season with promotion groups and a relegation play-off.
#pragma once

#include "competitions/parent_comp.h"
#include "foundation/array.h"

namespace esp_ids {
constexpr int32_t nation = 796;
constexpr int32_t first_division = 67;
constexpr int32_t second_division = 68;
constexpr int32_t third_level = 121091;
constexpr int32_t group_1 = 69;
constexpr int32_t group_2 = 70;
constexpr int32_t group_3 = 71;
constexpr int32_t group_4 = 72;
constexpr int32_t amateur_level = 115064;
// The city the regional groups are bounded by.
constexpr int32_t region_city = 4212167;
// The stages the groups' places lead to.
constexpr int32_t promotion_groups_name = 117;
constexpr int32_t relegation_playoff_name = 111;
} // namespace esp_ids

class ESP_LEAGUE : public ACTUAL_COMP
{
public:
    void create_first_stages(bool start) override;
    // The last round moves with the parity of the season year.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;

protected:
    ESP_LEAGUE(int32_t unique_id, uint8_t type_code, int8_t level);
};

class ESP_FIRST : public ESP_LEAGUE
{
public:
    ESP_FIRST();
};

class ESP_SECOND : public ESP_LEAGUE
{
public:
    ESP_SECOND();
};

// One regional group of the third level.
class ESP_SECOND_B_GROUP : public CHILD_COMP
{
public:
    explicit ESP_SECOND_B_GROUP(int32_t unique_id);
    void create_first_stages(bool start) override;
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    // The top place and the three below it lead to the promotion groups.
    bool get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                  int16_t *count) override;
};

// The third level: its four regional groups and, once all of them are done, the
// promotion groups of their top four and the relegation play-off of their sixteenths.
class ESP_SECOND_B : public PARENT_COMP
{
public:
    // Makes its four groups.
    ESP_SECOND_B();
    // Stage 0 the promotion groups, stage 1 the relegation play-off; none otherwise.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    // The promotion groups' end chooses the national cup's held entrants.
    void on_stage_finished(STAGE *stage) override;
    // Once every group is complete: the promotion groups and the relegation play-off.
    void child_season_complete(CHILD_COMP *child) override;

    // The groups' first teams for the cup: the promoted, then by points, goal difference
    // and goals scored, the best to five marked 1 and the rest marked 0, 22 in all. Answers
    // how many are marked 1 (the list's last ones).
    int16_t choose_held_entrants(ARRAY<TEAM *, int16_t> &held);
};

// The national cup's held third-level entrants: at most 17 teams marked 0, kept in front,
// then at most 5 marked 1. A full list thus holds the first-round entrants in places 0 to
// 16 and the second-round entrants in places 17 to 21.
namespace esp_held_entrants {
constexpr int16_t places = 22;
constexpr int16_t unmarked_places = 17;
// False, the list unchanged, when the team's range is full or the team is listed.
bool enter(ARRAY<TEAM *, int16_t> &held, TEAM *team, uint8_t mark, int16_t &marked);
} // namespace esp_held_entrants

