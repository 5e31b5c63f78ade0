// One planned change of the players on the pitch in the tactics screen's working data:
// the selection slot (0-22) of the player coming on and that of the player going off,
// 255 for none. Both set is a substitution; only the second, a player leaving without a
// replacement; neither, an empty entry.
#pragma once

#include "foundation/data_stream.h"

#include <cstdint>

class TS_SUBSTITUTION : public DATA_STREAM_CLIENT
{
public:
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;

    bool operator==(const TS_SUBSTITUTION &other) const
    {
        return brought_on == other.brought_on && taken_off == other.taken_off;
    }
    bool operator!=(const TS_SUBSTITUTION &other) const { return !(*this == other); }

    uint8_t brought_on = 255;
    uint8_t taken_off = 255;
};
