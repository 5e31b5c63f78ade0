// News for a human manager of a league's team: the bookmakers' season prices of the
// teams, his own team's price and what they make of its season.
#pragma once

#include "competitions/comp_stats.h"
#include "news/news_item_bases.h"

#include <cstdint>

class ACTUAL_COMP;
class TEAM;

class COMP_ODDS_NEWS : public COMP_NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 13;

    COMP_ODDS_NEWS() = default;

    uint16_t type_id() const override { return kind; }

    // Copies the list; the prediction and the team's price are worked out when there is a
    // competition with statistics, a team and at least one price.
    void setup(ACTUAL_COMP *for_comp, const ODDS_LIST &list, TEAM *for_team, int32_t rank, float team_odds);

    ACTUAL_COMP *comp = nullptr;
    ODDS_LIST entries;
    TEAM *team = nullptr;
    int32_t position = 0;
    float odds = 0.0f;
    uint16_t prediction = 0;
    uint8_t price_code = 100;
};
