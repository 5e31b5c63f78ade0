/*
 * Passes club and stadium references to the database: writing uses static DATABASE functions and
 * needs no instance, while reading needs the current database to find the record.
 */
#include "news/news_references.h"

#include "database/clubs/reference_records.h"
#include "database/database.h"

namespace news_references {

bool write_club(DATA_STREAM &stream, const CLUB *club)
{
    return DATABASE::write_club_reference(club, stream);
}

bool read_club(DATA_STREAM &stream, CLUB *&club)
{
    DATABASE *database = get_database();
    // Cleared first, because without a database the && skips the read and the caller's old pointer
    // would remain.
    club = nullptr;
    return database && database->read_club_reference(club, stream);
}

bool write_stadium(DATA_STREAM &stream, const STADIUM *stadium)
{
    return DATABASE::write_record_reference_16(stadium, stream);
}

bool read_stadium(DATA_STREAM &stream, STADIUM *&stadium)
{
    DATABASE *database = get_database();
    stadium = nullptr;
    return database && database->read_stadium_reference(stadium, stream);
}

} // namespace news_references
