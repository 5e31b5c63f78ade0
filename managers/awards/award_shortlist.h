// The shortlist of a voted award: the candidates the voters choose from, and each vote
// cast.
#pragma once

#include "foundation/data_stream.h"
#include "foundation/del_array.h"

#include <cstdint>

class AWARD;
class AWARD_PERSON;
class PERSON;

// A manager's vote for a candidate.
class AWARD_VOTE
{
public:
    PERSON *voter = nullptr;
    AWARD *award = nullptr;
    PERSON *voted = nullptr;
};

class AWARD_SHORTLIST : public DATA_STREAM_CLIENT
{
public:
    AWARD_SHORTLIST() = default;
    AWARD_SHORTLIST(int16_t places, AWARD *award) : places(places), award(award) {}
    ~AWARD_SHORTLIST() override;
    AWARD_SHORTLIST(const AWARD_SHORTLIST &) = delete;
    AWARD_SHORTLIST &operator=(const AWARD_SHORTLIST &) = delete;

    // The places (16-bit), the award (16-bit index), the candidate count (16-bit) and
    // the candidates, the vote count (16-bit) and per vote the voter, the award and the
    // person voted for (persons as index and kind byte 0). Unpack empties the list first
    // and answers false at the first field, candidate or vote it cannot read.
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;
    // Votes and candidates deleted, places 0, award none.
    void clear();

    DEL_STEP_ARRAY<AWARD_VOTE *, int16_t, 5> votes;
    DEL_STEP_ARRAY<AWARD_PERSON *, int16_t, 5> candidates;
    int16_t places = 0;
    AWARD *award = nullptr;
};
