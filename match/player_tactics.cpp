/*
 * Turns one slot's tactics into a fixed sequence of bytes and back, and compares two sets of them.
 * There is no field tag or length in the stream, so pack and unpack must name the same fields in
 * the same order, and a change to one needs the same change in the other. Both stop at the first
 * call that fails.
 */
#include "match/player_tactics.h"

bool PLAYER_TACTICS::pack(DATA_STREAM &stream) const
{
    // Two bytes for each of 24 positions make 48; the codes, words and small values after them add
    // 26, which gives stream_size, 74.
    for (const TACTICS_POSITIONS &position : positions)
        if (!stream.write_char(position.x) || !stream.write_char(position.y))
            return false;
    // The second target byte goes before the first; tactic files and messages carry
    // them in this order.
    return stream.write_unsigned_short(position_flags) &&
           stream.write_unsigned_short(natural_position_flags) && stream.write_char(reserved) &&
           stream.write_int64(static_cast<int64_t>(instructions)) && stream.write_char(targets[1]) &&
           stream.write_char(targets[0]) &&
           stream.write_int64(static_cast<int64_t>(set_piece_instructions)) &&
           stream.write_char(targets[2]) && stream.write_char(targets[3]) && stream.write_char(trailing);
}

// A failed read leaves the fields before it already overwritten, so the object is then a mix of
// old and new values.
bool PLAYER_TACTICS::unpack(DATA_STREAM &stream)
{
    for (TACTICS_POSITIONS &position : positions)
        if (!stream.read_char(position.x) || !stream.read_char(position.y))
            return false;
    if (!stream.read_short(position_flags) || !stream.read_short(natural_position_flags) ||
        !stream.read_char(reserved))
        return false;
    // The stream reads signed 64-bit values while the option words are unsigned; the casts keep
    // every bit, the top one included.
    int64_t word = 0;
    if (!stream.read_int64(word))
        return false;
    instructions = static_cast<uint64_t>(word);
    if (!stream.read_char(targets[1]) || !stream.read_char(targets[0]) || !stream.read_int64(word))
        return false;
    set_piece_instructions = static_cast<uint64_t>(word);
    return stream.read_char(targets[2]) && stream.read_char(targets[3]) && stream.read_char(trailing);
}

// The alternative position and its phase count here although they are not streamed, so an unpacked
// copy can differ from its source in these two alone.
bool PLAYER_TACTICS::operator==(const PLAYER_TACTICS &other) const
{
    for (int32_t i = 0; i < position_count; ++i)
        if (positions[i] != other.positions[i])
            return false;
    for (int32_t i = 0; i < 4; ++i)
        if (targets[i] != other.targets[i])
            return false;
    return position_flags == other.position_flags && natural_position_flags == other.natural_position_flags &&
           alt_position_flags == other.alt_position_flags && alt_phase == other.alt_phase &&
           reserved == other.reserved && instructions == other.instructions &&
           set_piece_instructions == other.set_piece_instructions && trailing == other.trailing;
}
