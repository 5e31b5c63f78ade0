// The regeneration process's own records: a planned retirement, the answer of a retiring
// player asked to reconsider, and a regeneration entry. Each is owned by one of the
// process's lists, saved in its file and names persons, teams and nations by their table
// index.
#pragma once

#include "foundation/data_stream.h"
#include "foundation/qv_date.h"

#include <cstdint>

// A player forced out of the game: from the retirement date on his retirement is due.
class RETIREMENT : public DATA_STREAM_CLIENT
{
public:
    // Why he retires: the one reason the game sets.
    static constexpr uint8_t after_serious_injury = 4;
    static constexpr int32_t stream_size = 17;

    // Person, team, plan date, retirement date, reason.
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;

    int32_t person = -1;
    // The team he belonged to when the plan was made, -1 none.
    int32_t team = -1;
    // An answer to a request to reconsider always comes before it.
    QV_SHORT_DATE plan_date;
    QV_SHORT_DATE retirement_date;
    uint8_t reason = 0;
};

// What a retiring player answered when asked to reconsider, and the day he gives it.
class RETIREMENT_CONSIDERATION : public DATA_STREAM_CLIENT
{
public:
    static constexpr uint8_t retires = 0;
    static constexpr uint8_t carries_on = 1;
    static constexpr int32_t stream_size = 9;

    // Person, answer date, answer.
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;

    int32_t person = -1;
    QV_SHORT_DATE answer_date;
    uint8_t answer = retires;
};

// A regeneration entry: kept, saved and loaded; the game makes none itself.
class REGENERATION : public DATA_STREAM_CLIENT
{
public:
    static constexpr int32_t stream_size = 21;

    // Person, team, nationality, second nationality, kind, date.
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;

    int32_t person = -1;
    int32_t team = -1;
    int32_t nationality = -1;
    int32_t second_nationality = -1;
    // 2 for a player, 1 added for a non-player.
    uint8_t kind = 0;
    QV_SHORT_DATE date;
};
