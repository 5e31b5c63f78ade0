// A rule group's reserve leagues: which reserve or youth squads play, among which clubs,
// and when. The group's settings entry point fills them; the reserve-league manager builds
// the leagues from them.
#pragma once

#include "foundation/array.h"
#include "foundation/del_array.h"

#include <cstdint>

class RESERVE_CHILD_COMP;
class RESERVE_PARENT_COMP;

// One definition of reserve leagues.
struct RESERVE_LEAGUE_INFO
{
    // 1 one league level, 2 a range of levels, 3 the clubs of one competition.
    uint8_t kind = 0;
    uint8_t matches_per_team = 255;
    // -1 lets the size be chosen.
    int8_t teams_per_league = -1;
    uint8_t fixture_rules_index = 0;
    // The definition's leagues, kept from season to season; the competition table owns them.
    ARRAY<RESERVE_CHILD_COMP *, int8_t> leagues;
    // 1 Sunday to 7 Saturday.
    uint8_t weekday = 7;
    int16_t kick_off = 1500;
    uint8_t date_move_flag = 255;
    // Day of month and month index; 255 unset.
    uint8_t first_date[2] = {255, 255};
    uint8_t last_date[2] = {255, 255};
    uint8_t reserve_kind = 0;
    int8_t first_level = -1;
    int8_t last_level = -1;
    int32_t comp_id = -1;
    uint8_t points[3] = {3, 1, 0};
    uint8_t fourth_league_option = 1;
};

// What a rule group's settings hold of reserve leagues.
struct RESERVE_LEAGUE_SETTINGS
{
    static constexpr int32_t reserve_kind_count = 4;

    uint8_t flags = 0;
    DEL_ARRAY<RESERVE_LEAGUE_INFO *, int8_t> definitions;
    // One per reserve kind, none until the first build; the competition table owns them.
    RESERVE_PARENT_COMP *parents[reserve_kind_count] = {};
};
