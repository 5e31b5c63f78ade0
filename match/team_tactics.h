// How a team as a whole plays: the team instruction word and the team set-piece word.
#pragma once

#include "foundation/data_stream.h"

#include <cstdint>

class TEAM_TACTICS : public DATA_STREAM_CLIENT
{
public:
    static constexpr int32_t stream_size = 12;

    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;

    bool operator==(const TEAM_TACTICS &other) const
    {
        return instructions == other.instructions && set_pieces == other.set_pieces;
    }
    bool operator!=(const TEAM_TACTICS &other) const { return !(*this == other); }

    uint32_t instructions = 0;
    uint64_t set_pieces = 0;
};
