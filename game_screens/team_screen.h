// Screen 10: the club screen of a team. A squad registration or squad numbers item opens
// it with itself attached as the request the screen is to answer.
#pragma once

#include "screen_framework/screen.h"

class NEWS_ITEM;
class TEAM_BASE;

class TEAM_SCREEN : public SCREEN
{
public:
    static constexpr uint32_t screen_id = 10;

    TEAM_SCREEN(TEAM_BASE *team, NEWS_ITEM *request) : team(team), request(request) {}

    uint32_t get_screen_id() const override { return screen_id; }
    TEAM_BASE *get_team() const { return team; }
    // The pending request, or none.
    NEWS_ITEM *get_request() const { return request; }

private:
    TEAM_BASE *team;
    NEWS_ITEM *request;
};
