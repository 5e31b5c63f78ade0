// News for a human manager's team that a cup round has been drawn: the opponent, the first
// match's date, ground and title, and whether the tie has two legs.
#pragma once

#include "competitions/fixture_name.h"
#include "foundation/qv_date.h"
#include "news/news_item_bases.h"

#include <cstdint>

class CUP_ROUND;
class FIXTURE;
class STADIUM;
class TEAM_BASE;

class CUP_ROUND_DRAW_NEWS : public COMP_NEWS_ITEM
{
public:
    static constexpr uint8_t kind = 1;

    CUP_ROUND_DRAW_NEWS() = default;

    uint16_t type_id() const override { return kind; }

    // The first match of the team's tie in the round.
    void set(const FIXTURE &first_match, TEAM_BASE *team, const CUP_ROUND &round);

    // The first match's title without its leg.
    FIXTURE_NAME fixture_name;
    STADIUM *venue = nullptr;
    uint8_t two_legs = 0;
    TEAM_BASE *team = nullptr;
    TEAM_BASE *opponent = nullptr;
    // With the kick-off.
    QV_DATE date;
    // Clear for a final.
    uint8_t more_than_one_tie = 0;
};
