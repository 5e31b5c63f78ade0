/*
 * Streams the two tactic words, 4 then 8 bytes, which makes up stream_size.
 */
#include "match/team_tactics.h"

bool TEAM_TACTICS::pack(DATA_STREAM &stream) const
{
    return stream.write_unsigned_long(instructions) && stream.write_int64(static_cast<int64_t>(set_pieces));
}

bool TEAM_TACTICS::unpack(DATA_STREAM &stream)
{
    int64_t word = 0;
    if (!stream.read_unsigned_long(instructions) || !stream.read_int64(word))
        return false;
    // Reached only after both reads succeed; otherwise set_pieces keeps its old value.
    set_pieces = static_cast<uint64_t>(word);
    return true;
}
