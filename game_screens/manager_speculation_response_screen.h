// Screen 49: where a manager answers the press's transfer speculation about his club,
// opened from the speculation item.
#pragma once

#include "screen_framework/screen.h"

#include <cstdint>

class PERSON;
class TEAM_BASE;

class MANAGER_SPECULATION_RESPONSE_SCREEN : public SCREEN
{
public:
    static constexpr uint32_t screen_id = 49;

    MANAGER_SPECULATION_RESPONSE_SCREEN(int32_t news_serial_id, TEAM_BASE *interested_team,
                                        TEAM_BASE *players_team, PERSON *player, uint16_t story)
        : news_serial_id(news_serial_id), interested_team(interested_team), players_team(players_team),
          player(player), story(story)
    {
    }

    uint32_t get_screen_id() const override { return screen_id; }
    int32_t get_news_serial_id() const { return news_serial_id; }
    TEAM_BASE *get_interested_team() const { return interested_team; }
    TEAM_BASE *get_players_team() const { return players_team; }
    PERSON *get_player() const { return player; }
    uint16_t get_story() const { return story; }

private:
    int32_t news_serial_id;
    TEAM_BASE *interested_team;
    TEAM_BASE *players_team;
    PERSON *player;
    uint16_t story;
};
