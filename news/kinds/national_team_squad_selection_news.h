// The request to a national side's human manager to name his squad for an international
// or a finals tournament; confirming it hands the squad back to the national-teams manager.
#pragma once

#include "competitions/fixture.h"
#include "news/news_item_bases.h"

#include <cstdint>

class ACTUAL_COMP;
class NATIONAL_TEAM;

class NATIONAL_TEAM_SQUAD_SELECTION_NEWS : public COMP_NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 9;

    uint16_t type_id() const override { return kind; }

    // False without a side.
    bool setup(NATIONAL_TEAM *team, const FIXTURE *match, ACTUAL_COMP *comp);
    // The manager has named his squad: it stands, and his changes are remembered so that
    // the squad is released after its last fixture.
    void confirm();

    NATIONAL_TEAM *side = nullptr;
    ACTUAL_COMP *tournament = nullptr;
    // A copy of the fixture the squad is for, when there is one.
    FIXTURE fixture;
    uint8_t has_fixture = 0;
};
