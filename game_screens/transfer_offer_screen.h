// Screen 19: a club's transfer offer for one player, opened for the offering club's team.
#pragma once

#include "screen_framework/screen.h"

#include <cstdint>

class PERSON;
class TEAM_BASE;

class TRANSFER_OFFER_SCREEN : public SCREEN
{
public:
    static constexpr uint32_t screen_id = 19;

    TRANSFER_OFFER_SCREEN(TEAM_BASE *team, PERSON *player) : team(team), player(player) {}

    uint32_t get_screen_id() const override { return screen_id; }
    TEAM_BASE *get_team() const { return team; }
    PERSON *get_player() const { return player; }

private:
    TEAM_BASE *team;
    PERSON *player;
};
