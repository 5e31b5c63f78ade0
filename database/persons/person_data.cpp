/*
 * Reads, writes and repairs the record that holds seven attributes and one extra byte, and nudges
 * single attributes on behalf of a person. load and save walk the fields in the same order, and
 * both leave them out when the host flag is off. repair belongs after loading, since loaded values
 * are taken as they come and only repair brings them into 1 to 20.
 */
#include "database/persons/person_data.h"

#include "database/clubs/reference_records.h"
#include "database/database_table.h"
#include "database/persons/person.h"
#include "foundation/data_stream.h"
#include "foundation/file_stream.h"
#include "foundation/random.h"

namespace {

constexpr int8_t highest = 20;

bool holds_extra_byte(const DATA_STREAM &stream)
{
    // Only a file says which version wrote it; a message is always of the running game.
    const FILE_STREAM *file = dynamic_cast<const FILE_STREAM *>(&stream);
    return !file || file->get_version() >= PERSON_DATA::extra_byte_version;
}

int32_t one_to_twenty(RANDOM &random)
{
    return 1 + random.get_number(20);
}

int8_t clamp_attribute(int32_t value)
{
    return static_cast<int8_t>(value < 1 ? 1 : value > highest ? highest : value);
}

} // namespace

bool PERSON_DATA::load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
                       bool host)
{
    if (host) {
        for (int8_t &attribute : attributes) {
            uint8_t value = 0;
            if (!stream.read_char(value))
                return false;
            attribute = static_cast<int8_t>(value);
        }
        // For a file from before the byte the test short-circuits, so nothing is consumed and the
        // common part is read from the right place.
        if (holds_extra_byte(stream) && !stream.read_char(extra))
            return false;
    }
    return load_and_file(stream, database, table_ids::person_data, index, host);
}

bool PERSON_DATA::save(DATA_STREAM &stream, bool whole, bool host) const
{
    if (!write_type_code(stream, whole, 0))
        return false;
    if (host) {
        for (const int8_t attribute : attributes)
            if (!stream.write_char(static_cast<uint8_t>(attribute)))
                return false;
        // Written whatever the stream, so a file saved here must carry at least
        // extra_byte_version, or load would take this byte for the start of the common part.
        if (!stream.write_char(extra))
            return false;
    }
    return DATABASE_RECORD::save(stream, false, host);
}

void PERSON_DATA::set_attribute(int32_t number, int8_t value)
{
    if (number >= 1 && number <= attribute_count)
        attributes[number - 1] = value;
}

bool PERSON_DATA::repair(const REGION *region, RANDOM &random)
{
    for (int32_t number = 1; number <= attribute_count; ++number) {
        int8_t &value = attributes[number - 1];
        if (value >= 1 && value <= highest)
            continue;
        // Drawn from 10 to 20 for attribute 7, from 5 to 20 for the rest.
        if (value == -1) {
            value = static_cast<int8_t>(number == 7 ? 10 + random.get_number(11) : 5 + random.get_number(16));
        } else if (value == 0) {
            // Nineteen times in twenty an empty value becomes 5 to 14; otherwise it can be
            // anything from 1 to 20.
            value = static_cast<int8_t>(random.get_number(20) != 0 ? 5 + random.get_number(10)
                                                                   : one_to_twenty(random));
        } else if (number == 7) {
            const int32_t a = 5 + random.get_number(11);
            const int32_t b = 5 + random.get_number(11);
            value = static_cast<int8_t>((a + b) / 2);
        } else {
            const int32_t a = one_to_twenty(random);
            const int32_t b = one_to_twenty(random);
            // Draws of 14 and 6 give 6 for attributes 1, 3 and 6, but 10 for 2, 4 and 5.
            const bool lower = number == 1 || number == 3 || number == 6;
            value = static_cast<int8_t>(lower ? (a < b ? a : b) : (a + b) / 2);
        }
    }

    // The region's shift also applies to values that were already valid, so a second call would
    // shift them again.
    int32_t sixth = attributes[5];
    int32_t seventh = attributes[6];
    switch (region ? region->get_unique_id() : -1) {
    case 4:
    case 12:
        sixth -= random.get_number(15);
        seventh -= random.get_number(15);
        break;
    case 6:
    case 8:
        sixth -= random.get_number(10);
        break;
    case 11:
        sixth += random.get_number(8);
        seventh += random.get_number(8);
        break;
    case 13:
        sixth -= random.get_number(5);
        seventh -= random.get_number(5);
        break;
    default:
        break;
    }
    // Only here is the shift bounded: 6 less 14 gives -8, stored as 1.
    attributes[5] = clamp_attribute(sixth);
    attributes[6] = clamp_attribute(seventh);
    return true;
}

void raise_attribute_5(PERSON &person)
{
    const uint8_t value = person.get_attribute_5();
    if (value < 20)
        person.set_attribute_5(value + 1);
}

void raise_attribute_7(PERSON &person)
{
    const uint8_t value = person.get_attribute_7();
    if (value < 20)
        person.set_attribute_7(value + 1);
}

void raise_kind_attribute(PERSON &person)
{
    const uint8_t value = person.get_kind_attribute();
    if (value < 20)
        person.set_kind_attribute(value + 1);
}

void lower_attribute_3(PERSON &person, uint8_t amount)
{
    // Signed arithmetic lets 3 less 5 reach -2, which is then stored as 1.
    const int32_t value = int32_t(person.get_attribute_3()) - amount;
    person.set_attribute_3(static_cast<uint8_t>(value < 1 ? 1 : value));
}
