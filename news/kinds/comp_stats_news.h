// News that a competition has a new record: a team's titles, points, goals, cards,
// attendances, biggest wins and runs, or a player's goals, assists, ratings, awards, cards
// or age at an appearance. Nothing sends it; old news files still hold it, so it is
// filled by reading.
#pragma once

#include "competitions/fixture_reference.h"
#include "foundation/qv_date.h"
#include "news/news_item_bases.h"

#include <cstdint>

class COMP;
class PERSON;
class TEAM_BASE;

class COMP_STATS_NEWS : public COMP_NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 6;

    COMP_STATS_NEWS() = default;

    uint16_t type_id() const override { return kind; }
    bool concerns_team(const TEAM_BASE *team) const override;
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;

    COMP *comp = nullptr;
    uint8_t record_type = 0;
    TEAM_BASE *team = nullptr;
    // None for a team's record.
    PERSON *person = nullptr;
    // Games in the run; -1 when the record is no run.
    int32_t run_length = -1;
    QV_SHORT_DATE start_date;
    QV_SHORT_DATE end_date;
    // The match of a single-match record, seen from the record's team.
    SHORT_FIXTURE fixture;
    int32_t value = -1;
    int32_t second_value = -1;
    int32_t third_value = -1;

private:
    void build_body(RAW_STRING &output) const;
};
