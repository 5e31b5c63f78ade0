// The match dates of a league stage: each a day and kick-off slot for the round, with the
// kick-offs of the round's first fixtures on other days or at other times.
#pragma once

#include "foundation/array.h"
#include "foundation/del_array.h"
#include "foundation/qv_date.h"

#include <cstdint>

class DATA_STREAM;

// A kick-off time hhmm as a quarter-hour slot of the game clock; before 06:00 none (0).
uint8_t get_kick_off_slot(int32_t hhmm);
// The slot's time hhmm; 0 for slot 0.
int16_t get_slot_kick_off(uint8_t slot);
// A date at that slot.
QV_DATE make_slot_date(const QV_SHORT_DATE &day, uint8_t slot);

// One further kick-off of a round: days after the round's date and the time.
struct OFFSET_DATE
{
    uint8_t venue_code = 0;
    int8_t day_offset = 0;
    // hhmm; below 600 no time of day.
    int16_t kick_off = 0;

    // Venue code, day offset, kick-off; stops at the first value that fails.
    bool pack(DATA_STREAM &stream) const;
    bool unpack(DATA_STREAM &stream);
    // The round's date moved by the offset, at the offset's slot.
    QV_DATE apply_to(const QV_SHORT_DATE &date) const;
};

using OFFSET_DATE_LIST = ARRAY<OFFSET_DATE, int8_t>;

class LEAGUE_DATE
{
public:
    LEAGUE_DATE() = default;
    // Copies the offsets entry by entry; none gives no offsets.
    LEAGUE_DATE(const QV_DATE &date, const OFFSET_DATE_LIST *offsets, uint8_t venue_code, int8_t round);
    LEAGUE_DATE(const LEAGUE_DATE &other) = default;
    LEAGUE_DATE &operator=(const LEAGUE_DATE &other) = default;

    // The date, the offset count, round and venue, then the offsets.
    bool pack(DATA_STREAM &stream) const;
    bool unpack(DATA_STREAM &stream);

    // The smallest and largest day offset of the offsets; 0 without any.
    int32_t get_smallest_day_offset() const;
    int32_t get_largest_day_offset() const;

    QV_DATE date;
    OFFSET_DATE_LIST offsets;
    // -1 until the stage numbers its rounds.
    int8_t round = -1;
    // 1 the home team's ground.
    uint8_t venue_code = 1;
};

// Owns its dates; a signed-byte index, so at most 127 dates, which the count byte holds.
class LEAGUE_DATE_ARRAY : public DEL_STEP_ARRAY<LEAGUE_DATE *, int8_t, 5>
{
public:
    // Count byte, then each date.
    bool pack(DATA_STREAM &stream) const;
    // Appends; false when a date cannot be read or no longer fits.
    bool unpack(DATA_STREAM &stream);
    // By date, then kick-off slot, earliest first.
    void sort_by_date();
    // False, deleting the date, when the list is full.
    bool add_date(LEAGUE_DATE *date);
};
