/*
 * Streams a pair of bytes for target positions and any other two-byte record, in one fixed order.
 */
#include "match/tactics_positions.h"

bool pack_byte_pair(DATA_STREAM &stream, uint8_t first, uint8_t second)
{
    return stream.write_char(first) && stream.write_char(second);
}

bool unpack_byte_pair(DATA_STREAM &stream, uint8_t &first, uint8_t &second)
{
    // When the second read fails, first may already hold its new value.
    return stream.read_char(first) && stream.read_char(second);
}

bool TACTICS_POSITIONS::pack(DATA_STREAM &stream) const
{
    return pack_byte_pair(stream, x, y);
}

bool TACTICS_POSITIONS::unpack(DATA_STREAM &stream)
{
    return unpack_byte_pair(stream, x, y);
}
