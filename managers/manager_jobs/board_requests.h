// The human managers' requests to their boards, kept per club and manager for one season.
#pragma once

#include <cstdint>

class COMP;
class DATA_STREAM;

class BOARD_REQUESTS
{
public:
    // On file: club reference, person reference with its kind byte, seven bytes of counts
    // and flags, the value and the packed date.
    static constexpr int32_t record_size = 4 + 5 + 7 + 4 + 4;

    // The records of clubs whose league season has ended go.
    void end_league_season(COMP *comp) {}
    // The record count, then the records. No request is kept yet: the count is 0 and the
    // records of a file are read past.
    bool write(DATA_STREAM &stream) const;
    // A negative count, or more records than the stream still holds, fails.
    bool read(DATA_STREAM &stream, int32_t stream_length);
};
