// Screen 55: where a club's manager gives his called-up players their instructions for a
// national side's friendlies, opened from the call-up notice with the players, the national
// side of each and the notice's serial id.
#pragma once

#include "foundation/array.h"
#include "screen_framework/screen.h"

#include <cstdint>

class PERSON;
class TEAM_BASE;

class INT_FRIENDLY_INST_SCREEN : public SCREEN
{
public:
    static constexpr uint32_t screen_id = 55;

    // The two lists are copied; entry i of the sides is the side of player i.
    INT_FRIENDLY_INST_SCREEN(const ARRAY<PERSON *, int32_t> &players, const ARRAY<TEAM_BASE *, int32_t> &sides,
                             int32_t news_serial_id)
        : news_serial_id(news_serial_id)
    {
        for (int32_t i = 0; i < players.get_count() && i < sides.get_count(); ++i) {
            this->players.add(players.get(i));
            this->sides.add(sides.get(i));
        }
    }

    uint32_t get_screen_id() const override { return screen_id; }
    const ARRAY<PERSON *, int32_t> &get_players() const { return players; }
    const ARRAY<TEAM_BASE *, int32_t> &get_sides() const { return sides; }
    int32_t get_news_serial_id() const { return news_serial_id; }

private:
    STEP_ARRAY<PERSON *, int32_t, 8> players;
    STEP_ARRAY<TEAM_BASE *, int32_t, 8> sides;
    int32_t news_serial_id;
};
