#include "database/record_lookup.h"

#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/person.h"

DATABASE_RECORD *find_table_record(int32_t table_id, int32_t index)
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *table = database ? database->get_table(table_id) : nullptr;
    if (!table || index < 0 || index >= table->get_count())
        return nullptr;
    return table->get_record(index);
}

PERSON *find_person_at(int32_t index)
{
    // Asked for every person a daily pass walks: the record answers as a person itself.
    DATABASE_RECORD *record = find_table_record(table_ids::persons, index);
    return record ? record->get_person_record() : nullptr;
}
