// Screen 59: a team's league positions through the season, as a chart, for one
// competition; the two info values choose the stage the chart follows.
#pragma once

#include "screen_framework/screen.h"

#include <cstdint>

class COMP;
class TEAM_BASE;

class LEAGUE_POSITIONS_SCREEN : public SCREEN
{
public:
    static constexpr uint32_t screen_id = 59;

    LEAGUE_POSITIONS_SCREEN(COMP *competition, int8_t first_info, int8_t second_info, TEAM_BASE *team)
        : competition(competition), first_info(first_info), second_info(second_info), team(team)
    {
    }

    uint32_t get_screen_id() const override { return screen_id; }
    COMP *get_competition() const { return competition; }
    int8_t get_first_info() const { return first_info; }
    int8_t get_second_info() const { return second_info; }
    TEAM_BASE *get_team() const { return team; }

private:
    COMP *competition;
    int8_t first_info;
    int8_t second_info;
    TEAM_BASE *team;
};
