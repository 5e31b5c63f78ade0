// Screen 42: the form on which a human manager arranges a friendly, opened for the team
// that invites, the match date and the serial id of the news item it answers.
#pragma once

#include "foundation/qv_date.h"
#include "screen_framework/screen.h"

#include <cstdint>

class TEAM_BASE;

class FRIENDLY_SCREEN : public SCREEN
{
public:
    static constexpr uint32_t screen_id = 42;

    FRIENDLY_SCREEN(TEAM_BASE *inviting_team, const QV_SHORT_DATE &date, int32_t news_serial_id)
        : inviting_team(inviting_team), date(date), news_serial_id(news_serial_id)
    {
    }

    uint32_t get_screen_id() const override { return screen_id; }
    TEAM_BASE *get_inviting_team() const { return inviting_team; }
    const QV_SHORT_DATE &get_date() const { return date; }
    int32_t get_news_serial_id() const { return news_serial_id; }

private:
    TEAM_BASE *inviting_team;
    QV_SHORT_DATE date;
    int32_t news_serial_id;
};
