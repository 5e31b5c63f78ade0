#include "competitions/find_comp.h"

#include "competitions/comp.h"
#include "database/database.h"
#include "database/database_table.h"

COMP *find_comp_by_id(const DATABASE &database, int32_t unique_id)
{
    // A client's table can hold gaps and records out of order, so a miss of the search in
    // halves is looked for over the whole table.
    const DATABASE_TABLE &table = *database.get_table(table_ids::competitions);
    DATABASE_RECORD *record = table.find_by_id(unique_id);
    if (!record)
        record = find_record_by_unique_id(table, unique_id);
    return dynamic_cast<COMP *>(record);
}

COMP *find_comp_by_id(int32_t unique_id)
{
    const DATABASE *database = get_database();
    return database ? find_comp_by_id(*database, unique_id) : nullptr;
}
