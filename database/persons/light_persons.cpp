#include "database/persons/light_persons.h"

bool RETIRED_PERSON::load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id,
                          int32_t index, bool host)
{
    return !whole || PERSON::load(stream, false, database, table_id, index, host);
}

bool RETIRED_PERSON::save(DATA_STREAM &stream, bool whole, bool host) const
{
    if (!whole)
        return true;
    return write_type_code(stream, whole, person_kinds::retired_person) && PERSON::save(stream, false, host);
}
