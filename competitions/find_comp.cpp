/*
 * Finds a competition through the table's lookup by unique id and casts it, so a record of another
 * class also gives null.
 */
#include "competitions/find_comp.h"

#include "competitions/comp.h"
#include "database/database.h"
#include "database/database_table.h"

COMP *find_comp_by_id(const DATABASE &database, int32_t unique_id)
{
    return dynamic_cast<COMP *>(database.get_table(table_ids::competitions)->find_by_id(unique_id));
}

COMP *find_comp_by_id(int32_t unique_id)
{
    const DATABASE *database = get_database();
    return database ? find_comp_by_id(*database, unique_id) : nullptr;
}
