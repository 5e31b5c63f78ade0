#include "managers/finance/loan.h"

#include "database/database.h"
#include "foundation/data_stream.h"

bool LOAN::read(DATA_STREAM &stream)
{
    DATABASE *database = get_database();
    club = nullptr;
    if (!database || !database->read_club_reference(club, stream))
        return false;
    return stream.read_long(amount) && stream.read_long(monthly_repayment) && end_date.unpack(stream) &&
           stream.read_char(lender_kind);
}

bool LOAN::write(DATA_STREAM &stream) const
{
    return DATABASE::write_club_reference(club, stream) && stream.write_long(amount) &&
           stream.write_long(monthly_repayment) && end_date.pack(stream) && stream.write_char(lender_kind);
}
