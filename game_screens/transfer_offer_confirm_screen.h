// Screen 29: where a club's manager confirms, delays or cancels an agreed deal, opened from
// the confirmation item for the offer it names and the side it asks.
#pragma once

#include "screen_framework/screen.h"

#include <cstdint>

class PERSON;
class TEAM_BASE;

class TRANSFER_OFFER_CONFIRM_SCREEN : public SCREEN
{
public:
    static constexpr uint32_t screen_id = 29;

    TRANSFER_OFFER_CONFIRM_SCREEN(int32_t offer_number, TEAM_BASE *confirming_team, PERSON *player,
                                  int32_t news_serial_id)
        : offer_number(offer_number), confirming_team(confirming_team), player(player),
          news_serial_id(news_serial_id)
    {
    }

    uint32_t get_screen_id() const override { return screen_id; }
    int32_t get_offer_number() const { return offer_number; }
    TEAM_BASE *get_confirming_team() const { return confirming_team; }
    PERSON *get_player() const { return player; }
    int32_t get_news_serial_id() const { return news_serial_id; }

private:
    int32_t offer_number;
    TEAM_BASE *confirming_team;
    PERSON *player;
    int32_t news_serial_id;
};
