// Screen 20: a club's contract offer to one person. Opened in mode 1 from a contract
// decision item and in mode 0 from the expiry items.
#pragma once

#include "screen_framework/screen.h"

#include <cstdint>

class PERSON;
class TEAM_BASE;

class CONTRACT_OFFER_SCREEN : public SCREEN
{
public:
    static constexpr uint32_t screen_id = 20;

    CONTRACT_OFFER_SCREEN(TEAM_BASE *team, PERSON *person, int32_t mode) : team(team), person(person), mode(mode) {}

    uint32_t get_screen_id() const override { return screen_id; }
    TEAM_BASE *get_team() const { return team; }
    PERSON *get_person() const { return person; }
    int32_t get_mode() const { return mode; }

private:
    TEAM_BASE *team;
    PERSON *person;
    int32_t mode;
};
