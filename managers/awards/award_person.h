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
// nothing in its table, except that a person beyond the person table (one who has left
// since the file was written) reads as none with the array warning.
bool pack_award_names(DATA_STREAM &stream, const PERSON *person, const PERSON_NAME *first_name,
                      const PERSON_NAME *second_name, const PERSON_NAME *common_name, const TEAM_BASE *team);
bool unpack_award_names(DATA_STREAM &stream, PERSON *&person, PERSON_NAME *&first_name,
                        PERSON_NAME *&second_name, PERSON_NAME *&common_name, TEAM_BASE *&team);

// A person alone as the award records name him: his index (32-bit, -1 none) and the
// reference kind byte 0. Reading refuses another kind and, as above, an index below -1;
// a person beyond the table reads as none with the array warning.
bool pack_award_person_reference(DATA_STREAM &stream, const PERSON *person);
bool unpack_award_person_reference(DATA_STREAM &stream, PERSON *&person);

class AWARD_PERSON : public DATA_STREAM_CLIENT
{
public:
    AWARD_PERSON() = default;
    AWARD_PERSON(const AWARD_PERSON &) = default;
    AWARD_PERSON &operator=(const AWARD_PERSON &) = default;

    // Every field back to 0 or none.
    void clear() { *this = AWARD_PERSON(); }
    // The person, his three names and his team as they stand, the number on his contract
    // with that team's club (0 for anyone but an actual player with a team) and his age
    // today. The sums are left as they are; a null person changes nothing.
    void set_person(PERSON *new_person);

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
