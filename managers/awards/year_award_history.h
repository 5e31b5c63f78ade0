// One year of a yearly award as its history file keeps it: the first three places, each
// the person with the names and team he had then and a value (the goals of a top scorer).
#pragma once

#include "foundation/data_stream.h"
#include "managers/awards/award_person_list.h"

#include <cstdint>

class AWARD;
class PERSON;
class PERSON_NAME;
class TEAM_BASE;

class YEAR_AWARD_HISTORY_ENTRY : public DATA_STREAM_CLIENT
{
public:
    // 25 bytes: the names and team as an AWARD_PERSON writes them, then the value.
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;
    void clear() { *this = YEAR_AWARD_HISTORY_ENTRY(); }

    PERSON *person = nullptr;
    PERSON_NAME *first_name = nullptr;
    PERSON_NAME *second_name = nullptr;
    PERSON_NAME *common_name = nullptr;
    TEAM_BASE *team = nullptr;
    int32_t value = 0;
};

class YEAR_AWARD_HISTORY : public DATA_STREAM_CLIENT
{
public:
    static constexpr int32_t places = 3;

    // 79 bytes: the year, the award (16-bit index), then the three places in order.
    bool pack(DATA_STREAM &stream) const override;
    // Answers false at the first field that cannot be read; each place is emptied before
    // it is read.
    bool unpack(DATA_STREAM &stream) override;
    // Places emptied, year 0, award none.
    void clear();
    // Place p from candidate p, when there is one: the person, his names and team, and for
    // a top scorer's award his goals. The award becomes the award; the year is left.
    void set_places(const AWARD_PERSON_POINTERS &candidates, AWARD *new_award);

    // A record of "award_year_hist", measured once.
    static int32_t get_size();

    YEAR_AWARD_HISTORY_ENTRY entries[places];
    int16_t year = 0;
    AWARD *award = nullptr;
};
