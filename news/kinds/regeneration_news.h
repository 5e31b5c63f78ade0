// The retirement news a human manager receives: a retiring player he asked to reconsider
// is thinking it over, and a retiring player is looking for a club to carry on with. The
// regeneration process fills them from the player's answer.
#pragma once

#include "news/news_item.h"

#include <cstdint>

class CLUB;
class PERSON;
class RANDOM;
class RETIREMENT_CONSIDERATION;

class REGENERATION_CONSIDERING_NEWS : public NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 704;

    uint16_t type_id() const override { return kind; }
    uint8_t category() const override { return category_messages; }

    // The player (found by his index in the person table) and the days from today to the
    // day he answers; the generator is not drawn from.
    void setup(const RETIREMENT_CONSIDERATION &consideration, RANDOM &random);

    PERSON *person = nullptr;
    int32_t days_to_decision = 0;
};

class REGENERATION_DESPERATE_NEWS : public NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 705;

    uint16_t type_id() const override { return kind; }
    bool concerns_team(const TEAM_BASE *team) const override;
    uint8_t category() const override { return category_messages; }

    // The player, found by his index in the person table; the generator is not drawn from.
    void setup(const RETIREMENT_CONSIDERATION &consideration, RANDOM &random);

    PERSON *person = nullptr;
    CLUB *club = nullptr;
};
