/*
 * With whole unset, load and save leave the stream untouched and succeed; with it set, they call
 * PERSON with whole false.
 */
#include "database/persons/person_parts.h"

#include "database/clubs/team_container.h"

bool NON_PLAYER::load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
                      bool host)
{
    return !whole || PERSON::load(stream, false, database, table_id, index, host);
}

bool NON_PLAYER::save(DATA_STREAM &stream, bool whole, bool host) const
{
    return !whole || PERSON::save(stream, false, host);
}
