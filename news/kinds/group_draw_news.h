// News for a human manager's team that the groups have been drawn: its group, when the
// group starts and who else is in it.
#pragma once

#include "foundation/array.h"
#include "foundation/qv_date.h"
#include "news/news_item_bases.h"

#include <cstdint>

class ACTUAL_COMP;
class GROUP_STAGE;
class LEAGUE_STAGE;
class STAGE_NAME;
class TEAM;

class GROUP_DRAW_NEWS : public COMP_NEWS_ITEM
{
public:
    static constexpr uint8_t kind = 4;

    GROUP_DRAW_NEWS() = default;

    uint16_t type_id() const override { return kind; }

    // The team's group of the stage.
    void set(TEAM *for_team, const LEAGUE_STAGE &group, const GROUP_STAGE &stage);

    TEAM *team = nullptr;
    // The group's first day.
    QV_SHORT_DATE date;
    ACTUAL_COMP *comp = nullptr;
    STAGE_NAME *stage_name = nullptr;
    STAGE_NAME *group_name = nullptr;
    // In group order.
    ARRAY<TEAM *, int16_t> other_teams;
};
