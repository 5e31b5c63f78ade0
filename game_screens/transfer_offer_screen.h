// Screen 19: a club's transfer offer for one player, opened for the offering club's team;
// without a team, the player's own club offers him to others (mode 1 on loan, 2 for sale).
#pragma once

#include "screen_framework/screen.h"

#include <cstdint>

class PERSON;
class TEAM_BASE;

class TRANSFER_OFFER_SCREEN : public SCREEN
{
public:
    static constexpr uint32_t screen_id = 19;

    TRANSFER_OFFER_SCREEN(TEAM_BASE *team, PERSON *player, uint8_t mode) : team(team), player(player), mode(mode) {}

    uint32_t get_screen_id() const override { return screen_id; }
    TEAM_BASE *get_team() const { return team; }
    PERSON *get_player() const { return player; }
    uint8_t get_mode() const { return mode; }

private:
    TEAM_BASE *team;
    PERSON *player;
    uint8_t mode;
};
