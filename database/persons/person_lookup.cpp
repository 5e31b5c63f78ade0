/*
 * Turns an index into a person of the current database, refusing one outside the table before the
 * record is fetched and cast.
 */
#include "database/persons/person_lookup.h"

#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/person.h"

PERSON *find_person_at(int32_t index)
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *persons = database ? database->get_table(table_ids::persons) : nullptr;
    if (!persons || index < 0 || index >= persons->get_count())
        return nullptr;
    return dynamic_cast<PERSON *>(persons->get_record(index));
}
