#include "database/database_table.h"

#include "database/database_record.h"

bool DATABASE_TABLE::set_record(DATABASE_RECORD *record, int32_t index, bool delete_old)
{
    records.set(record, index, delete_old);
    if (record)
        record->set_index(index);
    return true;
}

DATABASE_RECORD *DATABASE_TABLE::get_record(int32_t index) const
{
    if (index >= records.get_count())
        return nullptr;
    return records.get(index);
}
