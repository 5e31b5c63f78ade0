/*
 * Packs and unpacks the pair's two bytes, naming them in the same order both ways.
 */
#include "match/ts_substitution.h"

#include "match/tactics_positions.h"

bool TS_SUBSTITUTION::pack(DATA_STREAM &stream) const
{
    return pack_byte_pair(stream, brought_on, taken_off);
}

bool TS_SUBSTITUTION::unpack(DATA_STREAM &stream)
{
    return unpack_byte_pair(stream, brought_on, taken_off);
}
