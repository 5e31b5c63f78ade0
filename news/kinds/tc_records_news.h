// The news that a club or a nation has set a new record, sent to the human manager of its
// first team. The records process builds it from the all-time record of the kind.
#pragma once

#include "competitions/fixture_reference.h"
#include "foundation/qv_date.h"
#include "news/news_item_bases.h"

#include <cstdint>

class COMP;
class PERSON;
class TEAM_BASE;
class TEAM_CONTAINER;

class TC_RECORDS_NEWS : public RECORDS_NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 7;
    uint16_t type_id() const override { return kind; }
    bool concerns_team(const TEAM_BASE *team) const override;
    // The headline (part 0) or the body (part 1). A body whose record does not hold (a
    // run of one game, a negative figure) stays empty.
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;

    // Fills the item from the container's all-time record of the kind (1 to 32). A kind
    // outside 1-32 is reported and answers false.
    bool setup(TEAM_CONTAINER *container, uint8_t record_kind);

    uint8_t record_type = 0;
    // The first team of the club or nation that holds the record.
    TEAM_BASE *team = nullptr;
    PERSON *person = nullptr;
    // A run of results: its games and its first and last day.
    int32_t run_length = -1;
    QV_SHORT_DATE run_start;
    QV_SHORT_DATE run_end;
    SHORT_FIXTURE match;
    // The competition of a league-finish record.
    COMP *competition = nullptr;
    // The other club's first team in a transfer record.
    TEAM_BASE *second_team = nullptr;
    int32_t value = 0;
    // Starts at 0: the league-position bodies show only while it is 0 or more, and their
    // set-up leaves it alone.
    int32_t second_value = 0;
    // Kept in the stream for older and newer saves alike; nothing gives it a meaning.
    int32_t reserved_value = 0;

private:
    void build_body(RAW_STRING &output) const;
};
