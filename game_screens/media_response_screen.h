// Screen 26: where a manager answers a media story, opened from the story's item. It
// reads the item's kind, serial id, team, player and story flags.
#pragma once

#include "screen_framework/screen.h"

#include <cstdint>

class PERSON;
class TEAM_BASE;

class MEDIA_RESPONSE_SCREEN : public SCREEN
{
public:
    static constexpr uint32_t screen_id = 26;

    MEDIA_RESPONSE_SCREEN(uint16_t news_type_id, int32_t news_serial_id, TEAM_BASE *team, PERSON *player,
                          uint32_t story_flags)
        : news_type_id(news_type_id), news_serial_id(news_serial_id), team(team), player(player),
          story_flags(story_flags)
    {
    }

    uint32_t get_screen_id() const override { return screen_id; }
    uint16_t get_news_type_id() const { return news_type_id; }
    int32_t get_news_serial_id() const { return news_serial_id; }
    TEAM_BASE *get_team() const { return team; }
    PERSON *get_player() const { return player; }
    uint32_t get_story_flags() const { return story_flags; }

private:
    uint16_t news_type_id;
    int32_t news_serial_id;
    TEAM_BASE *team;
    PERSON *player;
    uint32_t story_flags;
};
