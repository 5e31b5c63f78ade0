// The news that asks a human manager to register his club's squad by a deadline, and the
// news that asks him to give out his first team's squad numbers.
#pragma once

#include "news/news_item_bases.h"

#include <cstdint>
#include <memory>

class FIXTURE_RULES;
class SQUAD_SELECTION_DEADLINE_DATE;
class SQUAD_SELECTION_RULES;
class TEAM_BASE;
struct SQUAD_SELECTION_TEAM;

class SQUAD_SELECTION_NEWS : public COMP_NEWS_ITEM
{
public:
    static constexpr uint16_t kind_id = 8;

    SQUAD_SELECTION_NEWS();
    ~SQUAD_SELECTION_NEWS() override;

    uint16_t type_id() const override { return kind_id; }

    // The entry's team, the date's places, changes, flags and rules, and the set's
    // registration index. False without a team or a registration index.
    bool setup(const SQUAD_SELECTION_TEAM &entry, const SQUAD_SELECTION_DEADLINE_DATE &date,
               const FIXTURE_RULES &rules);
    // Left unanswered, the squad is registered as a computer manager would register it.
    void mark_handled();

    TEAM_BASE *team = nullptr;
    uint8_t places = 0;
    int8_t changes = 0;
    int8_t registration_index = -1;
    uint8_t flags = 0;
    std::unique_ptr<SQUAD_SELECTION_RULES> rule_list;
};

class SQUAD_NUMBERS_NEWS : public COMP_NEWS_ITEM
{
public:
    static constexpr uint16_t kind_id = 15;

    uint16_t type_id() const override { return kind_id; }

    void setup(TEAM_BASE *numbered) { team = numbered; }
    // Left unanswered, the numbers are given out and made final.
    void mark_handled();

    TEAM_BASE *team = nullptr;
};
