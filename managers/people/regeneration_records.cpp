/*
 * Writes and reads the records' fields one after another without names or tags, so an unpack must
 * take them in the order and widths its pack used. The && chains stop at the first failure, so a
 * failed read leaves the earlier fields changed and the later ones untouched.
 */
#include "managers/people/regeneration_records.h"

bool RETIREMENT::pack(DATA_STREAM &stream) const
{
    return stream.write_long(person) && stream.write_long(team) && plan_date.pack(stream) &&
           retirement_date.pack(stream) && stream.write_char(reason);
}

bool RETIREMENT::unpack(DATA_STREAM &stream)
{
    return stream.read_long(person) && stream.read_long(team) && plan_date.unpack(stream) &&
           retirement_date.unpack(stream) && stream.read_char(reason);
}

bool RETIREMENT_CONSIDERATION::pack(DATA_STREAM &stream) const
{
    return stream.write_long(person) && answer_date.pack(stream) && stream.write_char(answer);
}

bool RETIREMENT_CONSIDERATION::unpack(DATA_STREAM &stream)
{
    return stream.read_long(person) && answer_date.unpack(stream) && stream.read_char(answer);
}

// Four longs, a char and a four-byte date make 16 + 1 + 4 = 21 bytes, the stream_size.
bool REGENERATION::pack(DATA_STREAM &stream) const
{
    return stream.write_long(person) && stream.write_long(team) && stream.write_long(nationality) &&
           stream.write_long(second_nationality) && stream.write_char(kind) && date.pack(stream);
}

bool REGENERATION::unpack(DATA_STREAM &stream)
{
    return stream.read_long(person) && stream.read_long(team) && stream.read_long(nationality) &&
           stream.read_long(second_nationality) && stream.read_char(kind) && date.unpack(stream);
}
