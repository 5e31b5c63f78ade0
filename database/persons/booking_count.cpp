/*
 * Stores players' booking tallies to a stream and restores them, ages them at the end of a
 * counting period and counts their match windows. Each special kind handles its own fields first
 * and then hands the rule, bookings and dismissals to the shared helpers, so reading and writing
 * must keep the same field order. The factory at the end makes the object whose virtual read then
 * fills it.
 */
#include "database/persons/booking_count.h"

#include "foundation/data_stream.h"

#include <bit>

bool PLAYER_BOOKING_COUNT::read_common(DATA_STREAM &stream)
{
    // The chain stops at the first failed read, so fields read before it already hold new values
    // when false comes back.
    return stream.read_char(rule) && stream.read_char(bookings) && stream.read_char(dismissals);
}

bool PLAYER_BOOKING_COUNT::write_common(DATA_STREAM &stream) const
{
    return stream.write_char(rule) && stream.write_char(bookings) && stream.write_char(dismissals);
}

bool PLAYER_BOOKING_COUNT::read(DATA_STREAM &stream, DATABASE &database)
{
    return read_common(stream);
}

bool PLAYER_BOOKING_COUNT::write(DATA_STREAM &stream) const
{
    return write_common(stream);
}

bool PLAYER_BOOKING_COUNT::close_period()
{
    bookings = 0;
    dismissals = 0;
    return true;
}

bool PLAYER_BOOKING_COUNT_POINTS::read(DATA_STREAM &stream, DATABASE &database)
{
    return stream.read_short(points) && read_common(stream);
}

bool PLAYER_BOOKING_COUNT_POINTS::write(DATA_STREAM &stream) const
{
    return stream.write_short(points) && write_common(stream);
}

bool PLAYER_BOOKING_COUNT_LAST_TEN_GAMES::read(DATA_STREAM &stream, DATABASE &database)
{
    return stream.read_short(window) && read_common(stream);
}

bool PLAYER_BOOKING_COUNT_LAST_TEN_GAMES::write(DATA_STREAM &stream) const
{
    return stream.write_unsigned_short(window) && write_common(stream);
}

bool PLAYER_BOOKING_COUNT_LAST_TEN_GAMES::close_period()
{
    // The base clears only the two counters, so the window has to be emptied here.
    window = 0;
    return PLAYER_BOOKING_COUNT::close_period();
}

int32_t PLAYER_BOOKING_COUNT_LAST_TEN_GAMES::count_window_matches() const
{
    // One set bit is one match: 0b1011 gives 3. std::popcount takes only unsigned types, so the
    // window must stay unsigned.
    return std::popcount(window);
}

bool PLAYER_BOOKING_COUNT_LAST_THREE_SEASONS::read(DATA_STREAM &stream, DATABASE &database)
{
    return stream.read_char(season_1) && stream.read_char(season_2) && stream.read_char(season_3) &&
           stream.read_short(season_value) && read_common(stream);
}

bool PLAYER_BOOKING_COUNT_LAST_THREE_SEASONS::write(DATA_STREAM &stream) const
{
    return stream.write_char(season_1) && stream.write_char(season_2) && stream.write_char(season_3) &&
           stream.write_short(season_value) && write_common(stream);
}

bool PLAYER_BOOKING_COUNT_LAST_THREE_SEASONS::close_period()
{
    // The order matters, as each season must be copied before it is overwritten. Seasons 2, 0, 3
    // become 0, 3, 0 and the answer is false; two more closes give 3, 0, 0 and then 0, 0, 0, which
    // answers true.
    season_1 = season_2;
    season_2 = season_3;
    season_3 = 0;
    bookings = 0;
    dismissals = 0;
    return season_1 == 0 && season_2 == 0;
}

bool PLAYER_BOOKING_COUNT_LAST_FIVE_GAMES::read(DATA_STREAM &stream, DATABASE &database)
{
    return stream.read_char(window) && read_common(stream);
}

bool PLAYER_BOOKING_COUNT_LAST_FIVE_GAMES::write(DATA_STREAM &stream) const
{
    return stream.write_char(window) && write_common(stream);
}

// Set bits mean the opposite of those in the ten-game window: 0b00011 gives two matches without a
// booking.
int32_t PLAYER_BOOKING_COUNT_LAST_FIVE_GAMES::count_window_matches() const
{
    return std::popcount(window);
}

// The caller owns the object and must check for null, which also comes back for the empty-slot
// marker 255.
PLAYER_BOOKING_COUNT *create_booking_count(uint8_t kind)
{
    switch (kind) {
    case booking_count_kinds::plain:
        return new PLAYER_BOOKING_COUNT;
    case booking_count_kinds::points:
        return new PLAYER_BOOKING_COUNT_POINTS;
    case booking_count_kinds::last_ten_games:
        return new PLAYER_BOOKING_COUNT_LAST_TEN_GAMES;
    case booking_count_kinds::last_three_seasons:
        return new PLAYER_BOOKING_COUNT_LAST_THREE_SEASONS;
    case booking_count_kinds::last_five_games:
        return new PLAYER_BOOKING_COUNT_LAST_FIVE_GAMES;
    default:
        return nullptr;
    }
}
