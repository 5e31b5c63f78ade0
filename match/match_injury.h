// An injury suffered during a match, for the injury handling after it.
#pragma once

#include "foundation/data_stream.h"

#include <cstdint>

struct MATCH_INJURY : public DATA_STREAM_CLIENT
{
    // The person index (signed 32-bit), the injury code and the severity: 6 bytes.
    bool pack(DATA_STREAM &stream) const override
    {
        return stream.write_long(player) && stream.write_char(injury) && stream.write_char(severity);
    }
    bool unpack(DATA_STREAM &stream) override
    {
        return stream.read_long(player) && stream.read_char(injury) && stream.read_char(severity);
    }

    // The person index of the player, -1 for an empty slot.
    int32_t player = -1;
    uint8_t injury = 255;
    uint8_t severity = 255;
};
