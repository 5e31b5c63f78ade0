// News that a fixture has been moved, with the fixture that displaced it or, when none
// did (a move for international call-ups), the date it was moved from. The fixture
// calendar keeps these items until they are delivered.
#pragma once

#include "competitions/fixture_name.h"
#include "foundation/qv_date.h"
#include "news/news_item_bases.h"

#include <cstdint>

class ACTUAL_COMP;
class FIXTURE;
class TEAM_BASE;

class FIXTURE_REARRANGED_NEWS : public COMP_NEWS_ITEM
{
public:
    static constexpr uint8_t kind = 16;

    FIXTURE_REARRANGED_NEWS() = default;

    uint16_t type_id() const override { return kind; }

    void set_fixtures(const FIXTURE &moved, const FIXTURE *other, const QV_SHORT_DATE &date);

    TEAM_BASE *home_team = nullptr;
    TEAM_BASE *away_team = nullptr;
    FIXTURE_NAME fixture_name;
    QV_SHORT_DATE date;
    TEAM_BASE *other_home_team = nullptr;
    TEAM_BASE *other_away_team = nullptr;
    ACTUAL_COMP *other_comp = nullptr;
    QV_SHORT_DATE other_date;
    // 1 when no other fixture displaced the moved one.
    uint8_t no_clash = 0;
};
