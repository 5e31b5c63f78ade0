#include "managers/transfers/past_transfer.h"

#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/person.h"

PERSON *PAST_TRANSFER::get_person() const
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *persons = database ? database->get_table(table_ids::persons) : nullptr;
    return persons && person_index >= 0 ? dynamic_cast<PERSON *>(persons->get_record(person_index)) : nullptr;
}
