/*
 * Looks up a nation by unique id, giving none when the world or its nation table is absent.
 */
#include "game_screens/find_nation.h"

#include "database/clubs/nation.h"
#include "database/database.h"
#include "database/database_table.h"

NATION *find_nation_by_id(int32_t unique_id)
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *nations = database ? database->get_table(table_ids::nations) : nullptr;
    return nations ? dynamic_cast<NATION *>(nations->find_by_id(unique_id)) : nullptr;
}
