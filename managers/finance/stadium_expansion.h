// Building work on a club's ground, finished on its completion date.
#pragma once

#include "foundation/qv_date.h"

#include <cstdint>

class CLUB;
class DATA_STREAM;
class STADIUM;

class STADIUM_EXPANSION
{
public:
    STADIUM_EXPANSION() = default;

    // The stream form keeps the club, the figures, the two ground flags, the completion
    // date and the two grounds; the conversion and temporary-ground flags and the places
    // closed during the work are not kept and read back as 0. Grounds that name no
    // stadium read as none. The client's club record sends this form.
    bool read(DATA_STREAM &stream);
    bool write(DATA_STREAM &stream) const;
    // The saved game keeps besides the two flags the completion still acts on: a
    // conversion turns standing places into seats rather than adding seats, and a club
    // playing at a temporary ground goes home. A flag not 0 or 1 fails the read. The
    // places closed act only when the work starts.
    bool read_work_flags(DATA_STREAM &stream);
    bool write_work_flags(DATA_STREAM &stream) const;

    // A move of the club to the new ground on the date, with no building work: every
    // figure 0, and the ground it leaves recorded as the one worked on.
    void setup_ground_move(CLUB *moving_club, STADIUM *ground, const QV_SHORT_DATE &date);

    CLUB *club = nullptr;
    int32_t seats = 0;
    int32_t standing = 0;
    uint8_t undersoil_heating = 0;
    uint8_t covered_stadium = 0;
    uint8_t conversion = 0;
    uint8_t temporary_ground = 0;
    int32_t seats_closed = 0;
    int32_t standing_closed = 0;
    QV_SHORT_DATE completion_date;
    // The ground being worked on, and the new ground a club moves to.
    STADIUM *stadium = nullptr;
    STADIUM *new_stadium = nullptr;
};
