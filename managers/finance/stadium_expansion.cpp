/*
 * Carries one ground project to and from a stream, and sets up a plain move between grounds.
 * Stadiums travel as 16-bit table indexes, with -1 written for none. Reads and writes go through
 * the fields in the same fixed order and stop at the first failure. The two work flags have their
 * own pair of methods, and read zeroes them, so read_work_flags has to run after read.
 */
#include "managers/finance/stadium_expansion.h"

#include "database/clubs/reference_records.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/record_lookup.h"
#include "foundation/data_stream.h"
#include "managers/finance/loan.h"

namespace {

bool write_stadium(const STADIUM *stadium, DATA_STREAM &stream)
{
    return stream.write_short(static_cast<int16_t>(stadium ? stadium->get_index() : -1));
}

bool read_stadium(STADIUM *&out, DATA_STREAM &stream)
{
    int16_t index = -1;
    if (!stream.read_short(index))
        return false;
    out = find_record_at<STADIUM>(table_ids::stadiums, index);
    return true;
}

} // namespace

// A failed read leaves the fields before the failure already overwritten.
bool STADIUM_EXPANSION::read(DATA_STREAM &stream)
{
    conversion = 0;
    temporary_ground = 0;
    seats_closed = 0;
    standing_closed = 0;
    return read_saved_club(club, stream) && stream.read_long(seats) &&
           stream.read_long(standing) && stream.read_char(undersoil_heating) && stream.read_char(covered_stadium) &&
           completion_date.unpack(stream) && read_stadium(stadium, stream) && read_stadium(new_stadium, stream);
}

bool STADIUM_EXPANSION::write(DATA_STREAM &stream) const
{
    return DATABASE::write_club_reference(club, stream) && stream.write_long(seats) && stream.write_long(standing) &&
           stream.write_char(undersoil_heating) && stream.write_char(covered_stadium) && completion_date.pack(stream) &&
           write_stadium(stadium, stream) && write_stadium(new_stadium, stream);
}

bool STADIUM_EXPANSION::read_work_flags(DATA_STREAM &stream)
{
    return stream.read_char(conversion) && conversion <= 1 && stream.read_char(temporary_ground) &&
           temporary_ground <= 1;
}

bool STADIUM_EXPANSION::write_work_flags(DATA_STREAM &stream) const
{
    return stream.write_char(conversion) && stream.write_char(temporary_ground);
}

void STADIUM_EXPANSION::setup_ground_move(CLUB *moving_club, STADIUM *ground, const QV_SHORT_DATE &date)
{
    club = moving_club;
    seats = 0;
    standing = 0;
    undersoil_heating = 0;
    covered_stadium = 0;
    conversion = 0;
    temporary_ground = 0;
    seats_closed = 0;
    standing_closed = 0;
    completion_date = date;
    // Taken from the club now, so this has to run before the club changes ground. With a null club
    // it stays null, and complete_stadium_expansion then does nothing.
    stadium = moving_club ? moving_club->get_stadium() : nullptr;
    new_stadium = ground;
}
