// A candidate for an award, or a winner kept in an award's places: the person with the
// names and team he had when the record was made, so that a stored winner keeps his name
// after he has left the world, and the sums his matches added.
#pragma once

#include "foundation/data_stream.h"

#include <cstdint>

class AWARD;
class PERSON;
class PERSON_NAME;
class TEAM_BASE;

// The person, his three names and his team as the award records write them: the person's
// and each name's table index (32-bit, -1 none), then the team by its index (mode byte 0,
// 32-bit index). Reading answers false at the first field that cannot be read or names
// nothing in its table.
bool pack_award_names(DATA_STREAM &stream, const PERSON *person, const PERSON_NAME *first_name,
                      const PERSON_NAME *second_name, const PERSON_NAME *common_name, const TEAM_BASE *team);
bool unpack_award_names(DATA_STREAM &stream, PERSON *&person, PERSON_NAME *&first_name, PERSON_NAME *&second_name,
                        PERSON_NAME *&common_name, TEAM_BASE *&team);

class AWARD_PERSON : public DATA_STREAM_CLIENT
{
public:
    AWARD_PERSON() = default;
    AWARD_PERSON(const AWARD_PERSON &) = default;
    AWARD_PERSON &operator=(const AWARD_PERSON &) = default;

    // Every field back to 0 or none.
    void clear() { *this = AWARD_PERSON(); }

    // 51 bytes whatever the record holds: the names and team, the award (16-bit index),
    // the contract number, the age, the nine sums and 8 reserved bytes of 0.
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;

    // The bytes one record takes in a history file, measured once.
    static int32_t get_size();

    PERSON *person = nullptr;
    PERSON_NAME *first_name = nullptr;
    PERSON_NAME *second_name = nullptr;
    PERSON_NAME *common_name = nullptr;
    TEAM_BASE *team = nullptr;
    // The award whose match last added to the record.
    AWARD *award = nullptr;
    uint8_t contract_number = 0;
    int8_t age = 0;
    int16_t nation_points = 0;
    int16_t continent_points = 0;
    int16_t competition_points = 0;
    int16_t rating_total = 0;
    int16_t matches = 0;
    int16_t first_statistic_sum = 0;
    int16_t second_statistic_sum = 0;
    int16_t third_statistic_sum = 0;
    int16_t votes = 0;
};
