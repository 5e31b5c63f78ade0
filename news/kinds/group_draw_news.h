// News for a human manager's team that the groups have been drawn: its group, when the
// group starts and who else is in it.
#pragma once

#include "foundation/array.h"
#include "foundation/qv_date.h"
#include "news/news_item_bases.h"

#include <cstdint>

class COMP;
class GROUP_STAGE;
class LEAGUE_STAGE;
class STAGE_NAME;
class TEAM;
class TEAM_BASE;

class GROUP_DRAW_NEWS : public COMP_NEWS_ITEM
{
public:
    static constexpr uint8_t kind = 4;
    // A longer group is announced without its list of teams.
    static constexpr int32_t most_listed = 7;

    GROUP_DRAW_NEWS() = default;

    uint16_t type_id() const override { return kind; }
    bool concerns_team(const TEAM_BASE *team) const override;
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;

    // The team's group of the stage.
    void set(TEAM *for_team, const LEAGUE_STAGE &group, const GROUP_STAGE &stage);
    void fill_text(RAW_STRING &text) const;

    TEAM_BASE *team = nullptr;
    // The group's first day.
    QV_SHORT_DATE date;
    COMP *comp = nullptr;
    STAGE_NAME *stage_name = nullptr;
    STAGE_NAME *group_name = nullptr;
    // In group order; at most 255.
    ARRAY<TEAM_BASE *, int16_t> other_teams;
};
