/*
 * Looks up three kinds of record through one template, which takes the current database's table,
 * tries its indexed search and scans the slots after a miss.
 */
#include "database/find_nation.h"

#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/database.h"
#include "database/database_table.h"

namespace {

template <class T> T *find_in_table(int32_t table_id, int32_t unique_id)
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *table = database ? database->get_table(table_id) : nullptr;
    if (!table)
        return nullptr;
    // A record of another type ends the lookup with null; only a miss goes on to the scan.
    if (DATABASE_RECORD *record = table->find_by_id(unique_id))
        return dynamic_cast<T *>(record);
    // Slots may be empty, so each record is tested before its id is read.
    for (int32_t i = 0; i < table->get_count(); ++i)
        if (DATABASE_RECORD *record = table->get_record(i); record && record->get_unique_id() == unique_id)
            return dynamic_cast<T *>(record);
    return nullptr;
}

} // namespace

NATION *find_nation_by_id(int32_t unique_id)
{
    return find_in_table<NATION>(table_ids::nations, unique_id);
}

STADIUM *find_stadium_by_id(int32_t unique_id)
{
    return find_in_table<STADIUM>(table_ids::stadiums, unique_id);
}

CONTINENT *find_continent_by_id(int32_t unique_id)
{
    return find_in_table<CONTINENT>(table_ids::continents, unique_id);
}
