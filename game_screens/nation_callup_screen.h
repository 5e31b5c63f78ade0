// Screen 34: a national manager's call-up of one player: mode 1 calls him up (or moves
// him between the nation's sides), 2 leaves him out, 3 and 4 put him on the nation's
// shortlist and take him off it; the team kind names the side (0 senior, 10 under-21).
#pragma once

#include "screen_framework/screen.h"

class PERSON;

class NATION_CALLUP_SCREEN : public SCREEN
{
public:
    static constexpr uint32_t screen_id = 34;

    NATION_CALLUP_SCREEN(PERSON *player, uint8_t mode, int16_t team_kind)
        : player(player), mode(mode), team_kind(team_kind)
    {
    }

    uint32_t get_screen_id() const override { return screen_id; }
    PERSON *get_player() const { return player; }
    uint8_t get_mode() const { return mode; }
    int16_t get_team_kind() const { return team_kind; }

private:
    PERSON *player;
    uint8_t mode;
    int16_t team_kind;
};
