#include "database/persons/starting_records.h"

#include "database/clubs/team.h"
#include "database/database_table.h"
#include "foundation/data_stream.h"

bool STARTING_LOAN::load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
                         bool host)
{
    return load_and_file(stream, database, table_ids::starting_loans, index, host);
}

bool STARTING_LOAN::save(DATA_STREAM &stream, bool whole, bool host) const
{
    return write_type_code(stream, whole, 0) && DATABASE_RECORD::save(stream, false, host);
}

bool STARTING_CONFIDENCE::load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id,
                               int32_t index, bool host)
{
    return load_and_file(stream, database, table_ids::starting_confidence, index, host);
}

bool STARTING_CONFIDENCE::save(DATA_STREAM &stream, bool whole, bool host) const
{
    return write_type_code(stream, whole, 0) && DATABASE_RECORD::save(stream, false, host);
}

bool STARTING_FUTURE_TRANSFER::load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id,
                                    int32_t index, bool host)
{
    return load_and_file(stream, database, table_ids::starting_future_transfers, index, host);
}

bool STARTING_FUTURE_TRANSFER::save(DATA_STREAM &stream, bool whole, bool host) const
{
    return write_type_code(stream, whole, 0) && DATABASE_RECORD::save(stream, false, host);
}

void STARTING_LOAN::drop_removed_references()
{
    if (team && team->get_index() < 0)
        team = nullptr;
}

void STARTING_FUTURE_TRANSFER::drop_removed_references()
{
    if (team && team->get_index() < 0)
        team = nullptr;
}
