// News that a fixture has been moved, with the fixture that displaced it or, when none
// did (a move for international call-ups), the date it was moved from. The fixture
// calendar keeps these items until they are delivered.
#pragma once

#include "competitions/fixture_name.h"
#include "foundation/qv_date.h"
#include "news/news_item_bases.h"

#include <cstdint>

class COMP;
class FIXTURE;
class TEAM_BASE;

class FIXTURE_REARRANGED_NEWS : public COMP_NEWS_ITEM
{
public:
    static constexpr uint8_t kind = 16;

    FIXTURE_REARRANGED_NEWS() = default;

    uint16_t type_id() const override { return kind; }
    bool concerns_team(const TEAM_BASE *team) const override;
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;

    // The moved fixture and the one that displaced it; without one, the date it was moved
    // from.
    void set_fixtures(const FIXTURE &moved, const FIXTURE *other, const QV_SHORT_DATE &date);
    void fill_text(RAW_STRING &text) const;

    TEAM_BASE *home_team = nullptr;
    TEAM_BASE *away_team = nullptr;
    FIXTURE_NAME fixture_name;
    QV_SHORT_DATE date;
    TEAM_BASE *other_home_team = nullptr;
    TEAM_BASE *other_away_team = nullptr;
    COMP *other_comp = nullptr;
    // The displacing fixture's date, or the former date.
    QV_SHORT_DATE other_date;
    // 1 when no other fixture displaced the moved one.
    uint8_t no_clash = 0;
};
