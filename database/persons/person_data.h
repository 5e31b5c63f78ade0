// A real person's seven personal attributes, each 1-20, kept in a record of the
// person-data table that the person refers to.
#pragma once

#include "database/database_record.h"

#include <cstdint>

class PERSON;
class RANDOM;
class REGION;

class PERSON_DATA : public DATABASE_RECORD
{
public:
    static constexpr int32_t attribute_count = 7;
    // The first file version that stores the extra byte.
    static constexpr int16_t extra_byte_version = 60;

    PERSON_DATA() = default;

    // With the host's data, the seven attributes and the extra byte, which a file written
    // before it existed does not hold; then the common part. False at the first failed
    // read or write.
    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;

    // Attributes 1 to 7; 0 for any other number, and a set of another does nothing.
    int8_t get_attribute(int32_t number) const
    {
        return number >= 1 && number <= attribute_count ? attributes[number - 1] : 0;
    }
    void set_attribute(int32_t number, int8_t value);
    uint8_t get_extra() const { return extra; }
    void set_extra(uint8_t value) { extra = value; }

    // A data file may leave an attribute to be drawn (-1), empty (0) or out of range:
    // each gets a value before play, and the person's region then shapes attributes 6
    // and 7. Always true.
    bool repair(const REGION *region, RANDOM &random);

private:
    int8_t attributes[attribute_count] = {};
    uint8_t extra = 0;
};

// The discipline code's adjustments. Each reads through the person's getter and writes
// through its setter, so a person without personal data is left as he is.
void raise_attribute_5(PERSON &person);
void raise_attribute_7(PERSON &person);
void raise_kind_attribute(PERSON &person);
// Never below 1.
void lower_attribute_3(PERSON &person, uint8_t amount);
