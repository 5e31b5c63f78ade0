// Screen 39: where a manager holds talks with one of his players about a grievance,
// opened from a player morale item with the grievance's two reason masks.
#pragma once

#include "screen_framework/screen.h"

#include <cstdint>

class PERSON;
class TEAM_BASE;

class HOLD_TALKS_SCREEN : public SCREEN
{
public:
    static constexpr uint32_t screen_id = 39;

    HOLD_TALKS_SCREEN(TEAM_BASE *team, PERSON *player, uint32_t mask_1, uint32_t mask_2,
                      int32_t news_serial_id)
        : team(team), player(player), mask_1(mask_1), mask_2(mask_2), news_serial_id(news_serial_id)
    {
    }

    uint32_t get_screen_id() const override { return screen_id; }
    TEAM_BASE *get_team() const { return team; }
    PERSON *get_player() const { return player; }
    uint32_t get_mask_1() const { return mask_1; }
    uint32_t get_mask_2() const { return mask_2; }
    int32_t get_news_serial_id() const { return news_serial_id; }

private:
    TEAM_BASE *team;
    PERSON *player;
    uint32_t mask_1;
    uint32_t mask_2;
    int32_t news_serial_id;
};
