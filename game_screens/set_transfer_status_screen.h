// Screen 27: the transfer status of one player of a club, opened for the club's team.
#pragma once

#include "screen_framework/screen.h"

class PERSON;
class TEAM_BASE;

class SET_TRANSFER_STATUS_SCREEN : public SCREEN
{
public:
    static constexpr uint32_t screen_id = 27;

    SET_TRANSFER_STATUS_SCREEN(TEAM_BASE *team, PERSON *player) : team(team), player(player) {}

    uint32_t get_screen_id() const override { return screen_id; }
    TEAM_BASE *get_team() const { return team; }
    PERSON *get_player() const { return player; }

private:
    TEAM_BASE *team;
    PERSON *player;
};
