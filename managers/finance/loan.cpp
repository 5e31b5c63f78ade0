/*
 * Saves and restores a loan field by field; read must take the fields in the order write puts
 * them.
 */
#include "managers/finance/loan.h"

#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/record_lookup.h"
#include "foundation/data_stream.h"

bool read_saved_club(CLUB *&out, DATA_STREAM &stream)
{
    // Cleared first, so that a return without a database or an index leaves no stale club.
    out = nullptr;
    DATABASE *database = get_database();
    if (!database)
        return false;
    if (!stream.is_local())
        return database->read_club_reference(out, stream);
    // A saved game's index that names no club of this world reads as none.
    int32_t index = -1;
    if (!stream.read_long(index))
        return false;
    // An unknown index still answers true, so the loan's remaining fields are read.
    out = find_record_at<CLUB>(table_ids::clubs, index);
    return true;
}

bool LOAN::read(DATA_STREAM &stream)
{
    if (!read_saved_club(club, stream))
        return false;
    // Stops at the first failure; fields read before it keep their new values.
    return stream.read_long(amount) && stream.read_long(monthly_repayment) && end_date.unpack(stream) &&
           stream.read_char(lender_kind);
}

bool LOAN::write(DATA_STREAM &stream) const
{
    return DATABASE::write_club_reference(club, stream) && stream.write_long(amount) &&
           stream.write_long(monthly_repayment) && end_date.pack(stream) && stream.write_char(lender_kind);
}
