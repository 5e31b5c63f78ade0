/*
 * Packs and unpacks one career history line field by field, leaving the form of each reference to
 * the record reference functions. Both directions must keep the same field order, as nothing in
 * the stream names the fields.
 */
#include "managers/awards/person_history.h"

#include "managers/awards/history_file_desc.h"
#include "managers/awards/history_references.h"

bool PERSON_HISTORY::pack(DATA_STREAM &stream) const
{
    if (!date.pack(stream) || !stream.write_char(static_cast<uint8_t>(kind)))
        return false;
    return write_record_team(team_a, stream) && write_record_team(team_b, stream) &&
           write_record_person(person, stream) && write_record_comp(comp, stream) &&
           write_record_award(award, stream) && stream.write_long(value0) && stream.write_long(value1) &&
           stream.write_long(value2);
}

bool PERSON_HISTORY::unpack(DATA_STREAM &stream)
{
    uint8_t kind_byte = 0;
    if (!date.unpack(stream) || !stream.read_char(kind_byte))
        return false;
    // The stream carries the kind as an unsigned byte: none (-1) travels as 255 and the cast
    // brings it back.
    kind = static_cast<int8_t>(kind_byte);
    // The chain stops at the first failure, so a failed unpack leaves the earlier fields already
    // overwritten.
    return read_record_team(team_a, stream) && read_record_team(team_b, stream) &&
           read_record_person(person, stream) && read_record_comp(comp, stream) &&
           read_record_award(award, stream) && stream.read_long(value0) && stream.read_long(value1) &&
           stream.read_long(value2);
}

void PERSON_HISTORY::set_value(int32_t index, int32_t value)
{
    switch (index) {
    case 0:
        value0 = value;
        break;
    case 1:
        value1 = value;
        break;
    case 2:
        value2 = value;
        break;
    default:
        break;
    }
}

int32_t PERSON_HISTORY::get_size()
{
    // Kept between calls; -1 is a size no record can have.
    static int32_t size = -1;
    return HISTORY_FILE_DESC::measure_record_size(PERSON_HISTORY(), size);
}
