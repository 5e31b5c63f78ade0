#include "competitions/continental_cup_seeding.h"

#include "database/clubs/reference_records.h"
#include "database/database.h"
#include "database/database_table.h"

CONTINENTAL_CUP_SEEDING::CONTINENTAL_CUP_SEEDING(int32_t continent_id)
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *table = database ? database->get_table(table_ids::continents) : nullptr;
    if (continent_id != -1 && table)
        continent = dynamic_cast<CONTINENT *>(table->find_by_id(continent_id));
}
