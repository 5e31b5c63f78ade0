// The tactics of one pitch slot (0-10) of a tactic: where the player stands, as position
// codes and as the 24 target positions computed from them, and how he plays, as the
// player instruction word and the player set-piece word.
//
// Each option word is made of groups of adjacent bits of which one is set (the groups
// and their defaults are kept with TACTICS, which normalises them).
#pragma once

#include "foundation/data_stream.h"
#include "match/tactics_positions.h"

#include <cstdint>

class PLAYER_TACTICS : public DATA_STREAM_CLIENT
{
public:
    // 24 target positions then 50 bytes of codes, words and small values.
    static constexpr int32_t stream_size = 74;
    static constexpr int32_t position_count = 24;

    // The entry for a phase (0 defending, 1 attacking), a lateral zone (0-2, thirds of
    // the width from the left) and a depth zone (0-3, quarters of the length from the
    // team's own goal line).
    static int32_t get_position_entry(int32_t phase, int32_t lateral_zone, int32_t depth_zone)
    {
        return phase * 12 + lateral_zone * 4 + depth_zone;
    }

    bool pack(DATA_STREAM &stream) const override;
    // The alternative position and its flag are not part of the stream form: they keep
    // whatever this object held.
    bool unpack(DATA_STREAM &stream) override;

    bool operator==(const PLAYER_TACTICS &other) const;
    bool operator!=(const PLAYER_TACTICS &other) const { return !(*this == other); }

    TACTICS_POSITIONS positions[position_count];
    // The slot's current position.
    uint16_t position_flags = 0;
    // The position the slot was set up in; 0 means the same as the current one.
    uint16_t natural_position_flags = 0;
    // A position taken in one phase only, 0 for none: in the attacking phase when the
    // flag is set, in the defending phase when it is clear.
    uint16_t alt_position_flags = 0;
    uint8_t alt_phase = 0;
    uint8_t reserved = 0;
    uint64_t instructions = 0;
    uint64_t set_piece_instructions = 0;
    // 255 for none. The third belongs to the defending-corner group and the fourth to the
    // defending-free-kick group of the set-piece word.
    uint8_t targets[4] = {255, 255, 255, 255};
    uint8_t trailing = 1;
};
