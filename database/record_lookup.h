// Records by table index, for records that keep other records by index.
#pragma once

#include "database/database_record.h"

#include <cstdint>

class PERSON;

// None without a database, for an unknown table, a negative index and one past the
// table's end.
DATABASE_RECORD *find_table_record(int32_t table_id, int32_t index);

// The same, and none as well for a record of another class.
template <class T> T *find_record_at(int32_t table_id, int32_t index)
{
    return dynamic_cast<T *>(find_table_record(table_id, index));
}

PERSON *find_person_at(int32_t index);
