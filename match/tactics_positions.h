// One target position of a tactic slot: where the player stands for one phase of play
// and one zone of the pitch.
#pragma once

#include "foundation/data_stream.h"

#include <cstdint>

class TACTICS_POSITIONS : public DATA_STREAM_CLIENT
{
public:
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;

    bool operator==(const TACTICS_POSITIONS &other) const { return x == other.x && y == other.y; }
    bool operator!=(const TACTICS_POSITIONS &other) const { return !(*this == other); }

    // Across the pitch from the left touchline and along it from the team's own goal
    // line, both on a 0-120 scale; the match player scales them to the pitch.
    uint8_t x = 0;
    uint8_t y = 0;
};

// The two-byte stream form shared by every pair of bytes of the tactics model (a target
// position, a planned substitution): the first, then the second, stopping at the first
// failure.
bool pack_byte_pair(DATA_STREAM &stream, uint8_t first, uint8_t second);
bool unpack_byte_pair(DATA_STREAM &stream, uint8_t &first, uint8_t &second);
